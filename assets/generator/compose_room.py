#!/usr/bin/python3
"""Room compositions: a room's background with its objects placed as the game
places them (centre-anchored sprites at design coordinates, origin bottom
left, y up, 1366 x 768), to check by eye that dirt lies where the hints point,
tools are big enough and nothing important is hidden. The placement tables
are in layouts/rooms.py.

    compose_room.py --pack build/debug/assets/pack --out build/compositions [--room bathroom]
"""
import argparse
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest as manifest_mod            # noqa: E402
from contact_sheet import load             # noqa: E402
from layouts.rooms import ROOMS            # noqa: E402

W, H = 1366, 768


def find(pack, name):
    for folder in manifest_mod.FOLDERS.values():
        path = os.path.join(pack, folder, name)
        if os.path.exists(path):
            return path
    return None


def compose(view, pack, dst):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(1, 0, 1); ctx.paint()        # magenta shows any gap in the background
    missing = []
    for item in view:
        name, x, y = item[:3]
        opt = item[3] if len(item) > 3 else {}
        path = find(pack, name)
        if not path:
            missing.append(name)
            continue
        img = load(path)
        s = opt.get("scale", 1.0)
        iw, ih = img.get_width() * s, img.get_height() * s
        ax, ay = (0.5, 0.0) if opt.get("anchor") == "bottom" else (0.5, 0.5)
        ctx.save()
        ctx.translate(x - iw * ax, (H - y) - ih * (1 - ay))
        ctx.scale(s, s)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint_with_alpha(opt.get("opacity", 255) / 255.0)
        ctx.restore()
    surf.write_to_png(dst)
    return missing


def main(argv=None):
    ap = argparse.ArgumentParser(description="Render the rooms as the game lays them out.")
    ap.add_argument("--pack", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--room", action="append")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    bad = 0
    for room in args.room or ROOMS:
        for view, items in ROOMS[room].items():
            dst = os.path.join(args.out, f"{room}_{view}.png")
            missing = compose(items, args.pack, dst)
            print(dst + ("" if not missing else "  MISSING: " + ", ".join(missing)))
            bad += len(missing)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

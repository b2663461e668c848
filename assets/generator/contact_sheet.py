#!/usr/bin/python3
"""Contact sheets: one PNG per manifest area showing every picture of that
area with its name and size on a light checker (so transparency shows).
Pictures are scaled down to fit their cell; the label says the real size.

    contact_sheet.py --pack build/debug/assets/pack --out build/sheets [--area bathroom]
"""
import argparse
import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest as manifest_mod   # noqa: E402

CELL_W, CELL_H, LABEL_H, COLS = 230, 200, 34, 8


def checker(ctx, x, y, w, h, s=12):
    ctx.set_source_rgb(0.97, 0.97, 0.97)
    ctx.rectangle(x, y, w, h); ctx.fill()
    ctx.set_source_rgb(0.88, 0.88, 0.9)
    for i in range(int(w // s) + 1):
        for j in range(int(h // s) + 1):
            if (i + j) % 2:
                ctx.rectangle(x + i * s, y + j * s, min(s, w - i * s), min(s, h - j * s))
    ctx.fill()


def load(path):
    if path.lower().endswith(".png"):
        return cairo.ImageSurface.create_from_png(path)
    from PIL import Image
    import numpy as np
    img = Image.open(path).convert("RGBA")
    arr = np.array(img)
    h, w = arr.shape[:2]
    stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_ARGB32, w)
    buf = np.zeros((h, stride // 4, 4), np.uint8)
    buf[:, :w, 0], buf[:, :w, 1], buf[:, :w, 2], buf[:, :w, 3] = arr[..., 2], arr[..., 1], arr[..., 0], arr[..., 3]
    return cairo.ImageSurface.create_for_data(memoryview(buf), cairo.FORMAT_ARGB32, w, h, stride)


def sheet(area, entries, pack, out):
    pics = [e for e in entries if e.area == area and e.kind == "picture"]
    if not pics:
        return None
    rows = math.ceil(len(pics) / COLS)
    W, H = COLS * CELL_W, rows * (CELL_H + LABEL_H) + 40
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(1, 1, 1); ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(20); ctx.set_source_rgb(0.14, 0.19, 0.35)
    ctx.move_to(10, 28); ctx.show_text(f"{area}: {len(pics)} pictures")
    for i, e in enumerate(pics):
        cx, cy = (i % COLS) * CELL_W, 40 + (i // COLS) * (CELL_H + LABEL_H)
        checker(ctx, cx + 4, cy + 4, CELL_W - 8, CELL_H - 8)
        path = os.path.join(pack, e.relpath)
        if os.path.exists(path):
            img = load(path)
            s = min((CELL_W - 12) / img.get_width(), (CELL_H - 12) / img.get_height(), 1.0)
            ctx.save()
            ctx.translate(cx + (CELL_W - img.get_width() * s) / 2, cy + (CELL_H - img.get_height() * s) / 2)
            ctx.scale(s, s); ctx.set_source_surface(img, 0, 0); ctx.paint()
            ctx.restore()
        ctx.set_source_rgb(0.14, 0.19, 0.35)
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(10.5)
        label = e.name if len(e.name) <= 36 else e.name[:34] + ".."
        ctx.move_to(cx + 6, cy + CELL_H + 12); ctx.show_text(label)
        ctx.move_to(cx + 6, cy + CELL_H + 26); ctx.show_text(f"{e.size[0]} x {e.size[1]}  {e.recipe}")
    os.makedirs(out, exist_ok=True)
    dst = os.path.join(out, f"sheet_{area}.png")
    surf.write_to_png(dst)
    return dst


def main(argv=None):
    ap = argparse.ArgumentParser(description="One contact sheet per manifest area.")
    ap.add_argument("--manifest", default=os.path.join(HERE, "..", "manifest"))
    ap.add_argument("--pack", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--area", action="append")
    args = ap.parse_args(argv)
    entries = manifest_mod.read_manifest(args.manifest)
    for area in args.area or manifest_mod.AREAS:
        dst = sheet(area, entries, args.pack, args.out)
        if dst:
            print(dst)
    return 0


if __name__ == "__main__":
    sys.exit(main())

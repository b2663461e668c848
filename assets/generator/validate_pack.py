#!/usr/bin/python3
"""Pack validity check: opens every generated file and holds it against the manifest.

Pictures: a real PNG (or JPEG) of exactly the manifest's size, a PNG either
8-bit RGBA or indexed (its palette form; how close that stays to the render is
check_fidelity.py's). Sounds: decode, last the manifest's length (encoders pad
a little), peak at most about -3 dBFS, and loops start and end quietly so they
cannot click. Particles: parse as property lists, have the editors' usual keys,
and name a texture that is in the pack. Fonts: TrueType files, byte for byte
the Debian file the manifest names, each with its licence in FONT-LICENCES.txt.

    validate_pack.py --manifest assets/manifest --pack build/.../assets/pack
"""
import argparse
import os
import plistlib
import struct
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest as manifest_mod        # noqa: E402
from sound import encode               # noqa: E402

PLIST_KEYS = ("maxParticles", "duration", "particleLifespan", "angle", "speed", "gravityx", "gravityy",
              "sourcePositionVariancex", "sourcePositionVariancey", "startParticleSize", "finishParticleSize",
              "startColorRed", "startColorAlpha", "finishColorAlpha", "startColorVarianceRed", "emitterType",
              "blendFuncSource", "blendFuncDestination", "textureFileName")
LENGTH_SLACK = 0.08          # seconds an mp3 may gain from encoder padding
PEAK_LIMIT = 10 ** (-2.5 / 20)
LICENCES = "FONT-LICENCES.txt"


def png_info(path):
    with open(path, "rb") as fh:
        head = fh.read(33)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    w, h, depth, colour = struct.unpack(">IIBB", head[16:26])
    return w, h, depth, colour


def jpeg_size(path):
    with open(path, "rb") as fh:
        data = fh.read()
    if data[:2] != b"\xff\xd8":
        raise ValueError("not a JPEG")
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if 0xC0 <= marker <= 0xC3:
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError("JPEG without a frame header")


def check_picture(e, path):
    if path.lower().endswith(".jpg"):
        size = jpeg_size(path)
    else:
        w, h, depth, colour = png_info(path)
        size = (w, h)
        rgba, indexed = (depth == 8 and colour == 6), (depth in (1, 2, 4, 8) and colour == 3)
        if not (rgba or indexed):
            return f"neither 8-bit RGBA nor indexed (depth {depth}, colour type {colour})"
    if size != tuple(e.size):
        return f"is {size[0]}x{size[1]}, manifest says {e.size[0]}x{e.size[1]}"
    return None


def check_sound(e, path):
    samples, rate = encode.decode(path)
    length = len(samples) / rate
    want = e.size[0]
    if not (want - 0.02 <= length <= want + LENGTH_SLACK + 0.06 * want):
        return f"lasts {length:.3f} s, manifest says {want:.3f} s"
    peak = float(np.max(np.abs(samples))) if len(samples) else 0.0
    if peak == 0.0:
        return "is silent"
    if peak > PEAK_LIMIT:
        return f"peaks at {20 * np.log10(peak):.1f} dBFS (limit -2.5)"
    if e.params.get("loop") in ("1", "yes", "true"):
        edge = int(0.0015 * rate)
        ends = np.concatenate([samples[:edge], samples[-edge:]])
        if np.max(np.abs(ends)) > 0.05:
            return "loop ends are not quiet (would click when looping)"
    return None


def check_particle(e, path, pack):
    with open(path, "rb") as fh:
        d = plistlib.load(fh)
    missing = [k for k in PLIST_KEYS if k not in d]
    if missing:
        return "lacks keys " + ", ".join(missing)
    tex = d["textureFileName"]
    if not any(os.path.exists(os.path.join(pack, f, tex)) for f in manifest_mod.FOLDERS.values()):
        return f"names texture {tex!r}, which is not in the pack"
    if d["duration"] != -1 and d["duration"] > 2.0:
        return "a burst longer than 2 s"
    return None


def check_font(e, path):
    with open(path, "rb") as fh:
        data = fh.read()
    if data[:4] not in (b"\x00\x01\x00\x00", b"true"):
        return "not a TrueType font"
    try:
        with open(e.params["file"], "rb") as fh:
            same = fh.read() == data
    except OSError:
        return f"its source {e.params['file']} is missing (Debian's {e.params['package']})"
    return None if same else f"differs from its source {e.params['file']} (rebuild the pack)"


def check_font_licences(entries, pack):
    try:
        with open(os.path.join(pack, LICENCES), encoding="utf-8") as fh:
            text = fh.read()
    except OSError:
        return [f"{LICENCES}: missing (the fonts' licences must ship with them)"]
    return [f"{LICENCES}: says nothing of {e.relpath} ({e.where})" for e in entries
            if e.kind == "font" and f"==== {e.relpath}:" not in text]


def validate(manifest_dir, pack):
    problems = []
    entries = manifest_mod.read_manifest(manifest_dir)
    for e in entries:
        path = os.path.join(pack, e.relpath)
        if not os.path.exists(path):
            problems.append(f"{e.relpath}: missing ({e.where})")
            continue
        try:
            if e.kind == "picture":
                err = check_picture(e, path)
            elif e.kind == "sound":
                err = check_sound(e, path)
            elif e.kind == "font":
                err = check_font(e, path)
            else:
                err = check_particle(e, path, pack)
        except Exception as exc:  # a file that does not open is the finding itself
            err = f"does not open: {exc}"
        if err:
            problems.append(f"{e.relpath}: {err} ({e.where})")
    problems += check_font_licences(entries, pack)
    return entries, problems


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check every file of the asset pack against the manifest.")
    ap.add_argument("--manifest", default=os.path.join(HERE, "..", "manifest"))
    ap.add_argument("--pack", required=True)
    args = ap.parse_args(argv)
    entries, problems = validate(args.manifest, args.pack)
    for p in problems:
        print("asset pack: " + p)
    print(f"asset pack: {len(entries) - len(problems)} passed, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

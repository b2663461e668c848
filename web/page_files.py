#!/usr/bin/python3
"""Writes the files that make a built page installable and playable offline, beside the
emscripten output (index.html, index.js, index.wasm, index.data) in the page's folder:

  turn-phone.png         the picture shown while the page is held upright (from the pack)
  icon-512.png, icon-192.png   the installed page's icon (from the pack)
  manifest.webmanifest   name, icons, landscape, full screen
  sw.js                  the service worker (web/service_worker.js) with this build's version,
                         a hash of every file it keeps, and their list

Run by the build after each link of a page (web/CMakeLists.txt); running it again on the same
files writes the same version.

Usage: page_files.py --page DIR --pack DIR --worker web/service_worker.js
"""
import argparse
import hashlib
import json
import os
import shutil
import sys

from PIL import Image

# The pack's pictures the page shows itself (the game loads none of them).
TURN_PICTURE = "Web_TurnPhone.png"
ICON_PICTURE = "Web_AppIcon.png"
ICON_SIZES = (192, 512)
# What emscripten writes: the page, its script, its program and its data (the asset pack).
BUILT_FILES = ["index.html", "index.js", "index.wasm", "index.data"]
SKY = "#BFE8FF"  # the start-up screen's sky, as the page's loading screen

MANIFEST = {
    "name": "NestSweep",
    "short_name": "NestSweep",
    "description": "A cleaning game for small children: pick a room of the house and clean it by finger.",
    "start_url": "./index.html",
    "scope": "./",
    "display": "fullscreen",
    "orientation": "landscape",
    "background_color": SKY,
    "theme_color": SKY,
    "icons": [{"src": "icon-%d.png" % size, "sizes": "%dx%d" % (size, size), "type": "image/png",
               "purpose": "any maskable"} for size in ICON_SIZES],
}


def write_if_changed(path, data):
    """Leaves a file that already holds `data` alone (its time too: HTTP caches revalidate by it)."""
    if os.path.exists(path):
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    with open(path + ".tmp", "wb") as out:
        out.write(data)
    os.replace(path + ".tmp", path)


def png_bytes(image):
    from io import BytesIO
    buffer = BytesIO()
    image.save(buffer, "PNG", optimize=True)
    return buffer.getvalue()


def pictures(page, pack):
    with open(os.path.join(pack, TURN_PICTURE), "rb") as source:
        write_if_changed(os.path.join(page, "turn-phone.png"), source.read())
    icon = Image.open(os.path.join(pack, ICON_PICTURE)).convert("RGBA")
    for size in ICON_SIZES:
        scaled = icon if icon.size == (size, size) else icon.resize((size, size), Image.LANCZOS)
        write_if_changed(os.path.join(page, "icon-%d.png" % size), png_bytes(scaled))
    return ["turn-phone.png"] + ["icon-%d.png" % size for size in ICON_SIZES]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, help="the built page's folder")
    parser.add_argument("--pack", required=True, help="the asset pack the page was built with")
    parser.add_argument("--worker", required=True, help="the service worker's source (web/service_worker.js)")
    args = parser.parse_args()

    missing = [name for name in BUILT_FILES if not os.path.isfile(os.path.join(args.page, name))]
    missing += [name for name in (TURN_PICTURE, ICON_PICTURE) if not os.path.isfile(os.path.join(args.pack, name))]
    if missing:
        print("page_files: missing %s (in %s or %s)" % (", ".join(missing), args.page, args.pack), file=sys.stderr)
        return 1

    kept = BUILT_FILES + pictures(args.page, args.pack)
    write_if_changed(os.path.join(args.page, "manifest.webmanifest"),
                     (json.dumps(MANIFEST, indent=2) + "\n").encode())
    kept.append("manifest.webmanifest")

    version = hashlib.sha256()
    for name in kept:
        version.update(name.encode() + b"\0")
        with open(os.path.join(args.page, name), "rb") as data:
            for block in iter(lambda: data.read(1 << 20), b""):
                version.update(block)
    with open(args.worker, encoding="utf-8") as source:
        worker = source.read()
    if "'@VERSION@'" not in worker or "@FILES@" not in worker:
        print("page_files: %s has no '@VERSION@' or @FILES@ to fill in" % args.worker, file=sys.stderr)
        return 1
    worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace("@FILES@", json.dumps(kept))
    write_if_changed(os.path.join(args.page, "sw.js"), worker.encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())

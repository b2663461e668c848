#!/usr/bin/python3
"""Completeness check: every file name the game code loads is in the asset pack.

Gathers the string literals ending in .png .mp3 .wav .ogg .plist .ttf .jpg
from C++ sources (*.cpp, *.h, *.hpp under the given folders), outside
comments. A name with a printf conversion (%d, %02d, %s, ...) is a pattern:
at least one pack file must match it, and the report names the pattern and
how many files match. Fonts are names like any other: the pack must have
them, or a label would fall back to the default font. Lists every missing
name and fails if there is one.

    check_pack.py --pack build/debug/assets/pack --sources game
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "generator"))

import manifest as manifest_mod    # noqa: E402

EXTENSIONS = (".png", ".mp3", ".wav", ".ogg", ".plist", ".ttf", ".jpg")
SOURCE_EXT = (".cpp", ".h", ".hpp", ".cc")
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
CONVERSION = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?[diuxXs]")


def names_in_sources(roots):
    found = {}                       # name -> first "file:line"
    for root in roots:
        for dirpath, _, files in os.walk(root):
            for f in sorted(files):
                if not f.endswith(SOURCE_EXT):
                    continue
                path = os.path.join(dirpath, f)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                for m in TOKEN.finditer(text):
                    tok = m.group(0)
                    if not tok.startswith('"'):
                        continue
                    value = tok[1:-1].replace('\\"', '"')
                    if value.lower().endswith(EXTENSIONS):
                        line = text.count("\n", 0, m.start()) + 1
                        found.setdefault(value, f"{path}:{line}")
    return found


def pack_files(pack):
    """Names in the pack, from the root and the search folders (as the engine finds them)."""
    names = set()
    for folder in manifest_mod.FOLDERS.values():
        d = os.path.join(pack, folder)
        if os.path.isdir(d):
            names.update(f for f in os.listdir(d) if os.path.isfile(os.path.join(d, f)))
    return names


def pattern_regex(name):
    parts = CONVERSION.split(name)
    convs = CONVERSION.findall(name)
    rx = ""
    for i, part in enumerate(parts):
        rx += re.escape(part)
        if i < len(convs):
            rx += r"\d+" if convs[i][-1] != "s" else r".+"
    return re.compile("^" + rx + "$")


def check(pack, sources):
    have = pack_files(pack)
    found = names_in_sources(sources)
    missing, report = [], []
    for name in sorted(found):
        where = found[name]
        if CONVERSION.search(name):
            rx = pattern_regex(name)
            hits = sorted(n for n in have if rx.match(n))
            report.append(f"pattern {name!r}: {len(hits)} file(s) in the pack ({where})")
            if not hits:
                missing.append(f"{name} (pattern, no file matches; {where})")
        elif name in have:
            continue
        else:
            missing.append(f"{name} ({where})")
    return found, missing, report


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check that the asset pack has every file the game code loads.")
    ap.add_argument("--pack", required=True)
    ap.add_argument("--sources", nargs="+", required=True, help="folders of C++ sources to scan")
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args(argv)
    if not os.path.isdir(args.pack):
        print(f"asset pack: no pack folder at {args.pack} (build the asset_pack target first)")
        return 1
    found, missing, report = check(args.pack, [s for s in args.sources if os.path.isdir(s)])
    if args.verbose:
        for r in report:
            print("asset pack: " + r)
    for m in missing:
        print("asset pack: MISSING " + m)
    print(f"asset pack: the game code names {len(found)} file(s); {len(found) - len(missing)} passed, "
          f"{len(missing)} failed")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

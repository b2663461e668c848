#!/usr/bin/python3
"""Quantisation check: every PNG of the built pack against its unquantised render.

Draws each picture again from its recipe, as the builder did before quantising, and holds the
pack's file against it: whatever form it took (a palette, RGBA with fewer levels, RGBA as
rendered) it must stay within the bound of quantise.py (PSNR, largest pixel change, every
5 x 5 patch). So a picture that changed visibly, or that is stale against its recipe, fails
with its name and figures.

    check_quantised.py --manifest assets/manifest --pack build/.../assets/pack [--jobs N]
"""
import argparse
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest as manifest_mod        # noqa: E402
import recipes                         # noqa: E402
import quantise                        # noqa: E402
from build_pack import render_picture  # noqa: E402


def check_one(job):
    """-> (relpath, Difference or None, problem or None)"""
    e, pack = job
    try:
        with open(os.path.join(pack, e.relpath), "rb") as fh:
            shipped = quantise.decode_png(fh.read())
        render = render_picture(e)
        if shipped.shape != render.shape:
            return e.relpath, None, (f"is {shipped.shape[1]}x{shipped.shape[0]}, "
                                     f"its render {render.shape[1]}x{render.shape[0]}")
        diff = quantise.difference(render, shipped)
        return e.relpath, diff, None if diff.within_bound() else "outside the bound: " + diff.describe()
    except Exception as exc:  # a file that does not open is the finding itself
        return e.relpath, None, f"cannot be checked: {exc}"


def check(manifest_dir, pack, jobs):
    entries = [e for e in manifest_mod.read_manifest(manifest_dir)
               if e.kind == "picture" and e.name.lower().endswith(".png")]
    recipes.load_all()
    # Largest first, so that no big picture is left for the end of the run.
    work = sorted(((e, pack) for e in entries), key=lambda job: job[0].size[0] * job[0].size[1], reverse=True)
    if jobs > 1:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            return list(pool.imap_unordered(check_one, work, chunksize=1))
    return [check_one(job) for job in work]


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check every PNG of the pack against its unquantised render.")
    ap.add_argument("--manifest", default=os.path.join(HERE, "..", "manifest"))
    ap.add_argument("--pack", required=True)
    ap.add_argument("--jobs", type=int, default=0, help="worker processes (default: all cores)")
    args = ap.parse_args(argv)
    results = check(args.manifest, args.pack, args.jobs or os.cpu_count() or 2)
    problems = sorted((rel, p) for rel, _, p in results if p)
    for rel, p in problems:
        print(f"asset pack: {rel}: {p}")
    diffs = [d for _, d, p in results if d is not None and not p]
    if diffs:
        print(f"asset pack: over the pictures within the bound: lowest PSNR {min(d.psnr_db for d in diffs):.1f} dB "
              f"(bound {quantise.MIN_PSNR_DB:g}), largest pixel change {max(d.largest_pixel_change for d in diffs):.0f} "
              f"(bound {quantise.MAX_PIXEL_CHANGE})")
    print(f"asset pack: {len(results) - len(problems)} passed, {len(problems)} failed")
    return 1 if problems or not results else 0


if __name__ == "__main__":
    sys.exit(main())

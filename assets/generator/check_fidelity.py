#!/usr/bin/python3
"""Fidelity check: every picture of a built pack against its unquantised render.

Renders each manifest picture again (the recipes are seeded, so a render is always the
same), decodes the pack's file as the game does (palette and transparency expanded to
RGBA) and holds it to the bound of fidelity.py. A PNG shipped as 8-bit RGBA must be the
render itself. Lists every picture that breaks the bound with its figures, then the
pack's worst figures; fails if one breaks it.

    check_fidelity.py --manifest assets/manifest --pack build/.../assets/pack [--jobs N]
"""
import argparse
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build_pack                      # noqa: E402
import fidelity                        # noqa: E402
import manifest as manifest_mod        # noqa: E402
import recipes                         # noqa: E402


def check_one(job):
    """-> (relpath, form, Fidelity or None, problem or None)."""
    e, pack = job
    from PIL import Image
    import numpy as np
    path = os.path.join(pack, e.relpath)
    try:
        rendered = build_pack.render_picture(e)
        with Image.open(path) as shipped:
            form = {"RGBA": "rgba", "P": "palette", "RGB": "jpeg"}.get(shipped.mode, shipped.mode)
            if e.relpath.lower().endswith(".jpg"):
                reference, picture = build_pack.on_black(rendered), np.asarray(shipped.convert("RGB"))
            else:
                reference, picture = rendered, np.asarray(shipped.convert("RGBA"))
    except Exception as exc:  # a missing or unreadable file is the finding itself
        return e.relpath, None, None, f"cannot be compared: {exc}"
    if picture.shape[:2] != reference.shape[:2]:
        return e.relpath, form, None, (f"is {picture.shape[1]}x{picture.shape[0]}, its render "
                                       f"{reference.shape[1]}x{reference.shape[0]}")
    f = fidelity.measure(reference, picture)
    if form == "rgba" and f.psnr != float("inf"):
        return e.relpath, form, f, "ships as RGBA but is not its render: " + fidelity.describe(f)
    if not fidelity.within(f):
        return e.relpath, form, f, "breaks the bound: " + fidelity.describe(f)
    return e.relpath, form, f, None


def check(manifest_dir, pack, jobs):
    recipes.load_all()
    pictures = [e for e in manifest_mod.read_manifest(manifest_dir) if e.kind == "picture"]
    work = [(e, pack) for e in sorted(pictures, key=lambda e: -e.size[0] * e.size[1])]
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        return list(pool.imap_unordered(check_one, work, chunksize=2))


def worst(results, key, pick):
    measured = [(getattr(f, key), rel) for rel, _, f, _ in results if f is not None]
    return pick(measured) if measured else (None, "-")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Hold every picture of the pack to the fidelity bound.")
    ap.add_argument("--manifest", default=os.path.join(HERE, "..", "manifest"))
    ap.add_argument("--pack", required=True)
    ap.add_argument("--jobs", type=int, default=0, help="worker processes (default: the cores, at most 8)")
    args = ap.parse_args(argv)
    jobs = args.jobs or min(8, os.cpu_count() or 2)
    results = check(args.manifest, args.pack, jobs)
    problems = sorted((rel, p) for rel, _, _, p in results if p)
    for rel, p in problems:
        print(f"asset pack fidelity: {rel}: {p}")
    forms = {}
    for _, form, _, _ in results:
        if form:
            forms[form] = forms.get(form, 0) + 1
    if not any(f for _, _, f, _ in results):
        print(f"asset pack fidelity: no picture could be compared; {len(problems)} failed")
        return 1
    psnr, psnr_at = worst(results, "psnr", min)
    largest, largest_at = worst(results, "largest", max)
    area, area_at = worst(results, "area", max)
    peak, peak_at = worst(results, "area_peak", max)
    print(f"asset pack fidelity: bound {fidelity.bound_text()}")
    print(f"asset pack fidelity: {', '.join(f'{v} {k}' for k, v in sorted(forms.items()))}; worst: "
          f"PSNR {psnr:.1f} dB ({psnr_at}), largest channel error {largest} ({largest_at}), "
          f"area error {max(area, 0.0):.2f} ({area_at}), peak {peak:.2f} ({peak_at})")
    print(f"asset pack fidelity: {len(results) - len(problems)} passed, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

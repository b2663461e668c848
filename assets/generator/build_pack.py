#!/usr/bin/python3
"""Asset pack builder (the generator's command line).

Reads assets/manifest/*.txt and writes every picture, sound, particle and
font file into an output folder, in the folders the manifest names. PNGs
ship in a palette form where it keeps the fidelity bound (quantise.py).
Incremental: a small cache of hashes beside the output folder (PACK.cache.json,
outside the pack, so it never ships) remembers what made each file, so a rerun
regenerates only entries whose manifest line, recipe code or source font changed.
A store shared by every build folder of the user (~/.cache/nestsweep/pack-store) keeps each
made file under the hash of what made it, so a second build folder (another preset) copies
the files instead of drawing and quantising them again.

    build_pack.py --manifest assets/manifest --out build/assets/pack [--jobs N] [--force] [--store DIR]
"""
import argparse
import hashlib
import json
import multiprocessing
import os
import shutil
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import manifest as manifest_mod            # noqa: E402
import recipes                             # noqa: E402
import particles                           # noqa: E402
from sound import synth, encode            # noqa: E402
from draw import Canvas                    # noqa: E402
import quantise                            # noqa: E402

# Where earlier builds kept the cache: inside the pack, which then shipped it.
OLD_CACHE_NAME = ".nestsweep-pack-cache.json"
FONT_LICENCES = "FONT-LICENCES.txt"
CACHE_VERSION = 2
# The one JPEG is an opaque backdrop; at 90 it keeps the fidelity bound with a margin.
JPEG_QUALITY = 90


def file_hash(paths):
    h = hashlib.sha256()
    for p in sorted(set(paths)):
        with open(p, "rb") as fh:
            h.update(os.path.basename(p).encode())
            h.update(fh.read())
    return h.hexdigest()


def drawn_with(path):
    """The other recipe modules whose drawing code the module at `path` reuses (its
    DRAWS_WITH names), so that their changes remake its pictures too."""
    for module in list(sys.modules.values()):
        if getattr(module, "__file__", None) == path:
            return [os.path.join(HERE, "recipes", name + ".py") for name in getattr(module, "DRAWS_WITH", ())]
    return []


def code_hashes():
    """Hash of the code that makes each kind of file: a recipe module's
    change regenerates only the pictures of that module."""
    core = [os.path.join(HERE, n) for n in ("draw.py", "palette.py", "build_pack.py", "quantise.py",
                                            "fidelity.py", "imagequant.py")]
    core.append(os.path.join(HERE, "recipes", "__init__.py"))
    per_module = {}
    for name, (_, path) in recipes.REGISTRY.items():
        per_module.setdefault(path, None)
    for path in per_module:
        per_module[path] = file_hash(core + [path] + drawn_with(path))
    sound_files = [os.path.join(HERE, "sound", f) for f in os.listdir(os.path.join(HERE, "sound"))
                   if f.endswith(".py")]
    return {
        "picture": {name: per_module[path] for name, (_, path) in recipes.REGISTRY.items()},
        "sound": file_hash(sound_files + [os.path.join(HERE, "build_pack.py")]),
        "particle": file_hash([os.path.join(HERE, "particles.py"), os.path.join(HERE, "build_pack.py")]),
    }


def entry_hash(e, codes):
    if e.kind == "picture":
        if e.recipe not in codes["picture"]:
            raise manifest_mod.ManifestError(f"{e.where}: unknown picture recipe {e.recipe!r}")
        code = codes["picture"][e.recipe]
    elif e.kind == "font":
        source = e.params.get("file", "")
        code = file_hash([source]) if os.path.isfile(source) else "missing"
    else:
        code = codes[e.kind]
    return hashlib.sha256((e.signature() + "|" + code).encode()).hexdigest()


# ------------------------------------------------------------- one entry

def render_picture(e):
    """The picture of a manifest entry as its recipe draws it: uint8 RGBA, straight alpha.
    This is the reference a shipped picture is held to (check_fidelity.py renders it again)."""
    w, h = e.size
    fn, _ = recipes.lookup(e.recipe)
    cv = Canvas(w, h)
    fn(cv, recipes.Params(e.name, w, h, e.params))
    return cv.rgba_array()


def on_black(rgba):
    """RGB of an RGBA picture composited on black: what a JPEG of it holds."""
    import numpy as np
    f = rgba.astype(np.float32) / 255.0
    return (f[..., :3] * f[..., 3:4] * 255.0).astype("uint8")


def write_picture(e, path):
    """JPEGs are written as RGB on black; a PNG as the smallest palette form within the
    fidelity bound (quantise.py), or as 8-bit RGBA where no palette form keeps it.
    -> what was written, for the build's summary."""
    from PIL import Image
    rgba = render_picture(e)
    if path.lower().endswith(".jpg"):
        Image.fromarray(on_black(rgba), "RGB").save(path, "JPEG", quality=JPEG_QUALITY)
        return "jpeg"
    form = quantise.palette_form(rgba)
    if form is None:
        Image.fromarray(rgba, "RGBA").save(path, "PNG", compress_level=7)
        return "rgba"
    indices, palette, _, _ = form
    with open(path, "wb") as fh:
        fh.write(quantise.palette_png(indices, palette))
    return "palette"


def write_font(e, path):
    """Fonts are Debian's files, copied byte for byte under the name the game loads."""
    source = e.params["file"]
    if not os.path.isfile(source):
        raise FileNotFoundError(f"{source} is missing: install Debian's {e.params['package']} "
                                "(scripts/setup.sh does)")
    shutil.copyfile(source, path)


def font_licences(entries):
    """The text of FONT_LICENCES: each shipped font, where it comes from, and its Debian
    package's copyright file (the fonts' licence, the SIL Open Font License, in full), which
    must travel with every copy of the fonts."""
    parts = ["The fonts of this pack, copied unchanged from Debian's packages under the file names "
             "the game loads.\n"]
    for e in entries:
        if e.kind != "font":
            continue
        notice = f"/usr/share/doc/{e.params['package']}/copyright"
        with open(notice, encoding="utf-8") as fh:
            text = fh.read()
        parts.append(f"\n==== {e.relpath}: {os.path.basename(e.params['file'])} from {e.params['package']}\n\n{text}")
    return "".join(parts)


def build_one(job):
    e, out_dir = job
    path = os.path.join(out_dir, e.relpath)
    t0 = time.perf_counter()
    try:
        os.makedirs(os.path.dirname(path) or out_dir, exist_ok=True)
        tmp = path + ".part" + os.path.splitext(path)[1]
        form = e.kind
        if e.kind == "picture":
            form = write_picture(e, tmp)
        elif e.kind == "font":
            write_font(e, tmp)
        elif e.kind == "sound":
            samples, rate = synth.render(e.recipe, e.size[0], e.params, e.name)
            encode.write(tmp, samples, rate, e.params)
        elif e.kind == "particle":
            with open(tmp, "w", encoding="utf-8") as fh:
                fh.write(particles.render(e.recipe, e.params))
        os.replace(tmp, path)
        return e.name, None, time.perf_counter() - t0, form
    except Exception:  # a broken recipe must name its manifest line
        return e.name, f"{e.where}: {e.name}: " + traceback.format_exc(limit=4), 0.0, None


def cost(e):
    if e.kind == "picture":
        return e.size[0] * e.size[1]
    if e.kind == "sound":
        return 200000 * e.size[0]
    return 1


# ----------------------------------------------------------------- main

def cache_path(out_dir):
    return os.path.normpath(out_dir) + ".cache.json"


def load_cache(out_dir):
    try:
        with open(cache_path(out_dir), encoding="utf-8") as fh:
            data = json.load(fh)
        if data.get("version") == CACHE_VERSION:
            return data.get("files", {})
    except (OSError, ValueError):
        pass
    return {}


def save_cache(out_dir, files):
    tmp = cache_path(out_dir) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        json.dump({"version": CACHE_VERSION, "files": files}, fh, indent=0, sort_keys=True)
    os.replace(tmp, cache_path(out_dir))


def default_store():
    """The store of made files shared by every build folder of this user (a preset's pack is
    then copied, not made again): $NESTSWEEP_PACK_STORE, else ~/.cache/nestsweep/pack-store."""
    if "NESTSWEEP_PACK_STORE" in os.environ:
        return os.environ["NESTSWEEP_PACK_STORE"]
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(cache, "nestsweep", "pack-store")


def stored_path(store, e, h):
    """Where the store keeps the file an entry of hash `h` makes (its hash names it)."""
    return os.path.join(store, h[:2], h + os.path.splitext(e.relpath)[1])


def take_from_store(store, e, h, out_dir):
    """Copies the stored file into the pack; False when the store has none."""
    if not store:
        return False
    source = stored_path(store, e, h)
    if not os.path.isfile(source):
        return False
    path = os.path.join(out_dir, e.relpath)
    try:
        os.makedirs(os.path.dirname(path) or out_dir, exist_ok=True)
        tmp = path + ".part" + os.path.splitext(path)[1]
        shutil.copyfile(source, tmp)
        os.replace(tmp, path)
        return True
    except OSError:
        return False


def put_in_store(store, e, h, out_dir):
    """Keeps a made file for other build folders (a failure only costs them a rebuild)."""
    if not store:
        return
    target = stored_path(store, e, h)
    try:
        os.makedirs(os.path.dirname(target), exist_ok=True)
        tmp = f"{target}.{os.getpid()}.part"
        shutil.copyfile(os.path.join(out_dir, e.relpath), tmp)
        os.replace(tmp, target)
    except OSError:
        pass


def build(manifest_dir, out_dir, jobs=None, force=False, quiet=False, store=""):
    t0 = time.perf_counter()
    entries = manifest_mod.read_manifest(manifest_dir)
    recipes.load_all()
    codes = code_hashes()
    os.makedirs(out_dir, exist_ok=True)
    if os.path.exists(os.path.join(out_dir, OLD_CACHE_NAME)):
        os.remove(os.path.join(out_dir, OLD_CACHE_NAME))
    old = {} if force else load_cache(out_dir)
    new, todo, copied = {}, [], 0
    if force:
        store = ""
    for e in entries:
        h = entry_hash(e, codes)
        new[e.relpath] = h
        if old.get(e.relpath) != h or not os.path.exists(os.path.join(out_dir, e.relpath)):
            if take_from_store(store, e, h, out_dir):
                copied += 1
            else:
                todo.append(e)
    # Files the manifest no longer lists go.
    for rel in old:
        if rel not in new:
            try:
                os.remove(os.path.join(out_dir, rel))
            except OSError:
                pass
    todo.sort(key=cost, reverse=True)
    failures, forms = [], {}
    jobs = jobs or os.cpu_count() or 2
    if todo:
        work = [(e, out_dir) for e in todo]
        if jobs > 1 and len(todo) > 1:
            with multiprocessing.get_context("fork").Pool(jobs) as pool:
                results = list(pool.imap_unordered(build_one, work, chunksize=1))
        else:
            results = [build_one(w) for w in work]
        by_name = {e.name: e for e in todo}
        for name, err, _, form in results:
            if err:
                failures.append((name, err))
            else:
                forms[form] = forms.get(form, 0) + 1
                put_in_store(store, by_name[name], new[by_name[name].relpath], out_dir)
    failed_names = {name for name, _ in failures}
    keep = {rel: h for rel, h in new.items()
            if os.path.basename(rel) not in failed_names}
    save_cache(out_dir, keep)
    try:
        with open(os.path.join(out_dir, FONT_LICENCES), "w", encoding="utf-8") as fh:
            fh.write(font_licences(entries))
    except OSError as exc:
        failures.append((FONT_LICENCES, f"{FONT_LICENCES}: {exc} (the fonts' Debian packages are missing?)"))
    elapsed = time.perf_counter() - t0
    if not quiet:
        kinds = {}
        for e in entries:
            kinds[e.kind] = kinds.get(e.kind, 0) + 1
        made = ", ".join(f"{v} {k}" for k, v in sorted(forms.items()))
        print(f"asset pack: {len(entries)} entries ({', '.join(f'{v} {k}s' for k, v in sorted(kinds.items()))}); "
              f"generated {len(todo) - len(failures)}{f' ({made})' if made else ''}, "
              f"copied from the store {copied}, up to date {len(entries) - len(todo) - copied}, "
              f"{len(failures)} failed, in {elapsed:.1f} s with {jobs} processes -> {out_dir}")
    for _, err in failures:
        print("asset pack: FAILED " + err, file=sys.stderr)
    return not failures


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--manifest", default=os.path.join(HERE, "..", "manifest"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=0, help="worker processes (default: all cores)")
    ap.add_argument("--force", action="store_true", help="ignore the cache, regenerate everything")
    ap.add_argument("--stamp", help="touch this file after a successful build")
    ap.add_argument("--store", default=default_store(),
                    help="store of made files shared by build folders (default %(default)s; '' = none)")
    args = ap.parse_args(argv)
    try:
        ok = build(args.manifest, args.out, args.jobs or None, args.force, store=args.store)
    except manifest_mod.ManifestError as exc:
        print(f"asset pack: manifest error: {exc}", file=sys.stderr)
        return 2
    if ok and args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as fh:
            fh.write("ok\n")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

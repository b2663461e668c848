"""Quantisation of the pack's PNGs, and the bound that keeps it invisible.

Owns the bound (what "the eye cannot tell" means for a picture), the measure of one picture
against its unquantised render, and the tries, from the smallest file to the most faithful:
palettes through Debian's pngquant (libimagequant), then RGBA with each channel rounded to
fewer levels. A picture that no try keeps within the bound is written as rendered, 8-bit RGBA.
Knows nothing of recipes or the manifest: it gets pixels and returns PNG bytes.

Everything is measured on premultiplied RGBA (colour times alpha, and alpha), which is what the
renderer draws over any background: a change of colour under a transparent pixel is no change.
"""
import io
import os
import subprocess
from dataclasses import dataclass

import numpy as np

# ------------------------------------------------------------------ the bound
# 45 dB is a root-mean-square change of 1.4 levels of 255 over the picture.
MIN_PSNR_DB = 45.0
# Single pixels: only anti-aliased edge pixels come near this (an edge that moves a fifth of a
# pixel); a speck of another colour in a fill would break it.
MAX_PIXEL_CHANGE = 48
# Every 5 x 5 patch (about half a millimetre on a phone): the mean of each channel may move by
# 3 levels, plus half the patch's own spread (its standard deviation in the render). A fill or
# a soft gradient has almost no spread, so it keeps within 3 levels (no banding, no shifted
# fill); dirt noise and edges hide a larger change, as the eye's masking does.
PATCH = 5
PATCH_LEVELS = 3.0
PATCH_SPREAD_SHARE = 0.5

# ------------------------------------------------------------------- the tries
# Smallest files first. Palettes (pngquant's arguments): without dithering flat art compresses
# best; the dithered tries come in for soft gradients, where a palette without dithering would
# band. Then, for pictures with more colours than a palette holds (big soft gradients), RGBA
# with every channel rounded to a multiple of 4, then of 2: about half the bytes, and a change
# of at most 2 (1) levels anywhere.
PALETTE_TRIES = (
    ("--quality=70-95", "--nofs"),
    ("--quality=80-98", "--nofs"),
    ("--quality=70-95",),
    ("--quality=80-98",),
    ("256", "--nofs"),
    ("256",),
)
ROUNDING_STEPS = (4, 2)
PNGQUANT = "pngquant"
# One thread each: the pack builder already runs a process per core, and pngquant's OpenMP
# threads only spin against each other then (measured: 0.32 s against 0.12 s a large picture).
PNGQUANT_ENV = dict(os.environ, OMP_NUM_THREADS="1")


@dataclass
class Difference:
    """How far a picture moved from its render, in levels of 255 (premultiplied RGBA)."""
    psnr_db: float
    largest_pixel_change: float
    worst_patch_change: float      # the mean change of the worst patch...
    worst_patch_allowance: float   # ...and what that patch was allowed

    def within_bound(self):
        return (self.psnr_db >= MIN_PSNR_DB and self.largest_pixel_change <= MAX_PIXEL_CHANGE
                and self.worst_patch_change <= self.worst_patch_allowance)

    def describe(self):
        return (f"PSNR {self.psnr_db:.1f} dB (bound >= {MIN_PSNR_DB:g}), largest pixel change "
                f"{self.largest_pixel_change:.0f} (<= {MAX_PIXEL_CHANGE}), worst {PATCH}x{PATCH} patch "
                f"moved {self.worst_patch_change:.1f} where {self.worst_patch_allowance:.1f} is allowed")


LEVEL = 255   # premultiplied values are kept as integers, in 1/255 of a level


def premultiplied(rgba):
    """Colour times alpha, and alpha times 255: exact integers, LEVEL to a level of 255."""
    x = rgba.astype(np.int32)
    x[..., :3] *= x[..., 3:4]
    x[..., 3] *= LEVEL
    return x


def window_sums(x, k):
    """Sums of x over every k x k window that fits, exact (cumulative sums along each axis)."""
    wide = np.int64 if x.dtype == np.int64 or max(x.shape[:2]) > 4096 else np.int32
    c = np.cumsum(x, 0, dtype=wide)
    c = np.concatenate([c[k - 1:k], c[k:] - c[:-k]], 0)
    c = np.cumsum(c, 1, dtype=wide)
    return np.concatenate([c[:, k - 1:k], c[:, k:] - c[:, :-k]], 1)


# Past this many patches over the least allowance the spread is worked out for the whole
# picture at once instead of patch by patch.
SPREAD_BY_PATCH_LIMIT = 20000


def patch_spread(ref, k, where):
    """Standard deviation (levels) of each channel of the render in the k x k patches whose
    top-left corners are `where` (a pair of index arrays), or of all patches when where=None."""
    if where is not None and len(where[0]) <= SPREAD_BY_PATCH_LIMIT:
        patches = np.lib.stride_tricks.sliding_window_view(ref, (k, k), axis=(0, 1))[where]
        return patches.reshape(patches.shape[0], patches.shape[1], -1).std(axis=2) / LEVEL
    wide = ref.astype(np.int64)
    n = float(k * k)
    mean = window_sums(wide, k) / n
    spread = np.sqrt(np.maximum(window_sums(wide * wide, k) / n - mean * mean, 0.0)) / LEVEL
    return spread if where is None else spread[where]


def difference(render, candidate):
    """Measure `candidate` (h x w x 4 uint8 RGBA) against `render`, the picture as drawn."""
    if render.shape != candidate.shape:
        raise ValueError(f"sizes differ: {render.shape} against {candidate.shape}")
    ref = premultiplied(render)
    d = premultiplied(candidate) - ref
    flat = d.reshape(-1).astype(np.float64)
    mse = float(flat @ flat) / flat.size / LEVEL ** 2
    psnr = float("inf") if mse == 0 else 10.0 * np.log10(255.0 ** 2 / mse)
    largest = float(np.max(np.abs(d))) / LEVEL
    k = min(PATCH, ref.shape[0], ref.shape[1])
    mean_change = np.abs(window_sums(d, k)) / float(k * k * LEVEL)
    over = np.nonzero(mean_change > PATCH_LEVELS)
    if len(over[0]) == 0:
        # No patch moved more than the least any patch is allowed: the spread need not be known.
        return Difference(psnr, largest, float(mean_change.max()), PATCH_LEVELS)
    # Only the patches over the least allowance can break the bound: weigh them by their spread.
    pixels = (over[0], over[1])
    spread = patch_spread(ref, k, pixels)                   # (patches, channels)
    channel_change = mean_change[pixels]                    # (patches, channels)
    allowance = PATCH_LEVELS + PATCH_SPREAD_SHARE * spread
    # `over` lists (y, x, channel) triples; keep each patch's own channel.
    rows = np.arange(len(over[0]))
    change, allowed = channel_change[rows, over[2]], allowance[rows, over[2]]
    worst = int(np.argmax(change - allowed))
    return Difference(psnr, largest, float(change[worst]), float(allowed[worst]))


def rgba_png(rgba):
    return png_bytes(rgba, 7)


def decode_png(data):
    from PIL import Image
    return np.array(Image.open(io.BytesIO(data)).convert("RGBA"))


def pngquant(source_png, args):
    """Palette PNG bytes from pngquant, or None when it declines (quality not reachable)."""
    res = subprocess.run([PNGQUANT, "--speed", "4", "--strip", *args, "-"], input=source_png,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=PNGQUANT_ENV)
    if res.returncode == 99:   # pngquant's "quality too low": this try is out
        return None
    if res.returncode != 0:
        raise RuntimeError(f"pngquant failed: {res.stderr.decode(errors='replace').strip()}")
    return res.stdout


@dataclass
class Encoded:
    data: bytes
    form: str                       # "palette", "rounded" (RGBA, fewer levels) or "rgba" (as rendered)
    tries: int
    difference: Difference = None   # of the quantised picture kept; None when written as rendered


def rounded(rgba, step):
    """Every channel to the nearest multiple of `step` (255 stays 255: opaque stays opaque)."""
    x = (rgba.astype(np.int32) + step // 2) // step * step
    return np.minimum(x, 255).astype(np.uint8)


def png_bytes(rgba, level):
    from PIL import Image
    out = io.BytesIO()
    Image.fromarray(rgba, "RGBA").save(out, "PNG", compress_level=level)
    return out.getvalue()


def encode_png(rgba):
    """The PNG bytes to ship for a render: the first try within the bound and smaller than the
    RGBA file of the render, else that file itself."""
    fast = png_bytes(rgba, 1)    # what pngquant reads
    whole = rgba_png(rgba)
    tries = [("palette", args) for args in PALETTE_TRIES] + [("rounded", step) for step in ROUNDING_STEPS]
    for n, (form, how) in enumerate(tries, 1):
        if form == "palette":
            data = pngquant(fast, how)
            if data is None:
                continue
            candidate = decode_png(data)
        else:
            candidate = rounded(rgba, how)
            data = png_bytes(candidate, 7)
        if len(data) >= len(whole):
            continue
        diff = difference(rgba, candidate)
        if diff.within_bound():
            return Encoded(data, form, n, diff)
    return Encoded(whole, "rgba", len(tries))

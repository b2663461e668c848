"""The bound a shipped picture keeps against its unquantised render, and its measure.

Owns what "looks the same" means for the pack; the quantiser (quantise.py) searches
within it and check_fidelity.py holds every picture of a built pack to it. A picture
is compared as it shows: its premultiplied colour composited over black and over white,
the two extremes of whatever lies behind it (so the colour of a transparent pixel counts
for nothing). Channel values are 0-255. The bound, all four on every picture:

- psnr >= PSNR_MIN: PSNR over the pixels that show, the worse of the two backgrounds.
- largest <= LARGEST_MAX: the largest error of any channel of any single pixel.
- area <= AREA_MAX: the mean (signed) error of a channel over an AREA x AREA block (blocks
  every AREA_STEP pixels), less MASKING times that channel's standard deviation over the
  block in the reference. This catches banding: a smooth gradient cut into a few flat
  steps keeps a high PSNR and small pixel errors, but whole areas move together. Where
  the reference is smooth the allowance is nil; a textured block (dirt, foam) hides a
  small shift in its own contrast.
- area_peak <= AREA_PEAK_MAX: the block mean error with no allowance at all.
"""
from collections import namedtuple

import numpy as np

PSNR_MIN = 45.0
LARGEST_MAX = 16
AREA_MAX = 2.0
AREA_PEAK_MAX = 4.0
MASKING = 0.25
AREA = 16
AREA_STEP = AREA // 2

Fidelity = namedtuple("Fidelity", "psnr largest area area_peak")


def shown(picture):
    """int16 (h, w, 6): the colour channels over black, then over white, of an RGBA or RGB
    uint8 picture (RGB counts as opaque)."""
    x = np.asarray(picture, dtype=np.uint8)
    if x.shape[2] == 3:
        return np.concatenate([x, x], axis=2).astype(np.int16)
    colour = x[..., :3].astype(np.uint16)
    alpha = x[..., 3:4].astype(np.uint16)
    over_black = (colour * alpha + 127) // 255          # at most 65152: fits 16 bits
    return np.concatenate([over_black, over_black + (255 - alpha)], axis=2).astype(np.int16)


def _block_means(values, dtype=np.int32):
    """float64 (bh, bw, c): means of `values` (h, w, c) over AREA x AREA blocks every
    AREA_STEP pixels; a block cut by the picture's edge averages what lies inside it.
    Sums are taken in `dtype` (int32 holds 2 * AREA**2 * 510: any difference of shown values)."""
    h, w, c = values.shape
    s = AREA_STEP
    rows = np.add.reduceat(values, np.arange(0, h, s), axis=0, dtype=dtype)
    cell_sum = np.add.reduceat(rows, np.arange(0, w, s), axis=1, dtype=dtype)
    gh, gw = cell_sum.shape[:2]
    cell_n = np.minimum(s, h - np.arange(gh) * s)[:, None] * np.minimum(s, w - np.arange(gw) * s)[None, :]
    span = AREA // s
    bh, bw = max(1, gh - span + 1), max(1, gw - span + 1)
    block_sum = np.zeros((bh, bw, c), np.int64)
    block_n = np.zeros((bh, bw), np.int64)
    for i in range(min(span, gh)):
        for j in range(min(span, gw)):
            block_sum += cell_sum[i:i + bh, j:j + bw]
            block_n += cell_n[i:i + bh, j:j + bw]
    return block_sum / block_n[..., None]


class Reference:
    """An unquantised picture, prepared once to measure candidates against."""

    def __init__(self, picture):
        self.picture = np.asarray(picture, dtype=np.uint8)
        self.shown = shown(self.picture)
        self.opaque = self.picture.shape[2] == 3
        wide = self.shown.astype(np.int64)
        mean = _block_means(wide, np.int64)
        spread = np.sqrt(np.maximum(_block_means(wide * wide, np.int64) - mean * mean, 0.0))
        self.allowance = MASKING * spread


def measure(reference, candidate, candidate_shown=None):
    """Fidelity of `candidate` (uint8 RGBA or RGB) against a Reference (or a picture) of the
    same size. `candidate_shown` may bring shown(candidate) when it is cheaper to come by."""
    if not isinstance(reference, Reference):
        reference = Reference(reference)
    cand = np.asarray(candidate, dtype=np.uint8)
    ref = reference.picture
    if ref.shape[:2] != cand.shape[:2]:
        raise ValueError(f"sizes differ: {ref.shape[1]}x{ref.shape[0]} and {cand.shape[1]}x{cand.shape[0]}")
    diff = (shown(cand) if candidate_shown is None else candidate_shown) - reference.shown
    # Where neither picture shows, both are (0, 0, 0, 255, 255, 255): the difference is 0, so
    # sums over every pixel are sums over the pixels that show.
    if reference.opaque or cand.shape[2] == 3:
        showing = ref.shape[0] * ref.shape[1]
    else:
        showing = int(np.count_nonzero((ref[..., 3] > 0) | (cand[..., 3] > 0)))
    largest = int(np.abs(diff).max())
    if largest == 0 or showing == 0:
        psnr = float("inf")
    else:
        over_black = np.einsum("ijk,ijk->", diff[..., :3], diff[..., :3], dtype=np.int64)
        over_white = np.einsum("ijk,ijk->", diff[..., 3:], diff[..., 3:], dtype=np.int64)
        psnr = 10.0 * np.log10(255.0 ** 2 * 3.0 * showing / max(int(over_black), int(over_white)))
    shift = np.abs(_block_means(diff))
    return Fidelity(psnr, largest, float((shift - reference.allowance).max()), float(shift.max()))


def within(f):
    return (f.psnr >= PSNR_MIN and f.largest <= LARGEST_MAX and f.area <= AREA_MAX
            and f.area_peak <= AREA_PEAK_MAX)


def describe(f):
    psnr = "lossless" if f.psnr == float("inf") else f"PSNR {f.psnr:.2f} dB"
    return (f"{psnr}, largest channel error {f.largest}, area error {max(f.area, 0.0):.2f} "
            f"(peak {f.area_peak:.2f})")


def bound_text():
    return (f"PSNR >= {PSNR_MIN:g} dB, largest channel error <= {LARGEST_MAX}, area error <= {AREA_MAX:g} "
            f"beyond {MASKING:g} of the area's own deviation and <= {AREA_PEAK_MAX:g} in all")

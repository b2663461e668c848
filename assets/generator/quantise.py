"""Palette forms of pictures: a palette PNG a picture can ship as within the bound of
fidelity.py, or none (the picture then ships as it was rendered, 8-bit RGBA).

Attempts go from few colours to many, each palette mapped to the nearest colour (flat art
keeps its flat fills; fewer colours and no dither noise compress best), then a full palette
with dithering for smooth gradients that no undithered palette keeps within the bound. The
first attempt within the bound wins. What the bound is belongs to fidelity.py; writing the
files to the pack, to the pack builder.
"""
import io

import numpy as np

import fidelity
import imagequant

# (libimagequant quality target, dithering level), in the order they are tried.
ATTEMPTS = ((92, 0.0), (95, 0.0), (97, 0.0), (100, 0.0), (100, 1.0))
# The palette search stops here; the rest of a PNG palette's 256 entries take the colours
# of single pixels that would otherwise break the largest-error bound (thin outlines,
# antialiased edges of rare colours: too few pixels for the search to give them an entry).
SEARCH_COLOURS = 224


def add_outlier_colours(reference_shown, reference, indices, palette, limit):
    """Gives pixels further than `limit` from their palette colour a colour of their own, the
    most common first, each new entry also taking the outliers within `limit` of it.
    -> (indices, palette, whether every pixel is now within limit)."""
    error = np.abs(fidelity.shown(palette[None])[0][indices] - reference_shown).max(axis=2)
    ys, xs = np.nonzero(error > limit)
    if len(ys) == 0:
        return indices, palette, True
    colours = reference[ys, xs]
    colours_shown = reference_shown[ys, xs]
    key = colours.astype(np.uint32)
    key = (key[:, 0] << 24) | (key[:, 1] << 16) | (key[:, 2] << 8) | key[:, 3]
    left = np.arange(len(ys))
    indices = indices.copy()
    added = []
    while len(left) and len(palette) + len(added) < imagequant.MAX_COLOURS:
        values, counts = np.unique(key[left], return_counts=True)
        pick = left[np.argmax(key[left] == values[np.argmax(counts)])]
        near = np.abs(colours_shown[left] - colours_shown[pick]).max(axis=1) <= limit
        taken = left[near]
        indices[ys[taken], xs[taken]] = len(palette) + len(added)
        added.append(colours[pick])
        left = left[~near]
    if added:
        palette = np.concatenate([palette, np.array(added, np.uint8)])
    return indices, palette, len(left) == 0


def palette_form(rgba):
    """-> (indices, palette, Fidelity, attempt) of the first attempt within the bound, or None."""
    reference = fidelity.Reference(rgba)
    for quality, dithering in ATTEMPTS:
        indices, palette = imagequant.quantise(rgba, SEARCH_COLOURS, quality, dithering)
        indices, palette, ok = add_outlier_colours(reference.shown, rgba, indices, palette,
                                                   fidelity.LARGEST_MAX)
        if not ok:
            continue
        candidate_shown = fidelity.shown(palette[None])[0][indices]
        f = fidelity.measure(reference, palette[indices], candidate_shown)
        if fidelity.within(f):
            return indices, palette, f, (quality, dithering)
    return None


def palette_png(indices, palette):
    """PNG bytes of an indexed picture (PLTE, and tRNS when a colour is not opaque)."""
    from PIL import Image
    picture = Image.fromarray(indices, "P")
    picture.putpalette(palette[:, :3].tobytes(), "RGB")
    out = io.BytesIO()
    alpha = palette[:, 3]
    extra = {"transparency": alpha.tobytes()} if (alpha < 255).any() else {}
    picture.save(out, "PNG", compress_level=9, **extra)
    return out.getvalue()

"""Dirt, stains, cobwebs, drops, foam, germs, cracks and scratches.

Dirt is the only "ugly" thing on screen and must look like dirt: noisy,
translucent brown blotches (60-85 % alpha) with blotchy edges and darker
specks, never outlined like a button. Cobwebs are radial threads with
sagging rings; drops are rounded teardrops. When the game fades one of
these to opacity 0, the surface under it is spotless.
"""
import math

import numpy as np

from draw import (body, circle, ellipse, fbm, paint_array, radial_falloff, set_col, stroke,
                  teardrop, star_path, poly, blob_points, smooth_poly, sparkle)
from palette import OUTLINE, rgb, mix, lighter, darker
from recipes import recipe

DIRT_STYLES = {
    # style: (dark colour, light colour, alpha range, speck colour)
    "dirt": ("dirt_dark", "dirt_light", (0.62, 0.85), "5A3A20"),
    "mud": ("6E4A2A", "9A7048", (0.7, 0.88), "4A3018"),
    "dust": ("8E7B66", "B8A68F", (0.55, 0.78), "6E5E4C"),
    "grime": ("6F5A44", "9C8568", (0.6, 0.82), "4C3D2E"),
    "oil": ("2F2B30", "5A5258", (0.72, 0.9), "1A181C"),
    "slime": ("5E7E3A", "8FB05A", (0.62, 0.85), "3F5A24"),
    "soot": ("4A4440", "77706A", (0.6, 0.85), "2E2A28"),
    "rust": ("8A4A22", "B8743E", (0.6, 0.85), "5E3014"),
    "wetmud": ("5C4632", "8A6E52", (0.55, 0.8), "3E2E20"),
}


def shape_mask(w, h, shape, rng, fill):
    """Distance-like field: < 1 inside the wanted shape."""
    if shape == "rect":
        yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
        dx = np.abs(xx - w / 2) / (w / 2 * fill)
        dy = np.abs(yy - h / 2) / (h / 2 * fill)
        return np.maximum(dx, dy) ** 4 * 0.5 + np.maximum(dx, dy) * 0.5
    d = radial_falloff(h, w, w / 2, h / 2, w / 2 * fill, h / 2 * fill)
    if shape == "blob":
        # a few lobes make a splotch instead of an ellipse
        for _ in range(4):
            cx, cy = rng.uniform(0.3, 0.7) * w, rng.uniform(0.3, 0.7) * h
            lobe = radial_falloff(h, w, cx, cy, w * rng.uniform(0.2, 0.32), h * rng.uniform(0.2, 0.32))
            d = np.minimum(d, lobe * 1.05)
    return d


@recipe("dirt")
def dirt(cv, p):
    """A noisy translucent blotch; style= picks the colours, shape= the outline."""
    w, h = cv.w, cv.h
    rng = p.rng
    dark, light, (a0, a1), speck = DIRT_STYLES[p.str("style", "dirt")]
    fill = p.float("fill", 0.9)
    d = shape_mask(w, h, p.str("shape", "blob"), rng, fill)
    n = fbm(h, w, rng, cell=max(6.0, min(w, h) / p.float("grain", 5)), octaves=4)
    edge = d + (n - 0.5) * 0.55
    inside = np.clip((1.0 - edge) * 6.0, 0, 1)
    tone_ = fbm(h, w, rng, cell=max(4.0, min(w, h) / 9), octaves=3)
    c0, c1 = np.array(rgb(dark)), np.array(rgb(light))
    col = c0[None, None, :] + (c1 - c0)[None, None, :] * tone_[..., None]
    alpha = (a0 + (a1 - a0) * (1 - tone_)) * inside
    # darker specks
    specks = rng.random((h, w)) > 1.0 - 0.004 * p.float("specks", 1.0)
    specks = specks | np.roll(specks, 1, 0) | np.roll(specks, 1, 1) | np.roll(np.roll(specks, 1, 0), 1, 1)
    specks &= inside > 0.6
    col[specks] = np.array(rgb(speck))
    alpha = np.where(specks, np.minimum(alpha + 0.15, 0.92), alpha)
    rgba = np.dstack([col, alpha[..., None]])
    paint_array(cv.ctx, rgba)


@recipe("cobweb")
def cobweb(cv, p):
    """Radial threads with 3-4 rings of sagging segments, light grey."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    corner = p.str("anchor", "centre")
    if corner == "centre":
        cx, cy, a0, a1 = w / 2, h / 2, 0, 2 * math.pi
        rmax = min(w, h) / 2 - 6
    else:  # hung from a corner
        cx, cy = (6 if "left" in corner else w - 6), 6
        a0, a1 = (0.05, math.pi / 2 - 0.05) if "left" in corner else (math.pi / 2 + 0.05, math.pi - 0.05)
        rmax = min(w, h) - 12
    spokes = p.int("spokes", 9)
    full = corner == "centre"
    angles = [a0 + (a1 - a0) * i / (spokes if full else spokes - 1) for i in range(spokes)]
    angles = [a + rng.uniform(-0.08, 0.08) for a in angles]
    lengths = [rmax * rng.uniform(0.88, 1.0) for _ in angles]
    grey, shadow = "E9EDF2", "8C95A6"
    def threads(c):
        for a, l in zip(angles, lengths):
            c.move_to(cx, cy)
            c.line_to(cx + math.cos(a) * l, cy + math.sin(a) * l)
        rings = p.int("rings", 4)
        for k in range(1, rings + 1):
            f = k / (rings + 0.3)
            pts = [(cx + math.cos(a) * l * f, cy + math.sin(a) * l * f) for a, l in zip(angles, lengths)]
            order = pts + ([pts[0]] if full else [])
            for (x0, y0), (x1, y1) in zip(order, order[1:]):
                mx, my = (x0 + x1) / 2, (y0 + y1) / 2
                # sag toward the centre: each segment droops like a real thread
                sx, sy = mx + (cx - mx) * 0.16, my + (cy - my) * 0.16 + 4
                c.move_to(x0, y0)
                c.curve_to(sx, sy, sx, sy, x1, y1)
    stroke(ctx, threads, shadow, lw=5.5, alpha=0.55)
    stroke(ctx, threads, grey, lw=3.2)
    if p.bool("spider"):
        body(ctx, lambda c: circle(c, cx + 6, cy + rmax * 0.45, 12), "darkgrey", lw=3)


@recipe("drop")
def drop(cv, p):
    """A rounded water (or soap) teardrop with a white highlight."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w * 0.42, h * 0.34)
    col = p.colour("colour", "water")
    body(ctx, lambda c: teardrop(c, w / 2, h - r - 5, r, h - 2 * r - 12), col, lw=p.float("lw", 3.5),
         hl_pos=(0.35, 0.45))
    ctx.save()
    ellipse(ctx, w / 2 - r * 0.35, h - r * 1.25, r * 0.18, r * 0.3)
    set_col(ctx, "white", 0.9); ctx.fill()
    ctx.restore()


@recipe("drops")
def drops(cv, p):
    """A film of many little drops: spray on a wall, water on glass or a tub."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    n = p.int("count", 14)
    col = p.colour("colour", "water")
    size = p.float("size", 1.0)
    if p.str("film"):
        body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 6, h / 2 - 6), p.str("film"), outline=False,
             alpha=0.35)
    placed = []
    for _ in range(n * 8):
        if len(placed) >= n:
            break
        r = rng.uniform(7, 13) * size
        x, y = rng.uniform(r + 6, w - r - 6), rng.uniform(r * 2 + 6, h - r - 6)
        if p.str("shape", "ellipse") == "ellipse" and ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2 > 0.8:
            continue
        if any((x - a) ** 2 + (y - b) ** 2 < (r + rr + 3) ** 2 for a, b, rr in placed):
            continue
        placed.append((x, y, r))
        body(ctx, lambda c: teardrop(c, x, y, r, r * 0.9), col, lw=2.5, hl_pos=(0.35, 0.5))
        circle(ctx, x - r * 0.35, y - r * 0.2, r * 0.22)
        set_col(ctx, "white", 0.9); ctx.fill()


@recipe("foam")
def foam(cv, p):
    """A heap of soap bubbles: white with light-blue rims and shines."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    n = p.int("count", 12)
    big = p.float("size", 1.0)
    shape = p.str("shape", "ellipse")
    bubbles = []
    for _ in range(n * 10):
        if len(bubbles) >= n:
            break
        r = rng.uniform(0.07, 0.16) * min(w, h) * big
        x, y = rng.uniform(r + 4, w - r - 4), rng.uniform(r + 4, h - r - 4)
        if shape == "ellipse" and ((x - w / 2) / (w / 2 - r)) ** 2 + ((y - h / 2) / (h / 2 - r)) ** 2 > 1:
            continue
        bubbles.append((x, y, r))
    bubbles.sort(key=lambda b: b[2])
    for x, y, r in bubbles:
        body(ctx, lambda c: circle(c, x, y, r), "foam", lw=2.5, alpha=p.float("alpha", 0.95))
        stroke(ctx, lambda c: c.arc(x, y, r * 0.7, math.pi * 1.1, math.pi * 1.45), "water", lw=2.5, alpha=0.8)
        circle(ctx, x - r * 0.35, y - r * 0.35, r * 0.14)
        set_col(ctx, "white"); ctx.fill()


@recipe("germ")
def germ(cv, p):
    """A small cartoon germ: a lumpy green blob with little bumps and eyes."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    col = p.colour("colour", "slime")
    r = min(w, h) * 0.3
    cx, cy = w / 2, h / 2
    for i in range(8):
        a = i * math.pi / 4 + rng.uniform(-0.2, 0.2)
        body(ctx, lambda c: circle(c, cx + math.cos(a) * r * 1.18, cy + math.sin(a) * r * 1.18, r * 0.2), col, lw=3,
             highlight=False)
    pts = blob_points(cx, cy, r, r * 0.92, rng, n=8, wobble=0.12)
    body(ctx, lambda c: smooth_poly(c, pts), col, lw=3.5)
    for dx in (-0.35, 0.35):
        body(ctx, lambda c: circle(c, cx + dx * r, cy - r * 0.15, r * 0.22), "white", lw=2.5, highlight=False,
             shade=False)
        circle(ctx, cx + dx * r + r * 0.05, cy - r * 0.12, r * 0.1)
        set_col(ctx, OUTLINE); ctx.fill()
    stroke(ctx, lambda c: c.arc(cx, cy + r * 0.25, r * 0.3, 0.2 * math.pi, 0.8 * math.pi), OUTLINE, 3)


@recipe("crack")
def crack(cv, p):
    """Crack lines radiating from a point (glass, tiles, wood), navy and white."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    cx, cy = w * p.float("cx", 0.5), h * p.float("cy", 0.5)
    n = p.int("rays", 6)
    paths = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.3, 0.3)
        pts = [(cx, cy)]
        l, x, y = 0.0, cx, cy
        rmax = min(w, h) * 0.48 * rng.uniform(0.6, 1.0)
        while l < rmax:
            step = rng.uniform(10, 22)
            a += rng.uniform(-0.5, 0.5)
            x, y = x + math.cos(a) * step, y + math.sin(a) * step
            l += step
            pts.append((x, y))
        paths.append(pts)
    def draw(c):
        for pts in paths:
            c.move_to(*pts[0])
            for q in pts[1:]:
                c.line_to(*q)
    stroke(ctx, draw, p.str("colour", OUTLINE), lw=p.float("lw", 4))
    stroke(ctx, draw, "white", lw=1.5, alpha=0.7)


@recipe("scratch")
def scratch(cv, p):
    """Scratches on paint: a few pale zigzag gashes with a dark edge."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    lines = []
    for k in range(p.int("count", 3)):
        y0 = h * (0.3 + 0.2 * k) + rng.uniform(-5, 5)
        pts = [(8, y0)]
        for i in range(1, 7):
            pts.append((8 + (w - 16) * i / 6, y0 + rng.uniform(-h * 0.15, h * 0.15)))
        lines.append(pts)
    def draw(c):
        for pts in lines:
            c.move_to(*pts[0])
            for q in pts[1:]:
                c.line_to(*q)
    stroke(ctx, draw, "5E6677", lw=8, alpha=0.8)
    stroke(ctx, draw, "EEF1F6", lw=3.5)


@recipe("liquid")
def liquid(cv, p):
    """A glossy translucent pool of liquid (cleaner, glue, paint)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    pts = blob_points(w / 2, h / 2, w / 2 - 8, h / 2 - 8, rng, n=11, wobble=0.1)
    body(ctx, lambda c: smooth_poly(c, pts), p.colour("colour", "teal"), outline=False,
         alpha=p.float("alpha", 0.7), hl_pos=(0.3, 0.3))
    for _ in range(5):
        x, y, r = rng.uniform(0.25, 0.75) * w, rng.uniform(0.3, 0.7) * h, rng.uniform(4, 9)
        circle(ctx, x, y, r)
        set_col(ctx, "white", 0.6); ctx.fill()


@recipe("invisible")
def invisible(cv, p):
    """A transparent picture whose only job is its size (probes, drop targets)."""
    if p.bool("dot"):  # a faint centre dot, for debugging views only
        circle(cv.ctx, cv.w / 2, cv.h / 2, 3)
        set_col(cv.ctx, "white", 0.2); cv.ctx.fill()


@recipe("sparkle_overlay")
def sparkle_overlay(cv, p):
    """Clean-surface shine: a few white and yellow stars on a transparent ground."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rng = p.rng
    for i in range(p.int("count", 5)):
        x, y = rng.uniform(0.15, 0.85) * w, rng.uniform(0.15, 0.85) * h
        sparkle(ctx, x, y, rng.uniform(8, 16), "white" if i % 2 else "sparkle")

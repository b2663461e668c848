"""Sparkles and particle textures: soft-edged stars, drops and dots.

The particle definitions (particles.py) name these textures; they are small
and white or water-blue so the definitions can tint them.
"""
import math

import cairo

from draw import body, star_path, teardrop, soft_glow, set_col
from palette import rgb
from recipes import recipe


@recipe("particle_star")
def particle_star(cv, p):
    """A soft white four-point star (tinted white to #FFE66D by the bursts)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    cx, cy = w / 2, h / 2
    soft_glow(ctx, cx, cy, w / 2, "white", 0.55)
    star_path(ctx, cx, cy, w / 2 - 1, w * 0.09)
    set_col(ctx, "white"); ctx.fill()


@recipe("particle_soft")
def particle_soft(cv, p):
    """A soft round puff: mist, smoke, air."""
    soft_glow(cv.ctx, cv.w / 2, cv.h / 2, cv.w / 2, "white", 1.0)


@recipe("particle_drop")
def particle_drop(cv, p):
    """A small water drop with a highlight."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = w * 0.3
    body(ctx, lambda c: teardrop(c, w / 2, h * 0.62, r, h * 0.3), "water", lw=1.5)


@recipe("sparkle_star")
def sparkle_star(cv, p):
    """A bright sparkle picture: white and #FFE66D four-point stars."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    soft_glow(ctx, w / 2, h / 2, w / 2, "sparkle", 0.5)
    body(ctx, lambda c: star_path(c, w / 2, h / 2, w * 0.45, w * 0.12), "sparkle", lw=3)
    body(ctx, lambda c: star_path(c, w * 0.78, h * 0.24, w * 0.16, w * 0.05), "white", lw=2)

"""Litter and objects: simple distinct icons (peel, can, paper ball, bottle,
toy, book, shoe, food, small tools...), each with its own colour so pieces
are told apart at a glance.

One recipe, icon, draws shape= in colour= inside the picture, turned by
tilt= degrees; dirty=1 adds smudges (a thing lying where it should not),
shine=1 adds a sparkle (a thing back in its place), ghost=1 draws only a
flat dark silhouette (places and shadows on boards), bin=dry or wet marks a
piece of litter with its bin's colour and symbol (from bins.py).
"""
import math

from draw import (body, circle, ellipse, poly, rrect, set_col, stroke, thick_line, teardrop,
                  star_path, smooth_poly, blob_points, line, sparkle, flat)
from palette import OUTLINE, darker, lighter, rgb, mix
from recipes import recipe
from recipes.bins import symbol as bin_symbol

DRAWS_WITH = ("bins",)

SHAPES = {}


def shape(name):
    def reg(fn):
        SHAPES[name] = fn
        return fn
    return reg


B = body  # short alias inside the shape table


# Each shape draws in the box (x, y, w, h) with main colour col.

@shape("banana")
def _banana(c, x, y, w, h, col, rng):
    pts = [(x + w * 0.1, y + h * 0.35), (x + w * 0.5, y + h * 0.78), (x + w * 0.92, y + h * 0.3),
           (x + w * 0.82, y + h * 0.28), (x + w * 0.5, y + h * 0.6), (x + w * 0.2, y + h * 0.3)]
    B(c, lambda k: smooth_poly(k, pts, 0.5), "yellow")
    for ang in (-0.9, 0.3):
        B(c, lambda k: (k.save(), k.translate(x + w * 0.5, y + h * 0.7), k.rotate(ang),
                        ellipse(k, 0, h * 0.18, w * 0.07, h * 0.2), k.restore()), "FFE27A", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.86, y + h * 0.2, w * 0.09, h * 0.12, 3), "8A5A34", lw=3)


@shape("apple")
def _apple(c, x, y, w, h, col, rng):
    B(c, lambda k: smooth_poly(k, [(x + w * 0.5, y + h * 0.28), (x + w * 0.88, y + h * 0.3), (x + w * 0.85, y + h * 0.8),
                                   (x + w * 0.5, y + h * 0.92), (x + w * 0.15, y + h * 0.8), (x + w * 0.12, y + h * 0.3)]), col)
    thick_line(c, x + w * 0.5, y + h * 0.28, x + w * 0.55, y + h * 0.1, 6, "8A5A34", lw=3)
    B(c, lambda k: ellipse(k, x + w * 0.66, y + h * 0.14, w * 0.12, h * 0.06), "green", lw=3)


@shape("core")
def _core(c, x, y, w, h, col, rng):
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.15, w * 0.3, h * 0.1), "red")
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.85, w * 0.3, h * 0.1), "red")
    B(c, lambda k: smooth_poly(k, [(x + w * 0.25, y + h * 0.18), (x + w * 0.75, y + h * 0.18), (x + w * 0.6, y + h * 0.5),
                                   (x + w * 0.75, y + h * 0.82), (x + w * 0.25, y + h * 0.82), (x + w * 0.4, y + h * 0.5)], 0.3),
      "FFF1C9")
    for dy in (0.42, 0.56):
        B(c, lambda k: ellipse(k, x + w * 0.5, y + h * dy, w * 0.05, h * 0.05), "5E3A1E", lw=2)


@shape("paper")
def _paper(c, x, y, w, h, col, rng):
    pts = blob_points(x + w / 2, y + h / 2, w * 0.42, h * 0.4, rng, n=10, wobble=0.16)
    B(c, lambda k: poly(k, pts), col)
    for _ in range(3):
        a, b = rng.uniform(0.25, 0.75, 2)
        line(c, x + w * a, y + h * b, x + w * (a + rng.uniform(-0.2, 0.2)), y + h * (b + rng.uniform(-0.2, 0.2)),
             darker(col, 0.3), 2.5)


@shape("sheet")
def _sheet(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.15, y + h * 0.1), (x + w * 0.7, y + h * 0.1), (x + w * 0.85, y + h * 0.25),
                            (x + w * 0.85, y + h * 0.9), (x + w * 0.15, y + h * 0.9)]), col)
    for i in range(4):
        line(c, x + w * 0.27, y + h * (0.35 + i * 0.13), x + w * 0.73, y + h * (0.35 + i * 0.13), "9AA3B5", 3)


@shape("can")
def _can(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.12, w * 0.56, h * 0.78, w * 0.12), col)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.14, w * 0.28, h * 0.06), "silver", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.4, w * 0.56, h * 0.2, 2), "white", lw=3, shade=False)
    B(c, lambda k: star_path(k, x + w * 0.5, y + h * 0.5, w * 0.1, w * 0.04), col, lw=2)


@shape("bottle")
def _bottle(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.35, w * 0.5, h * 0.58, w * 0.15), col, alpha=1.0)
    B(c, lambda k: poly(k, [(x + w * 0.38, y + h * 0.12), (x + w * 0.62, y + h * 0.12), (x + w * 0.62, y + h * 0.28),
                            (x + w * 0.75, y + h * 0.4), (x + w * 0.25, y + h * 0.4), (x + w * 0.38, y + h * 0.28)]), col)
    B(c, lambda k: rrect(k, x + w * 0.36, y + h * 0.04, w * 0.28, h * 0.1, 4), "red", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.55, w * 0.5, h * 0.2, 2), "white", lw=3, shade=False)


@shape("box")
def _box(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.12, y + h * 0.32), (x + w * 0.55, y + h * 0.18), (x + w * 0.88, y + h * 0.3),
                            (x + w * 0.88, y + h * 0.78), (x + w * 0.45, y + h * 0.92), (x + w * 0.12, y + h * 0.8)]), col)
    line(c, x + w * 0.12, y + h * 0.32, x + w * 0.45, y + h * 0.44, OUTLINE, 3)
    line(c, x + w * 0.45, y + h * 0.44, x + w * 0.88, y + h * 0.3, OUTLINE, 3)
    line(c, x + w * 0.45, y + h * 0.44, x + w * 0.45, y + h * 0.92, OUTLINE, 3)


@shape("juice")
def _juice(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.22, w * 0.5, h * 0.7, 8), col)
    B(c, lambda k: poly(k, [(x + w * 0.25, y + h * 0.24), (x + w * 0.5, y + h * 0.1), (x + w * 0.75, y + h * 0.24)]), lighter(col, 0.3))
    thick_line(c, x + w * 0.6, y + h * 0.16, x + w * 0.72, y + h * 0.02, 6, "white", lw=2.5)
    B(c, lambda k: circle(k, x + w * 0.5, y + h * 0.58, w * 0.14), "orange", lw=3)


@shape("chips")
def _chips(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.18, y + h * 0.12), (x + w * 0.82, y + h * 0.12), (x + w * 0.76, y + h * 0.5),
                            (x + w * 0.84, y + h * 0.9), (x + w * 0.16, y + h * 0.9), (x + w * 0.24, y + h * 0.5)]), col)
    B(c, lambda k: ellipse(k, x + w * 0.5, y + h * 0.5, w * 0.2, h * 0.14), "yellow", lw=3)


@shape("candy")
def _candy(c, x, y, w, h, col, rng):
    for s in (-1, 1):
        B(c, lambda k: poly(k, [(x + w * 0.5 + s * w * 0.2, y + h * 0.5), (x + w * 0.5 + s * w * 0.45, y + h * 0.28),
                                (x + w * 0.5 + s * w * 0.45, y + h * 0.72)]), lighter(col, 0.2), lw=3)
    B(c, lambda k: ellipse(k, x + w / 2, y + h / 2, w * 0.24, h * 0.2), col)


@shape("cup")
def _cup(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.2, y + h * 0.2), (x + w * 0.8, y + h * 0.2), (x + w * 0.7, y + h * 0.9),
                            (x + w * 0.3, y + h * 0.9)]), col)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.2, w * 0.3, h * 0.06), lighter(col, 0.3), lw=3)
    thick_line(c, x + w * 0.55, y + h * 0.2, x + w * 0.65, y + h * 0.02, 6, "white", lw=2.5)


@shape("mug")
def _mug(c, x, y, w, h, col, rng):
    stroke(c, lambda k: (k.arc(x + w * 0.7, y + h * 0.5, w * 0.16, -1.4, 1.4)), OUTLINE, 16)
    stroke(c, lambda k: (k.arc(x + w * 0.7, y + h * 0.5, w * 0.16, -1.4, 1.4)), col, 8)
    B(c, lambda k: rrect(k, x + w * 0.18, y + h * 0.22, w * 0.52, h * 0.66, 12), col)
    B(c, lambda k: circle(k, x + w * 0.44, y + h * 0.54, w * 0.1), "white", lw=3, shade=False)


@shape("plate")
def _plate(c, x, y, w, h, col, rng):
    B(c, lambda k: ellipse(k, x + w / 2, y + h / 2, w * 0.44, h * 0.34), "white")
    B(c, lambda k: ellipse(k, x + w / 2, y + h / 2, w * 0.28, h * 0.2), col, lw=3)


@shape("fishbone")
def _fishbone(c, x, y, w, h, col, rng):
    line(c, x + w * 0.15, y + h / 2, x + w * 0.8, y + h / 2, OUTLINE, 9)
    line(c, x + w * 0.15, y + h / 2, x + w * 0.8, y + h / 2, "white", 4)
    for i in range(4):
        xx = x + w * (0.3 + i * 0.12)
        for s in (-1, 1):
            line(c, xx, y + h / 2, xx - w * 0.06, y + h / 2 + s * h * 0.2, OUTLINE, 8)
            line(c, xx, y + h / 2, xx - w * 0.06, y + h / 2 + s * h * 0.2, "white", 3.5)
    B(c, lambda k: ellipse(k, x + w * 0.82, y + h / 2, w * 0.12, h * 0.14), "white", lw=3)
    B(c, lambda k: poly(k, [(x + w * 0.16, y + h / 2), (x + w * 0.04, y + h * 0.3), (x + w * 0.04, y + h * 0.7)]), "white", lw=3)


@shape("eggshell")
def _eggshell(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.15, y + h * 0.45), (x + w * 0.3, y + h * 0.35), (x + w * 0.42, y + h * 0.48),
                            (x + w * 0.55, y + h * 0.34), (x + w * 0.7, y + h * 0.47), (x + w * 0.85, y + h * 0.4),
                            (x + w * 0.8, y + h * 0.75), (x + w * 0.5, y + h * 0.9), (x + w * 0.2, y + h * 0.75)]), "FFF6E0")


@shape("peel")
def _peel(c, x, y, w, h, col, rng):
    for a in (0.2, 1.4, 2.6, 3.9, 5.0):
        B(c, lambda k: (k.save(), k.translate(x + w / 2, y + h / 2), k.rotate(a), ellipse(k, w * 0.2, 0, w * 0.2, h * 0.1),
                        k.restore()), col, lw=3)
    B(c, lambda k: circle(k, x + w / 2, y + h / 2, w * 0.12), lighter(col, 0.2), lw=3)


@shape("tissue")
def _tissue(c, x, y, w, h, col, rng):
    pts = blob_points(x + w / 2, y + h / 2, w * 0.4, h * 0.32, rng, n=12, wobble=0.2)
    B(c, lambda k: smooth_poly(k, pts, 0.3), "white")
    line(c, x + w * 0.3, y + h * 0.45, x + w * 0.6, y + h * 0.55, "9AA3B5", 2.5)


@shape("tube")
def _tube(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.1, y + h * 0.3), (x + w * 0.75, y + h * 0.35), (x + w * 0.75, y + h * 0.65),
                            (x + w * 0.1, y + h * 0.7)]), col)
    B(c, lambda k: rrect(k, x + w * 0.75, y + h * 0.4, w * 0.14, h * 0.2, 4), "white", lw=3)


@shape("book")
def _book(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.18, y + h * 0.1, w * 0.64, h * 0.8, 6), col)
    B(c, lambda k: rrect(k, x + w * 0.18, y + h * 0.1, w * 0.12, h * 0.8, 4), darker(col, 0.2), lw=3)
    B(c, lambda k: rrect(k, x + w * 0.4, y + h * 0.28, w * 0.32, h * 0.16, 4), "white", lw=2.5, shade=False)


@shape("bookside")
def _bookside(c, x, y, w, h, col, rng):
    """A book seen from its spine, standing on a shelf."""
    B(c, lambda k: rrect(k, x + w * 0.2, y + h * 0.05, w * 0.6, h * 0.9, 5), col)
    for f in (0.2, 0.8):
        line(c, x + w * 0.26, y + h * f, x + w * 0.74, y + h * f, "white", 4)


@shape("teddy")
def _teddy(c, x, y, w, h, col, rng):
    for dx in (-0.22, 0.22):
        B(c, lambda k: circle(k, x + w * (0.5 + dx), y + h * 0.14, w * 0.1), col, lw=3)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.66, w * 0.3, h * 0.27), col)
    B(c, lambda k: circle(k, x + w / 2, y + h * 0.3, w * 0.22), col)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.36, w * 0.09, h * 0.06), lighter(col, 0.4), lw=2.5)
    for dx in (-0.08, 0.08):
        circle(c, x + w * (0.5 + dx), y + h * 0.26, 3.5); set_col(c, OUTLINE); c.fill()


@shape("ball")
def _ball(c, x, y, w, h, col, rng):
    r = min(w, h) * 0.42
    B(c, lambda k: circle(k, x + w / 2, y + h / 2, r), col)
    stroke(c, lambda k: (k.move_to(x + w / 2 - r, y + h / 2), k.curve_to(x + w / 2 - r / 2, y + h / 2 - r * 0.4,
                                                                         x + w / 2 + r / 2, y + h / 2 + r * 0.4, x + w / 2 + r, y + h / 2)), "white", 6)


@shape("beachball")
def _beachball(c, x, y, w, h, col, rng):
    r = min(w, h) * 0.44
    cx, cy = x + w / 2, y + h / 2
    for i, cc in enumerate(("red", "yellow", "blue", "white", "green", "orange")):
        c.move_to(cx, cy); c.arc(cx, cy, r, i * math.pi / 3, (i + 1) * math.pi / 3); c.close_path()
        set_col(c, cc); c.fill()
    stroke(c, lambda k: circle(k, cx, cy, r), OUTLINE, 4)
    B(c, lambda k: circle(k, cx, cy, r * 0.18), "white", lw=3)


@shape("ring")
def _ring(c, x, y, w, h, col, rng):
    cx, cy = x + w / 2, y + h / 2
    def ann(k):
        ellipse(k, cx, cy, w * 0.45, h * 0.3)
        k.save(); k.translate(cx, cy); k.scale(w * 0.2, h * 0.12); k.arc_negative(0, 0, 1, 2 * math.pi, 0); k.restore()
    B(c, ann, col)
    for a in (0.5, 2.1, 3.7, 5.2):
        c.save(); c.translate(cx, cy); c.scale(w * 0.45, h * 0.3)
        c.move_to(math.cos(a) * 0.45, math.sin(a) * 0.45)
        c.line_to(math.cos(a), math.sin(a)); c.restore()
        set_col(c, "white"); c.set_line_width(12); c.stroke()


@shape("duck")
def _duck(c, x, y, w, h, col, rng):
    B(c, lambda k: ellipse(k, x + w * 0.48, y + h * 0.64, w * 0.38, h * 0.26), "yellow")
    B(c, lambda k: circle(k, x + w * 0.68, y + h * 0.32, w * 0.18), "yellow")
    B(c, lambda k: ellipse(k, x + w * 0.9, y + h * 0.36, w * 0.1, h * 0.05), "orange", lw=3)
    circle(c, x + w * 0.72, y + h * 0.28, 4); set_col(c, OUTLINE); c.fill()


@shape("car")
def _car(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.08, y + h * 0.4, w * 0.84, h * 0.32, 14), col)
    B(c, lambda k: poly(k, [(x + w * 0.25, y + h * 0.42), (x + w * 0.35, y + h * 0.18), (x + w * 0.65, y + h * 0.18),
                            (x + w * 0.76, y + h * 0.42)]), lighter(col, 0.2))
    B(c, lambda k: rrect(k, x + w * 0.38, y + h * 0.23, w * 0.24, h * 0.16, 4), "glass", lw=3)
    for dx in (0.27, 0.73):
        B(c, lambda k: circle(k, x + w * dx, y + h * 0.74, w * 0.11), "darkgrey")
        B(c, lambda k: circle(k, x + w * dx, y + h * 0.74, w * 0.04), "silver", lw=2)


@shape("block")
def _block(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.15, y + h * 0.15, w * 0.7, h * 0.7, 10), col)
    B(c, lambda k: star_path(k, x + w / 2, y + h / 2, w * 0.2, w * 0.08, 5), "white", lw=3)


@shape("shoe")
def _shoe(c, x, y, w, h, col, rng):
    B(c, lambda k: smooth_poly(k, [(x + w * 0.1, y + h * 0.7), (x + w * 0.15, y + h * 0.3), (x + w * 0.45, y + h * 0.3),
                                   (x + w * 0.6, y + h * 0.5), (x + w * 0.9, y + h * 0.6), (x + w * 0.9, y + h * 0.75)], 0.3), col)
    B(c, lambda k: rrect(k, x + w * 0.08, y + h * 0.7, w * 0.84, h * 0.1, 4), "white", lw=3)
    for i in range(3):
        line(c, x + w * (0.32 + i * 0.08), y + h * 0.38, x + w * (0.36 + i * 0.08), y + h * 0.5, "white", 3)


@shape("sock")
def _sock(c, x, y, w, h, col, rng):
    B(c, lambda k: smooth_poly(k, [(x + w * 0.3, y + h * 0.1), (x + w * 0.6, y + h * 0.1), (x + w * 0.6, y + h * 0.6),
                                   (x + w * 0.88, y + h * 0.72), (x + w * 0.8, y + h * 0.9), (x + w * 0.3, y + h * 0.8)], 0.25), col)
    B(c, lambda k: rrect(k, x + w * 0.28, y + h * 0.1, w * 0.34, h * 0.12, 4), "white", lw=3)


@shape("shirt")
def _shirt(c, x, y, w, h, col, rng):
    """A neatly folded shirt."""
    B(c, lambda k: rrect(k, x + w * 0.1, y + h * 0.2, w * 0.8, h * 0.62, 12), col)
    B(c, lambda k: poly(k, [(x + w * 0.38, y + h * 0.2), (x + w * 0.5, y + h * 0.36), (x + w * 0.62, y + h * 0.2)]), "white", lw=3)
    line(c, x + w * 0.3, y + h * 0.5, x + w * 0.3, y + h * 0.8, darker(col, 0.25), 3)
    line(c, x + w * 0.7, y + h * 0.5, x + w * 0.7, y + h * 0.8, darker(col, 0.25), 3)


@shape("lamp")
def _lamp(c, x, y, w, h, col, rng):
    thick_line(c, x + w / 2, y + h * 0.4, x + w / 2, y + h * 0.85, 8, "silver", lw=3)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.88, w * 0.28, h * 0.07), "darkgrey")
    B(c, lambda k: poly(k, [(x + w * 0.3, y + h * 0.1), (x + w * 0.7, y + h * 0.1), (x + w * 0.85, y + h * 0.45),
                            (x + w * 0.15, y + h * 0.45)]), col)


@shape("clock")
def _clock(c, x, y, w, h, col, rng):
    r = min(w, h) * 0.4
    cx, cy = x + w / 2, y + h / 2
    B(c, lambda k: circle(k, cx, cy, r), col)
    B(c, lambda k: circle(k, cx, cy, r * 0.78), "white", lw=3, shade=False)
    line(c, cx, cy, cx, cy - r * 0.55, OUTLINE, 4)
    line(c, cx, cy, cx + r * 0.4, cy, OUTLINE, 4)


@shape("plant")
def _plant(c, x, y, w, h, col, rng):
    for a in (-0.6, -0.2, 0.2, 0.6):
        B(c, lambda k: (k.save(), k.translate(x + w / 2, y + h * 0.55), k.rotate(a), ellipse(k, 0, -h * 0.22, w * 0.1, h * 0.22),
                        k.restore()), "green", lw=3)
    B(c, lambda k: poly(k, [(x + w * 0.25, y + h * 0.55), (x + w * 0.75, y + h * 0.55), (x + w * 0.68, y + h * 0.92),
                            (x + w * 0.32, y + h * 0.92)]), col)


@shape("pencil")
def _pencil(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.08, y + h / 2), (x + w * 0.25, y + h * 0.36), (x + w * 0.85, y + h * 0.36),
                            (x + w * 0.85, y + h * 0.64), (x + w * 0.25, y + h * 0.64)]), col)
    B(c, lambda k: poly(k, [(x + w * 0.08, y + h / 2), (x + w * 0.25, y + h * 0.36), (x + w * 0.25, y + h * 0.64)]), "skin", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.82, y + h * 0.36, w * 0.1, h * 0.28, 4), "pink", lw=3)


@shape("ruler")
def _ruler(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.06, y + h * 0.35, w * 0.88, h * 0.3, 6), col)
    for i in range(9):
        line(c, x + w * (0.14 + i * 0.09), y + h * 0.36, x + w * (0.14 + i * 0.09), y + h * (0.46 if i % 2 else 0.52), OUTLINE, 2.5)


@shape("lunchbox")
def _lunchbox(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.55, 14), col)
    B(c, lambda k: rrect(k, x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.18, 10), lighter(col, 0.25), lw=3)
    stroke(c, lambda k: k.arc(x + w / 2, y + h * 0.3, w * 0.18, math.pi, 2 * math.pi), OUTLINE, 10)
    stroke(c, lambda k: k.arc(x + w / 2, y + h * 0.3, w * 0.18, math.pi, 2 * math.pi), "yellow", 5)


@shape("pencilcase")
def _pencilcase(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.42, h * 0.2), col)
    line(c, x + w * 0.15, y + h * 0.4, x + w * 0.85, y + h * 0.4, "yellow", 4)
    B(c, lambda k: circle(k, x + w * 0.8, y + h * 0.4, 6), "silver", lw=2.5)


@shape("milk")
def _milk(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.28, w * 0.5, h * 0.64, 6), "white")
    B(c, lambda k: poly(k, [(x + w * 0.25, y + h * 0.3), (x + w * 0.4, y + h * 0.1), (x + w * 0.6, y + h * 0.1),
                            (x + w * 0.75, y + h * 0.3)]), col)
    B(c, lambda k: teardrop(k, x + w / 2, y + h * 0.66, w * 0.1, h * 0.08), col, lw=3)


@shape("egg")
def _egg(c, x, y, w, h, col, rng):
    for dx in (-0.2, 0.2):
        B(c, lambda k: ellipse(k, x + w * (0.5 + dx), y + h * 0.5, w * 0.18, h * 0.26), "FFF6E0")


@shape("cheese")
def _cheese(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.1, y + h * 0.7), (x + w * 0.9, y + h * 0.3), (x + w * 0.9, y + h * 0.75),
                            (x + w * 0.1, y + h * 0.85)]), "yellow")
    for px, py in ((0.45, 0.65), (0.7, 0.55), (0.3, 0.76)):
        B(c, lambda k: circle(k, x + w * px, y + h * py, w * 0.05), "E8B830", lw=2)


@shape("carrot")
def _carrot(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.3, y + h * 0.3), (x + w * 0.7, y + h * 0.3), (x + w * 0.52, y + h * 0.92)]), "orange")
    for dx in (-0.1, 0, 0.1):
        B(c, lambda k: ellipse(k, x + w * (0.5 + dx), y + h * 0.18, w * 0.05, h * 0.14), "green", lw=2.5)


@shape("tomato")
def _tomato(c, x, y, w, h, col, rng):
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.55, w * 0.38, h * 0.32), "red")
    B(c, lambda k: star_path(k, x + w / 2, y + h * 0.26, w * 0.14, w * 0.05, 5), "green", lw=2.5)


@shape("jar")
def _jar(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.2, y + h * 0.25, w * 0.6, h * 0.68, 16), col)
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.1, w * 0.56, h * 0.16, 6), "red", lw=3.5)
    B(c, lambda k: rrect(k, x + w * 0.28, y + h * 0.45, w * 0.44, h * 0.24, 6), "white", lw=3, shade=False)


@shape("pan")
def _pan(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.55, y + h * 0.5, x + w * 0.95, y + h * 0.5, 12, "darkwood", lw=3.5)
    B(c, lambda k: ellipse(k, x + w * 0.32, y + h * 0.5, w * 0.3, h * 0.3), col)
    B(c, lambda k: ellipse(k, x + w * 0.32, y + h * 0.5, w * 0.2, h * 0.2), darker(col, 0.25), lw=3)


@shape("pot")
def _pot(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.15, y + h * 0.35, w * 0.7, h * 0.55, 14), col)
    B(c, lambda k: rrect(k, x + w * 0.1, y + h * 0.28, w * 0.8, h * 0.12, 6), lighter(col, 0.2), lw=3.5)
    B(c, lambda k: rrect(k, x + w * 0.42, y + h * 0.18, w * 0.16, h * 0.1, 4), "darkgrey", lw=3)


@shape("kettle")
def _kettle(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.25, y + h * 0.6, x + w * 0.08, y + h * 0.4, 10, col, lw=3.5)
    B(c, lambda k: smooth_poly(k, [(x + w * 0.3, y + h * 0.35), (x + w * 0.7, y + h * 0.35), (x + w * 0.85, y + h * 0.9),
                                   (x + w * 0.15, y + h * 0.9)], 0.3), col)
    stroke(c, lambda k: k.arc(x + w / 2, y + h * 0.36, w * 0.2, math.pi, 2 * math.pi), OUTLINE, 10)


@shape("fish")
def _fish(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.12, y + h / 2), (x + w * 0.02, y + h * 0.3), (x + w * 0.02, y + h * 0.7)]), col)
    B(c, lambda k: ellipse(k, x + w * 0.52, y + h / 2, w * 0.38, h * 0.26), col)
    circle(c, x + w * 0.74, y + h * 0.45, 4); set_col(c, OUTLINE); c.fill()


@shape("bread")
def _bread(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.12, y + h * 0.3, w * 0.76, h * 0.5, h * 0.22), "wood")
    for i in range(3):
        line(c, x + w * (0.32 + i * 0.18), y + h * 0.36, x + w * (0.26 + i * 0.18), y + h * 0.5, "FFF1C9", 4)


@shape("lettuce")
def _lettuce(c, x, y, w, h, col, rng):
    for r, cc in ((0.42, "green"), (0.3, "8FDB8A"), (0.16, "C5F0B0")):
        pts = blob_points(x + w / 2, y + h / 2, w * r, h * r, rng, n=10, wobble=0.12)
        B(c, lambda k: smooth_poly(k, pts), cc, lw=3)


@shape("leaf")
def _leaf(c, x, y, w, h, col, rng):
    B(c, lambda k: (k.move_to(x + w * 0.1, y + h * 0.85), k.curve_to(x + w * 0.1, y + h * 0.2, x + w * 0.6, y + h * 0.05,
                                                                      x + w * 0.9, y + h * 0.1),
                    k.curve_to(x + w * 0.85, y + h * 0.5, x + w * 0.55, y + h * 0.9, x + w * 0.1, y + h * 0.85), k.close_path()), col)
    line(c, x + w * 0.1, y + h * 0.85, x + w * 0.7, y + h * 0.3, darker(col, 0.3), 3)


@shape("wrench")
def _wrench(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.25, y + h * 0.75, x + w * 0.7, y + h * 0.3, 14, col, lw=3.5)
    B(c, lambda k: circle(k, x + w * 0.75, y + h * 0.25, w * 0.14), col, lw=3.5)
    B(c, lambda k: rrect(k, x + w * 0.72, y + h * 0.12, w * 0.08, h * 0.12, 2), "white", lw=0, outline=False)


@shape("pliers")
def _pliers(c, x, y, w, h, col, rng):
    for s in (-1, 1):
        thick_line(c, x + w / 2, y + h * 0.4, x + w * (0.5 + s * 0.2), y + h * 0.9, 12, col, lw=3.5)
        thick_line(c, x + w / 2, y + h * 0.4, x + w * (0.5 + s * 0.06), y + h * 0.08, 9, "silver", lw=3)
    B(c, lambda k: circle(k, x + w / 2, y + h * 0.42, 7), "yellow", lw=2.5)


@shape("saw")
def _saw(c, x, y, w, h, col, rng):
    pts = [(x + w * 0.3, y + h * 0.35), (x + w * 0.95, y + h * 0.4)]
    for i in range(9, -1, -1):
        pts.append((x + w * (0.3 + 0.65 * i / 9), y + h * (0.62 if i % 2 else 0.7)))
    B(c, lambda k: poly(k, pts), "silver", lw=3.5)
    B(c, lambda k: rrect(k, x + w * 0.04, y + h * 0.28, w * 0.3, h * 0.46, 12), col)


@shape("oilcan")
def _oilcan(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.3, y + h * 0.4, x + w * 0.06, y + h * 0.15, 8, "silver", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.35, w * 0.6, h * 0.55, 12), col)
    B(c, lambda k: teardrop(k, x + w * 0.55, y + h * 0.64, w * 0.08, h * 0.06), "oil", lw=2.5)


@shape("tire")
def _tire(c, x, y, w, h, col, rng):
    r = min(w, h) * 0.44
    B(c, lambda k: circle(k, x + w / 2, y + h / 2, r), "darkgrey")
    B(c, lambda k: circle(k, x + w / 2, y + h / 2, r * 0.5), "silver", lw=3.5)


@shape("paintbrush")
def _paintbrush(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.45, y + h * 0.55, x + w * 0.9, y + h * 0.1, 10, "wood", lw=3.5)
    B(c, lambda k: poly(k, [(x + w * 0.45, y + h * 0.5), (x + w * 0.52, y + h * 0.58), (x + w * 0.2, y + h * 0.92),
                            (x + w * 0.1, y + h * 0.82)]), col)


@shape("tape")
def _tape(c, x, y, w, h, col, rng):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.4
    B(c, lambda k: (circle(k, cx, cy, r), k.new_sub_path(), k.arc_negative(cx, cy, r * 0.5, 2 * math.pi, 0)), col)


@shape("drill")
def _drill(c, x, y, w, h, col, rng):
    thick_line(c, x + w * 0.1, y + h * 0.35, x + w * 0.35, y + h * 0.35, 6, "silver", lw=3)
    B(c, lambda k: rrect(k, x + w * 0.3, y + h * 0.2, w * 0.6, h * 0.3, 12), col)
    B(c, lambda k: rrect(k, x + w * 0.55, y + h * 0.45, w * 0.2, h * 0.45, 8), darker(col, 0.2))


@shape("gear")
def _gear(c, x, y, w, h, col, rng):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.42
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.78
        a = i * math.pi / 8
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    B(c, lambda k: poly(k, pts), col)
    B(c, lambda k: circle(k, cx, cy, r * 0.28), "white", lw=3)


@shape("screw")
def _screw(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.4, y + h * 0.3), (x + w * 0.6, y + h * 0.3), (x + w * 0.56, y + h * 0.85),
                            (x + w * 0.5, y + h * 0.95), (x + w * 0.44, y + h * 0.85)]), "silver", lw=3)
    for i in range(4):
        line(c, x + w * 0.42, y + h * (0.4 + i * 0.11), x + w * 0.58, y + h * (0.45 + i * 0.11), OUTLINE, 2.5)
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.25, w * 0.26, h * 0.1), col)
    line(c, x + w * 0.38, y + h * 0.25, x + w * 0.62, y + h * 0.25, OUTLINE, 3)


@shape("shard")
def _shard(c, x, y, w, h, col, rng):
    pts = [(x + w * rng.uniform(0.05, 0.3), y + h * rng.uniform(0.05, 0.35)),
           (x + w * rng.uniform(0.6, 0.95), y + h * rng.uniform(0.05, 0.3)),
           (x + w * rng.uniform(0.7, 0.95), y + h * rng.uniform(0.6, 0.95)),
           (x + w * rng.uniform(0.1, 0.4), y + h * rng.uniform(0.7, 0.95))]
    B(c, lambda k: poly(k, pts), col)
    line(c, pts[0][0] + 8, pts[0][1] + 8, (pts[2][0] + pts[0][0]) / 2, (pts[2][1] + pts[0][1]) / 2, "white", 3)


@shape("key")
def _key(c, x, y, w, h, col, rng):
    """A keyboard key cap."""
    B(c, lambda k: rrect(k, x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, 10), col)
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.18, w * 0.56, h * 0.5, 8), lighter(col, 0.35), lw=2.5)


@shape("pipe")
def _pipe(c, x, y, w, h, col, rng):
    """A straight pipe piece with collars."""
    if w >= h:
        B(c, lambda k: rrect(k, x + 4, y + h * 0.3, w - 8, h * 0.4, 8), col)
        for f in (0.04, 0.86):
            B(c, lambda k: rrect(k, x + w * f, y + h * 0.2, w * 0.1, h * 0.6, 6), darker(col, 0.15), lw=3.5)
    else:
        B(c, lambda k: rrect(k, x + w * 0.3, y + 4, w * 0.4, h - 8, 8), col)
        for f in (0.04, 0.86):
            B(c, lambda k: rrect(k, x + w * 0.2, y + h * f, w * 0.6, h * 0.1, 6), darker(col, 0.15), lw=3.5)


@shape("elbow")
def _elbow(c, x, y, w, h, col, rng):
    """An L-shaped pipe piece."""
    t = min(w, h) * 0.36
    stroke(c, lambda k: (k.move_to(x + w * 0.5, y + 6), k.line_to(x + w * 0.5, y + h * 0.5),
                          k.line_to(x + w - 6, y + h * 0.5)), OUTLINE, t + 8)
    stroke(c, lambda k: (k.move_to(x + w * 0.5, y + 6), k.line_to(x + w * 0.5, y + h * 0.5),
                          k.line_to(x + w - 6, y + h * 0.5)), col, t)


@shape("toycar")
def _toycar(c, x, y, w, h, col, rng):
    _car(c, x, y, w, h, col, rng)


@shape("robot")
def _robot(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.25, y + h * 0.1, w * 0.5, h * 0.32, 10), col)
    B(c, lambda k: rrect(k, x + w * 0.18, y + h * 0.44, w * 0.64, h * 0.46, 12), darker(col, 0.1))
    for dx in (0.4, 0.6):
        B(c, lambda k: circle(k, x + w * dx, y + h * 0.26, w * 0.05), "yellow", lw=2.5)


@shape("doll")
def _doll(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.5, y + h * 0.38), (x + w * 0.8, y + h * 0.9), (x + w * 0.2, y + h * 0.9)]), col)
    B(c, lambda k: circle(k, x + w / 2, y + h * 0.26, w * 0.17), "skin")
    B(c, lambda k: (k.arc(x + w / 2, y + h * 0.24, w * 0.19, math.pi, 2 * math.pi), k.close_path()), "darkwood", lw=3)


@shape("toothbrush")
def _toothbrush(c, x, y, w, h, col, rng):
    B(c, lambda k: poly(k, [(x + w * 0.25, y + h * 0.4), (x + w * 0.75, y + h * 0.4), (x + w * 0.68, y + h * 0.92),
                            (x + w * 0.32, y + h * 0.92)]), "glass")
    thick_line(c, x + w * 0.42, y + h * 0.7, x + w * 0.36, y + h * 0.1, 8, col, lw=3)
    thick_line(c, x + w * 0.58, y + h * 0.7, x + w * 0.66, y + h * 0.14, 8, "green", lw=3)


@shape("soap")
def _soap(c, x, y, w, h, col, rng):
    B(c, lambda k: ellipse(k, x + w / 2, y + h * 0.7, w * 0.42, h * 0.14), "silver")
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.42, w * 0.56, h * 0.26, 14), col)


@shape("towelroll")
def _towelroll(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.12, y + h * 0.3, w * 0.76, h * 0.45, 16), col)
    for f in (0.45, 0.58):
        line(c, x + w * 0.16, y + h * f, x + w * 0.84, y + h * f, "white", 4)


@shape("vase")
def _vase(c, x, y, w, h, col, rng):
    B(c, lambda k: smooth_poly(k, [(x + w * 0.38, y + h * 0.3), (x + w * 0.62, y + h * 0.3), (x + w * 0.78, y + h * 0.7),
                                   (x + w * 0.65, y + h * 0.92), (x + w * 0.35, y + h * 0.92), (x + w * 0.22, y + h * 0.7)], 0.4), col)
    for a in (-0.4, 0.0, 0.4):
        B(c, lambda k: circle(k, x + w * (0.5 + a * 0.5), y + h * (0.14 + abs(a) * 0.1), w * 0.09), "pink", lw=2.5)


@shape("photo")
def _photo(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.12, y + h * 0.12, w * 0.76, h * 0.76, 8), col)
    B(c, lambda k: rrect(k, x + w * 0.22, y + h * 0.22, w * 0.56, h * 0.56, 4), "wall_garden", lw=3)
    B(c, lambda k: circle(k, x + w * 0.38, y + h * 0.38, w * 0.07), "yellow", lw=2.5)


@shape("bag")
def _bag(c, x, y, w, h, col, rng):
    B(c, lambda k: rrect(k, x + w * 0.18, y + h * 0.25, w * 0.64, h * 0.65, 18), col)
    B(c, lambda k: rrect(k, x + w * 0.26, y + h * 0.55, w * 0.48, h * 0.25, 10), lighter(col, 0.2), lw=3)
    stroke(c, lambda k: k.arc(x + w / 2, y + h * 0.26, w * 0.16, math.pi, 2 * math.pi), OUTLINE, 10)


@shape("nut")
def _nut(c, x, y, w, h, col, rng):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.4
    B(c, lambda k: poly(k, [(cx + math.cos(a) * r, cy + math.sin(a) * r) for a in [i * math.pi / 3 for i in range(6)]]), "silver")
    B(c, lambda k: circle(k, cx, cy, r * 0.4), "white", lw=3)


def dirty_spots(ctx, w, h, rng, n=4):
    for _ in range(n):
        x, y = rng.uniform(0.2, 0.8) * w, rng.uniform(0.2, 0.8) * h
        pts = blob_points(x, y, rng.uniform(6, 12), rng.uniform(5, 10), rng, n=7, wobble=0.3)
        smooth_poly(ctx, pts)
        set_col(ctx, "dirt_dark", 0.7)
        ctx.fill()


@recipe("icon")
def icon(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    name = p.str("shape")
    if name not in SHAPES:
        raise KeyError(f"unknown icon shape {name!r}")
    col = p.colour("colour", "blue")
    m = p.float("margin", 8)
    tilt = math.radians(p.float("tilt", 0))
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(tilt)
    scale = p.float("scale", 1.0)
    ctx.scale(scale, scale)
    ctx.translate(-w / 2, -h / 2)
    if p.bool("ghost"):
        # draw into a group and paint it flat: a silhouette of the shape
        ctx.push_group()
        SHAPES[name](ctx, m, m, w - 2 * m, h - 2 * m, col, p.rng)
        pat = ctx.pop_group()
        set_col(ctx, p.str("ghost_colour", "navy"), p.float("ghost_alpha", 0.35))
        ctx.mask(pat)
    else:
        SHAPES[name](ctx, m, m, w - 2 * m, h - 2 * m, col, p.rng)
    ctx.restore()
    if p.bool("dirty"):
        dirty_spots(ctx, w, h, p.rng)
    if p.bool("shine"):
        sparkle(ctx, w * 0.8, h * 0.2, min(w, h) * 0.09, "white")
    if p.str("bin"):
        bin_badge(ctx, w, h, p.str("bin"))


BIN_COLOURS = {"dry": "blue", "wet": "green"}


def bin_badge(ctx, w, h, kind):
    """Litter's mark of its bin (bin=dry or wet): a small plate in the bin's colour with the
    bin's own symbol, in the lower right corner, so that a child matches piece and bin."""
    r = min(w, h) * 0.17
    cx, cy = w - r - 3, h - r - 3
    body(ctx, lambda c: circle(c, cx, cy, r), BIN_COLOURS[kind], lw=3, highlight=False, shade=False)
    bin_symbol(ctx, kind, cx, cy, r * 1.3)

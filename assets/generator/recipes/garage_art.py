"""Garage pictures that the shared recipes do not draw: the cracked helmet of the
close-up seen from the front with its empty visor frame (where the new visor
goes) and the hinge hole of its screw, and screws seen head-on (a round head
with a cross), which turn by their tilt.

Geometry comes from the game: visor=dx,dy and hole=dx,dy are design offsets
(y up) from the picture centre, as the game places the visor and the screw.
"""
import math

from draw import body, circle, ellipse, rrect, stroke, line
from palette import OUTLINE, darker, lighter
from recipes import recipe


def offset(p, key, default, w, h):
    """A design offset (dx, dy, y up) from the picture centre -> picture coords."""
    dx, dy = (float(v) for v in p.str(key, default).split(","))
    return w / 2 + dx, h / 2 - dy


@recipe("garage_helmet")
def garage_helmet(cv, p):
    """A motorbike helmet from the front: a round shell, a chin guard, an empty
    dark visor frame of visor_w x visor_h at visor= (the new visor's own size) with a few glass splinters
    left in its corners, and the dark hinge hole of the visor screw at hole=."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "red")
    vx, vy = offset(p, "visor", "0,0", w, h)
    vw, vh = p.float("visor_w", 380), p.float("visor_h", 150)
    hx, hy = offset(p, "hole", "0,0", w, h)

    def shell(c):  # turned a little to the left: the visor sits toward the front
        c.move_to(w * 0.03, h * 0.68)
        c.curve_to(w * 0.01, h * 0.02, w * 0.95, -h * 0.03, w * 0.97, h * 0.56)
        c.line_to(w * 0.9, h * 0.93)
        c.curve_to(w * 0.7, h * 0.99, w * 0.35, h * 0.99, w * 0.13, h * 0.9)
        c.close_path()

    body(ctx, shell, col, lw=5)
    # the visor frame: a rim in a darker shade, the opening dark and empty
    body(ctx, lambda c: rrect(c, vx - vw / 2 - 14, vy - vh / 2 - 14, vw + 28, vh + 28, vh * 0.45),
         darker(col, 0.25), lw=4, highlight=False)
    body(ctx, lambda c: rrect(c, vx - vw / 2, vy - vh / 2, vw, vh, vh * 0.4), "#2E3550", lw=4,
         highlight=False, shade=False)
    # splinters of the old visor stuck in the frame's corners
    for sx, sy, k in ((-0.46, -0.3, 1), (0.44, 0.28, -1), (-0.4, 0.33, 1)):
        x0, y0 = vx + vw * sx, vy + vh * sy
        body(ctx, lambda c: (c.move_to(x0, y0), c.line_to(x0 + 34 * k, y0 - 6), c.line_to(x0 + 10 * k, y0 + 18 * (1 if sy < 0 else -1)),
                             c.close_path()), "glass", lw=2.5, alpha=0.9)
    # the hinge hole of the visor screw
    body(ctx, lambda c: circle(c, hx, hy, 17), "#2E3550", lw=3, highlight=False, shade=False)
    body(ctx, lambda c: circle(c, hx, hy, 7), "darkgrey", lw=0, outline=False, highlight=False, shade=False)
    # the chin vent
    for i in range(3):
        y = h * 0.8 + i * 14
        line(ctx, vx - 45, y, vx + 45, y, darker(col, 0.4), lw=6)


@recipe("garage_screw")
def garage_screw(cv, p):
    """A screw seen head-on: a round domed head with a cross, turned by tilt=
    degrees (the turning frames differ only in tilt). With shank=1 a short
    threaded shank shows below the head (a screw that is still to go in)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "silver")
    shank = p.bool("shank")
    cx = w / 2
    r = min(w, h * (0.62 if shank else 1.0)) / 2 - 6
    cy = r + 6 if shank else h / 2
    if shank:
        top, bottom, half = cy + r * 0.6, h - 6, r * 0.32
        body(ctx, lambda c: (c.move_to(cx - half, top), c.line_to(cx + half, top), c.line_to(cx + half * 0.8, bottom - 14),
                             c.line_to(cx, bottom), c.line_to(cx - half * 0.8, bottom - 14), c.close_path()),
             "silver", lw=3.5)
        n = 5
        for i in range(n):
            y = top + 8 + i * (bottom - top - 26) / n
            line(ctx, cx - half * 0.9, y, cx + half * 0.9, y + 7, OUTLINE, 3)
    body(ctx, lambda c: circle(c, cx, cy, r), col, lw=4)
    body(ctx, lambda c: circle(c, cx, cy, r * 0.78), lighter(col, 0.15), lw=0, outline=False, shade=False)
    ang = math.radians(p.float("tilt", 0))
    for a in (ang, ang + math.pi / 2):
        dx, dy = math.cos(a) * r * 0.58, math.sin(a) * r * 0.58
        line(ctx, cx - dx, cy - dy, cx + dx, cy + dy, OUTLINE, max(5.0, r * 0.22))
    ellipse(ctx, cx - r * 0.35, cy - r * 0.42, r * 0.2, r * 0.12)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.fill()

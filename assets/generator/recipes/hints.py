"""Hint pictures: the ring, the arrow and the hand of the hint overlay.

Bright yellow with the navy outline so they never vanish against any room.
The arrow's tip is at the bottom centre (the overlay anchors it there); the
hand's fingertip is at the picture centre (the overlay centres it on points).
"""
import math

from draw import body, circle, poly, soft_glow, sparkle, stroke, set_col, rrect
from palette import OUTLINE
from recipes import recipe

YELLOW = "hint"


@recipe("hint_ring")
def hint_ring(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 12
    band = max(10.0, r * 0.14)
    soft_glow(ctx, cx, cy, r + 10, "white", 0.25)
    # the band as an annulus: outer circle minus inner circle
    def ring(c):
        c.new_sub_path(); c.arc(cx, cy, r, 0, 2 * math.pi)
        c.new_sub_path(); c.arc_negative(cx, cy, r - band, 2 * math.pi, 0)
    body(ctx, ring, YELLOW, lw=4, hl_pos=(0.3, 0.15))
    for a in (-0.8, 0.9, 2.6, 4.0):
        sparkle(ctx, cx + math.cos(a) * (r - band / 2), cy + math.sin(a) * (r - band / 2), band * 0.45, "white", lw=1.5)


@recipe("hint_arrow")
def hint_arrow(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 5
    shaft = w * 0.36
    head_h = h * 0.46
    pts = [(w / 2, h - m),                      # tip at the bottom centre
           (m, h - m - head_h), (w / 2 - shaft / 2, h - m - head_h),
           (w / 2 - shaft / 2, m + 6), (w / 2 + shaft / 2, m + 6),
           (w / 2 + shaft / 2, h - m - head_h), (w - m, h - m - head_h)]
    body(ctx, lambda c: poly(c, pts), YELLOW, lw=4.5, hl_pos=(0.35, 0.2))


def hand_path(ctx, s, fx, fy):
    """A friendly pointing hand with its index fingertip at (fx, fy), pointing up-left."""
    ctx.save()
    ctx.translate(fx, fy)
    ctx.rotate(-0.55)
    ctx.scale(s, s)
    # index finger
    rrect(ctx, -11, 0, 22, 60, 11)
    # palm with the other fingers curled
    rrect(ctx, -14, 42, 58, 52, 20)
    # thumb
    rrect(ctx, -30, 52, 30, 18, 9)
    ctx.restore()


@recipe("hint_hand")
def hint_hand(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    s = min(w, h) / 200.0  # the hand reaches about 95 units from the fingertip: it stays inside
    fx, fy = w / 2, h / 2
    body(ctx, lambda c: hand_path(c, s, fx, fy), YELLOW, lw=4, hl_pos=(0.3, 0.3))
    # knuckle lines of the curled fingers
    ctx.save(); ctx.translate(fx, fy); ctx.rotate(-0.55); ctx.scale(s, s)
    for x in (12, 26):
        ctx.move_to(x, 46); ctx.line_to(x, 62)
    ctx.restore()
    set_col(ctx, OUTLINE); ctx.set_line_width(3); ctx.stroke()
    # a little tap ring at the fingertip
    stroke(ctx, lambda c: circle(c, fx, fy, 10 * s), "white", lw=3, alpha=0.9)

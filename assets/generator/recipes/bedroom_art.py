"""Bedroom pictures that the shared recipes do not draw as the room needs them.

padded_icon   an icon (objects.icon, same parameters) drawn in an art= box
              inside a larger picture, so the picture's box (the game's hit
              area) reaches the tips of the hint arrows above the piece
photo_piece   a jigsaw piece cut from the photo itself: the part of the
              photo (furniture.photo, photo=WxH) under hole= fx:fy (y up)
photo_backdrop the close-up's wall and a wooden frame (frame= x,y,w,h in
              design points, bottom-left corner) sized to the photo
piece_tray    the tray of loose pieces, wells= dx:dy list (design points
              from the picture's centre, y up) where the pieces wait
offer_card    the video offer's card: a film screen with a play triangle, an
              arrow, an open padlock; no words (the game draws none)

Reuses the drawing code of objects, furniture and backgrounds (DRAWS_WITH
tells the pack builder, so their changes remake these pictures too). Knows
nothing of where the game places the pictures beyond the parameters.
"""
import math

from draw import body, circle, poly, rrect, set_col, sparkle, star_path, stroke, thick_line
from palette import OUTLINE, lighter
from recipes import recipe
from recipes.backgrounds import R, bd_wall
from recipes.furniture import photo_scene, puzzle_path
from recipes.objects import icon

DRAWS_WITH = ("objects", "furniture", "backgrounds")


class _Area:
    """The part of a canvas an inner recipe draws on (its own w x h at the origin)."""

    def __init__(self, ctx, w, h):
        self.ctx, self.w, self.h = ctx, w, h


def _size(text):
    w, h = (int(v) for v in text.split("x"))
    return w, h


def _floats(text):
    return [float(v) for v in text.split(":")]


@recipe("padded_icon")
def padded_icon(cv, p):
    aw, ah = _size(p.str("art"))
    ctx = cv.ctx
    ctx.save()
    ctx.translate((cv.w - aw) / 2, (cv.h - ah) / 2)
    icon(_Area(ctx, aw, ah), p)
    ctx.restore()


@recipe("photo_piece")
def photo_piece(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    pw, ph = _size(p.str("photo"))
    fx, fy = _floats(p.str("hole"))
    s = min(pw, ph) * 0.22            # the size of the photo recipe's holes
    cx, cy = w / 2, h / 2
    ox, oy = cx - pw * fx, cy - ph * (1 - fy)   # the photo's corner, the hole centred here
    ctx.save()
    puzzle_path(ctx, cx, cy, s)
    ctx.clip()
    body(ctx, lambda c: rrect(c, ox + 6, oy + 6, pw - 12, ph - 12, 10), "white", lw=4)
    photo_scene(ctx, ox + 22, oy + 22, pw - 44, ph - 44)
    stroke(ctx, lambda c: rrect(c, ox + 22, oy + 22, pw - 44, ph - 44, 4), OUTLINE, 3)
    ctx.restore()
    stroke(ctx, lambda c: puzzle_path(c, cx, cy, s), OUTLINE, 4)
    if p.bool("shine"):
        sparkle(ctx, cx + s * 0.42, cy - s * 0.42, 9, "white")


@recipe("photo_backdrop")
def photo_backdrop(cv, p):
    ctx = cv.ctx
    x, y, fw, fh = (float(v) for v in p.list("frame"))
    ctx.save()
    ctx.scale(cv.w / 1366, cv.h / 768)
    bd_wall(ctx, "wall_bedroom", pattern="stripes", floor_y=40)
    body(ctx, lambda k: R(k, x, y, fw, fh, 30), "wood", lw=6)
    body(ctx, lambda k: R(k, x + 20, y + 20, fw - 40, fh - 40, 12), "F6EFE6", lw=4, highlight=False)
    ctx.restore()


@recipe("piece_tray")
def piece_tray(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 6
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, 28), p.colour("colour", "cream"), lw=5,
         hl_pos=(0.25, 0.08))
    ww, wh = _size(p.str("well", "180x170"))
    for spec in p.list("wells"):
        dx, dy = _floats(spec)
        x, y = w / 2 + dx - ww / 2, h / 2 - dy - wh / 2
        body(ctx, lambda c: rrect(c, x, y, ww, wh, 26), p.colour("inner", "F9D9E6"), lw=3, highlight=False)


@recipe("offer_card")
def offer_card(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 6
    band = h * 0.2
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, 40), "cream", lw=5, hl_pos=(0.25, 0.08))
    ctx.save()
    rrect(ctx, m, m, w - 2 * m, h - 2 * m, 40)
    ctx.clip()
    body(ctx, lambda c: c.rectangle(0, 0, w, band), p.colour("band", "purple"), lw=4, shade=False)
    ctx.restore()
    stroke(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, 40), OUTLINE, 5)
    for fx, r in ((0.1, 14), (0.5, 10)):
        body(ctx, lambda c: star_path(c, w * fx, band * 0.5, r, r * 0.35), "sparkle", lw=2.5)

    # The middle, between the band and the watch button over the bottom edge.
    cy = band + (h * 0.78 - band) / 2
    # a film screen with a play triangle
    sw, sh = w * 0.34, h * 0.36
    sx, sy = w * 0.08, cy - sh / 2
    body(ctx, lambda c: rrect(c, sx, sy, sw, sh, 18), "blue", lw=5)
    for i in range(5):
        hx = sx + 14 + i * (sw - 28) / 4
        for hy in (sy + 10, sy + sh - 22):
            body(ctx, lambda c: rrect(c, hx - 6, hy, 12, 12, 3), "white", lw=2, highlight=False, shade=False)
    tx, ty, tr = sx + sw / 2, cy, sh * 0.22
    body(ctx, lambda c: poly(c, [(tx - tr * 0.7, ty - tr), (tx - tr * 0.7, ty + tr), (tx + tr, ty)]), "white", lw=4,
         highlight=False)
    # an arrow to the lock
    ax0, ax1 = sx + sw + w * 0.04, w * 0.6
    thick_line(ctx, ax0, cy, ax1 - 18, cy, 16, "yellow", lw=4)
    body(ctx, lambda c: poly(c, [(ax1 - 26, cy - 24), (ax1 + 8, cy), (ax1 - 26, cy + 24)]), "yellow", lw=4,
         highlight=False)
    # an open padlock: the shackle swung up and to the side
    lw_, lh = w * 0.2, h * 0.26
    lx, ly = w * 0.66, cy - lh * 0.2
    shackle = (lx + lw_ * 0.72, ly - lh * 0.12, lw_ * 0.3)
    for width, colour in ((22, OUTLINE), (13, lighter("silver", 0.1))):
        ctx.new_path()
        ctx.set_line_width(width)
        set_col(ctx, colour)
        ctx.arc(*shackle, math.pi, 2 * math.pi)
        ctx.stroke()
    body(ctx, lambda c: rrect(c, lx, ly, lw_, lh, 14), "yellow", lw=5)
    body(ctx, lambda c: circle(c, lx + lw_ / 2, ly + lh * 0.42, lh * 0.12), OUTLINE, lw=2, highlight=False)
    for sxx, syy, r in ((w * 0.92, cy - lh * 0.7, 14), (w * 0.62, cy - lh * 0.8, 10), (w * 0.93, cy + lh * 0.5, 9)):
        body(ctx, lambda c: star_path(c, sxx, syy, r, r * 0.35), "sparkle", lw=2.5)


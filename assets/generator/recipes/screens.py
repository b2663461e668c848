"""Art of the screens outside the rooms: title emblem, loading figure, the
main screen's mop and cobweb animations, the level selection's houses and
room thumbnails, ribbons and screen backgrounds. No words in pictures: the
game draws captions with labels over them.
"""
import math

from draw import (body, circle, ellipse, poly, rrect, set_col, stroke, thick_line, star_path,
                  smooth_poly, soft_glow, sparkle, line, flat, teardrop)
from palette import OUTLINE, darker, lighter, mix
from recipes import recipe
from recipes import backgrounds, tools as tool_recipes


def bubbles(ctx, w, h, rng, n=18, alpha=0.5):
    for _ in range(n):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(10, 46)
        stroke(ctx, lambda c: circle(c, x, y, r), "white", 4, alpha)
        circle(ctx, x - r * 0.35, y - r * 0.35, r * 0.18); set_col(ctx, "white", alpha); ctx.fill()


@recipe("screen_bg")
def screen_bg(cv, p):
    """Soft sky-to-grass backdrop with bubbles and a pale house row."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    import cairo
    g = cairo.LinearGradient(0, 0, 0, h)
    top, bottom = p.str("top", "BFE8FF"), p.str("bottom", "E9DDF9")
    from palette import rgb
    g.add_color_stop_rgb(0, *rgb(top)); g.add_color_stop_rgb(1, *rgb(bottom))
    ctx.set_source(g); ctx.paint()
    flat(ctx, lambda c: ellipse(c, w * 0.25, h * 1.05, w * 0.5, h * 0.3), "A8DC8E")
    flat(ctx, lambda c: ellipse(c, w * 0.8, h * 1.08, w * 0.5, h * 0.3), "8FD27A")
    for i, x in enumerate((0.08, 0.86)):
        flat(ctx, lambda c: rrect(c, w * x, h * 0.58, 150, 140, 14), lighter(["pink", "yellow"][i], 0.55))
        flat(ctx, lambda c: poly(c, [(w * x - 20, h * 0.59), (w * x + 75, h * 0.46), (w * x + 170, h * 0.59)]),
             lighter(["red", "orange"][i], 0.45))
    bubbles(ctx, w, h, p.rng, p.int("bubbles", 16))


@recipe("title_emblem")
def title_emblem(cv, p):
    """The game's emblem: a little house with a broom, bubbles and sparkles."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    cx = w / 2
    soft_glow(ctx, cx, h * 0.55, w * 0.45, "white", 0.6)
    body(ctx, lambda c: ellipse(c, cx, h * 0.88, w * 0.38, h * 0.08), "A8DC8E", lw=4)
    body(ctx, lambda c: rrect(c, cx - 110, h * 0.42, 220, h * 0.44, 18), "yellow", lw=5)
    body(ctx, lambda c: poly(c, [(cx - 150, h * 0.46), (cx, h * 0.08), (cx + 150, h * 0.46)]), "red", lw=5)
    body(ctx, lambda c: rrect(c, cx - 28, h * 0.6, 56, h * 0.26, 12), "blue", lw=4)
    body(ctx, lambda c: circle(c, cx, h * 0.33, 26), "glass", lw=4)
    # broom leaning on the house, bubbles rising from a bucket
    ctx.save(); ctx.translate(cx + 190, h * 0.55); ctx.rotate(0.35)
    thick_line(ctx, 0, -h * 0.42, 0, h * 0.15, 12, "orange")
    body(ctx, lambda c: poly(c, [(-24, h * 0.12), (24, h * 0.12), (36, h * 0.32), (-36, h * 0.32)]), "yellow", lw=4)
    ctx.restore()
    body(ctx, lambda c: poly(c, [(cx - 250, h * 0.62), (cx - 160, h * 0.62), (cx - 170, h * 0.86), (cx - 240, h * 0.86)]),
         "blue", lw=4)
    for bx, by, r in ((-205, 0.52, 26), (-240, 0.36, 18), (-180, 0.24, 14), (-260, 0.16, 10)):
        body(ctx, lambda c: circle(c, cx + bx, h * by, r), "foam", lw=3)
    for sx, sy, r in ((0.1, 0.2, 20), (0.9, 0.15, 24), (0.78, 0.4, 12), (0.5, 0.02 + 0.05, 14)):
        body(ctx, lambda c: star_path(c, w * sx, h * sy, r, r * 0.3), "sparkle", lw=3)


@recipe("ribbon")
def ribbon(cv, p):
    """A banner ribbon with stars or dots on it (titles without words)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "red")
    for s in (-1, 1):
        x0 = w / 2 + s * (w / 2 - 8)
        body(ctx, lambda c: poly(c, [(x0, h * 0.35), (x0 - s * w * 0.16, h * 0.35), (x0 - s * w * 0.16, h * 0.85),
                                     (x0, h * 0.85), (x0 + s * -w * 0.05, h * 0.6)]), darker(col, 0.2), lw=4)
    body(ctx, lambda c: (c.move_to(w * 0.12, h * 0.22), c.curve_to(w * 0.4, h * 0.05, w * 0.6, h * 0.05, w * 0.88, h * 0.22),
                         c.line_to(w * 0.88, h * 0.72), c.curve_to(w * 0.6, h * 0.55, w * 0.4, h * 0.55, w * 0.12, h * 0.72),
                         c.close_path()), col, lw=5)
    deco = p.str("deco", "stars")
    n = p.int("count", 3)
    for i in range(n):
        x = w * (0.32 + 0.36 * i / max(n - 1, 1))
        y = h * (0.4 - (0.06 if i == n // 2 else 0))
        if deco == "stars":
            body(ctx, lambda c: star_path(c, x, y, h * 0.2, h * 0.08, 5), "yellow", lw=3.5)
        else:
            body(ctx, lambda c: circle(c, x, y, h * 0.09), "white", lw=3.5)


@recipe("loading_figure")
def loading_figure(cv, p):
    """A happy sponge hopping: frame= 1..4 of one little hop."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    f = p.int("frame", 1) - 1
    hop = [0, -18, -28, -12][f]
    squash = [1.0, 0.92, 1.05, 0.96][f]
    cx, cy = w / 2, h * 0.6 + hop
    flat(ctx, lambda c: ellipse(c, cx, h * 0.9, 50 - abs(hop), 8), "navy", 0.2)
    ctx.save(); ctx.translate(cx, cy); ctx.scale(1 / squash, squash)
    body(ctx, lambda c: rrect(c, -60, -46, 120, 92, 18), "yellow", lw=4)
    body(ctx, lambda c: rrect(c, -60, -46, 120, 30, 14), "green", lw=4)
    for dx in (-20, 20):
        body(ctx, lambda c: circle(c, dx, 2, 8), "white", lw=2.5, highlight=False, shade=False)
        circle(ctx, dx + 1, 3, 3.5); set_col(ctx, OUTLINE); ctx.fill()
    stroke(ctx, lambda c: c.arc(0, 14, 14, 0.15 * math.pi, 0.85 * math.pi), OUTLINE, 3.5)
    ctx.restore()
    for i in range(3):
        a = f * 0.6 + i * 2.1
        body(ctx, lambda c: circle(c, cx + math.cos(a) * 78, h * 0.35 + math.sin(a) * 22, 9 + i * 2), "foam", lw=2.5)


@recipe("mop_anim")
def mop_anim(cv, p):
    """A mop swinging left and right over a little puddle: frame= 1..6."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    f = p.int("frame", 1) - 1
    ang = math.radians([-14, -7, 0, 7, 14, 4][f])
    flat(ctx, lambda c: ellipse(c, w / 2, h - 24, w * 0.38, 16), "water", 0.5)
    ctx.save(); ctx.translate(w / 2, h - 40); ctx.rotate(ang); ctx.translate(-w / 2, -(h - 40))
    from recipes import Params
    tool_recipes.mop(_Sub(cv), Params("mop_anim", w, h, {"probe": f"0,{-(h / 2 - 70)}", "handle": "blue",
                                                           "band": "yellow"}))
    ctx.restore()
    for i in range(2):
        x = w / 2 + (i * 2 - 1) * (40 + f * 6)
        body(ctx, lambda c: circle(c, x, h - 70 - f * 10, 8 + i * 3), "foam", lw=2.5)


class _Sub:
    """Lets one recipe draw another's picture on its own canvas."""

    def __init__(self, cv):
        self.ctx, self.w, self.h, self.surface = cv.ctx, cv.w, cv.h, cv.surface


@recipe("web_anim")
def web_anim(cv, p):
    """A cobweb with a friendly spider going down and up on its thread: frame= 1..6."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    from recipes import Params, dirt
    dirt.cobweb(_Sub(cv), Params("Ms_SpiderWeb", w, h, {"anchor": "topleft", "rings": "4", "spokes": "6"}))
    f = p.int("frame", 1) - 1
    drop = [0.35, 0.45, 0.55, 0.62, 0.55, 0.45][f] * h
    sx = w * 0.55
    line(ctx, sx, 0, sx, drop, "8C95A6", 3)
    body(ctx, lambda c: circle(c, sx, drop + 18, 22), "purple", lw=4)
    for s in (-1, 1):
        for k in range(3):
            stroke(ctx, lambda c: (c.move_to(sx + s * 18, drop + 10 + k * 8),
                                   c.curve_to(sx + s * 32, drop + k * 8, sx + s * 40, drop + 14 + k * 8,
                                              sx + s * 44, drop + 24 + k * 8)), OUTLINE, 4)
    for dx in (-8, 8):
        body(ctx, lambda c: circle(c, sx + dx, drop + 14, 6), "white", lw=2, highlight=False, shade=False)
        circle(ctx, sx + dx, drop + 15, 2.5); set_col(ctx, OUTLINE); ctx.fill()


@recipe("house")
def house(cv, p):
    """Level selection house: a sign for the caption (label) and a window hole
    through which the room picture behind shows (window= x,y,w,h in pixels)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    import cairo
    wx, wy, ww, wh = (float(v) for v in p.str("window", "80,115,280,110").split(","))
    col = p.colour("colour", "yellow")
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    def facade(c):
        rrect(c, 30, 70, w - 60, h - 80, 18)
        rrect(c, wx, wy, ww, wh, 14)
    body(ctx, facade, col, lw=5, hl_pos=(0.2, 0.2))
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    body(ctx, lambda c: poly(c, [(12, 84), (w / 2, 8), (w - 12, 84)]), p.colour("roof", "red"), lw=5)
    sy = p.float("sign_y", 95)
    body(ctx, lambda c: rrect(c, w / 2 - 110, sy - 18, 220, 36, 14), "cream", lw=4, shade=False)
    stroke(ctx, lambda c: rrect(c, wx, wy, ww, wh, 14), "white", 8)
    stroke(ctx, lambda c: rrect(c, wx - 4, wy - 4, ww + 8, wh + 8, 16), OUTLINE, 4)
    for x in (44, w - 74):
        body(ctx, lambda c: circle(c, x + 15, h - 36, 14), "pink", lw=3)
        body(ctx, lambda c: circle(c, x + 15, h - 36, 5), "yellow", lw=2)


@recipe("house_shadow")
def house_shadow(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    flat(ctx, lambda c: (rrect(c, 30, 70, w - 60, h - 80, 18), poly(c, [(12, 84), (w / 2, 8), (w - 12, 84)])),
         "navy", 0.25)


@recipe("room_thumb")
def room_thumb(cv, p):
    """A room's picture in miniature; frame=2 adds sparkles (the room cleaned)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.save(); ctx.scale(w / 1366, h / 768)
    backgrounds.draw_room(ctx, p.str("room"))
    ctx.restore()
    rng = p.rng
    if p.int("frame", 1) == 1:
        for _ in range(4):
            x, y = rng.uniform(0.15, 0.85) * w, rng.uniform(0.55, 0.9) * h
            flat(ctx, lambda c: ellipse(c, x, y, 18, 9), "7A5230", 0.7)
    else:
        for i in range(5):
            sparkle(ctx, rng.uniform(0.1, 0.9) * w, rng.uniform(0.1, 0.9) * h, 10, "white" if i % 2 else "sparkle")

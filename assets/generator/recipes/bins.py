"""Bins and baskets, each in two halves: the back (inside and far rim) and the
front (body and near rim). Thrown pieces are drawn between the two halves,
so they fall *into* the bin. The rim (the opening) sits rim= pixels below the
top edge, where the game's mouth rectangle expects it.

Dry bins carry a paper sheet symbol, wet bins a drop-and-core symbol, so the
two are told apart by symbol as well as colour.
"""
import math

from draw import body, ellipse, poly, rrect, set_col, stroke, circle, teardrop
from palette import OUTLINE, darker, lighter
from recipes import recipe


def geometry(w, h, p):
    m = 5
    rim_y = p.float("rim", 22)
    rx = w / 2 - m
    ry = max(10.0, rx * 0.22)
    bottom_w = rx * 0.8
    return m, rim_y, rx, ry, bottom_w


def bin_body_path(ctx, w, h, p):
    m, rim_y, rx, ry, bw = geometry(w, h, p)
    cx = w / 2
    ctx.move_to(cx - rx + 4, rim_y)
    ctx.line_to(cx - bw, h - m - 10)
    ctx.curve_to(cx - bw, h - m, cx - bw + 8, h - m, cx - bw + 16, h - m)
    ctx.line_to(cx + bw - 16, h - m)
    ctx.curve_to(cx + bw - 8, h - m, cx + bw, h - m, cx + bw, h - m - 10)
    ctx.line_to(cx + rx - 4, rim_y)
    ctx.close_path()


def symbol(ctx, kind, cx, cy, s):
    if kind == "dry":   # a paper sheet with a folded corner
        pts = [(cx - s * 0.35, cy - s * 0.45), (cx + s * 0.18, cy - s * 0.45), (cx + s * 0.38, cy - s * 0.25),
               (cx + s * 0.38, cy + s * 0.45), (cx - s * 0.35, cy + s * 0.45)]
        body(ctx, lambda c: poly(c, pts), "white", lw=3, shade=False)
        for dy in (-0.1, 0.1, 0.28):
            ctx.move_to(cx - s * 0.2, cy + dy * s); ctx.line_to(cx + s * 0.22, cy + dy * s)
        set_col(ctx, OUTLINE); ctx.set_line_width(2.5); ctx.stroke()
    elif kind == "wet":  # a drop beside an apple core
        body(ctx, lambda c: teardrop(c, cx - s * 0.16, cy + s * 0.12, s * 0.27, s * 0.3), "white", lw=3,
             shade=False)
        body(ctx, lambda c: ellipse(c, cx + s * 0.28, cy + s * 0.1, s * 0.14, s * 0.3), "white", lw=3,
             shade=False)
        stroke(ctx, lambda c: (c.move_to(cx + s * 0.28, cy - s * 0.2), c.line_to(cx + s * 0.34, cy - s * 0.4)),
               OUTLINE, 3)
    elif kind == "basket":
        for i in range(-2, 3):
            ctx.move_to(cx + i * s * 0.22, cy - s * 0.4); ctx.line_to(cx + i * s * 0.22, cy + s * 0.4)
        set_col(ctx, darker("wood", 0.2), 0.7); ctx.set_line_width(4); ctx.stroke()


@recipe("bin_back")
def bin_back(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m, rim_y, rx, ry, bw = geometry(w, h, p)
    col = p.colour("colour", "blue")
    cx = w / 2
    # the far wall of the bin seen through the opening, and the rim
    body(ctx, lambda c: ellipse(c, cx, rim_y, rx, ry), darker(col, 0.5), lw=4, highlight=False)
    body(ctx, lambda c: ellipse(c, cx, rim_y + ry * 0.35, rx * 0.8, ry * 0.62), darker(col, 0.7), outline=False,
         highlight=False, shade=False)


@recipe("bin_front")
def bin_front(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m, rim_y, rx, ry, bw = geometry(w, h, p)
    col = p.colour("colour", "blue")
    cx = w / 2
    ctx.save()
    # the body covers everything below the rim's far half
    body(ctx, lambda c: bin_body_path(c, w, h, p), col, lw=4, hl_pos=(0.25, 0.3))
    ctx.restore()
    # near lip of the rim: a band along the front half of the opening
    def lip(c):
        c.save(); c.translate(cx, rim_y + 9); c.scale(rx, ry); c.arc(0, 0, 1, 0, math.pi); c.restore()
        c.save(); c.translate(cx, rim_y); c.scale(rx, ry); c.arc_negative(0, 0, 1, math.pi, 0); c.restore()
        c.close_path()
    body(ctx, lip, lighter(col, 0.15), lw=4, highlight=False)
    kind = p.str("symbol", "dry")
    sy = rim_y + (h - rim_y) * 0.52
    if kind != "none":
        plate = min(bw * 1.1, (h - rim_y) * 0.42)
        body(ctx, lambda c: circle(c, cx, sy, plate), darker(col, 0.12), lw=3, highlight=False, shade=False)
        symbol(ctx, kind, cx, sy, plate * 1.25)


@recipe("basket_back")
def basket_back(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m, rim_y, rx, ry, bw = geometry(w, h, p)
    cx = w / 2
    # the handle arches over the basket's back
    stroke(ctx, lambda c: (c.save(), c.translate(cx, rim_y), c.scale(rx * 0.8, rim_y - 8),
                           c.arc(0, 0, 1, math.pi, 2 * math.pi), c.restore()), OUTLINE, 14)
    stroke(ctx, lambda c: (c.save(), c.translate(cx, rim_y), c.scale(rx * 0.8, rim_y - 8),
                           c.arc(0, 0, 1, math.pi, 2 * math.pi), c.restore()), "wood", 7)
    body(ctx, lambda c: ellipse(c, cx, rim_y, rx, ry), darker("wood", 0.45), lw=4, highlight=False)


@recipe("basket_front")
def basket_front(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m, rim_y, rx, ry, bw = geometry(w, h, p)
    cx = w / 2
    body(ctx, lambda c: bin_body_path(c, w, h, p), "wood", lw=4)
    ctx.save()
    bin_body_path(ctx, w, h, p); ctx.clip()
    set_col(ctx, darker("wood", 0.25), 0.6); ctx.set_line_width(4)
    for y in range(int(rim_y) + 16, h, 18):
        ctx.move_to(0, y); ctx.line_to(w, y)
    ctx.stroke()
    ctx.restore()
    stroke(ctx, lambda c: bin_body_path(c, w, h, p), OUTLINE, 4)
    body(ctx, lambda c: ellipse(c, cx, rim_y + 4, rx, ry * 0.6), lighter("wood", 0.2), lw=4, highlight=False)

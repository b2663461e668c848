"""Playroom pictures that the shared recipes do not draw as the room needs them.

school_bag_closeup  the close-up's school bag, three pictures of one bag (state=closed, open,
                    openfront) drawn around the two points the game uses: clasp= (the tap target
                    on the left buckle) and mouth= (the drop target in the opening), both design
                    offsets from the picture's centre (y up); body= the body's left and right
                    edges and bottom as design offsets (x0:x1:y0). The open bag is the back half
                    (flap thrown back, dark inside), the open front the body below the near rim,
                    so that packed things drawn between them sink into the bag.
mirror_shard        a mirror piece: glass in the outline of shard= (its number), filling the
                    picture with a 4-px margin
broken_mirror       the close-up mirror: a frame and glass with one dark gap per shard, gaps= a
                    list of n:dx:dy:w:h (shard number, gap centre as a design offset from the
                    picture's centre, y up, and the shard picture's size); cracks run out from
                    the gaps; mended=1 draws the glass whole and shining
towel_pad           a towel held at its lower end: a folded pad at the top whose middle is the
                    working point probe= (design offset from the grip, the picture centre), a
                    twisted tail below for the hand

Knows nothing of where the game places the pictures beyond these parameters.
"""
import math

import numpy as np

from draw import body, ellipse, line, poly, rrect, smooth_poly, sparkle, stroke, thick_line
from palette import OUTLINE, darker, lighter
from recipes import recipe


def _offset(cv, text):
    """A design offset "dx,dy" (y up) from the picture centre -> picture pixels (y down)."""
    dx, dy = (float(v) for v in text.split(","))
    return cv.w / 2 + dx, cv.h / 2 - dy


# ----------------------------------------------------------------- school bag

def _bag_geometry(cv, p):
    x0, x1, y0 = (float(v) for v in p.str("body", "-190:130:-178").split(":"))
    left, right = cv.w / 2 + x0, cv.w / 2 + x1
    bottom = cv.h / 2 - y0
    mx, my = _offset(cv, p.str("mouth", "-30,129"))
    cx, cy = _offset(cv, p.str("clasp", "-83,13"))
    mouth_rx = (right - left) / 2 - 12
    mouth_ry = 26
    return left, right, bottom, mx, my, mouth_rx, mouth_ry, cx, cy


def _bag_body_path(c, left, right, top, bottom):
    rrect(c, left, top, right - left, bottom - top, 34)


def _handle(ctx, mx, my, rx):
    arc = lambda c: c.arc(mx, my - 6, rx * 0.42, math.pi, 2 * math.pi)  # noqa: E731
    stroke(ctx, arc, OUTLINE, 20)
    stroke(ctx, arc, "yellow", 11)


def _pocket(ctx, col, left, right, bottom, top):
    w = right - left
    body(ctx, lambda c: rrect(c, left + w * 0.16, top, w * 0.68, bottom - top - 26, 18), lighter(col, 0.18), lw=3.5)
    line(ctx, left + w * 0.22, top + 16, right - w * 0.22, top + 16, darker(col, 0.25), 3)


@recipe("school_bag_closeup")
def school_bag_closeup(cv, p):
    ctx = cv.ctx
    col = p.colour("colour", "red")
    left, right, bottom, mx, my, rx, ry, cx, cy = _bag_geometry(cv, p)
    state = p.str("state", "closed")
    pocket_top = bottom - (bottom - my) * 0.42
    if state == "closed":
        _handle(ctx, mx, my, rx)
        body(ctx, lambda c: _bag_body_path(c, left, right, my - 10, bottom), col, hl_pos=(0.25, 0.35))
        _pocket(ctx, col, left, right, bottom, pocket_top)
        # the flap over the top, down to the two buckles; the left one is the clasp the game taps
        flap_bottom = cy + 4
        body(ctx, lambda c: rrect(c, left - 4, my - 16, right - left + 8, flap_bottom - my + 16, 30),
             darker(col, 0.12), hl_pos=(0.3, 0.3))
        other_x = 2 * mx - cx  # the right buckle mirrors the left one about the mouth's middle
        for bx in (cx, other_x):
            body(ctx, lambda c: rrect(c, bx - 15, my - 10, 30, cy - my + 2, 8), darker(col, 0.3), lw=3,
                 highlight=False)
            body(ctx, lambda c: rrect(c, bx - 22, cy - 16, 44, 34, 9), "yellow", lw=3.5)
            body(ctx, lambda c: rrect(c, bx - 9, cy - 6, 18, 14, 4), darker("yellow", 0.35), lw=2.5,
                 highlight=False, shade=False)
    elif state == "open":
        # the flap thrown back behind the bag, the handle, the far rim and the dark inside
        flap_top = max(6.0, my - 84)
        body(ctx, lambda c: rrect(c, left + 22, flap_top, right - left - 44, my - flap_top + 6, 26),
             darker(col, 0.18), highlight=False)
        _handle(ctx, mx, my, rx)
        body(ctx, lambda c: ellipse(c, mx, my, rx + 10, ry + 10), darker(col, 0.05), lw=4, highlight=False)
        body(ctx, lambda c: ellipse(c, mx, my + 3, rx - 4, ry - 3), "5E3A1E", lw=3, highlight=False)
        body(ctx, lambda c: ellipse(c, mx, my + 9, rx * 0.8, ry * 0.5), "3E2614", outline=False,
             highlight=False, shade=False)
    elif state == "openfront":
        # the body below the near half of the rim: things in the bag sink behind it
        def front(c):
            c.move_to(left, my)
            c.save(); c.translate(mx, my); c.scale(rx + 10, ry + 10); c.arc_negative(0, 0, 1, math.pi, 0); c.restore()
            c.line_to(right, bottom - 34)
            c.arc(right - 34, bottom - 34, 34, 0, math.pi / 2)
            c.line_to(left + 34, bottom)
            c.arc(left + 34, bottom - 34, 34, math.pi / 2, math.pi)
            c.close_path()
        body(ctx, front, col, hl_pos=(0.25, 0.35))
        def lip(c):
            c.save(); c.translate(mx, my); c.scale(rx + 10, ry + 10); c.arc(0, 0, 1, 0, math.pi); c.restore()
            c.save(); c.translate(mx, my + 12); c.scale(rx + 10, ry + 4); c.arc_negative(0, 0, 1, math.pi, 0); c.restore()
            c.close_path()
        body(ctx, lip, lighter(col, 0.12), lw=4, highlight=False)
        _pocket(ctx, col, left, right, bottom, pocket_top)
    else:
        raise ValueError(f"school_bag_closeup: unknown state {state!r}")


# ----------------------------------------------------------------- mirror

def shard_outline(w, h, number):
    """The outline of shard `number` in a w x h box (pixels, y down), 4 px inside the box: a
    jagged piece of glass, the same for its piece and for its gap in the broken mirror."""
    rng = np.random.default_rng(1000 + int(number))
    m = 4.0
    hw, hh = w / 2 - m, h / 2 - m
    n = 7
    pts = []
    start = rng.uniform(0, 2 * math.pi / n)
    for i in range(n):
        a = start + 2 * math.pi * i / n + rng.uniform(-0.25, 0.25)
        ca, sa = math.cos(a), math.sin(a)
        reach = min(hw / abs(ca) if abs(ca) > 1e-6 else 1e9, hh / abs(sa) if abs(sa) > 1e-6 else 1e9)
        r = reach * rng.uniform(0.78, 1.0)
        pts.append((w / 2 + ca * r, h / 2 + sa * r))
    return pts


def _glass_shine(ctx, pts):
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    ctx.save()
    poly(ctx, pts)
    ctx.clip()
    line(ctx, x0 + (x1 - x0) * 0.25, y0 + (y1 - y0) * 0.55, x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.2, "white", 5, 0.85)
    ctx.restore()


@recipe("mirror_shard")
def mirror_shard(cv, p):
    pts = shard_outline(cv.w, cv.h, p.int("shard", 1))
    body(cv.ctx, lambda c: poly(c, pts), "glass", lw=3.5, hl_pos=(0.3, 0.3))
    _glass_shine(cv.ctx, pts)


def _gaps(cv, p):
    out = []
    for spec in p.list("gaps"):
        n, dx, dy, w, h = (float(v) for v in spec.split(":"))
        gx, gy = cv.w / 2 + dx, cv.h / 2 - dy
        pts = [(gx - w / 2 + x, gy - h / 2 + y) for x, y in shard_outline(w, h, int(n))]
        out.append(((gx, gy), pts))
    return out


@recipe("broken_mirror")
def broken_mirror(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    frame = p.colour("colour", "pink")
    inset = p.float("inset", 40)
    body(ctx, lambda c: rrect(c, 8, 8, w - 16, h - 16, 60), frame, lw=5)
    body(ctx, lambda c: rrect(c, inset, inset, w - 2 * inset, h - 2 * inset, 40), "glass", lw=4, highlight=False)
    if p.bool("mended"):
        stroke(ctx, lambda c: (c.move_to(w * 0.3, h * 0.25), c.line_to(w * 0.45, h * 0.15)), "white", 10, 0.8)
        stroke(ctx, lambda c: (c.move_to(w * 0.55, h * 0.8), c.line_to(w * 0.68, h * 0.7)), "white", 8, 0.7)
        for fx, fy in ((0.7, 0.3), (0.3, 0.7), (0.62, 0.55)):
            sparkle(ctx, w * fx, h * fy, 16, "white")
        return
    gaps = _gaps(cv, p)
    # cracks from each gap's corners towards the frame, thin and grey-blue: the glass is broken
    ctx.save()
    rrect(ctx, inset + 2, inset + 2, w - 2 * inset - 4, h - 2 * inset - 4, 38)
    ctx.clip()
    rng = p.rng
    for (gx, gy), pts in gaps:
        for x, y in pts[::2]:
            a = math.atan2(y - gy, x - gx) + rng.uniform(-0.3, 0.3)
            length = rng.uniform(30, 60)
            line(ctx, x, y, x + math.cos(a) * length, y + math.sin(a) * length, "7F93AE", 2.5, 0.9)
    ctx.restore()
    for _, pts in gaps:
        body(ctx, lambda c: poly(c, pts), "5E6677", lw=3, highlight=False)


# ----------------------------------------------------------------- towel

@recipe("towel_pad")
def towel_pad(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "orange")
    px, py = _offset(cv, p.str("probe", "0,81"))
    gx, gy = w / 2, h / 2
    # the tail the hand holds, from the pad down past the grip
    tail = [(gx - 26, py + 40), (gx + 26, py + 40), (gx + 20, gy + 30), (gx + 30, h - 10), (gx - 30, h - 10),
            (gx - 20, gy + 30)]
    body(ctx, lambda c: smooth_poly(c, tail, 0.35), lighter(col, 0.1), lw=4, highlight=False)
    for f in (0.35, 0.65):
        y = gy + 30 + (h - 10 - gy - 30) * f
        line(ctx, gx - 22, y - 6, gx + 22, y + 6, darker(col, 0.35), 3)
    # the folded pad that wipes: its middle is the working point
    top = max(6.0, py - 14)
    pad_h = 62
    body(ctx, lambda c: rrect(c, 8, top, w - 16, pad_h, 24), col, lw=4, hl_pos=(0.3, 0.25))
    for f in (0.6, 0.8):
        body(ctx, lambda c: c.rectangle(12, top + pad_h * f - 3, w - 24, 7), "white", lw=0, outline=False,
             shade=False, highlight=False)
    line(ctx, 20, top + 10, w - 20, top + 10, lighter(col, 0.35), 4, 0.8)

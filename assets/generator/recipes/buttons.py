"""Buttons, badges, panels and progress bars of the screens and the HUD.

A button is a round or rounded-square plate with one clear white symbol
(play, house, grid, arrow, padlock, film strip, check, cross, plus, menu);
no words: the game draws its texts with labels on top of plain plates.
"""
import math

import cairo

from draw import body, circle, poly, rrect, set_col, soft_glow, star_path, stroke, ellipse
from palette import OUTLINE, lighter, darker, rgb
from recipes import recipe


# ----------------------------------------------------------------- symbols

def sym_play(ctx, cx, cy, s):
    poly(ctx, [(cx - s * 0.32, cy - s * 0.45), (cx + s * 0.5, cy), (cx - s * 0.32, cy + s * 0.45)])


def sym_house(ctx, cx, cy, s):
    poly(ctx, [(cx, cy - s * 0.55), (cx + s * 0.55, cy - s * 0.02), (cx + s * 0.36, cy - s * 0.02),
               (cx + s * 0.36, cy + s * 0.48), (cx + s * 0.1, cy + s * 0.48), (cx + s * 0.1, cy + s * 0.18),
               (cx - s * 0.1, cy + s * 0.18), (cx - s * 0.1, cy + s * 0.48), (cx - s * 0.36, cy + s * 0.48),
               (cx - s * 0.36, cy - s * 0.02), (cx - s * 0.55, cy - s * 0.02)])


def sym_grid(ctx, cx, cy, s):
    q = s * 0.36
    for dx in (-1, 1):
        for dy in (-1, 1):
            rrect(ctx, cx + dx * s * 0.22 - q / 2, cy + dy * s * 0.22 - q / 2, q, q, q * 0.25)


def sym_arrow(ctx, cx, cy, s, angle):
    pts = [(s * 0.5, 0), (0, -s * 0.45), (0, -s * 0.2), (-s * 0.48, -s * 0.2),
           (-s * 0.48, s * 0.2), (0, s * 0.2), (0, s * 0.45)]
    ca, sa = math.cos(angle), math.sin(angle)
    poly(ctx, [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts])


def sym_padlock(ctx, cx, cy, s):
    rrect(ctx, cx - s * 0.38, cy - s * 0.05, s * 0.76, s * 0.55, s * 0.1)
    ctx.new_sub_path()
    ctx.arc(cx, cy - s * 0.08, s * 0.26, math.pi, 2 * math.pi)
    ctx.line_to(cx + s * 0.14, cy - s * 0.05)
    ctx.arc_negative(cx, cy - s * 0.08, s * 0.14, 2 * math.pi, math.pi)
    ctx.close_path()


def sym_film(ctx, cx, cy, s):
    rrect(ctx, cx - s * 0.5, cy - s * 0.34, s, s * 0.68, s * 0.08)


def sym_check(ctx, cx, cy, s):
    poly(ctx, [(cx - s * 0.48, cy), (cx - s * 0.3, cy - s * 0.18), (cx - s * 0.12, cy + s * 0.02),
               (cx + s * 0.34, cy - s * 0.42), (cx + s * 0.5, cy - s * 0.24), (cx - s * 0.12, cy + s * 0.38)])


def sym_cross(ctx, cx, cy, s):
    k = s * 0.14
    pts = []
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        ca, sa = math.cos(a), math.sin(a)
        for x, y in ((s * 0.5, -k), (s * 0.5, k)):
            pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
        b = a + math.pi / 4
        pts.append((cx + math.cos(b) * k * 1.41, cy + math.sin(b) * k * 1.41))
    poly(ctx, pts)


def sym_plus(ctx, cx, cy, s):
    k = s * 0.15
    poly(ctx, [(cx - k, cy - s * 0.45), (cx + k, cy - s * 0.45), (cx + k, cy - k), (cx + s * 0.45, cy - k),
               (cx + s * 0.45, cy + k), (cx + k, cy + k), (cx + k, cy + s * 0.45), (cx - k, cy + s * 0.45),
               (cx - k, cy + k), (cx - s * 0.45, cy + k), (cx - s * 0.45, cy - k), (cx - k, cy - k)])


def sym_menu(ctx, cx, cy, s):
    for dy in (-0.3, 0, 0.3):
        rrect(ctx, cx - s * 0.42, cy + dy * s - s * 0.09, s * 0.84, s * 0.18, s * 0.09)


SYMBOLS = {
    "play": sym_play, "house": sym_house, "grid": sym_grid, "padlock": sym_padlock,
    "check": sym_check, "cross": sym_cross, "plus": sym_plus, "menu": sym_menu,
    "left": lambda c, x, y, s: sym_arrow(c, x, y, s, math.pi),
    "right": lambda c, x, y, s: sym_arrow(c, x, y, s, 0),
    "up": lambda c, x, y, s: sym_arrow(c, x, y, s, -math.pi / 2),
    "down": lambda c, x, y, s: sym_arrow(c, x, y, s, math.pi / 2),
}


def draw_symbol(ctx, name, cx, cy, s):
    if name == "none":
        return
    if name == "film":
        body(ctx, lambda c: sym_film(c, cx, cy, s), "white", lw=3, shade=False)
        for dx in (-0.38, -0.13, 0.13, 0.38):
            for dy in (-0.24, 0.24):
                rrect(ctx, cx + dx * s - s * 0.06, cy + dy * s - s * 0.05, s * 0.12, s * 0.1, 2)
        set_col(ctx, OUTLINE); ctx.fill()
        body(ctx, lambda c: sym_play(c, cx + s * 0.03, cy, s * 0.32), "red", lw=2, shade=False)
        return
    if name == "filmlock":
        draw_symbol(ctx, "film", cx - s * 0.12, cy - s * 0.1, s * 0.8)
        body(ctx, lambda c: sym_padlock(c, cx + s * 0.3, cy + s * 0.22, s * 0.5), "yellow", lw=2.5)
        return
    fn = SYMBOLS[name]
    body(ctx, lambda c: fn(c, cx, cy, s), "white", lw=3, shade=False, hl_pos=(0.3, 0.2))


# ----------------------------------------------------------------- buttons

@recipe("button")
def button(cv, p):
    """A plate (shape=round|rounded) in colour= with symbol= in white."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    colour = p.colour("colour", "blue")
    shape = p.str("shape", "round")
    m = 5
    # a darker lip under the plate gives it a pressable look
    if shape == "round":
        r = min(w, h) / 2 - m
        path = lambda c, dy=0: circle(c, w / 2, h / 2 - 3 + dy, r - 2)
    else:
        rad = min(w, h) * float(p.str("radius", "0.3"))
        path = lambda c, dy=0: rrect(c, m, m + dy, w - 2 * m, h - 2 * m - 6, rad)
    body(ctx, lambda c: path(c, 6), darker(colour, 0.35), lw=4, highlight=False, shade=False)
    body(ctx, path, colour, lw=4, hl_pos=(0.3, 0.18))
    draw_symbol(ctx, p.str("symbol", "none"), w / 2, h / 2 - 4, min(w, h) * p.float("symbol_size", 0.52))


@recipe("badge")
def badge(cv, p):
    """A small round badge (video lock): yellow rim, symbol inside."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w, h) / 2 - 4
    body(ctx, lambda c: circle(c, w / 2, h / 2, r), p.colour("colour", "purple"), lw=4)
    stroke(ctx, lambda c: circle(c, w / 2, h / 2, r - 7), "yellow", lw=4)
    draw_symbol(ctx, p.str("symbol", "filmlock"), w / 2, h / 2, r * 1.1)


@recipe("panel")
def panel(cv, p):
    """A rounded plate (popups, trays, dress-up strip) with a soft top band."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    colour = p.colour("colour", "cream")
    m = 6
    rad = min(w, h) * p.float("radius", 0.12)
    band_col = p.str("band")
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, rad), colour, lw=5, hl_pos=(0.25, 0.08))
    if band_col:
        ctx.save()
        rrect(ctx, m, m, w - 2 * m, h - 2 * m, rad); ctx.clip()
        body(ctx, lambda c: c.rectangle(0, 0, w, h * p.float("band_h", 0.2)), band_col, lw=4,
             shade=False)
        ctx.restore()
        stroke(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, rad), OUTLINE, 5)
    inner = p.str("inner")
    if inner:  # lighter wells (the slots of a tray)
        n = p.int("wells", 3)
        vertical = h > w
        for i in range(n):
            if vertical:
                ww, hh = w - 46, (h - 40) / n - 16
                x, y = 23, 20 + i * (h - 40) / n + 8
            else:
                ww, hh = (w - 40) / n - 16, h - 46
                x, y = 20 + i * (w - 40) / n + 8, 23
            body(ctx, lambda c: rrect(c, x, y, ww, hh, min(ww, hh) * 0.2), inner, lw=3, highlight=False)
    deco = p.str("deco")
    if deco == "stars":
        for fx, fy, r in ((0.12, 0.14, 16), (0.88, 0.14, 16), (0.5, 0.1, 10)):
            body(ctx, lambda c: star_path(c, w * fx, h * fy, r, r * 0.35), "sparkle", lw=2.5)


@recipe("dimmer")
def dimmer(cv, p):
    """A full-screen translucent black (the node's opacity darkens it more)."""
    ctx = cv.ctx
    ctx.set_source_rgba(0, 0, 0.05, p.float("alpha", 0.6))
    ctx.paint()


@recipe("bar_frame")
def bar_frame(cv, p):
    """Progress bar frame: a rounded trough with a navy rim."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 4
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2), p.colour("colour", "white"),
         lw=5, hl_pos=(0.2, 0.2))
    inset = p.int("inset", 14)
    body(ctx, lambda c: rrect(c, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2),
         p.colour("trough", "lightgrey"), lw=3, highlight=False, shade=False)


@recipe("bar_fill")
def bar_fill(cv, p):
    """Progress bar fill: a bright rounded bar with a shine (revealed from the left)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "green")
    body(ctx, lambda c: rrect(c, 1, 1, w - 2, h - 2, (h - 2) / 2), col, outline=False, hl_pos=(0.5, 0.2))
    ctx.save()
    rrect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2); ctx.clip()
    set_col(ctx, "white", 0.22)
    for x in range(-h, w + h, int(h * 1.6)):   # candy stripes
        poly(ctx, [(x, h), (x + h * 0.6, h), (x + h * 1.3, 0), (x + h * 0.7, 0)])
        ctx.fill()
    rrect(ctx, h * 0.4, h * 0.16, w - h * 0.8, h * 0.22, h * 0.11)
    set_col(ctx, "white", 0.45); ctx.fill()
    ctx.restore()


@recipe("ring_frame")
def ring_frame(cv, p):
    """Round loading frame: a thick ring with a pale inside."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w, h) / 2 - 5
    band = r * 0.2
    def ring(c):
        c.new_sub_path(); c.arc(w / 2, h / 2, r, 0, 2 * math.pi)
        c.new_sub_path(); c.arc_negative(w / 2, h / 2, r - band, 2 * math.pi, 0)
    body(ctx, ring, p.colour("colour", "white"), lw=5)


@recipe("ring_fill")
def ring_fill(cv, p):
    """The coloured band that a radial progress sweeps over the ring frame."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w, h) / 2 - 5
    band = r * 0.2
    ctx.new_sub_path(); ctx.arc(w / 2, h / 2, r - 6, 0, 2 * math.pi)
    ctx.new_sub_path(); ctx.arc_negative(w / 2, h / 2, r - band + 6, 2 * math.pi, 0)
    g = cairo.LinearGradient(0, 0, w, h)
    for stop, col in ((0, "yellow"), (0.5, "orange"), (1, "pink")):
        g.add_color_stop_rgb(stop, *rgb(col))
    ctx.set_source(g)
    ctx.fill()


@recipe("bubble_frame")
def bubble_frame(cv, p):
    """A round glass bubble that the loading screen fills from the bottom."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w, h) / 2 - 5
    body(ctx, lambda c: circle(c, w / 2, h / 2, r), "E9F7FD", lw=5, shade=False)


@recipe("bubble_fill")
def bubble_fill(cv, p):
    """Water filling the bubble: revealed bottom-up by the progress bar."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    r = min(w, h) / 2 - 12
    ctx.save()
    circle(ctx, w / 2, h / 2, r); ctx.clip()
    body(ctx, lambda c: c.rectangle(0, 0, w, h), "water", outline=False, hl_pos=(0.3, 0.15))
    set_col(ctx, "white", 0.5)
    for bx, by, br in ((0.35, 0.7, 7), (0.6, 0.5, 5), (0.5, 0.8, 4), (0.7, 0.72, 6)):
        circle(ctx, w * bx, h * by, br); ctx.fill()
    ctx.restore()


@recipe("icon_frame")
def icon_frame(cv, p):
    """Frame around the ad icon: a rim with a hole for the 100 x 100 icon and a tab."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    hole = p.int("hole", 100)
    hy = p.float("hole_cy", h / 2)
    m = 5
    def frame(c):
        rrect(c, m, hy - hole / 2 - 12, w - 2 * m, hole + 24, 22)
        rrect(c, w / 2 - hole / 2, hy - hole / 2, hole, hole, 12)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    body(ctx, frame, "orange", lw=4)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    tab_y = hy + hole / 2 + 8
    body(ctx, lambda c: rrect(c, w * 0.18, tab_y, w * 0.64, h - tab_y - m, 10), "yellow", lw=4)
    body(ctx, lambda c: star_path(c, w / 2, (tab_y + h - m) / 2, 11, 4), "white", lw=2)

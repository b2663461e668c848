"""Big room objects and close-up parts: toilet, tub, tap, computer, keyboard,
mouse, chairs, sink, fridge, pool, bench, fountain, mirror, bag, car, helmet,
boards, pipes and wires, pillows and sheets.

One recipe, thing, draws kind= in the outlined object look. dirty=1 lays
grime over the object's own shape (the "before" picture) so the clean and
dirty versions differ at a glance; broken=1 adds cracks.
"""
import math

import numpy as np

from draw import (body, circle, ellipse, poly, rrect, set_col, stroke, thick_line, thick_curve,
                  teardrop, star_path, smooth_poly, blob_points, line, sparkle, flat, fbm, paint_array)
from palette import OUTLINE, darker, lighter, rgb, mix
from recipes import recipe

KINDS = {}


def kind(name):
    def reg(fn):
        KINDS[name] = fn
        return fn
    return reg


def add_grime(cv, rng, amount=0.55, colour=("7A5230", "A67C52")):
    """Brown blotches over what is already drawn, only where it is opaque."""
    a = cv.rgba_array()[..., 3].astype(np.float32) / 255.0
    h, w = a.shape
    n = fbm(h, w, rng, cell=max(8.0, min(w, h) / 4), octaves=4)
    spots = np.clip((n - (1 - amount * 0.8)) * 5, 0, 1) * (a > 0.9)
    c0, c1 = np.array(rgb(colour[0])), np.array(rgb(colour[1]))
    tone = fbm(h, w, rng, cell=12, octaves=2)[..., None]
    col = c0 + (c1 - c0) * tone
    paint_array(cv.ctx, np.dstack([col, (spots * 0.75)[..., None]]))


def cracks(ctx, w, h, rng, cx=0.5, cy=0.5, rays=6):
    paths = []
    for i in range(rays):
        ang = 2 * math.pi * i / rays + rng.uniform(-0.3, 0.3)
        x, y = w * cx, h * cy
        pts = [(x, y)]
        for _ in range(6):
            ang += rng.uniform(-0.4, 0.4)
            step = min(w, h) * rng.uniform(0.04, 0.08)
            x, y = x + math.cos(ang) * step, y + math.sin(ang) * step
            pts.append((x, y))
        paths.append(pts)
    def draw(c):
        for pts in paths:
            c.move_to(*pts[0])
            for q in pts[1:]:
                c.line_to(*q)
    stroke(ctx, draw, OUTLINE, 4)
    stroke(ctx, draw, "white", 1.5, 0.8)


# ------------------------------------------------------------- bathroom

@kind("toilet")
def k_toilet(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, w * 0.2, 6, w * 0.6, h * 0.3, 16), "white")
    body(ctx, lambda c: poly(c, [(w * 0.3, h * 0.6), (w * 0.7, h * 0.6), (w * 0.62, h - 6), (w * 0.38, h - 6)]), "white")
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.5, w * 0.44, h * 0.16), "white")
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.47, w * 0.34, h * 0.1), p.colour("seat", "glass"), lw=3.5)
    body(ctx, lambda c: rrect(c, w * 0.42, h * 0.08, w * 0.16, h * 0.05, 5), "silver", lw=3)


@kind("bathtub")
def k_bathtub(cv, p, ctx, w, h):
    for x in (0.15, 0.85):
        body(ctx, lambda c: rrect(c, w * x - 14, h * 0.82, 28, h * 0.16, 8), "silver", lw=3.5)
    body(ctx, lambda c: rrect(c, 6, h * 0.22, w - 12, h * 0.64, h * 0.28), "white", lw=5)
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.26, w * 0.45, h * 0.1), "D9EEF5", lw=4, highlight=False)


@kind("tubwater")
def k_tubwater(cv, p, ctx, w, h):
    """Water in a tub seen from above. centre=dx,dy (design offset from the picture centre,
    y up) and radius=rx,ry place the surface where the tub's inside is, when the game's
    position of the picture is not the tub's centre; by default it fills the picture."""
    dx, dy = (float(v) for v in p.str("centre", "0,0").split(","))
    cx, cy = w / 2 + dx, h / 2 - dy
    rx, ry = (float(v) for v in p.str("radius", f"{w / 2 - 6},{h / 2 - 6}").split(","))
    body(ctx, lambda c: ellipse(c, cx, cy, rx, ry), "water", outline=False,
         alpha=p.float("alpha", 0.75), hl_pos=(0.3, 0.3))
    for i in range(p.int("bubbles", 6)):
        x, y = cx + p.rng.uniform(-0.6, 0.6) * rx, cy + p.rng.uniform(-0.4, 0.4) * ry
        body(ctx, lambda c: circle(c, x, y, p.rng.uniform(6, 12)), "foam", lw=2.5)
    stroke(ctx, lambda c: ellipse(c, cx, cy, rx * 0.72, ry * 0.6), "white", 4, 0.6)


@kind("tap")
def k_tap(cv, p, ctx, w, h):
    """Faucet seen from the front, spout pointing down; spout=dx moves the spout that far right
    of the picture centre (design units), over the point where the game lets the water run."""
    sx = w / 2 + p.float("spout", 0)
    body(ctx, lambda c: rrect(c, w * 0.1, h * 0.1, w * 0.8, h * 0.22, 14), "silver")
    body(ctx, lambda c: rrect(c, sx - w * 0.1, h * 0.3, w * 0.2, h * 0.5, 10), "silver")
    body(ctx, lambda c: ellipse(c, sx, h * 0.82, w * 0.16, h * 0.08), darker("silver", 0.1))


@kind("tap_handle")
def k_tap_handle(cv, p, ctx, w, h):
    """The tap's handle: turned (open) or straight (closed), with a colour dot."""
    ang = math.radians(p.float("turn", 0))
    ctx.save(); ctx.translate(w / 2, h / 2); ctx.rotate(ang)
    body(ctx, lambda c: rrect(c, -w * 0.42, -h * 0.12, w * 0.84, h * 0.24, h * 0.12), "silver")
    body(ctx, lambda c: circle(c, 0, 0, min(w, h) * 0.2), p.colour("colour", "blue"))
    ctx.restore()


# -------------------------------------------------------------- bedroom

@kind("pillow")
def k_pillow(cv, p, ctx, w, h):
    col = p.colour("colour", "white")
    pts = [(12, 14), (w / 2, 26), (w - 12, 14), (w - 24, h / 2), (w - 12, h - 14), (w / 2, h - 24),
           (12, h - 14), (24, h / 2)]
    body(ctx, lambda c: smooth_poly(c, pts, 0.35), col)
    pattern(ctx, w, h, p, lambda c: smooth_poly(c, pts, 0.35))


@kind("bedsheet")
def k_bedsheet(cv, p, ctx, w, h):
    col = p.colour("colour", "blue")
    path = lambda c: rrect(c, 6, 6, w - 12, h - 12, 30)
    body(ctx, path, col, lw=5)
    pattern(ctx, w, h, p, path)
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h * 0.22, 24), "white", lw=4, highlight=False)


def pattern(ctx, w, h, p, clip_fn):
    pat = p.str("pattern", "none")
    if pat == "none":
        return
    ctx.save()
    clip_fn(ctx); ctx.clip()
    ctx.new_path()
    col2 = p.colour("colour2", "white")
    if pat == "dots":
        for x in range(20, w, 44):
            for y in range(20, h, 44):
                circle(ctx, x + (y // 44 % 2) * 22, y, 7); set_col(ctx, col2); ctx.fill()
    elif pat == "stripes":
        for x in range(-h, w, 48):
            poly(ctx, [(x, h), (x + 20, h), (x + 20 + h, 0), (x + h, 0)]); set_col(ctx, col2, 0.8); ctx.fill()
    elif pat == "stars":
        for x in range(30, w, 70):
            for y in range(30, h, 60):
                star_path(ctx, x + (y // 60 % 2) * 35, y, 12, 5, 5); set_col(ctx, col2); ctx.fill()
    elif pat == "hearts":
        for x in range(30, w, 70):
            for y in range(30, h, 60):
                cx, cy = x + (y // 60 % 2) * 35, y
                ctx.move_to(cx, cy + 10)
                ctx.curve_to(cx - 18, cy - 4, cx - 8, cy - 16, cx, cy - 6)
                ctx.curve_to(cx + 8, cy - 16, cx + 18, cy - 4, cx, cy + 10)
                set_col(ctx, col2); ctx.fill()
    elif pat == "checks":
        for x in range(0, w, 40):
            for y in range(0, h, 40):
                if (x // 40 + y // 40) % 2:
                    ctx.rectangle(x, y, 40, 40); set_col(ctx, col2, 0.6); ctx.fill()
    elif pat == "waves":
        set_col(ctx, col2); ctx.set_line_width(8)
        for y in range(20, h, 40):
            ctx.move_to(0, y)
            for x in range(0, w + 40, 40):
                ctx.curve_to(x + 10, y - 12, x + 30, y + 12, x + 40, y)
            ctx.stroke()
    ctx.restore()


@kind("photo_frame")
def k_photo_frame(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 14), p.colour("colour", "wood"), lw=5)
    body(ctx, lambda c: rrect(c, w * 0.16, h * 0.16, w * 0.68, h * 0.68, 6), "wall_garden", lw=3, highlight=False)
    photo_scene(ctx, w * 0.16, h * 0.16, w * 0.68, h * 0.68)
    if p.bool("broken"):
        cracks(ctx, w, h, p.rng, 0.55, 0.45, 7)


def photo_scene(ctx, x, y, w, h):
    """The family picture inside the frames: a sun, a hill and a little house."""
    ctx.save(); ctx.rectangle(x, y, w, h); ctx.clip()
    flat(ctx, lambda c: c.rectangle(x, y, w, h), "wall_garden")
    flat(ctx, lambda c: ellipse(c, x + w * 0.5, y + h * 1.05, w * 0.8, h * 0.45), "A8DC8E")
    flat(ctx, lambda c: circle(c, x + w * 0.78, y + h * 0.22, min(w, h) * 0.1), "yellow")
    body(ctx, lambda c: rrect(c, x + w * 0.3, y + h * 0.45, w * 0.3, h * 0.28, 4), "pink", lw=3)
    body(ctx, lambda c: poly(c, [(x + w * 0.26, y + h * 0.47), (x + w * 0.45, y + h * 0.28), (x + w * 0.64, y + h * 0.47)]),
         "red", lw=3)
    ctx.restore()


@kind("photo")
def k_photo(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 10), "white", lw=4)
    photo_scene(ctx, 22, 22, w - 44, h - 44)
    stroke(ctx, lambda c: rrect(c, 22, 22, w - 44, h - 44, 4), OUTLINE, 3)
    if p.bool("broken"):
        # the missing pieces leave pale holes (holes= x:y fractions, y up), the glass is cracked
        for spec in p.list("holes", "0.78:0.63,0.38:0.43,0.2:0.28"):
            fx, fy = (float(v) for v in spec.split(":"))
            body(ctx, lambda c: puzzle_path(c, w * fx, h * (1 - fy), min(w, h) * 0.22), "E4E8F4", lw=3,
                 highlight=False)
        cracks(ctx, w, h, p.rng, 0.5, 0.45, 6)


def puzzle_path(ctx, cx, cy, s):
    """A jigsaw piece: a square with one knob on each side."""
    a = s / 2
    k = s * 0.16
    ctx.move_to(cx - a, cy - a)
    ctx.line_to(cx - k, cy - a); ctx.arc(cx, cy - a, k, math.pi, 0); ctx.line_to(cx + a, cy - a)
    ctx.line_to(cx + a, cy - k); ctx.arc(cx + a, cy, k, -math.pi / 2, math.pi / 2); ctx.line_to(cx + a, cy + a)
    ctx.line_to(cx + k, cy + a); ctx.arc_negative(cx, cy + a, k, 0, math.pi); ctx.line_to(cx - a, cy + a)
    ctx.line_to(cx - a, cy + k); ctx.arc_negative(cx - a, cy, k, math.pi / 2, -math.pi / 2)
    ctx.close_path()


@kind("jigsaw")
def k_jigsaw(cv, p, ctx, w, h):
    s = min(w, h) * 0.66
    ctx.save(); puzzle_path(ctx, w / 2, h / 2, s); ctx.clip()
    photo_scene(ctx, w / 2 - s * 0.9 + p.float("ox", 0) * s, h / 2 - s * 0.9 + p.float("oy", 0) * s, s * 1.8, s * 1.8)
    ctx.restore()
    stroke(ctx, lambda c: puzzle_path(c, w / 2, h / 2, s), OUTLINE, 4)
    sparkle(ctx, w * 0.8, h * 0.2, 9, "white")


@kind("window_glass")
def k_window_glass(cv, p, ctx, w, h):
    """Grimy film over a window pane (translucent, so the view shows through)."""
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 10), "B8A68F", outline=False, alpha=0.55, shade=False)


# --------------------------------------------------------------- office

@kind("monitor")
def k_monitor(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, w * 0.4, h * 0.78, w * 0.2, h * 0.14, 4), "darkgrey")
    body(ctx, lambda c: rrect(c, w * 0.25, h * 0.9, w * 0.5, h * 0.08, 6), "darkgrey")
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h * 0.76, 16), "darkgrey")
    screen(ctx, 20, 20, w - 40, h * 0.76 - 28)


def screen(ctx, x, y, w, h, dirty=False):
    ctx.save(); rrect(ctx, x, y, w, h, 8); ctx.clip()
    flat(ctx, lambda c: c.rectangle(x, y, w, h), "3FA7F5")
    flat(ctx, lambda c: ellipse(c, x + w * 0.3, y + h * 1.1, w * 0.6, h * 0.5), "4CC27A")
    flat(ctx, lambda c: ellipse(c, x + w * 0.8, y + h * 1.15, w * 0.5, h * 0.45), "8FDB8A")
    flat(ctx, lambda c: circle(c, x + w * 0.8, y + h * 0.3, min(w, h) * 0.12), "FFE66D")
    ctx.restore()
    stroke(ctx, lambda c: rrect(c, x, y, w, h, 8), OUTLINE, 3)


@kind("screen")
def k_screen(cv, p, ctx, w, h):
    screen(ctx, 6, 6, w - 12, h - 12)


@kind("tower")
def k_tower(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 8, 6, w - 16, h - 12, 14), p.colour("colour", "silver"))
    if p.bool("open"):
        body(ctx, lambda c: rrect(c, 22, 24, w - 44, h - 48, 8), "5E6677", lw=3.5, highlight=False)
        for i in range(3):
            body(ctx, lambda c: rrect(c, 30, 40 + i * (h - 90) / 3, w - 60, (h - 90) / 3 - 12, 4), "4CC27A", lw=2.5)
    else:
        for i in range(3):
            body(ctx, lambda c: rrect(c, 20, 22 + i * 26, w - 40, 16, 4), "lightgrey", lw=3, highlight=False)
        body(ctx, lambda c: circle(c, w / 2, h * 0.72, 12), "green", lw=3)
        for sx, sy in ((16, 14), (w - 16, 14), (16, h - 14), (w - 16, h - 14)):
            body(ctx, lambda c: circle(c, sx, sy, 5), "yellow", lw=2)


@kind("office_chair")
def k_office_chair(cv, p, ctx, w, h):
    col = p.colour("colour", "blue")
    thick_line(ctx, w / 2, h * 0.6, w / 2, h * 0.85, 14, "darkgrey")
    for dx in (-0.3, 0, 0.3):
        thick_line(ctx, w / 2, h * 0.86, w * (0.5 + dx), h - 14, 10, "darkgrey", lw=3)
        body(ctx, lambda c: circle(c, w * (0.5 + dx), h - 12, 8), "OUTLINE" if False else "darkgrey", lw=3)
    body(ctx, lambda c: rrect(c, w * 0.2, 8, w * 0.6, h * 0.42, 26), col)
    body(ctx, lambda c: rrect(c, w * 0.1, h * 0.46, w * 0.8, h * 0.16, 16), lighter(col, 0.15))
    if p.bool("broken"):
        body(ctx, lambda c: smooth_poly(c, blob_points(w * 0.5, h * 0.54, w * 0.18, h * 0.05, p.rng, 8, 0.2)),
             "FFF6E0", lw=3)


@kind("armchair")
def k_armchair(cv, p, ctx, w, h):
    col = p.colour("colour", "orange")
    body(ctx, lambda c: rrect(c, w * 0.12, 8, w * 0.76, h * 0.6, 40), col)
    for x in (0.0, 0.78):
        body(ctx, lambda c: rrect(c, w * x + 6, h * 0.35, w * 0.2, h * 0.45, 24), darker(col, 0.1))
    body(ctx, lambda c: rrect(c, w * 0.18, h * 0.52, w * 0.64, h * 0.24, 20), lighter(col, 0.15))
    for x in (0.2, 0.75):
        body(ctx, lambda c: rrect(c, w * x, h * 0.8, 22, h * 0.18, 6), "darkwood", lw=3)
    if p.bool("broken"):
        body(ctx, lambda c: smooth_poly(c, blob_points(w * 0.5, h * 0.62, w * 0.16, h * 0.06, p.rng, 9, 0.25)),
             "FFF6E0", lw=3)
        for i in range(4):
            line(ctx, w * (0.4 + i * 0.06), h * 0.6, w * (0.38 + i * 0.07), h * 0.66, "darkgrey", 2.5)


@kind("keyboard")
def k_keyboard(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 14), p.colour("colour", "lightgrey"), lw=4)
    rows = p.int("rows", 4)
    cols = p.int("cols", 12)
    kw, kh = (w - 30) / cols, (h - 30) / rows
    for r in range(rows):
        for c_ in range(cols):
            if r == rows - 1 and 3 <= c_ < cols - 3:
                if c_ == 3:
                    body(ctx, lambda c: rrect(c, 15 + c_ * kw + 2, 15 + r * kh + 2, kw * (cols - 6) - 4, kh - 4, 4),
                         "white", lw=2.5, highlight=False)
                continue
            body(ctx, lambda c: rrect(c, 15 + c_ * kw + 2, 15 + r * kh + 2, kw - 4, kh - 4, 4), "white", lw=2.5,
                 highlight=False)
    for (rx, ry) in [tuple(float(v) for v in s.split(":")) for s in p.list("holes")]:
        body(ctx, lambda c: rrect(c, rx * w - kw / 2, ry * h - kh / 2, kw, kh, 4), "5E6677", lw=2.5, highlight=False)


@kind("mouse")
def k_mouse(cv, p, ctx, w, h):
    col = p.colour("colour", "white")
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 8, h / 2 - 8), col)
    line(ctx, w / 2, 10, w / 2, h * 0.42, OUTLINE, 3)
    line(ctx, w * 0.12, h * 0.42, w * 0.88, h * 0.42, OUTLINE, 3)
    body(ctx, lambda c: rrect(c, w / 2 - 6, h * 0.18, 12, h * 0.16, 5), "darkgrey", lw=2.5)


@kind("mouse_open")
def k_mouse_open(cv, p, ctx, w, h):
    """The mouse with its cover off: inside tray with places for the parts."""
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 8, h / 2 - 8), "white")
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 28, h / 2 - 28), "9AA3B5", lw=3, highlight=False)
    body(ctx, lambda c: rrect(c, w * 0.3, h * 0.3, w * 0.4, h * 0.4, 10), "4CC27A", lw=3)


@kind("motherboard")
def k_motherboard(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 14), "4CC27A", lw=4)
    rng = p.rng
    set_col(ctx, "FFD23F", 0.8); ctx.set_line_width(4)
    for _ in range(16):
        x, y = rng.uniform(30, w - 30), rng.uniform(30, h - 30)
        ctx.move_to(x, y); ctx.line_to(x + rng.choice([-1, 1]) * rng.uniform(40, 120), y)
        ctx.line_to(x + rng.choice([-1, 1]) * rng.uniform(40, 120), y + rng.uniform(-60, 60))
    ctx.stroke()
    for bx, by, bw, bh in ((0.12, 0.15, 0.2, 0.22), (0.12, 0.62, 0.16, 0.2), (0.66, 0.68, 0.22, 0.16)):
        body(ctx, lambda c: rrect(c, w * bx, h * by, w * bw, h * bh, 6), "darkgrey", lw=3)
    # the fan's place (where the broken fan sits and the new fan goes)
    body(ctx, lambda c: circle(c, w * 0.69, h * 0.42, min(w, h) * 0.17), "5E6677", lw=3, highlight=False)


@kind("fan")
def k_fan(cv, p, ctx, w, h):
    r = min(w, h) / 2 - 8
    cx, cy = w / 2, h / 2
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 16), "darkgrey", lw=4)
    for i in range(5):
        a = i * 2 * math.pi / 5
        body(ctx, lambda c: (c.save(), c.translate(cx, cy), c.rotate(a), ellipse(c, r * 0.45, 0, r * 0.42, r * 0.2),
                             c.restore()), p.colour("colour", "blue"), lw=3)
    body(ctx, lambda c: circle(c, cx, cy, r * 0.22), "silver", lw=3)


@kind("wire_board")
def k_wire_board(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 20), "E4E8F4", lw=5)
    for x in (0.1, 0.9):
        for y in (0.1, 0.9):
            body(ctx, lambda c: circle(c, w * x, h * y, 9), "silver", lw=3)


@kind("wire")
def k_wire(cv, p, ctx, w, h):
    """A wire from its top end to its bottom end; joined=0 leaves a gap with bare copper."""
    col = p.colour("colour", "red")
    ax, ay = (float(v) for v in p.str("top", "0.5,0.05").split(","))
    bx, by = (float(v) for v in p.str("bottom", "0.5,0.95").split(","))
    A, Bp = (w * ax, h * ay), (w * bx, h * by)
    mid = ((A[0] + Bp[0]) / 2, (A[1] + Bp[1]) / 2)
    if p.bool("joined"):
        thick_curve(ctx, [A, (mid[0] + 30, mid[1] - 20), mid, (mid[0] - 30, mid[1] + 20), Bp], 16, col)
        body(ctx, lambda c: rrect(c, mid[0] - 16, mid[1] - 12, 32, 24, 8), "yellow", lw=3)
    else:
        g1 = (A[0] + (Bp[0] - A[0]) * 0.38, A[1] + (Bp[1] - A[1]) * 0.38)
        g2 = (A[0] + (Bp[0] - A[0]) * 0.62, A[1] + (Bp[1] - A[1]) * 0.62)
        thick_line(ctx, *A, *g1, 16, col)
        thick_line(ctx, *g2, *Bp, 16, col)
        for g in (g1, g2):
            body(ctx, lambda c: circle(c, g[0], g[1], 7), "orange", lw=2.5)
    for e in (A, Bp):
        body(ctx, lambda c: circle(c, e[0], e[1], 14), "silver", lw=3.5)


# -------------------------------------------------------------- kitchen

@kind("sink_unit")
def k_sink_unit(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 10, h * 0.32, w - 20, h * 0.66, 10), p.colour("colour", "wood"))
    for x in (0.06, 0.52):
        body(ctx, lambda c: rrect(c, w * x + 6, h * 0.4, w * 0.38, h * 0.52, 8), lighter(p.colour("colour", "wood"), 0.2),
             lw=3.5)
        body(ctx, lambda c: circle(c, w * (x + 0.34), h * 0.62, 6), "silver", lw=2.5)
    body(ctx, lambda c: rrect(c, 4, h * 0.22, w - 8, h * 0.14, 8), "silver")
    thick_line(ctx, w * 0.5, h * 0.24, w * 0.5, h * 0.06, 12, "silver", lw=3.5)
    thick_line(ctx, w * 0.5, h * 0.06, w * 0.62, h * 0.1, 10, "silver", lw=3.5)


@kind("pipes")
def k_pipes(cv, p, ctx, w, h):
    """The sink's drain pipes with gaps where the missing pieces go (gaps= x:y list)."""
    col = p.colour("colour", "silver")
    pts = [(w * 0.55, 10), (w * 0.55, h * 0.35), (w * 0.25, h * 0.35), (w * 0.25, h * 0.65), (w * 0.75, h * 0.65),
           (w * 0.75, h - 10)]
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), OUTLINE, 44)
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), col, 34)
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), "white", 8, 0.5)
    for gx, gy in [tuple(float(v) for v in s.split(":")) for s in p.list("gaps")]:
        body(ctx, lambda c: rrect(c, gx * w - 36, gy * h - 36, 72, 72, 12), p.colour("gap", "5E3A1E"), lw=3, highlight=False)


@kind("fridge_open")
def k_fridge_open(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 30), "white", lw=5)
    body(ctx, lambda c: rrect(c, 30, 30, w - 60, h - 60, 16), "E9F7FD", lw=4, highlight=False)
    for f in (0.36, 0.56, 0.76):
        body(ctx, lambda c: rrect(c, 34, h * f, w - 68, 12, 4), "glass", lw=3, highlight=False)


@kind("fridge_door")
def k_fridge_door(cv, p, ctx, w, h):
    if p.bool("edge"):  # only the open door's edge, so what stands behind stays visible
        body(ctx, lambda c: rrect(c, w - 70, 6, 64, h - 12, 20), "white", lw=5)
        body(ctx, lambda c: rrect(c, w - 58, h * 0.4, 12, h * 0.2, 6), "silver", lw=3)
        return
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 24), "white", lw=5)
    for f in (0.25, 0.5, 0.75):
        body(ctx, lambda c: rrect(c, 18, h * f - 30, w - 36, 40, 8), "glass", lw=3)
    body(ctx, lambda c: rrect(c, w - 30, h * 0.4, 12, h * 0.2, 6), "silver", lw=3)


@kind("water_stream")
def k_water_stream(cv, p, ctx, w, h):
    """Water pouring from a tap into a sink; frame= shifts the ripples."""
    shift = 14 * (p.int("frame", 1) - 1)
    body(ctx, lambda c: rrect(c, w / 2 - 20, 4, 40, h * 0.75, 18), "water", lw=3, alpha=0.85)
    for y in range(10 + shift, int(h * 0.75), 28):
        line(ctx, w / 2 - 8, y, w / 2 - 8, y + 12, "white", 4, 0.8)
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.82, w * 0.4, h * 0.12), "water", lw=3, alpha=0.8)
    for i in range(3):
        stroke(ctx, lambda c: ellipse(c, w / 2, h * 0.82, w * (0.15 + 0.08 * i + shift / 400), h * (0.04 + 0.02 * i)),
               "white", 3, 0.8)


# ----------------------------------------------------------------- pool

@kind("deck_chair")
def k_deck_chair(cv, p, ctx, w, h):
    col = p.colour("colour", "teal")
    for x in (0.15, 0.8):
        thick_line(ctx, w * x, h * 0.6, w * x, h - 10, 10, "silver", lw=3)
    body(ctx, lambda c: poly(c, [(w * 0.06, h * 0.6), (w * 0.94, h * 0.6), (w * 0.94, h * 0.72), (w * 0.06, h * 0.72)]), col)
    body(ctx, lambda c: poly(c, [(w * 0.06, h * 0.6), (w * 0.18, h * 0.1), (w * 0.34, h * 0.1), (w * 0.26, h * 0.6)]), col)
    stripes_ = lighter(col, 0.4)
    for f in (0.3, 0.55):
        line(ctx, w * (0.1 + f * 0.12), h * (0.6 - f * 0.5), w * (0.26 + f * 0.02), h * (0.6 - f * 0.5), stripes_, 5)


@kind("chair_part")
def k_chair_part(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 8, h * 0.3, w - 16, h * 0.4, 12), p.colour("colour", "teal"))
    for x in (0.25, 0.5, 0.75):
        body(ctx, lambda c: circle(c, w * x, h / 2, 6), "silver", lw=2.5)


@kind("pool_basin")
def k_pool_basin(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 50), "white", lw=5)
    body(ctx, lambda c: rrect(c, 34, 30, w - 68, h - 60, 36), p.colour("colour", "9FDCEB"), lw=4, highlight=False)
    set_col(ctx, "7CC6DA"); ctx.set_line_width(3)
    ctx.save(); rrect(ctx, 34, 30, w - 68, h - 60, 36); ctx.clip()
    for x in range(34, w, 56):
        ctx.move_to(x, 0); ctx.line_to(x, h)
    for y in range(30, h, 56):
        ctx.move_to(0, y); ctx.line_to(w, y)
    ctx.stroke(); ctx.restore()
    for x in (0.86,):
        for dy in (0.2, 0.3, 0.4):
            line(ctx, w * x, h * dy, w * (x + 0.05), h * dy, "silver", 6)
        thick_line(ctx, w * x, h * 0.12, w * x, h * 0.45, 7, "silver", lw=3)
        thick_line(ctx, w * (x + 0.05), h * 0.12, w * (x + 0.05), h * 0.45, 7, "silver", lw=3)


@kind("pool_water")
def k_pool_water(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 34, 30, w - 68, h - 60, 36), "water", outline=False, alpha=0.85, hl_pos=(0.3, 0.2))
    set_col(ctx, "white", 0.6); ctx.set_line_width(5)
    rng = p.rng
    for _ in range(14):
        x, y = rng.uniform(80, w - 80), rng.uniform(60, h - 60)
        ctx.move_to(x - 24, y); ctx.curve_to(x - 12, y - 8, x + 12, y + 8, x + 24, y)
    ctx.stroke()


@kind("net")
def k_net(cv, p, ctx, w, h):
    """Pool net on a pole. part=back: the mesh behind the leaves; part=front: hoop and pole."""
    hx, hy = w / 2 + p.float("hoop_dx", -75), h / 2
    r = min(p.float("hoop_r", 70), h / 2 - 8)
    if p.str("part") == "back":
        body(ctx, lambda c: circle(c, hx, hy, r), "white", outline=False, alpha=0.35)
        set_col(ctx, "lightgrey", 0.9); ctx.set_line_width(2.5)
        ctx.save(); circle(ctx, hx, hy, r); ctx.clip()
        for i in range(-8, 9):
            ctx.move_to(hx + i * 14 - r, hy - r); ctx.line_to(hx + i * 14 + r, hy + r)
            ctx.move_to(hx + i * 14 + r, hy - r); ctx.line_to(hx + i * 14 - r, hy + r)
        ctx.stroke(); ctx.restore()
    else:
        thick_line(ctx, hx + r, hy, w - 12, hy - 30, 14, p.colour("pole", "orange"))
        def hoop(c):
            c.new_sub_path(); c.arc(hx, hy, r, 0, 2 * math.pi)
            c.new_sub_path(); c.arc_negative(hx, hy, r - 9, 2 * math.pi, 0)
        body(ctx, hoop, p.colour("colour", "blue"), lw=3.5)


@kind("tile")
def k_tile(cv, p, ctx, w, h):
    col = p.colour("colour", "9FDCEB")
    body(ctx, lambda c: rrect(c, 8, 8, w - 16, h - 16, 10), col)
    if p.bool("broken"):
        cracks(ctx, w, h, p.rng, 0.5, 0.5, 6)
    else:
        sparkle(ctx, w * 0.78, h * 0.25, 10, "white")


# -------------------------------------------------------------- playroom

@kind("mirror")
def k_mirror(cv, p, ctx, w, h):
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 8, h / 2 - 8), p.colour("colour", "pink"), lw=5)
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 28, h / 2 - 28), "glass", lw=3.5, highlight=False)
    stroke(ctx, lambda c: (c.move_to(w * 0.32, h * 0.3), c.line_to(w * 0.45, h * 0.2)), "white", 8, 0.8)
    if p.bool("broken"):
        cracks(ctx, w, h, p.rng, 0.55, 0.5, 7)


@kind("mirror_holes")
def k_mirror_holes(cv, p, ctx, w, h):
    """The big mirror with four empty places; mended=1 shows it whole and shiny."""
    body(ctx, lambda c: rrect(c, 8, 8, w - 16, h - 16, 60), p.colour("colour", "pink"), lw=5)
    body(ctx, lambda c: rrect(c, 40, 40, w - 80, h - 80, 40), "glass", lw=4, highlight=False)
    if p.bool("mended"):
        stroke(ctx, lambda c: (c.move_to(w * 0.3, h * 0.25), c.line_to(w * 0.45, h * 0.15)), "white", 10, 0.8)
        for fx, fy in ((0.7, 0.3), (0.3, 0.7)):
            sparkle(ctx, w * fx, h * fy, 16, "white")
    else:
        for spec in p.list("holes"):
            fx, fy = (float(v) for v in spec.split(":"))
            body(ctx, lambda c: smooth_poly(c, blob_points(w * fx, h * fy, 52, 48, p.rng, 7, 0.15), 0.2), "5E6677",
                 lw=3, highlight=False)


@kind("school_bag")
def k_school_bag(cv, p, ctx, w, h):
    col = p.colour("colour", "red")
    stroke(ctx, lambda c: c.arc(w / 2, h * 0.25, w * 0.2, math.pi, 2 * math.pi), OUTLINE, 16)
    stroke(ctx, lambda c: c.arc(w / 2, h * 0.25, w * 0.2, math.pi, 2 * math.pi), "yellow", 8)
    body(ctx, lambda c: rrect(c, 8, h * 0.22, w - 16, h * 0.74, 30), col)
    state = p.str("state", "closed")
    if state == "closed":
        body(ctx, lambda c: rrect(c, 8, h * 0.22, w - 16, h * 0.34, 30), darker(col, 0.12))
        body(ctx, lambda c: rrect(c, w / 2 - 16, h * 0.48, 32, 22, 6), "yellow", lw=3)
    elif state == "open":   # the open back: dark inside
        body(ctx, lambda c: ellipse(c, w / 2, h * 0.3, w / 2 - 14, h * 0.14), "5E3A1E", lw=4)
    elif state == "openfront":  # the front lip of the open bag
        ctx.save(); ctx.rectangle(0, h * 0.36, w, h); ctx.clip()
        body(ctx, lambda c: rrect(c, 8, h * 0.22, w - 16, h * 0.74, 30), col)
        ctx.restore()
        body(ctx, lambda c: rrect(c, w * 0.2, h * 0.55, w * 0.6, h * 0.25, 16), lighter(col, 0.2), lw=3.5)
    if state != "openfront":
        body(ctx, lambda c: rrect(c, w * 0.2, h * 0.62, w * 0.6, h * 0.25, 16), lighter(col, 0.2), lw=3.5)


@kind("books_pile")
def k_books_pile(cv, p, ctx, w, h):
    for i, col in enumerate(("blue", "green", "orange")):
        body(ctx, lambda c: rrect(c, 10 + i * 6, h - 16 - (i + 1) * (h - 24) / 3, w - 20 - i * 12, (h - 24) / 3 - 4, 6), col,
             lw=3.5)


# --------------------------------------------------------------- garden

@kind("flower_bed")
def k_flower_bed(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 8, h * 0.35, w - 16, h * 0.6, 26), "wood")
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.4, w / 2 - 16, h * 0.14), "9A6B43", lw=4, highlight=False)


@kind("flowers")
def k_flowers(cv, p, ctx, w, h):
    n = p.int("count", 3)
    cols = ["pink", "yellow", "purple", "red", "orange"]
    for i in range(n):
        x = w * (i + 0.5) / n
        thick_line(ctx, x, h * 0.45, x, h - 8, 8, "green", lw=3)
        body(ctx, lambda c: ellipse(c, x + 14, h * 0.72, 16, 8), "green", lw=3)
        for k in range(6):
            a = k * math.pi / 3
            body(ctx, lambda c: circle(c, x + math.cos(a) * 18, h * 0.32 + math.sin(a) * 18, 13), cols[i % 5], lw=3,
                 highlight=False)
        body(ctx, lambda c: circle(c, x, h * 0.32, 12), "yellow" if cols[i % 5] != "yellow" else "orange", lw=3)


@kind("bench")
def k_bench(cv, p, ctx, w, h):
    col = p.colour("colour", "wood")
    for x in (0.12, 0.82):
        body(ctx, lambda c: rrect(c, w * x, h * 0.5, w * 0.06, h * 0.46, 6), "darkgrey", lw=3.5)
    for i in range(3):
        body(ctx, lambda c: rrect(c, 10, h * (0.06 + i * 0.14), w - 20, h * 0.11, 10), col)
    body(ctx, lambda c: rrect(c, 6, h * 0.5, w - 12, h * 0.13, 10), col)


@kind("plank")
def k_plank(cv, p, ctx, w, h):
    col = p.colour("colour", "wood")
    if p.bool("broken"):
        body(ctx, lambda c: poly(c, [(8, h * 0.2), (w * 0.45, h * 0.2), (w * 0.5, h * 0.55), (w * 0.55, h * 0.2),
                                     (w - 8, h * 0.2), (w - 8, h * 0.8), (w * 0.56, h * 0.8), (w * 0.48, h * 0.45),
                                     (w * 0.44, h * 0.8), (8, h * 0.8)]), col)
    else:
        body(ctx, lambda c: rrect(c, 8, h * 0.2, w - 16, h * 0.6, 12), col)
        sparkle(ctx, w * 0.9, h * 0.3, 10, "white")
    for f in (0.25, 0.75):
        line(ctx, w * f, h * 0.4, w * f + 40, h * 0.42, darker(col, 0.2), 3)


@kind("fountain")
def k_fountain(cv, p, ctx, w, h):
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.72, w / 2 - 8, h * 0.22), "silver", lw=5)
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.66, w / 2 - 34, h * 0.13), "9FDCEB", lw=4, highlight=False)
    body(ctx, lambda c: rrect(c, w * 0.44, h * 0.24, w * 0.12, h * 0.42, 10), "silver")
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.24, w * 0.22, h * 0.07), "silver")
    if p.bool("broken"):
        cracks(ctx, w, h, p.rng, 0.35, 0.74, 5)


@kind("water_jet")
def k_water_jet(cv, p, ctx, w, h):
    """Fountain water or a leaking trickle: blue arcs with white shines."""
    style = p.str("style", "jet")
    if style == "jet":
        for s in (-1, 1):
            thick_curve(ctx, [(w / 2, h - 10), (w / 2 + s * w * 0.1, 10), (w / 2 + s * w * 0.35, h * 0.3),
                              (w / 2 + s * w * 0.42, h * 0.7), (w / 2 + s * w * 0.44, h - 10)], 12, "water", lw=3)
    elif style == "leak":
        thick_curve(ctx, [(w * 0.8, 10), (w * 0.5, h * 0.2), (w * 0.4, h * 0.5), (w * 0.35, h * 0.8), (w * 0.3, h - 20)],
                    14, "water", lw=3)
        body(ctx, lambda c: ellipse(c, w * 0.3, h - 16, w * 0.25, 10), "water", lw=3, alpha=0.8)
    else:  # puddle
        body(ctx, lambda c: smooth_poly(c, blob_points(w / 2, h / 2, w / 2 - 8, h / 2 - 8, p.rng, 9, 0.15)), "water",
             lw=3, alpha=0.8)


@kind("soil")
def k_soil(cv, p, ctx, w, h):
    """A patch of dug soil: step 1 a scratch, 2 a dent, 3 a round hole."""
    step = p.int("step", 1)
    body(ctx, lambda c: ellipse(c, w / 2, h * 0.6, w / 2 - 8, h * 0.3), "9A6B43", lw=4)
    if step >= 2:
        body(ctx, lambda c: ellipse(c, w / 2, h * 0.58, w * 0.32 * (step - 1) / 2, h * 0.16 * (step - 1) / 2), "5E3A1E",
             lw=3, highlight=False)
    for i in range(3 + step):
        x, y = p.rng.uniform(0.2, 0.8) * w, p.rng.uniform(0.4, 0.8) * h
        circle(ctx, x, y, 4); set_col(ctx, "7A5230"); ctx.fill()


@kind("seed")
def k_seed(cv, p, ctx, w, h):
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w * 0.22, h * 0.32), "wood", lw=3.5)
    stroke(ctx, lambda c: (c.move_to(w / 2, h * 0.25), c.line_to(w / 2, h * 0.75)), darker("wood", 0.3), 3)


@kind("pipe_board")
def k_pipe_board(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 26), "wall_garage", lw=5)
    set_col(ctx, darker("wall_garage", 0.15))
    for x in range(40, w - 20, 50):
        for y in range(40, h - 20, 50):
            circle(ctx, x, y, 4); ctx.fill()


@kind("pipe_run")
def k_pipe_run(cv, p, ctx, w, h):
    """The fountain's pipe run; gaps= places where pieces are missing (x:y list)."""
    col = p.colour("colour", "blue")
    pts = [tuple(float(v) for v in s.split(":")) for s in p.list("path", "0.05:0.8,0.3:0.8,0.3:0.3,0.7:0.3,0.7:0.7,0.95:0.7")]
    pts = [(x * w, y * h) for x, y in pts]
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), OUTLINE, 40)
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), col, 30)
    stroke(ctx, lambda c: (c.move_to(*pts[0]), [c.line_to(*q) for q in pts[1:]]), "white", 7, 0.5)
    for gx, gy in [tuple(float(v) for v in s.split(":")) for s in p.list("gaps")]:
        body(ctx, lambda c: rrect(c, gx * w - 40, gy * h - 40, 80, 80, 14), "5E6677", lw=3, highlight=False)


@kind("tear")
def k_tear(cv, p, ctx, w, h):
    """The chair seat's tear: 1 torn with stuffing out, 2 stuffing in, 3 stitched, 4 thread cut."""
    state = p.int("state", 1)
    rng = p.rng
    seam = [(w * 0.08, h * 0.5), (w * 0.3, h * 0.42), (w * 0.5, h * 0.56), (w * 0.7, h * 0.44), (w * 0.92, h * 0.52)]
    if state in (1, 2):
        lips = seam + [(w * 0.7, h * 0.6), (w * 0.5, h * 0.68), (w * 0.3, h * 0.58)]
        body(ctx, lambda c: smooth_poly(c, lips, 0.3), "1F4E8C", lw=4, highlight=False)
        if state == 1:
            for _ in range(7):
                x, y = rng.uniform(0.2, 0.8) * w, rng.uniform(0.3, 0.6) * h
                body(ctx, lambda c: circle(c, x, y, rng.uniform(16, 26)), "FFF6E0", lw=3)
        else:
            body(ctx, lambda c: ellipse(c, w / 2, h * 0.55, w * 0.3, h * 0.08), "FFF6E0", lw=3)
    else:
        stroke(ctx, lambda c: (c.move_to(*seam[0]), [c.line_to(*q) for q in seam[1:]]), darker("blue", 0.3), 6)
        for i in range(1, 12):
            x = w * (0.08 + 0.84 * i / 12)
            y = h * 0.5
            line(ctx, x - 8, y - 22, x + 8, y + 22, "yellow", 6)
            line(ctx, x - 8, y - 22, x + 8, y + 22, OUTLINE, 2)
        if state == 3:   # the thread still runs off to the needle
            stroke(ctx, lambda c: (c.move_to(w * 0.92, h * 0.5), c.curve_to(w, h * 0.2, w * 0.9, h * 0.1, w - 6, 6)),
                   "yellow", 5)


@kind("leaks")
def k_leaks(cv, p, ctx, w, h):
    """Water drips at each cut place of a pipe (gaps= x:y fractions)."""
    for gx, gy in [tuple(float(v) for v in s.split(":")) for s in p.list("gaps")]:
        for k, dy in enumerate((30, 52)):
            body(ctx, lambda c: teardrop(c, gx * w + (k * 10 - 5), gy * h + dy, 8, 8), "water", lw=2.5)


@kind("paint_planks")
def k_paint_planks(cv, p, ctx, w, h):
    """Fresh paint over the bench planks (a layer the game fades in)."""
    col = p.colour("colour", "pink")
    for i in range(3):
        body(ctx, lambda c: rrect(c, 10, 8 + i * (h - 16) / 3, w - 20, (h - 16) / 3 - 8, 10), col, lw=3.5)
    sparkle(ctx, w * 0.9, h * 0.25, 10, "white")


# --------------------------------------------------------------- garage

@kind("tool_board")
def k_tool_board(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 18), "D9B98F", lw=5)
    set_col(ctx, "B89870")
    for x in range(26, w - 10, 30):
        for y in range(26, h - 10, 30):
            circle(ctx, x, y, 3.5); ctx.fill()
    if p.bool("set"):
        shapes = ("wrench", "hammer", "saw", "pliers", "screwdriver")
        from recipes.objects import SHAPES
        for i, s in enumerate(shapes):
            if s in SHAPES:
                SHAPES[s](ctx, 20 + i * (w - 40) / 5, 30, (w - 40) / 5, h - 60, ["red", "blue", "green", "orange", "purple"][i], p.rng)


@kind("tool_pile")
def k_tool_pile(cv, p, ctx, w, h):
    from recipes.objects import SHAPES
    items = (("wrench", "red", 0.0), ("pliers", "blue", 0.25), ("saw", "green", 0.5), ("paintbrush", "orange", 0.75))
    for s, col, x in items:
        ctx.save(); ctx.translate(w * (x + 0.12), h / 2); ctx.rotate(p.rng.uniform(-0.6, 0.6))
        SHAPES[s](ctx, -w * 0.13, -h * 0.45, w * 0.26, h * 0.9, col, p.rng)
        ctx.restore()


@kind("helmet")
def k_helmet(cv, p, ctx, w, h):
    col = p.colour("colour", "red")
    body(ctx, lambda c: (c.move_to(10, h * 0.75), c.curve_to(10, 0, w - 10, 0, w - 10, h * 0.75), c.line_to(w * 0.72, h - 10),
                         c.line_to(w * 0.28, h - 10), c.close_path()), col, lw=5)
    visor = p.str("visor", "whole")
    if visor != "none":
        body(ctx, lambda c: rrect(c, w * 0.14, h * 0.36, w * 0.72, h * 0.28, 24), "glass", lw=4,
             alpha=0.9 if visor == "whole" else 0.6)
    if visor == "cracked":
        cracks(ctx, w, h, p.rng, 0.5, 0.5, 6)
    body(ctx, lambda c: rrect(c, w * 0.44, h * 0.06, w * 0.12, h * 0.22, 8), "white", lw=3)


@kind("visor")
def k_visor(cv, p, ctx, w, h):
    body(ctx, lambda c: rrect(c, 8, 8, w - 16, h - 16, min(w, h) * 0.4), "glass", lw=4)
    stroke(ctx, lambda c: (c.move_to(w * 0.2, h * 0.35), c.line_to(w * 0.35, h * 0.25)), "white", 8, 0.9)


@kind("car")
def k_car(cv, p, ctx, w, h):
    col = p.colour("colour", "red")
    body(ctx, lambda c: smooth_poly(c, [(20, h * 0.78), (30, h * 0.45), (w * 0.25, h * 0.4), (w * 0.36, h * 0.1),
                                        (w * 0.7, h * 0.1), (w * 0.82, h * 0.4), (w - 20, h * 0.46), (w - 14, h * 0.78)],
                                    0.2), col, lw=5)
    for x0, x1 in ((0.38, 0.52), (0.55, 0.68)):
        body(ctx, lambda c: rrect(c, w * x0, h * 0.16, w * (x1 - x0), h * 0.24, 10), "glass", lw=4)
    for x in (0.22, 0.78):
        body(ctx, lambda c: circle(c, w * x, h * 0.78, h * 0.17), "darkgrey", lw=5)
        body(ctx, lambda c: circle(c, w * x, h * 0.78, h * 0.08), "silver", lw=3)
    body(ctx, lambda c: ellipse(c, w - 30, h * 0.52, 14, 10), "yellow", lw=3)


@kind("car_film")
def k_car_film(cv, p, ctx, w, h):
    """Dirt or foam in the car's own outline (same size as the car picture)."""
    shape = lambda c: smooth_poly(c, [(28, h * 0.74), (36, h * 0.48), (w * 0.26, h * 0.43), (w * 0.37, h * 0.14),
                                      (w * 0.69, h * 0.14), (w * 0.81, h * 0.43), (w - 26, h * 0.5), (w - 22, h * 0.74)],
                                  0.2)
    if p.str("style") == "foam":
        ctx.save(); shape(ctx); ctx.clip(); ctx.new_path()
        rng = p.rng
        for _ in range(90):
            x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(10, 26)
            body(ctx, lambda c: circle(c, x, y, r), "foam", lw=2, alpha=0.95)
        ctx.restore()
    else:
        ctx.push_group(); shape(ctx); set_col(ctx, "white"); ctx.fill(); mask = ctx.pop_group()
        from recipes.dirt import DIRT_STYLES
        tmp = cv.rgba_array()
        a = np.zeros(tmp.shape[:2], np.float32)
        ctx.save(); ctx.set_source(mask); ctx.paint(); ctx.restore()
        a = cv.rgba_array()[..., 3].astype(np.float32) / 255.0
        ctx.save(); ctx.set_operator(0); ctx.paint(); ctx.restore()   # clear, keep the mask in `a`
        n = fbm(h, w, p.rng, cell=40, octaves=4)
        alpha = np.clip((n - 0.25) * 3, 0, 1) * a * 0.8
        c0, c1 = np.array(rgb("7A5230")), np.array(rgb("A67C52"))
        col = c0 + (c1 - c0) * fbm(h, w, p.rng, cell=10, octaves=2)[..., None]
        paint_array(ctx, np.dstack([col, alpha[..., None]]))


@recipe("thing")
def thing(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    k = p.str("kind")
    if k not in KINDS:
        raise KeyError(f"unknown thing kind {k!r}")
    KINDS[k](cv, p, ctx, w, h)
    if p.bool("dirty"):
        add_grime(cv, p.rng, p.float("grime", 0.55))
    if p.bool("shine"):
        sparkle(ctx, w * 0.82, h * 0.18, min(w, h) * 0.07, "white")
        sparkle(ctx, w * 0.18, h * 0.5, min(w, h) * 0.05, "sparkle")

"""Office pictures drawn for where the office places and uses them.

office_room: the office background with the armchair mended under the broken
chair's overlay (hidden once the seat is ironed). office_scissors: wide
scissors pointing left, so that held at the end of the hand hint their box
reaches the thread's cut point. office_mouse_open: the opened mouse with an
empty socket, in each new part's shape, where that part goes. office_keyboard:
the close-up keyboard with an empty socket where each key part goes.

Positions are the game's design offsets from the picture centre (y up), as in
the tool recipes' probe=.
"""
import math

from draw import body, circle, ellipse, poly, rrect, set_col, stroke
from palette import OUTLINE, darker
from recipes import Params, recipe
from recipes import backgrounds, furniture, objects

SOCKET = "5E6677"       # the dark inside of an empty place
SOCKET_RIM = "FFD23F"   # a dashed yellow rim: "something goes here"


def design_point(cv, dx, dy):
    """A design offset from the picture centre (y up) -> picture coordinates."""
    return cv.w / 2 + dx, cv.h / 2 - dy


def sockets(p):
    """sockets=shape:dx:dy:w:h,... -> [(shape, dx, dy, w, h)]."""
    out = []
    for item in p.list("sockets"):
        name, dx, dy, w, h = item.split(":")
        out.append((name, float(dx), float(dy), float(w), float(h)))
    return out


def socket(ctx, name, cx, cy, w, h, rng, rim=True):
    """An empty place in the shape of icon `name` (drawn w x h about (cx, cy)): a dark recess
    with a dashed rim around it."""
    m = 8  # the icon recipe's margin, so the recess matches the part's outline
    ctx.save()
    ctx.push_group()
    objects.SHAPES[name](ctx, cx - w / 2 + m, cy - h / 2 + m, w - 2 * m, h - 2 * m, "blue", rng)
    pat = ctx.pop_group()
    set_col(ctx, SOCKET, 0.9)
    ctx.mask(pat)
    ctx.restore()
    if rim:
        ctx.save()
        ctx.set_dash([9, 7])
        stroke(ctx, lambda c: rrect(c, cx - w / 2 + 2, cy - h / 2 + 2, w - 4, h - 4, 12), SOCKET_RIM, 4)
        ctx.restore()


# ------------------------------------------------------------- background

@recipe("office_room")
def office_room(cv, p):
    """The office (backgrounds' room_office) plus the armchair, whole, at chair=x,y (design)."""
    ctx = cv.ctx
    sx, sy = cv.w / 1366, cv.h / backgrounds.H
    ctx.save()
    ctx.scale(sx, sy)
    backgrounds.draw_room(ctx, "office")
    x, y = (float(v) for v in p.str("chair", "707,355").split(","))
    cw, ch = (float(v) for v in p.str("chair_size", "230x250").split("x"))
    ctx.translate(x - cw / 2, backgrounds.H - y - ch / 2)
    chair = Params("office_room armchair", cw, ch, {"colour": p.str("chair_colour", "orange")})
    furniture.KINDS["armchair"](cv, chair, ctx, cw, ch)
    ctx.restore()


# ---------------------------------------------------------------- scissors

@recipe("office_scissors")
def office_scissors(cv, p):
    """state=open|closed|rest; blades to the left edge, rings on the right."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    spread = {"open": 0.30, "closed": 0.03, "rest": 0.12}[p.str("state", "open")]
    px, py = w * 0.6, h * 0.5
    length = px - 8
    col = p.colour("colour", "orange")
    for s in (-1, 1):
        a = math.pi + s * spread
        tip = (px + math.cos(a) * length, py + math.sin(a) * length)
        # a blade: broad at the pivot, narrowing to its tip
        n = (-math.sin(a), math.cos(a))
        root = (px + math.cos(a) * 12, py + math.sin(a) * 12)
        pts = [(root[0] + n[0] * 11 * s, root[1] + n[1] * 11 * s), tip,
               (root[0] - n[0] * 5 * s, root[1] - n[1] * 5 * s)]
        body(ctx, lambda c: poly(c, pts), "silver", lw=3.5)
        b = -s * (0.55 + spread)
        rx, ry = px + math.cos(b) * w * 0.2, py + math.sin(b) * w * 0.2
        r_out, r_in = min(w * 0.11, h * 0.2), min(w * 0.06, h * 0.11)

        def ring(c, rx=rx, ry=ry, r_out=r_out, r_in=r_in):
            c.new_sub_path(); c.arc(rx, ry, r_out, 0, 2 * math.pi)
            c.new_sub_path(); c.arc_negative(rx, ry, r_in, 2 * math.pi, 0)
        body(ctx, ring, col, lw=3.5)
        stroke(ctx, lambda c: (c.move_to(px, py), c.line_to(rx - math.cos(b) * r_out, ry - math.sin(b) * r_out)),
               OUTLINE, 14)
        stroke(ctx, lambda c: (c.move_to(px, py), c.line_to(rx - math.cos(b) * r_out, ry - math.sin(b) * r_out)),
               col, 8)
    body(ctx, lambda c: circle(c, px, py, 8), "yellow", lw=3)


# ----------------------------------------------------------------- mouse

@recipe("office_mouse_open")
def office_mouse_open(cv, p):
    """The mouse with its cover off: the shell, the tray inside, a socket per new part."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 8, h / 2 - 8), "white")
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, w / 2 - 28, h / 2 - 28), "9AA3B5", lw=3, highlight=False)
    # a small circuit in the tray, under the parts
    body(ctx, lambda c: rrect(c, w * 0.36, h * 0.36, w * 0.28, h * 0.28, 10), "4CC27A", lw=3, highlight=False)
    for name, dx, dy, sw, sh in sockets(p):
        x, y = design_point(cv, dx, dy)
        socket(ctx, name, x, y, sw, sh, p.rng)


# --------------------------------------------------------------- keyboard

@recipe("office_keyboard")
def office_keyboard(cv, p):
    """The close-up keyboard (rows x cols keys) with key-shaped sockets where the parts go."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    keyboard = Params("office_keyboard keys", w, h, {"rows": p.str("rows", "5"), "cols": p.str("cols", "14")})
    furniture.KINDS["keyboard"](cv, keyboard, ctx, w, h)
    for name, dx, dy, sw, sh in sockets(p):
        x, y = design_point(cv, dx, dy)
        # clear the keys under the socket first: the gap shows the keyboard's base
        body(ctx, lambda c: rrect(c, x - sw / 2 + 4, y - sh / 2 + 4, sw - 8, sh - 8, 10),
             darker("lightgrey", 0.25), lw=2.5, highlight=False, shade=False)
        socket(ctx, name, x, y, sw, sh, p.rng)

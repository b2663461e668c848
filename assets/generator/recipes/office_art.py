"""Office pictures drawn for where the office places and uses them.

office_room: the office background with the armchair mended under the broken
chair's overlay (hidden once the seat is ironed). office_chair_seat and
office_seam: the chair close-up, the same orange seat, its tear, the stitches
in the needle's red thread whose tail leaves the seam where the scissors cut.
office_scissors: wide scissors pointing left, so that held at the end of the
hand hint their box reaches the thread's cut point. office_plug: cable and plug
drawn right of the screen that covers the picture's left part, reaching for
the backdrop's wall socket. office_mouse_open and office_keyboard: the opened
mouse and the close-up keyboard with an empty socket, in the shape and colour
of each part, where that part goes. office_key_tray: the tray whose wells hold
the key parts where the game puts them.

Positions are the game's design offsets from the picture centre (y up), as in
the tool recipes' probe=.
"""
import math

from draw import body, circle, ellipse, line, poly, rrect, set_col, smooth_poly, stroke, thick_curve, thick_line
from palette import OUTLINE, darker, mix
from recipes import Params, recipe
from recipes import backgrounds, furniture, objects

SOCKET = "5E6677"       # the dark inside of an empty place
SOCKET_RIM = "FFD23F"   # a dashed yellow rim: "something goes here"


def design_point(cv, dx, dy):
    """A design offset from the picture centre (y up) -> picture coordinates."""
    return cv.w / 2 + dx, cv.h / 2 - dy


def sockets(p):
    """sockets=shape:dx:dy:w:h:colour,... -> [(shape, dx, dy, w, h, colour)]."""
    out = []
    for item in p.list("sockets"):
        name, dx, dy, w, h, colour = item.split(":")
        out.append((name, float(dx), float(dy), float(w), float(h), colour))
    return out


def socket(ctx, name, cx, cy, w, h, colour, rng):
    """An empty place for the part drawn as icon `name` in `colour` (w x h about (cx, cy)): a
    dark recess of the part's outline, tinted with its colour, in a dashed rim of that colour,
    so that each part's place is told from the others."""
    m = 8  # the icon recipe's margin, so the recess matches the part's outline
    ctx.save()
    ctx.push_group()
    objects.SHAPES[name](ctx, cx - w / 2 + m, cy - h / 2 + m, w - 2 * m, h - 2 * m, colour, rng)
    pat = ctx.pop_group()
    set_col(ctx, mix(colour, SOCKET, 0.6), 0.95)
    ctx.mask(pat)
    ctx.restore()
    ctx.save()
    ctx.set_dash([10, 6])
    stroke(ctx, lambda c: rrect(c, cx - w / 2 + 2, cy - h / 2 + 2, w - 4, h - 4, 12), OUTLINE, 7)
    stroke(ctx, lambda c: rrect(c, cx - w / 2 + 2, cy - h / 2 + 2, w - 4, h - 4, 12), colour, 4)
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
    for name, dx, dy, sw, sh, colour in sockets(p):
        x, y = design_point(cv, dx, dy)
        socket(ctx, name, x, y, sw, sh, colour, p.rng)


# --------------------------------------------------------------- keyboard

@recipe("office_keyboard")
def office_keyboard(cv, p):
    """The close-up keyboard (rows x cols keys) with key-shaped sockets where the parts go."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    keyboard = Params("office_keyboard keys", w, h, {"rows": p.str("rows", "5"), "cols": p.str("cols", "14")})
    furniture.KINDS["keyboard"](cv, keyboard, ctx, w, h)
    for name, dx, dy, sw, sh, colour in sockets(p):
        x, y = design_point(cv, dx, dy)
        # clear the keys under the socket first: the gap shows the keyboard's base
        body(ctx, lambda c: rrect(c, x - sw / 2 + 4, y - sh / 2 + 4, sw - 8, sh - 8, 10),
             darker("lightgrey", 0.25), lw=2.5, highlight=False, shade=False)
        socket(ctx, name, x, y, sw, sh, colour, p.rng)


@recipe("office_key_tray")
def office_key_tray(cv, p):
    """The tray right of the keyboard: a well at each design offset in wells=dy,... (y up)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    body(ctx, lambda c: rrect(c, 6, 6, w - 12, h - 12, 22), "cream", lw=4)
    for dy in (float(v) for v in p.list("wells")):
        _, y = design_point(cv, 0, dy)
        body(ctx, lambda c: rrect(c, 20, y - 38, w - 40, 76, 14), "E4E8F4", lw=3, highlight=False)


# ------------------------------------------------------------ chair close-up

@recipe("office_chair_seat")
def office_chair_seat(cv, p):
    """The armchair's seat filling the close-up, in the armchair's colour=, tufted."""
    ctx = cv.ctx
    col = p.colour("colour", "orange")
    ctx.save()
    ctx.scale(cv.w / 1366, cv.h / backgrounds.H)
    set_col(ctx, "wall_office"); ctx.paint()
    body(ctx, lambda k: backgrounds.R(k, 150, 90, 1066, 660, 130), darker(col, 0.1), lw=6)
    body(ctx, lambda k: backgrounds.R(k, 220, 150, 926, 540, 100), col, lw=5)
    # piping round the cushion and a few buttons away from the tear
    ctx.save(); ctx.set_dash([4, 14])
    stroke(ctx, lambda k: backgrounds.R(k, 250, 180, 866, 480, 80), darker(col, 0.3), 4)
    ctx.restore()
    for x, y in ((380, 250), (986, 250), (380, 620), (986, 620)):
        body(ctx, lambda k: circle(k, *backgrounds.D(x, y), 12), darker(col, 0.2), lw=3)
    ctx.restore()


@recipe("office_seam")
def office_seam(cv, p):
    """The seat's tear: state 1 torn with stuffing out, 2 stuffing pushed in, 3 stitched in
    thread= with the tail leaving the seam's left end at tail=dx,dy (design offset, y up),
    4 the tail cut there."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    state = p.int("state", 1)
    rng = p.rng
    col = p.colour("colour", "orange")
    thread = p.colour("thread", "red")
    tx, ty = design_point(cv, *(float(v) for v in p.str("tail", "-99,13").split(",")))
    seam = [(tx, h * 0.5), (w * 0.32, h * 0.42), (w * 0.52, h * 0.56), (w * 0.72, h * 0.44), (w * 0.92, h * 0.52)]
    if state in (1, 2):
        lips = seam + [(w * 0.72, h * 0.62), (w * 0.52, h * 0.7), (w * 0.32, h * 0.6)]
        body(ctx, lambda c: smooth_poly(c, lips, 0.3), darker(col, 0.55), lw=4, highlight=False)
        if state == 1:
            for _ in range(7):
                x, y = rng.uniform(0.25, 0.8) * w, rng.uniform(0.3, 0.6) * h
                body(ctx, lambda c: circle(c, x, y, rng.uniform(16, 26)), "FFF6E0", lw=3)
        else:
            body(ctx, lambda c: ellipse(c, w * 0.55, h * 0.56, w * 0.3, h * 0.08), "FFF6E0", lw=3)
        return
    stroke(ctx, lambda c: (c.move_to(*seam[0]), [c.line_to(*q) for q in seam[1:]]), darker(col, 0.45), 7)
    n = 11
    for i in range(n):
        x = seam[0][0] + (w * 0.92 - seam[0][0]) * (i + 0.5) / n
        y = h * 0.5
        line(ctx, x - 9, y - 24, x + 9, y + 24, OUTLINE, 9)
        line(ctx, x - 9, y - 24, x + 9, y + 24, thread, 5)
    if state == 3:   # the thread still runs from the seam's end up to the needle
        stroke(ctx, lambda c: (c.move_to(tx, ty), c.curve_to(tx - 30, ty - 40, tx + 40, 30, tx + 70, 6)), OUTLINE, 9)
        stroke(ctx, lambda c: (c.move_to(tx, ty), c.curve_to(tx - 30, ty - 40, tx + 40, 30, tx + 70, 6)), thread, 5)
    else:            # cut: a short end is left
        stroke(ctx, lambda c: (c.move_to(tx, ty), c.line_to(tx - 14, ty - 12)), OUTLINE, 9)
        stroke(ctx, lambda c: (c.move_to(tx, ty), c.line_to(tx - 14, ty - 12)), thread, 5)


# ------------------------------------------------------------- screen close-up

@recipe("office_plug")
def office_plug(cv, p):
    """The monitor's cable and plug. The screen covers the picture left of hidden=x (pixels),
    so the cable comes out from there; the wall socket of the backdrop starts at socket=x, y0,
    y1 (pixels). set=1: the plug is in the socket and a green light is on."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    hidden = p.float("hidden", 271)
    sx, sy0, sy1 = (float(v) for v in p.str("socket", "421,18,168").split(","))
    sy = (sy0 + sy1) / 2
    plugged = p.bool("set")
    head_w, head_h = 56, 52
    hx = sx - head_w if plugged else sx - head_w - 70   # the head's left edge
    thick_curve(ctx, [(hidden - 40, h * 0.8), (hidden + 30, h * 0.92), (hx - 40, sy + 40), (hx, sy)], 14, "darkgrey")
    body(ctx, lambda c: rrect(c, hx, sy - head_h / 2, head_w, head_h, 12), p.colour("colour", "orange"), lw=4)
    if plugged:
        body(ctx, lambda c: circle(c, sx + 30, sy0 + 22, 11), "green", lw=3)
    else:
        for dy in (-10, 10):
            thick_line(ctx, hx + head_w, sy + dy, hx + head_w + 24, sy + dy, 7, "yellow", lw=2.5)

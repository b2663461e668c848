"""The garden's own pictures, drawn for where the game places and probes them.

garden_flowerbed    the flower-bed close-up: the shared garden backdrop with its
                    soil band, and a planting spot marked at each pot (spots=)
garden_seed         a seed in the middle of a larger clear picture: the picture
                    is the pots' marker and the loose seed's grab area
garden_flower       a grown flower whose stem reaches the bottom of the picture
garden_shovel       the shovel, its blade round the probe (probe=), the shaft up
                    through the grip (the picture's centre) to a D handle
garden_can          the watering can upright; its rose is at rose= (pixels from
                    the bottom left, where the game hangs the shower), so that
                    tilted 30 degrees it pours where the game probes
garden_screw        a big-headed screw
garden_bench        the bench (close-up scale=1, main view scale=0.5): seat,
                    backrest, legs and, with holes=1, the two screw holes
garden_bench_paint  the backrest's planks alone in a colour, placed by offset=
                    (the paint picture's centre from the bench's, design units)
garden_pipe_run     the pipe on the board with a gap of each piece's shape and
                    colour at its place (gaps=1), or whole
garden_pipe_piece   piece n= of the run: the run cut out at its place, in its
                    colour (the tray's piece and the laid pipe alike)
garden_fountain     the close-up's fountain: a wide basin whose water holds the
                    garbage, the pedestal, the cracked wall where the leak runs
garden_leak         water running from a crack down to its puddle
garden_puddle       the puddle, placed in its picture (dx=) clear of the litter

Geometry is in the game's design space (1366 x 768, origin bottom left, y up);
the pipe places are GardenTables.h's laid pipes (change them together), the
run's path is the pictures' own.
Reuses the shared backdrop (DRAWS_WITH tells the pack builder).
"""
import math

import cairo

from draw import OUTLINE_W, Frame, body, circle, ellipse, poly, rrect, set_col, smooth_poly, sparkle, stroke, thick_line
from palette import OUTLINE, darker, lighter, rgb
from recipes import recipe
from recipes.backgrounds import backdrop

DRAWS_WITH = ("backgrounds",)


def _points(text):
    return [tuple(float(v) for v in pair.split(":")) for pair in text.split(",") if pair]


def _offset(p, key, default, cv):
    """A design offset (dx, dy, y up) from the picture centre -> picture pixels."""
    dx, dy = (float(v) for v in p.str(key, default).split(","))
    return cv.w / 2 + dx, cv.h / 2 - dy


# ---------------------------------------------------------------- flower bed

@recipe("garden_flowerbed")
def garden_flowerbed(cv, p):
    backdrop(cv, p)
    ctx = cv.ctx
    sx, sy = cv.w / 1366, cv.h / 768
    for x, y in _points(p.str("spots", "")):
        cx, cy = x * sx, (768 - y) * sy
        # a dark ring of loose earth with pebbles: something goes here
        body(ctx, lambda c: ellipse(c, cx, cy, 66 * sx, 28 * sy), "7A5230", lw=4, highlight=False)
        body(ctx, lambda c: ellipse(c, cx, cy + 2, 44 * sx, 15 * sy), "5E3A1E", lw=3, highlight=False, shade=False)
        for k in range(9):
            a = k * 2 * math.pi / 9 + 0.3
            body(ctx, lambda c: circle(c, cx + math.cos(a) * 62 * sx, cy + math.sin(a) * 25 * sy, 6), "lightgrey",
                 lw=2, highlight=False, shade=False)


@recipe("garden_seed")
def garden_seed(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    sw, sh = p.float("seed_w", 46), p.float("seed_h", 64)
    body(ctx, lambda c: ellipse(c, w / 2, h / 2, sw / 2, sh / 2), "C98E55", lw=4)
    stroke(ctx, lambda c: (c.move_to(w / 2, h / 2 - sh * 0.32), c.curve_to(w / 2 - 6, h / 2, w / 2 - 6, h / 2 + 8,
                                                                          w / 2, h / 2 + sh * 0.32)),
           darker("wood", 0.35), 4)


@recipe("garden_flower")
def garden_flower(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "pink")
    cx, head = w / 2, h * 0.28
    thick_line(ctx, cx, head, cx, h - 6, 14, "green", lw=4)
    for side in (-1, 1):
        y = h * (0.62 if side < 0 else 0.74)
        body(ctx, lambda c: smooth_poly(c, [(cx, y), (cx + side * 30, y - 22), (cx + side * 62, y - 8),
                                            (cx + side * 30, y + 10)], 0.5), "green", lw=3.5)
    for k in range(6):
        a = k * math.pi / 3
        body(ctx, lambda c: circle(c, cx + math.cos(a) * 30, head + math.sin(a) * 30, 24), col, lw=4, highlight=False)
    body(ctx, lambda c: circle(c, cx, head, 20), "yellow", lw=4)


# ------------------------------------------------------------------- tools

@recipe("garden_shovel")
def garden_shovel(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    bx, by = _offset(p, "probe", "-129,-124", cv)  # the blade's middle
    gx, gy = w / 2, h / 2
    ang = math.atan2(gy - by, gx - bx)  # from the blade up to the grip
    ux, uy = math.cos(ang), math.sin(ang)
    top = (gx + ux * 120, gy + uy * 120)
    neck = (bx + ux * 44, by + uy * 44)
    thick_line(ctx, neck[0], neck[1], top[0], top[1], 24, p.colour("handle", "wood"))
    # the D handle across the shaft's end
    px, py = -uy, ux
    hx, hy = top[0] + ux * 18, top[1] + uy * 18
    thick_line(ctx, hx + px * 30, hy + py * 30, hx - px * 30, hy - py * 30, 26, p.colour("grip", "red"))
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(ang - math.pi / 2)  # the blade's tip points away from the handle
    blade = p.colour("colour", "silver")
    body(ctx, lambda c: smooth_poly(c, [(0, -54), (38, -24), (42, 26), (22, 50), (-22, 50), (-42, 26), (-38, -24)],
                                    0.45), blade, lw=5)
    body(ctx, lambda c: rrect(c, -14, 42, 28, 24, 6), darker(blade, 0.25), lw=4)
    ctx.restore()


@recipe("garden_can")
def garden_can(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    rx, ry = (float(v) for v in p.str("rose", "32,202").split(","))
    rx, ry = rx, h - ry
    col = p.colour("colour", "green")
    bx0, by0, bw, bh = w * 0.36, h * 0.4, w * 0.5, h * 0.54
    # spout from the body's low front up to the rose
    thick_line(ctx, bx0 + 20, by0 + bh * 0.75, rx + 22, ry + 10, 24, col)
    body(ctx, lambda c: rrect(c, bx0, by0, bw, bh, 30), col, lw=5)
    handle = (lambda c: (c.move_to(bx0 + bw * 0.2, by0 + 4),
                         c.curve_to(bx0 + bw * 0.25, h * 0.02, bx0 + bw * 0.95, h * 0.02, bx0 + bw, by0 + bh * 0.35)))
    stroke(ctx, handle, OUTLINE, 26)
    stroke(ctx, handle, "yellow", 16)
    # the rose faces up and to the left: tilted, it faces down where the game probes
    ctx.save()
    ctx.translate(rx, ry)
    ctx.rotate(-math.pi / 4)
    body(ctx, lambda c: ellipse(c, 0, 0, 30, 18), "yellow", lw=4)
    set_col(ctx, OUTLINE)
    for k in range(7):
        circle(ctx, (k % 4 - 1.5) * 11, (k // 4 - 0.5) * 10, 3)
        ctx.fill()
    ctx.restore()
    body(ctx, lambda c: circle(c, bx0 + bw * 0.5, by0 + bh * 0.55, 26), "white", lw=3.5, shade=False)
    body(ctx, lambda c: circle(c, bx0 + bw * 0.5, by0 + bh * 0.55, 12), "yellow", lw=3)


@recipe("garden_screw")
def garden_screw(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "yellow")
    cx = w / 2
    shank = [(cx - 12, 26), (cx + 12, 26), (cx + 10, h - 26), (cx, h - 6), (cx - 10, h - 26)]
    body(ctx, lambda c: poly(c, shank), "silver", lw=4)
    for k in range(6):
        y = 34 + k * (h - 66) / 6
        stroke(ctx, lambda c: (c.move_to(cx - 11, y + 6), c.line_to(cx + 11, y)), OUTLINE, 3)
    body(ctx, lambda c: ellipse(c, cx, 22, w / 2 - 5, 16), col, lw=4)
    stroke(ctx, lambda c: (c.move_to(cx - 14, 22), c.line_to(cx + 14, 22)), OUTLINE, 5)


# ------------------------------------------------------------------- bench

# The bench in close-up units from its centre (y up); the main view draws it at half size.
BENCH_LEGS = (-300, 300)
BENCH_SEAT = (-380, -79, 760, 95)  # x, y (bottom), w, h
BENCH_BACK_PLANKS = ((26, 36), (71, 36), (116, 36))  # y (bottom), h
BENCH_BACK_X = (-370, 740)
BENCH_HOLES = ((314, 1), (-317, 1))


def _bench_frame(cv, p):
    s = p.float("scale", 1.0)
    ox, oy = (float(v) for v in p.str("offset", "0,0").split(","))

    def at(x, y):  # bench units -> picture pixels
        return cv.w / 2 + (x - ox) * s, cv.h / 2 - (y - oy) * s
    return s, at


def _plank(ctx, at, s, x, y, w, h, col, lw):
    x0, y0 = at(x, y + h)
    body(ctx, lambda c: rrect(c, x0, y0, w * s, h * s, 12 * s), col, lw=lw)


@recipe("garden_bench")
def garden_bench(cv, p):
    ctx = cv.ctx
    s, at = _bench_frame(cv, p)
    col = p.colour("colour", "wood")
    lw = max(3.0, OUTLINE_W * s)
    for lx in BENCH_LEGS:
        x0, y0 = at(lx - 24, -79)
        body(ctx, lambda c: rrect(c, x0, y0, 48 * s, 140 * s, 8 * s), "darkgrey", lw=lw)
    for px in (-340, 340):
        x0, y0 = at(px - 16, 172)
        body(ctx, lambda c: rrect(c, x0, y0, 32 * s, 190 * s, 8 * s), darker(col, 0.2), lw=lw)
    for y, ph in BENCH_BACK_PLANKS:
        _plank(ctx, at, s, BENCH_BACK_X[0], y, BENCH_BACK_X[1], ph, col, lw)
    x, y, w, ph = BENCH_SEAT
    _plank(ctx, at, s, x, y, w, ph, col, lw)
    if p.bool("holes"):
        for hx, hy in BENCH_HOLES:
            cx, cy = at(hx, hy)
            body(ctx, lambda c: circle(c, cx, cy, 17 * s), "5E3A1E", lw=lw, highlight=False)
            body(ctx, lambda c: circle(c, cx, cy, 7 * s), "2A1A0E", lw=0, outline=False, highlight=False, shade=False)


@recipe("garden_bench_paint")
def garden_bench_paint(cv, p):
    ctx = cv.ctx
    s, at = _bench_frame(cv, p)
    col = p.colour("colour", "pink")
    for y, ph in BENCH_BACK_PLANKS:
        _plank(ctx, at, s, BENCH_BACK_X[0], y, BENCH_BACK_X[1], ph, col, max(3.0, OUTLINE_W * s))
        x0, y0 = at(BENCH_BACK_X[0] + 40, y + ph * 0.7)
        sparkle(ctx, x0, y0, 7 * s, "white")


# ------------------------------------------------------------- pipe board

PIPE_RUN_AT = (552, 351)
PIPE_WIDTH = 40
# The run, from the left edge of the run's picture to its right edge.
# It passes through every piece's window (the piece picture round its place) and through no
# other window: piece 2's window stops 12 under the middle run, piece 5's 7 under the top run.
PIPE_PATH = [(152, 560), (267, 560), (267, 510), (904, 510), (904, 300), (319, 300), (319, 187), (952, 187)]
# Each piece's place (its laid pipe's position) and colour; its window is the piece picture.
PIPE_PLACES = {1: ((716, 498), "red"), 2: ((840, 209), "green"), 3: ((267, 525), "orange"),
               4: ((319, 187), "purple"), 5: ((904, 424), "yellow"), 6: ((510, 285), "teal")}
PIECE_SIZE = (130, 110)


def _run_path(ctx, frame):
    ctx.new_path()
    ctx.move_to(*frame.px(PIPE_PATH[0]))
    for point in PIPE_PATH[1:]:
        ctx.line_to(*frame.px(point))


def _tube(ctx, frame, fill, alpha=1.0, width=PIPE_WIDTH):
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    for colour, wd, a in ((OUTLINE, width + 2 * OUTLINE_W, alpha), (fill, width, alpha),
                          (lighter(fill, 0.5), width * 0.22, 0.8 * alpha)):
        _run_path(ctx, frame)
        set_col(ctx, colour, a)
        ctx.set_line_width(wd)
        ctx.stroke()


def _window(frame, n):
    (x, y), _ = PIPE_PLACES[n]
    w, h = PIECE_SIZE
    x0, y0 = frame.px((x - w / 2, y + h / 2))
    return x0, y0, w, h


def _clip_outside_windows(ctx, frame, cv):
    ctx.rectangle(0, 0, cv.w, cv.h)
    for n in PIPE_PLACES:
        x0, y0, w, h = _window(frame, n)
        ctx.rectangle(x0 + w, y0, -w, h)  # counter-wound: a hole in the clip
    ctx.clip()


@recipe("garden_pipe_run")
def garden_pipe_run(cv, p):
    ctx = cv.ctx
    frame = Frame(PIPE_RUN_AT, cv.w, cv.h)
    col = p.colour("colour", "blue")
    for end in (PIPE_PATH[0], PIPE_PATH[-1]):
        ex, ey = frame.px(end)
        body(ctx, lambda c: rrect(c, ex - 14, ey - 30, 28, 60, 6), "silver", lw=4)
    if not p.bool("gaps"):
        _tube(ctx, frame, col)
        return
    ctx.save()
    _clip_outside_windows(ctx, frame, cv)
    _tube(ctx, frame, col)
    ctx.restore()
    for n, (_, piece_col) in PIPE_PLACES.items():
        x0, y0, w, h = _window(frame, n)
        ctx.save()
        ctx.rectangle(x0, y0, w, h)
        ctx.clip()
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        # the missing piece's outline, dashed in its own colour, round a see-through ghost of it
        ctx.set_dash([12, 8])
        _run_path(ctx, frame)
        set_col(ctx, piece_col)
        ctx.set_line_width(PIPE_WIDTH + 2 * OUTLINE_W)
        ctx.stroke()
        ctx.set_dash([])
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        _run_path(ctx, frame)
        ctx.set_line_width(PIPE_WIDTH - 2)
        ctx.stroke()
        ctx.set_operator(cairo.OPERATOR_OVER)
        _run_path(ctx, frame)
        set_col(ctx, piece_col, 0.35)
        ctx.stroke()
        ctx.restore()


@recipe("garden_pipe_piece")
def garden_pipe_piece(cv, p):
    ctx = cv.ctx
    n = p.int("n", 1)
    (at, col) = PIPE_PLACES[n]
    frame = Frame(at, cv.w, cv.h)
    ctx.save()
    ctx.rectangle(0, 0, cv.w, cv.h)
    ctx.clip()
    _tube(ctx, frame, rgb(col))
    ctx.restore()
    # collars where it meets the run
    ctx.save()
    ctx.rectangle(0, 0, cv.w, cv.h)
    ctx.rectangle(cv.w - 6, 6, -(cv.w - 12), cv.h - 12)
    ctx.clip()
    _run_path(ctx, frame)
    set_col(ctx, darker(col, 0.3))
    ctx.set_line_width(PIPE_WIDTH + 10)
    ctx.stroke()
    ctx.restore()
    if p.bool("shine"):
        sparkle(ctx, cv.w * 0.8, cv.h * 0.2, 9, "white")


# ---------------------------------------------------------------- fountain

@recipe("garden_fountain")
def garden_fountain(cv, p):
    """The close-up's fountain, its picture centred at at= (design); its basin's water
    (water= cx:cy:rx:ry, design) holds the garbage, the crack is on the rim's front."""
    ctx = cv.ctx
    ax, ay = (float(v) for v in p.str("at", "618,324").split(","))
    frame = Frame((ax, ay), cv.w, cv.h)
    wx, wy, wrx, wry = (float(v) for v in p.str("water", "618:530:300:90").split(":"))
    stone = p.colour("stone", "C9CED8")
    # base on the ground and the pedestal
    bx, by = frame.px((wx, 110))
    body(ctx, lambda c: ellipse(c, bx, by, 170, 40), darker(stone, 0.1), lw=5)
    px0, py0 = frame.px((wx - 55, wy - wry - 40))
    body(ctx, lambda c: rrect(c, px0, py0, 110, (wy - wry - 40) - 110, 14), stone, lw=5)
    # the basin: its front wall below the rim, then the rim and the water in it
    cx, cy = frame.px((wx, wy))
    wall_bottom = frame.px((wx, wy - wry - 60))[1]
    body(ctx, lambda c: (c.move_to(cx - wrx - 20, cy), c.line_to(cx - wrx + 30, wall_bottom),
                         c.curve_to(cx - wrx * 0.5, wall_bottom + 40, cx + wrx * 0.5, wall_bottom + 40,
                                    cx + wrx - 30, wall_bottom),
                         c.line_to(cx + wrx + 20, cy), c.close_path()), stone, lw=5)
    body(ctx, lambda c: ellipse(c, cx, cy, wrx + 20, wry + 14), lighter(stone, 0.3), lw=5)
    body(ctx, lambda c: ellipse(c, cx, cy, wrx - 6, wry - 6), "water", lw=4)
    for k in range(5):
        sx = cx - wrx * 0.6 + k * wrx * 0.3
        stroke(ctx, lambda c: (c.move_to(sx - 22, cy + (k % 2) * 20 - 10), c.line_to(sx + 22, cy + (k % 2) * 20 - 10)),
               "white", 4, alpha=0.7)


@recipe("garden_leak")
def garden_leak(cv, p):
    """Water running from a crack above the picture (top_dx from the centre, pixels) down
    to a puddle below it (bottom_dx): a see-through wavy ribbon with drops falling beside it."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    top_x = w / 2 + p.float("top_dx", 0)
    bottom_x = w / 2 + p.float("bottom_dx", 0)
    half = p.float("width", 22) / 2

    def ribbon(c, grow):
        c.move_to(top_x - half * 0.6 - grow, 2)
        c.curve_to(top_x - half - grow, h * 0.35, bottom_x - half * 1.6 - grow, h * 0.6, bottom_x - half * 2 - grow, h - 4)
        c.line_to(bottom_x + half * 2 + grow, h - 4)
        c.curve_to(bottom_x + half * 1.6 + grow, h * 0.6, top_x + half + grow, h * 0.35, top_x + half * 0.6 + grow, 2)
        c.close_path()
    body(ctx, lambda c: ribbon(c, 0), "water", lw=3, alpha=0.75, shade=False)
    stroke(ctx, lambda c: (c.move_to(top_x - 2, 10), c.curve_to(top_x - 4, h * 0.35, bottom_x - 6, h * 0.6,
                                                              bottom_x - 8, h - 14)), "white", 4, alpha=0.8)
    for k, f in enumerate((0.3, 0.55, 0.8)):
        x = top_x + (bottom_x - top_x) * f + (half * 2.4 if k % 2 else -half * 2.4)
        body(ctx, lambda c: teardrop_down(c, x, h * f, 6), "water", lw=2.5, shade=False)


def teardrop_down(ctx, cx, cy, r):
    """A falling drop: round at the bottom, pointed at the top (picture y down)."""
    ctx.move_to(cx, cy - r * 2.2)
    ctx.curve_to(cx + r * 0.4, cy - r * 1.2, cx + r, cy - r * 0.6, cx + r, cy)
    ctx.arc(cx, cy, r, 0, math.pi)
    ctx.curve_to(cx - r, cy - r * 0.6, cx - r * 0.4, cy - r * 1.2, cx, cy - r * 2.2)
    ctx.close_path()


@recipe("garden_puddle")
def garden_puddle(cv, p):
    """A puddle of leaked water, its middle dx= pixels right of the picture's centre, rx= by ry=."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    cx, cy = w / 2 + p.float("dx", 0), h / 2
    rx, ry = p.float("rx", w / 2 - 6), p.float("ry", h / 2 - 6)
    body(ctx, lambda c: smooth_poly(c, [(cx - rx, cy), (cx - rx * 0.5, cy - ry), (cx + rx * 0.6, cy - ry * 0.9),
                                        (cx + rx, cy + ry * 0.1), (cx + rx * 0.4, cy + ry), (cx - rx * 0.6, cy + ry * 0.8)],
                                    0.5), "water", lw=3, alpha=0.8, shade=False)
    sparkle(ctx, cx - rx * 0.3, cy - ry * 0.3, min(rx, ry) * 0.35, "white")

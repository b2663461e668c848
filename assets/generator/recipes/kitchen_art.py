"""The kitchen's own pictures: the sink cupboard of the main view, the pipe
puzzle under the sink (the pipe run, its six gaps and the six pieces, drawn
from one table so that every gap has its piece's shape), and the grime film
inside the fridge.

Geometry here is in the game's design space (1366 x 768, origin bottom
left, y up), with the picture's centre where the game places it; each
recipe turns it into picture pixels. Change a place here and in the game's
KitchenTables.h together. Knows nothing of file names: the manifest names
the files and passes sizes and parameters.
"""
import math

import cairo
import numpy as np

from draw import OUTLINE_W, Frame, body, circle, ellipse, fbm, paint_array, rrect, set_col, stroke, teardrop
from palette import OUTLINE, darker, lighter, rgb
from recipes import recipe


# ------------------------------------------------------------ sink cupboard

@recipe("kitchen_sink_unit")
def kitchen_sink_unit(cv, p):
    """A sink on a cupboard whose two doors fill exactly the rectangle the
    game taps (doors= left,bottom,width,height in design points; at= the
    picture's centre): the worktop with the basin and the tap above the
    doors, a kick board down to the kitchen's worktop (stand= its top),
    grime on the doors and drips from under them where the pipe leaks."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    at = tuple(float(v) for v in p.list("at", "955,405"))
    dl, db, dw, dh = (float(v) for v in p.list("doors", "874,365,150,120"))
    f = Frame(at, w, h)
    x0, y0 = f.px((dl, db + dh))          # doors' top-left in pixels
    x1, y1 = f.px((dl + dw, db))          # bottom-right
    _, stand = f.px((0, p.float("stand", 336)))
    wood = p.colour("colour", "wood")
    # the cabinet around the doors and its kick board
    body(ctx, lambda c: rrect(c, x0 - 14, y0 - 6, (x1 - x0) + 28, (y1 - y0) + 12, 8), darker(wood, 0.12))
    body(ctx, lambda c: rrect(c, x0 - 8, y1 + 2, (x1 - x0) + 16, stand - y1 - 2, 5), darker(wood, 0.3), lw=3.5,
         highlight=False)
    # two doors with knobs: this is where the child taps
    half = (x1 - x0) / 2.0
    for i in range(2):
        dx = x0 + i * half
        body(ctx, lambda c: rrect(c, dx + 3, y0 + 3, half - 6, (y1 - y0) - 6, 8), lighter(wood, 0.18), lw=4)
        stroke(ctx, lambda c: rrect(c, dx + 14, y0 + 14, half - 28, (y1 - y0) - 28, 5), darker(wood, 0.2), 3)
        kx = dx + (half - 16 if i == 0 else 16)
        body(ctx, lambda c: circle(c, kx, (y0 + y1) / 2.0, 7), "silver", lw=3)
    # the sink's top with the basin's rim, and the tap
    top = y0 - 28
    body(ctx, lambda c: rrect(c, x0 - 30, top, (x1 - x0) + 60, 24, 8), "lightgrey")
    body(ctx, lambda c: ellipse(c, (x0 + x1) / 2.0, top + 9, (x1 - x0) * 0.36, 6), "darkgrey", lw=2.5,
         highlight=False)
    tap_x = (x0 + x1) / 2.0 + (x1 - x0) * 0.2
    body(ctx, lambda c: rrect(c, tap_x - 6, 8, 12, top - 2, 5), "silver", lw=3)
    body(ctx, lambda c: rrect(c, tap_x - 34, 4, 40, 12, 5), "silver", lw=3)
    if p.bool("dirty"):
        rng = p.rng
        for _ in range(7):
            gx, gy = rng.uniform(x0 + 10, x1 - 10), rng.uniform(y0 + 10, y1 - 10)
            set_col(ctx, rng.choice(["dirt_dark", "dirt_light"]), rng.uniform(0.45, 0.7))
            ellipse(ctx, gx, gy, rng.uniform(7, 16), rng.uniform(5, 11))
            ctx.fill()
        # the leak: drops down the kick board and a puddle on the worktop
        for k, dx in enumerate((0.35, 0.62)):
            body(ctx, lambda c: teardrop(c, x0 + (x1 - x0) * dx, y1 + 14 + 6 * k, 6, 7), "water", lw=2.5)
        body(ctx, lambda c: ellipse(c, (x0 + x1) / 2.0, min(h - 8.0, stand + 6), (x1 - x0) * 0.38, 6), "water",
             lw=2.5, alpha=0.85)


# ------------------------------------------------------------------ pipe puzzle

PIPE_AT = (523, 356)       # where the game puts "Pipe_popup.png" and "Pipe_Cut.png"
PIPE_WIDTH = 44            # the pipe's thickness (design points)
COLLAR = 10                # a piece's coloured rings at its ends

# The fixed pipe: centre lines, running past the picture's edges into the walls.
PIPE_RUNS = [
    [(374, 680), (374, 316)],                          # left drain, down from the sink
    [(220, 316), (561, 316), (561, 160), (820, 160)],  # the main run, wall to wall
    [(656, 680), (656, 222), (820, 222)],              # right drain, into the right wall
]

# The pieces, each a part of a run (centre lines with open ends), centred where the game
# fits it; piece 1 is a valve whose handle makes it wider than 150.
PIPE_PIECES = {
    1: {"at": (374, 527), "lines": [[(374, 597), (374, 457)]], "colour": "red", "handle": 160},
    2: {"at": (561, 272), "lines": [[(539, 316), (561, 316), (561, 206)]], "colour": "orange"},
    3: {"at": (479, 316), "lines": [[(425, 316), (533, 316)]], "colour": "yellow"},
    4: {"at": (332, 317), "lines": [[(272, 316), (392, 316)], [(374, 316), (374, 340)]], "colour": "green"},
    5: {"at": (721, 222), "lines": [[(661, 222), (781, 222)]], "colour": "blue"},
    6: {"at": (656, 503), "lines": [[(656, 563), (656, 443)]], "colour": "purple"},
}


def _path(ctx, frame, lines):
    ctx.new_path()
    for run in lines:
        ctx.move_to(*frame.px(run[0]))
        for q in run[1:]:
            ctx.line_to(*frame.px(q))


def _open_ends(lines):
    """Each open end of a piece: the end point and the unit direction out of the piece."""
    ends = []
    for run in lines:
        for a, b in ((run[0], run[1]), (run[-1], run[-2])):
            dx, dy = a[0] - b[0], a[1] - b[1]
            n = math.hypot(dx, dy) or 1.0
            ends.append((a, (dx / n, dy / n)))
    return ends


def _tube(ctx, frame, lines, fill, width=PIPE_WIDTH, cap=cairo.LINE_CAP_BUTT):
    """A pipe along the lines: navy outline, flat fill, a soft highlight stripe."""
    ctx.save()
    ctx.set_line_cap(cap)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for colour, lw, alpha in ((OUTLINE, width + 2 * OUTLINE_W, 1.0), (fill, width, 1.0),
                              (lighter(fill, 0.6), width * 0.22, 0.8)):
        _path(ctx, frame, lines)
        set_col(ctx, colour, alpha)
        ctx.set_line_width(lw)
        ctx.stroke()
    ctx.restore()


def _handle(ctx, frame, piece):
    """The valve's T-handle across the pipe's middle."""
    span = piece.get("handle")
    if not span:
        return
    cx, cy = frame.px(piece["at"])
    body(ctx, lambda c: rrect(c, cx - span / 2.0, cy - 9, span, 18, 9), piece["colour"], lw=OUTLINE_W)
    body(ctx, lambda c: circle(c, cx, cy, 17), darker(piece["colour"], 0.15), lw=OUTLINE_W)


def _silhouette(ctx, frame, piece, grow=0.0):
    """The piece's outline as a fill path (pipe plus handle), `grow` wider all round."""
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    _path(ctx, frame, piece["lines"])
    ctx.set_line_width(PIPE_WIDTH + 2 * OUTLINE_W + 2 * grow)
    ctx.stroke()
    span = piece.get("handle")
    if span:
        cx, cy = frame.px(piece["at"])
        rrect(ctx, cx - span / 2.0 - OUTLINE_W - grow, cy - 9 - OUTLINE_W - grow,
              span + 2 * (OUTLINE_W + grow), 18 + 2 * (OUTLINE_W + grow), 11)
        ctx.fill()
    ctx.restore()


def _collars(ctx, frame, piece):
    """Coloured rings at the piece's open ends: its colour, told apart at a glance."""
    for end, (ux, uy) in _open_ends(piece["lines"]):
        ex, ey = frame.px(end)
        # in pixels the y axis points down
        dx, dy = ux, -uy
        cx, cy = ex - dx * COLLAR / 2.0, ey - dy * COLLAR / 2.0
        half_w = (PIPE_WIDTH + 10) / 2.0
        half_t = COLLAR / 2.0
        pts = [(cx + dx * half_t + dy * half_w, cy + dy * half_t - dx * half_w),
               (cx + dx * half_t - dy * half_w, cy + dy * half_t + dx * half_w),
               (cx - dx * half_t - dy * half_w, cy - dy * half_t + dx * half_w),
               (cx - dx * half_t + dy * half_w, cy - dy * half_t - dx * half_w)]

        def ring(c, pts=pts):
            c.move_to(*pts[0])
            for q in pts[1:]:
                c.line_to(*q)
            c.close_path()
        body(ctx, ring, piece["colour"], lw=3, highlight=False)


@recipe("kitchen_pipe_run")
def kitchen_pipe_run(cv, p):
    """The pipe under the sink, silver, with the six pieces cut out of it."""
    ctx = cv.ctx
    frame = Frame(PIPE_AT, cv.w, cv.h)
    _tube(ctx, frame, PIPE_RUNS, p.colour("colour", "silver"), cap=cairo.LINE_CAP_BUTT)
    # the drains' flanges at the top edge and the wall plates where the runs leave
    for x in (374, 656):
        fx, fy = frame.px((x, 0))
        body(ctx, lambda c: rrect(c, fx - 40, 0, 80, 16, 6), "darkgrey", lw=3)
    for run in PIPE_RUNS[1:]:
        y = run[-1][1]
        fx, fy = frame.px((0, y))
        body(ctx, lambda c: rrect(c, cv.w - 16, fy - 36, 16, 72, 5), "darkgrey", lw=3)
    fx, fy = frame.px((0, 316))
    body(ctx, lambda c: rrect(c, 0, fy - 36, 16, 72, 5), "darkgrey", lw=3)
    # the missing pieces leave holes of their exact shape
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    for piece in PIPE_PIECES.values():
        _silhouette(ctx, frame, {"lines": piece["lines"], "at": piece["at"]})
    ctx.restore()


@recipe("kitchen_pipe_gaps")
def kitchen_pipe_gaps(cv, p):
    """Over the cut pipe: each gap tinted and outlined in its piece's colour
    (the valve's handle included), the dark open pipe ends and water drips."""
    ctx = cv.ctx
    frame = Frame(PIPE_AT, cv.w, cv.h)
    for piece in PIPE_PIECES.values():
        ctx.push_group()
        set_col(ctx, piece["colour"])
        _silhouette(ctx, frame, piece, grow=2)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        _silhouette(ctx, frame, piece, grow=-3)
        ctx.set_operator(cairo.OPERATOR_OVER)
        set_col(ctx, piece["colour"], 0.3)
        _silhouette(ctx, frame, piece, grow=-3)
        ctx.pop_group_to_source()
        ctx.paint()
        for end, (ux, uy) in _open_ends(piece["lines"]):
            ex, ey = frame.px(end)
            # the open end of the pipe next to the gap, seen slightly from the side
            rx = PIPE_WIDTH / 2.0 if abs(uy) > 0.5 else 7
            ry = 7 if abs(uy) > 0.5 else PIPE_WIDTH / 2.0
            body(ctx, lambda c: ellipse(c, ex + ux * 3, ey - uy * 3, rx, ry), "3A4156", lw=3, highlight=False)
            if uy > 0.5:   # water drips from the pipe above a gap
                body(ctx, lambda c: teardrop(c, ex, ey + 22, 6, 7), "water", lw=2.5)


@recipe("kitchen_pipe_piece")
def kitchen_pipe_piece(cv, p):
    """Pipe piece n alone, as it sits in its gap (the picture is centred on
    the place the game fits it), with its coloured collars."""
    ctx = cv.ctx
    piece = PIPE_PIECES[p.int("n", 1)]
    frame = Frame(piece["at"], cv.w, cv.h)
    _tube(ctx, frame, piece["lines"], p.colour("colour", "silver"))
    _collars(ctx, frame, piece)
    _handle(ctx, frame, piece)


# ---------------------------------------------------------------------- fridge

@recipe("kitchen_fridge_grime")
def kitchen_fridge_grime(cv, p):
    """A thin brown film with a few darker smears over the fridge's inside:
    dirty at a glance, yet what stands behind it stays easy to see."""
    w, h = cv.w, cv.h
    rng = p.rng
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    m = p.float("margin", 18)
    edge = np.minimum.reduce([xx - m, w - m - xx, yy - m, h - m - yy])
    n = fbm(h, w, rng, cell=max(8.0, min(w, h) / 6), octaves=4)
    inside = np.clip((edge + (n - 0.5) * 40) / 10.0, 0, 1)
    film = p.float("film", 0.22)
    smear = np.clip((fbm(h, w, rng, cell=min(w, h) / 5, octaves=3) - 0.55) * 4, 0, 1)
    alpha = inside * (film + smear * p.float("smears", 0.3))
    tone = fbm(h, w, rng, cell=14, octaves=2)
    c0, c1 = np.array(rgb("dirt_dark")), np.array(rgb("dirt_light"))
    col = c0[None, None, :] + (c1 - c0)[None, None, :] * tone[..., None]
    specks = (rng.random((h, w)) > 0.9975) & (inside > 0.8)
    specks = specks | np.roll(specks, 1, 0) | np.roll(specks, 1, 1)
    col[specks] = np.array(rgb("5A3A20"))
    alpha = np.where(specks, 0.7, alpha)
    paint_array(cv.ctx, np.dstack([col, alpha[..., None]]))

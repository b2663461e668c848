"""Tools: broom, mop, duster, spray, towel, bottles, sponge, shower, brushes,
hammer, screwdriver, scissors, needle, iron, shovel, can, blower, torch, hose.

Saturated, outlined, handle and working end in two contrasting colours. The
working end is drawn where the game probes: probe=dx,dy is the game's probe
offset from the grip in design units (y up), and the grip is the picture
centre unless grip= says otherwise.
"""
import math

from draw import (body, circle, ellipse, poly, rrect, set_col, stroke, thick_line, thick_curve,
                  teardrop, star_path, smooth_poly, line)
from palette import OUTLINE, darker, lighter, rgb
from recipes import recipe


def point(p, key, default, cv):
    """A design offset (dx, dy, y up) from the picture centre -> picture coords."""
    text = p.str(key, default)
    dx, dy = (float(v) for v in text.split(","))
    return cv.w / 2 + dx, cv.h / 2 - dy


def grip(p, cv):
    return point(p, "grip", "0,0", cv)


# ----------------------------------------------------------------- sweeping

@recipe("broom")
def broom(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    hx, hy = point(p, "probe", "0,-100", cv)
    head_w = min(w - 14, p.float("head_w", w - 20))
    stick = p.colour("handle", "orange")
    thick_line(ctx, hx, 14, hx, hy - 30, 14, stick)
    # bristles under a coloured band, slightly flared
    bristle = p.colour("head", "yellow")
    top, bot = hy - 22, min(h - 6, hy + 48)
    pts = [(hx - head_w * 0.36, top), (hx + head_w * 0.36, top), (hx + head_w / 2, bot), (hx - head_w / 2, bot)]
    body(ctx, lambda c: poly(c, pts), bristle, lw=4)
    for i in range(1, 8):
        f = i / 8
        line(ctx, hx - head_w * 0.36 + head_w * 0.72 * f, top + 10, hx - head_w / 2 + head_w * f, bot - 4,
             darker(bristle, 0.3), 2.5)
    body(ctx, lambda c: rrect(c, hx - head_w * 0.4, hy - 42, head_w * 0.8, 24, 8), p.colour("band", "red"), lw=4)


@recipe("mop")
def mop(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    hx, hy = point(p, "probe", "0,-120", cv)
    thick_line(ctx, hx, 14, hx, hy - 30, 14, p.colour("handle", "blue"))
    body(ctx, lambda c: rrect(c, hx - 34, hy - 46, 68, 24, 8), p.colour("band", "yellow"), lw=4)
    strand = p.colour("head", "E8F4FF")
    rng = p.rng
    n = 9
    span = min(w - 20, 130)
    for i in range(n):
        x0 = hx - 26 + 52 * i / (n - 1)
        x1 = hx - span / 2 + span * i / (n - 1) + rng.uniform(-4, 4)
        y1 = min(h - 12, hy + 40 + rng.uniform(-6, 6))
        stroke(ctx, lambda c: (c.move_to(x0, hy - 24), c.curve_to(x0, hy + 5, x1, hy + 10, x1, y1)), OUTLINE, 17)
        stroke(ctx, lambda c: (c.move_to(x0, hy - 24), c.curve_to(x0, hy + 5, x1, hy + 10, x1, y1)), strand, 10)


@recipe("duster")
def duster(cv, p):
    """Cobweb duster: a fluffy head on a long handle."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    hx, hy = point(p, "probe", "0,75", cv)
    thick_line(ctx, hx, hy + 40, hx, h - 14, 13, p.colour("handle", "purple"))
    fluff = p.colour("head", "pink")
    r = min(w / 2 - 8, p.float("head_r", 58))
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = 1.0 if i % 2 == 0 else 0.78
        pts.append((hx + math.cos(a) * r * k, hy + math.sin(a) * r * k * 0.9))
    body(ctx, lambda c: smooth_poly(c, pts, 0.8), fluff, lw=4)
    body(ctx, lambda c: rrect(c, hx - 14, hy + r * 0.75, 28, 22, 6), "yellow", lw=3.5)


# ------------------------------------------------------------------- bottles

@recipe("spray_bottle")
def spray_bottle(cv, p):
    """Trigger spray: the nozzle tip is at probe=, pointing left."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-35,75", cv)
    bottle = p.colour("colour", "blue")
    head = p.colour("head", "red")
    bx0 = nx + 22
    bx1 = min(w - 8, bx0 + p.float("body_w", 96))
    top = ny + 34
    # head: nozzle block to the left, a trigger below it
    body(ctx, lambda c: rrect(c, nx, ny - 16, bx1 - nx - 20, 34, 12), head, lw=4)
    body(ctx, lambda c: poly(c, [(nx + 22, ny + 14), (nx + 42, ny + 14), (nx + 36, ny + 52), (nx + 24, ny + 50)]),
         head, lw=3.5)
    body(ctx, lambda c: rrect(c, (bx0 + bx1) / 2 - 16, ny + 12, 32, top - ny, 6), lighter(head, 0.2), lw=3.5)
    body(ctx, lambda c: rrect(c, bx0, top, bx1 - bx0, h - 8 - top, 22), bottle, lw=4, hl_pos=(0.3, 0.25))
    label = p.str("label", "white")
    body(ctx, lambda c: rrect(c, bx0 + 12, top + (h - top) * 0.35, bx1 - bx0 - 24, (h - top) * 0.3, 10), label,
         lw=3, shade=False)
    sym = p.str("symbol", "drop")
    sx, sy = (bx0 + bx1) / 2, top + (h - top) * 0.5
    if sym == "drop":
        body(ctx, lambda c: teardrop(c, sx, sy + 6, 10, 12), "water", lw=2.5)
    elif sym == "germ":
        body(ctx, lambda c: circle(c, sx, sy, 12), "slime", lw=2.5)
        line(ctx, sx - 16, sy + 14, sx + 16, sy - 14, "red", 5)
    elif sym == "star":
        body(ctx, lambda c: star_path(c, sx, sy, 15, 5), "sparkle", lw=2.5)


@recipe("soap_bottle")
def soap_bottle(cv, p):
    """Squeeze bottle of soap; tilt=1 draws it pouring with the spout at probe=."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-78,55", cv)
    col = p.colour("colour", "green")
    tilt = p.bool("tilt")
    cx, cy = w / 2 + 14, h / 2 + 16
    ang = math.atan2(ny - cy, nx - cx) if tilt else -math.pi / 2
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang + math.pi / 2)
    L = math.hypot(nx - cx, ny - cy) if tilt else (cy - 12)
    bw, bh = min(w, h) * 0.5, L * 0.95
    body(ctx, lambda c: rrect(c, -bw / 2, -bh * 0.45, bw, bh * 0.95, bw * 0.35), col, lw=4)
    body(ctx, lambda c: rrect(c, -bw * 0.25, -bh * 0.62, bw * 0.5, bh * 0.2, 6), "white", lw=3.5)
    body(ctx, lambda c: poly(c, [(-6, -bh * 0.62), (6, -bh * 0.62), (3, -L + 4), (-3, -L + 4)]), "yellow", lw=3)
    body(ctx, lambda c: circle(c, 0, bh * 0.05, bw * 0.22), "white", lw=3, shade=False)
    body(ctx, lambda c: teardrop(c, 0, bh * 0.08, bw * 0.12, bw * 0.12), "water", lw=2)
    ctx.restore()
    if tilt:  # a drop falling from the spout
        body(ctx, lambda c: teardrop(c, nx - 2, ny + 22, 8, 9), col, lw=2.5)


@recipe("duck_bottle")
def duck_bottle(cv, p):
    """Toilet cleaner with the bent neck."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "purple")
    body(ctx, lambda c: rrect(c, w * 0.2, h * 0.35, w * 0.6, h * 0.6, w * 0.2), col, lw=4)
    body(ctx, lambda c: poly(c, [(w * 0.42, h * 0.36), (w * 0.58, h * 0.36), (w * 0.56, h * 0.2),
                                   (w * 0.2, h * 0.08), (w * 0.16, h * 0.16), (w * 0.44, h * 0.26)]), "yellow", lw=4)
    body(ctx, lambda c: rrect(c, w * 0.3, h * 0.55, w * 0.4, h * 0.22, 10), "white", lw=3, shade=False)
    body(ctx, lambda c: star_path(c, w * 0.5, h * 0.66, 14, 5), "sparkle", lw=2.5)


# -------------------------------------------------------------- wiping things

@recipe("towel")
def towel(cv, p):
    """A folded towel or cloth; stripes in a second colour."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "pink")
    m = 7
    body(ctx, lambda c: rrect(c, m, m + 8, w - 2 * m, h - 2 * m - 8, 22), darker(col, 0.15), lw=4)
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h - 2 * m - 14, 22), col, lw=4, hl_pos=(0.3, 0.2))
    stripe = p.colour("stripe", "white")
    for f in (0.68, 0.78):
        body(ctx, lambda c: c.rectangle(m + 3, m + (h - 2 * m - 14) * f, w - 2 * m - 6, 8), stripe, lw=0,
             outline=False, shade=False)
    if p.bool("fringe"):
        for i in range(6):
            line(ctx, m + 16 + i * (w - 2 * m - 32) / 5, h - m - 6, m + 16 + i * (w - 2 * m - 32) / 5, h - 4,
                 OUTLINE, 4)


@recipe("hanging_cloth")
def hanging_cloth(cv, p):
    """A cloth held at its lower part: the rubbing part reaches up to probe=."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    px, py = point(p, "probe", "0,136", cv)
    col = p.colour("colour", "teal")
    top = max(8, py - 46)
    pts = [(w * 0.12, top + 14), (w * 0.5, top), (w * 0.88, top + 14), (w * 0.8, h * 0.72),
           (w * 0.62, h - 10), (w * 0.38, h - 10), (w * 0.2, h * 0.72)]
    body(ctx, lambda c: smooth_poly(c, pts, 0.45), col, lw=4, hl_pos=(0.35, 0.15))
    for f in (0.3, 0.45):
        stroke(ctx, lambda c: (c.move_to(w * 0.2, h * f), c.curve_to(w * 0.4, h * f + 10, w * 0.6, h * f - 10,
                                                                         w * 0.8, h * f)), "white", 5, 0.7)


@recipe("sponge")
def sponge(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 7
    body(ctx, lambda c: rrect(c, m, h * 0.32, w - 2 * m, h * 0.68 - m, 18), p.colour("colour", "yellow"), lw=4)
    body(ctx, lambda c: rrect(c, m, m, w - 2 * m, h * 0.36, 16), p.colour("top", "green"), lw=4)
    rng = p.rng
    set_col(ctx, darker(p.colour("colour", "yellow"), 0.25), 0.8)
    for _ in range(9):
        ellipse(ctx, rng.uniform(m + 18, w - m - 18), rng.uniform(h * 0.48, h - m - 14), rng.uniform(5, 9),
                rng.uniform(4, 7))
        ctx.fill()


@recipe("scrub_brush")
def scrub_brush(cv, p):
    """Hand scrub brush: wooden back, bristles underneath, working at the centre."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    m = 7
    col = p.colour("colour", "wood")
    body(ctx, lambda c: rrect(c, m, h * 0.2, w - 2 * m, h * 0.38, h * 0.18), col, lw=4)
    bristle = p.colour("bristle", "red")
    for i in range(9):
        x = m + 16 + (w - 2 * m - 32) * i / 8
        thick_line(ctx, x, h * 0.6, x, h - m - 6, 9, bristle, lw=3)
    body(ctx, lambda c: rrect(c, w * 0.3, m, w * 0.4, h * 0.26, 12), p.colour("grip", "blue"), lw=4)


@recipe("pool_brush")
def pool_brush(cv, p):
    """Long-handled pool brush: the finger holds grip=, the brush head is at probe=
    (offsets from the picture centre), the handle runs off to the upper right."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    gx, gy = point(p, "grip", "-200,-250", cv)
    bx, by = point(p, "probe", "-200,-330", cv)
    thick_line(ctx, w - 20, 20, gx + 20, gy - 10, 16, p.colour("handle", "orange"))
    body(ctx, lambda c: rrect(c, bx - 60, by - 22, 140, 34, 12), p.colour("head", "blue"), lw=4)
    for i in range(8):
        x = bx - 52 + i * 17
        thick_line(ctx, x, by + 12, x - 4, min(h - 8, by + 30), 6, "yellow", lw=2.5)
    body(ctx, lambda c: rrect(c, gx - 16, gy - 30, 32, 60, 12), p.colour("grip_col", "red"), lw=4)


@recipe("toilet_brush")
def toilet_brush(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    hx, hy = point(p, "probe", "-100,0", cv)
    thick_line(ctx, hx + 40, hy, w - 18, hy - 16, 16, p.colour("handle", "teal"))
    bristle = p.colour("head", "white")
    for i in range(11):
        a = 2 * math.pi * i / 11
        x2, y2 = hx + math.cos(a) * 44, hy + math.sin(a) * 40
        thick_line(ctx, hx, hy, x2, y2, 9, bristle, lw=3)
    body(ctx, lambda c: circle(c, hx, hy, 16), "teal", lw=3.5)


@recipe("shower_head")
def shower_head(cv, p):
    """Hand shower: head and nozzle face at probe= (upper left), grip at grip=,
    the hose hanging from the grip down to the bottom edge."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-180,338", cv)
    gx, gy = point(p, "grip", "0,200", cv)
    thick_curve(ctx, [(gx + 20, gy + 60), (gx + 120, gy + 200), (gx + 40, gy + 300), (gx - 60, h * 0.8),
                      (w / 2, h - 10)], 18, "silver")
    hx, hy = nx + 14, ny + 14  # the nozzle face (14 up-left of the head's centre) on the probe
    thick_line(ctx, hx + 20, hy + 22, gx + 18, gy + 60, 30, p.colour("colour", "blue"))
    body(ctx, lambda c: circle(c, hx, hy, 46), p.colour("colour", "blue"), lw=4)
    body(ctx, lambda c: ellipse(c, hx - 14, hy - 14, 30, 26), "silver", lw=4)
    set_col(ctx, OUTLINE)
    for i in range(7):
        a = 2 * math.pi * i / 7
        circle(ctx, hx - 14 + math.cos(a) * 15, hy - 14 + math.sin(a) * 13, 3)
        ctx.fill()
    circle(ctx, hx - 14, hy - 14, 3); ctx.fill()


@recipe("hose_gun")
def hose_gun(cv, p):
    """Garden hose with a spray gun: nozzle tip at probe=, grip at grip=, the
    hose curling away to the lower right corner."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-300,265", cv)
    gx, gy = point(p, "grip", "-250,175", cv)
    thick_curve(ctx, [(gx + 20, gy + 40), (gx + 120, gy + 200), (w * 0.55, h * 0.55), (w * 0.8, h * 0.62),
                      (w - 20, h - 20)], 26, p.colour("hose", "green"))
    thick_line(ctx, nx + 10, ny + 8, gx, gy - 10, 30, p.colour("colour", "yellow"))
    body(ctx, lambda c: rrect(c, gx - 22, gy - 20, 44, 70, 14), p.colour("grip_col", "red"), lw=4)
    body(ctx, lambda c: circle(c, nx + 12, ny + 10, 18), "silver", lw=4)


# ----------------------------------------------------------- repair tools

@recipe("hammer")
def hammer(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    hx, hy = point(p, "probe", "-50,40", cv)
    thick_line(ctx, hx + 14, hy + 14, w - 24, h - 24, 20, p.colour("handle", "wood"))
    ang = math.atan2(h - hy, w - hx) + math.pi / 2
    ctx.save(); ctx.translate(hx, hy); ctx.rotate(ang)
    body(ctx, lambda c: rrect(c, -50, -24, 100, 48, 14), p.colour("head", "grey"), lw=4)
    body(ctx, lambda c: rrect(c, -58, -18, 20, 36, 6), darker(p.colour("head", "grey"), 0.2), lw=3.5)
    ctx.restore()


@recipe("screwdriver")
def screwdriver(cv, p):
    """Tip at the lower left; frame=2 shows the handle turned (stripes moved)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    tx, ty = point(p, "probe", f"{-cv.w * 0.36},{-cv.h * 0.36}", cv)
    hx0, hy0 = w * 0.62, h * 0.38
    thick_line(ctx, tx, ty, hx0, hy0, 10, "silver", lw=3.5)
    ang = math.atan2(hy0 - ty, hx0 - tx)
    ctx.save(); ctx.translate(w * 0.76, h * 0.24); ctx.rotate(ang)
    L = min(w, h) * 0.42
    body(ctx, lambda c: rrect(c, -L / 2, -20, L, 40, 18), p.colour("colour", "red"), lw=4)
    shift = 9 if p.int("frame", 1) == 2 else 0
    for i in range(3):
        x = -L / 2 + 16 + i * (L - 32) / 2.5 + shift
        body(ctx, lambda c: rrect(c, x, -20, 9, 40, 3), "yellow", lw=2.5, highlight=False)
    ctx.restore()


@recipe("scissors")
def scissors(cv, p):
    """state=open|closed|rest; the blades point to the upper left."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    state = p.str("state", "open")
    spread = {"open": 0.42, "closed": 0.05, "rest": 0.14}[state]
    px, py = w * 0.55, h * 0.52
    for s in (-1, 1):
        a = math.pi * 1.25 + s * spread
        tip = (px + math.cos(a) * w * 0.5, py + math.sin(a) * w * 0.5)
        body(ctx, lambda c: poly(c, [(px + s * 6, py), tip, (px - s * 6 + math.cos(a) * 14, py + math.sin(a) * 14)]),
             "silver", lw=3.5)
        b = math.pi * 0.25 - s * spread
        rx, ry = px + math.cos(b) * w * 0.28, py + math.sin(b) * w * 0.28
        def handle_ring(c):
            c.new_sub_path(); c.arc(rx, ry, w * 0.12, 0, 2 * math.pi)
            c.new_sub_path(); c.arc_negative(rx, ry, w * 0.065, 2 * math.pi, 0)
        body(ctx, handle_ring, p.colour("colour", "orange"), lw=3.5)
    body(ctx, lambda c: circle(c, px, py, 7), "yellow", lw=3)


@recipe("needle")
def needle(cv, p):
    """Sewing needle; thread=1 adds a thread, spool=1 a reel with thread."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    if p.bool("spool"):
        sx, sy = w * 0.62, h * 0.62
        body(ctx, lambda c: rrect(c, sx - 40, sy - 50, 80, 18, 6), "wood", lw=3.5)
        body(ctx, lambda c: rrect(c, sx - 40, sy + 32, 80, 18, 6), "wood", lw=3.5)
        body(ctx, lambda c: rrect(c, sx - 32, sy - 34, 64, 68, 8), p.colour("thread", "red"), lw=3.5)
        for i in range(5):
            line(ctx, sx - 30, sy - 28 + i * 14, sx + 30, sy - 22 + i * 14, darker(p.colour("thread", "red"), 0.3), 2)
    if p.bool("needle", True):
        ax, ay, bx, by = w * 0.16, h * 0.2, w * 0.52, h * 0.5
        if not p.bool("spool"):
            ax, ay, bx, by = w * 0.14, h * 0.14, w * 0.86, h * 0.86
        thick_line(ctx, ax, ay, bx, by, 8, "silver", lw=3)
        circle(ctx, bx - (bx - ax) * 0.08, by - (by - ay) * 0.08, 3)
        set_col(ctx, OUTLINE); ctx.fill()
        if p.str("thread") or p.bool("spool"):
            stroke(ctx, lambda c: (c.move_to(bx, by), c.curve_to(bx + 30, by - 40, w * 0.7, h * 0.3,
                                                                 w * 0.62 if p.bool("spool") else w * 0.9,
                                                                 h * 0.5 if p.bool("spool") else h * 0.4)),
                   p.colour("thread", "red"), 5)


@recipe("iron")
def iron(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "teal")
    base = [(w * 0.08, h * 0.78), (w * 0.3, h * 0.4), (w * 0.92, h * 0.4), (w * 0.92, h * 0.78)]
    body(ctx, lambda c: smooth_poly(c, base, 0.25), col, lw=4)
    body(ctx, lambda c: rrect(c, w * 0.06, h * 0.76, w * 0.88, h * 0.12, 8), "silver", lw=4)
    stroke(ctx, lambda c: (c.move_to(w * 0.4, h * 0.42), c.curve_to(w * 0.42, h * 0.1, w * 0.86, h * 0.1,
                                                                    w * 0.86, h * 0.42)), OUTLINE, 20)
    stroke(ctx, lambda c: (c.move_to(w * 0.4, h * 0.42), c.curve_to(w * 0.42, h * 0.1, w * 0.86, h * 0.1,
                                                                    w * 0.86, h * 0.42)), lighter(col, 0.2), 12)
    body(ctx, lambda c: circle(c, w * 0.62, h * 0.58, 10), "red", lw=3)
    if p.bool("steam"):
        for i, x in enumerate((0.25, 0.45, 0.65)):
            stroke(ctx, lambda c: (c.move_to(w * x, h * 0.95), c.curve_to(w * x - 10, h * 0.9, w * x + 10, h * 0.88,
                                                                          w * x, h * 0.84)), "white", 4, 0.8)


@recipe("plug")
def plug(cv, p):
    """Cable and plug; set=1 shows it pushed into its wall socket."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    body(ctx, lambda c: rrect(c, w * 0.52, h * 0.18, w * 0.42, h * 0.64, 18), "white", lw=4)
    for dy in (-0.08, 0.08):
        circle(ctx, w * 0.73, h * (0.5 + dy), 6)
        set_col(ctx, OUTLINE); ctx.fill()
    plugged = p.bool("set")
    px = w * 0.52 if plugged else w * 0.22
    thick_curve(ctx, [(4, h * 0.85), (w * 0.1, h * 0.6), (px - 40, h * 0.5)], 12, "darkgrey")
    body(ctx, lambda c: rrect(c, px - 46, h * 0.36, 50, h * 0.28, 12), p.colour("colour", "orange"), lw=4)
    if not plugged:
        for dy in (-0.08, 0.08):
            thick_line(ctx, px + 4, h * (0.5 + dy), px + 24, h * (0.5 + dy), 6, "yellow", lw=2.5)
    else:
        body(ctx, lambda c: circle(c, w * 0.86, h * 0.25, 9), "green", lw=3)


@recipe("shovel")
def shovel(cv, p):
    """Shovel: the blade's edge is at probe= (offset from the centre)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    bx, by = point(p, "probe", "-129,-124", cv)
    ang = math.atan2(by - 14, bx - (w - 14))
    tx, ty = w - 24, 24
    thick_line(ctx, tx, ty, bx - math.cos(ang) * 40, by - math.sin(ang) * 40, 14, p.colour("handle", "wood"))
    thick_line(ctx, tx - 10, ty + 10, tx + 10, ty - 10, 26, p.colour("grip", "red"))
    ctx.save(); ctx.translate(bx, by); ctx.rotate(ang + math.pi / 2)
    blade = p.colour("colour", "silver")
    body(ctx, lambda c: smooth_poly(c, [(0, -8), (28, 20), (24, 62), (0, 70), (-24, 62), (-28, 20)], 0.4),
         blade, lw=4)
    ctx.restore()


@recipe("watering_can")
def watering_can(cv, p):
    """Watering can: the rose of the spout is at rose= (pixels from the bottom left,
    y up, where the game hangs its shower particle)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rx, ry = (float(v) for v in p.str("rose", "32,202").split(","))
    rx, ry = rx, h - ry
    col = p.colour("colour", "green")
    thick_line(ctx, rx + 16, ry + 14, w * 0.35, h * 0.66, 22, col)
    body(ctx, lambda c: rrect(c, w * 0.3, h * 0.42, w * 0.62, h * 0.54, 26), col, lw=4)
    stroke(ctx, lambda c: (c.move_to(w * 0.45, h * 0.44), c.curve_to(w * 0.5, h * 0.08, w * 0.86, h * 0.08,
                                                                     w * 0.88, h * 0.5)), OUTLINE, 22)
    stroke(ctx, lambda c: (c.move_to(w * 0.45, h * 0.44), c.curve_to(w * 0.5, h * 0.08, w * 0.86, h * 0.08,
                                                                     w * 0.88, h * 0.5)), "yellow", 13)
    body(ctx, lambda c: ellipse(c, rx + 8, ry + 6, 24, 18), "yellow", lw=4)
    set_col(ctx, OUTLINE)
    for i in range(5):
        circle(ctx, rx + 2 + (i % 3) * 7, ry + (i // 3) * 8, 2.5); ctx.fill()
    body(ctx, lambda c: star_path(c, w * 0.6, h * 0.7, 18, 6), "white", lw=3)


@recipe("seed_bag")
def seed_bag(cv, p):
    ctx, w, h = cv.ctx, cv.w, cv.h
    body(ctx, lambda c: smooth_poly(c, [(w * 0.18, h * 0.22), (w * 0.82, h * 0.22), (w * 0.9, h * 0.9),
                                        (w * 0.1, h * 0.9)], 0.25), "wood", lw=4)
    body(ctx, lambda c: rrect(c, w * 0.15, h * 0.1, w * 0.7, h * 0.16, 8), darker("wood", 0.15), lw=4)
    body(ctx, lambda c: circle(c, w * 0.5, h * 0.56, w * 0.2), "white", lw=3, shade=False)
    for a in range(5):
        ang = a * 2 * math.pi / 5
        body(ctx, lambda c: circle(c, w * 0.5 + math.cos(ang) * 14, h * 0.56 + math.sin(ang) * 14, 9), "pink", lw=2.5,
             highlight=False)
    body(ctx, lambda c: circle(c, w * 0.5, h * 0.56, 8), "yellow", lw=2.5)


@recipe("blower")
def blower(cv, p):
    """Leaf blower / hair dryer shape: the nozzle opening is at probe=."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-120,5", cv)
    col = p.colour("colour", "orange")
    body(ctx, lambda c: rrect(c, nx, ny - 22, w * 0.55, 44, 18), darker(col, 0.05), lw=4)
    body(ctx, lambda c: circle(c, w * 0.68, h * 0.42, min(w, h) * 0.3), col, lw=4)
    body(ctx, lambda c: circle(c, w * 0.68, h * 0.42, min(w, h) * 0.16), "silver", lw=3.5)
    body(ctx, lambda c: rrect(c, w * 0.6, h * 0.55, 40, h * 0.4, 14), p.colour("grip", "blue"), lw=4)
    body(ctx, lambda c: ellipse(c, nx + 4, ny, 10, 24), darker(col, 0.3), lw=3.5)


@recipe("torch")
def torch(cv, p):
    """Welding torch: nozzle tip at probe=, hose to the lower right."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = point(p, "probe", "-108,65", cv)
    gx, gy = w * 0.66, h * 0.6
    thick_curve(ctx, [(gx, gy + 20), (w * 0.8, h * 0.95), (w - 10, h - 20)], 12, "darkgrey")
    thick_line(ctx, nx + 6, ny + 4, gx - 20, gy - 20, 14, "silver", lw=3.5)
    body(ctx, lambda c: rrect(c, gx - 34, gy - 34, 70, 54, 16), p.colour("colour", "red"), lw=4)
    body(ctx, lambda c: circle(c, gx + 20, gy - 40, 12), "yellow", lw=3)
    body(ctx, lambda c: rrect(c, nx - 2, ny - 8, 20, 16, 5), "darkgrey", lw=3)


@recipe("flame")
def flame(cv, p):
    """A soft flame pointing left (the welding torch's child sprite)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    for col, k in (("orange", 1.0), ("yellow", 0.65), ("white", 0.3)):
        pts = [(w - 6, h / 2 - h * 0.18 * k), (w * (1 - 0.9 * k), h / 2), (w - 6, h / 2 + h * 0.18 * k)]
        body(ctx, lambda c: (c.move_to(*pts[0]), c.curve_to(w * 0.5, h * (0.5 - 0.42 * k), w * (1 - 0.8 * k),
                                                               h * 0.45, *pts[1]),
                             c.curve_to(w * (1 - 0.8 * k), h * 0.55, w * 0.5, h * (0.5 + 0.42 * k), *pts[2]),
                             c.close_path()), col, lw=3 if k == 1.0 else 0, outline=k == 1.0, shade=False)


@recipe("glue_tube")
def glue_tube(cv, p):
    """Glue tube, nozzle to the left; open=1 shows the cap off and a drop."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "blue")
    body(ctx, lambda c: poly(c, [(w * 0.28, h * 0.22), (w * 0.9, h * 0.12), (w * 0.9, h * 0.88),
                                   (w * 0.28, h * 0.78)]), col, lw=4)
    body(ctx, lambda c: rrect(c, w * 0.86, h * 0.08, w * 0.1, h * 0.84, 5), darker(col, 0.2), lw=3.5)
    body(ctx, lambda c: rrect(c, w * 0.4, h * 0.35, w * 0.36, h * 0.3, 8), "white", lw=3, shade=False)
    body(ctx, lambda c: poly(c, [(w * 0.28, h * 0.38), (w * 0.12, h * 0.45), (w * 0.12, h * 0.55),
                                   (w * 0.28, h * 0.62)]), "silver", lw=3.5)
    if p.bool("open"):
        body(ctx, lambda c: teardrop(c, w * 0.08, h * 0.62, 8, 8), "white", lw=2.5)
    else:
        body(ctx, lambda c: rrect(c, w * 0.02, h * 0.38, w * 0.14, h * 0.24, 6), "red", lw=3.5)


@recipe("spray_can")
def spray_can(cv, p):
    """Paint spray can; the nozzle is at nozzle= (pixels from the bottom left, y up)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    nx, ny = (float(v) for v in p.str("nozzle", "32,202").split(","))
    ny = h - ny
    col = p.colour("colour", "red")
    top = ny + 14
    # the cap sits right on the can, its spout at the nozzle point
    body(ctx, lambda c: rrect(c, nx - 12, ny - 8, w / 2 - nx + 30, 40, 8), "white", lw=3.5)
    body(ctx, lambda c: rrect(c, 12, top + 18, w - 24, h - top - 24, 20), col, lw=4)
    body(ctx, lambda c: ellipse(c, w / 2, top + 20, w / 2 - 14, 14), lighter(col, 0.3), lw=4)
    body(ctx, lambda c: rrect(c, 24, top + 50, w - 48, (h - top) * 0.36, 12), "white", lw=3, shade=False)
    body(ctx, lambda c: circle(c, w / 2, top + 50 + (h - top) * 0.18, min(w, h - top) * 0.16), col, lw=3)

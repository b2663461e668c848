"""Drawing primitives shared by every picture recipe.

Owns the canvas (a cairo ARGB surface), shape paths, the "one look" body
(flat fill, one soft highlight, one soft shade, navy outline), seeded noise
and the hand-over of numpy pixel arrays to cairo. Knows nothing of file
names or the manifest: recipes call these and the pack builder saves.
"""
import math

import cairo
import numpy as np

from palette import OUTLINE, rgb, lighter, darker

OUTLINE_W = 4.0


class Canvas:
    """A transparent picture of w x h pixels with a cairo context."""

    def __init__(self, w, h):
        self.w, self.h = int(w), int(h)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def rgba_array(self):
        """Straight (not premultiplied) RGBA uint8 array, h x w x 4."""
        self.surface.flush()
        buf = np.ndarray((self.h, self.surface.get_stride() // 4, 4), np.uint8,
                         self.surface.get_data())[:, :self.w, :]
        bgra = buf.astype(np.float32)
        a = bgra[..., 3:4]
        safe = np.where(a > 0, a, 1.0)
        rgb_ = np.where(a > 0, bgra[..., :3] * 255.0 / safe, 0.0)
        out = np.empty((self.h, self.w, 4), np.uint8)
        out[..., 0] = np.clip(rgb_[..., 2], 0, 255)
        out[..., 1] = np.clip(rgb_[..., 1], 0, 255)
        out[..., 2] = np.clip(rgb_[..., 0], 0, 255)
        out[..., 3] = bgra[..., 3]
        return out


class Frame:
    """Design point (y up) <-> picture pixel for a picture centred at design point `at`: for
    pictures drawn from the game's own positions (a pipe run and the gaps of its pieces)."""

    def __init__(self, at, w, h):
        self.left = at[0] - w / 2.0
        self.top = at[1] + h / 2.0

    def px(self, point):
        return (point[0] - self.left, self.top - point[1])


# ---------------------------------------------------------------- colours

def set_col(ctx, colour, alpha=1.0):
    r, g, b = rgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)


# ------------------------------------------------------------------ paths

def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth_poly(ctx, pts, tension=0.5):
    """Closed curve through pts (Catmull-Rom as Bezier): soft organic shapes."""
    n = len(pts)
    ctx.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(*c1, *c2, *p2)
    ctx.close_path()


def blob_points(cx, cy, rx, ry, rng, n=9, wobble=0.18):
    pts = []
    phase = rng.uniform(0, 2 * math.pi)
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1.0 + rng.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def star_path(ctx, cx, cy, r_out, r_in, points=4, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / points
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    poly(ctx, pts)


def teardrop(ctx, cx, cy, r, tip_h):
    """A rounded drop: circle of radius r at (cx, cy), tip tip_h above (y down)."""
    ctx.move_to(cx, cy - r - tip_h)
    ctx.curve_to(cx + r * 0.35, cy - r - tip_h * 0.45, cx + r, cy - r * 0.6, cx + r, cy)
    ctx.arc(cx, cy, r, 0, math.pi)
    ctx.curve_to(cx - r, cy - r * 0.6, cx - r * 0.35, cy - r - tip_h * 0.45, cx, cy - r - tip_h)
    ctx.close_path()


# ------------------------------------------------------------ the one look

def body(ctx, path_fn, fill, lw=OUTLINE_W, outline=True, highlight=True, shade=True,
         hl_pos=(0.3, 0.25), alpha=1.0):
    """Flat fill + one soft highlight (top left) + one soft shade (bottom
    right) + navy outline. path_fn(ctx) lays out the path."""
    ctx.new_path()
    path_fn(ctx)
    x0, y0, x1, y1 = ctx.path_extents()
    w, h = max(x1 - x0, 1), max(y1 - y0, 1)
    set_col(ctx, fill, alpha)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    if shade:
        g = cairo.RadialGradient(x0 + w * 0.8, y0 + h * 0.95, 0, x0 + w * 0.8, y0 + h * 0.95,
                                 max(w, h) * 0.75)
        r, gg, b = darker(fill, 0.35)
        g.add_color_stop_rgba(0, r, gg, b, 0.45 * alpha)
        g.add_color_stop_rgba(1, r, gg, b, 0)
        ctx.set_source(g)
        ctx.paint()
    if highlight:
        hx, hy = x0 + w * hl_pos[0], y0 + h * hl_pos[1]
        g = cairo.RadialGradient(hx, hy, 0, hx, hy, max(min(w, h) * 0.45, 2))
        g.add_color_stop_rgba(0, 1, 1, 1, 0.55 * alpha)
        g.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(g)
        ctx.paint()
    ctx.restore()
    if outline:
        ctx.new_path()
        path_fn(ctx)
        set_col(ctx, OUTLINE, alpha)
        ctx.set_line_width(lw)
        ctx.stroke()
    ctx.new_path()


def flat(ctx, path_fn, fill, alpha=1.0):
    """Flat fill without outline (room backgrounds, soft silhouettes)."""
    ctx.new_path()
    path_fn(ctx)
    set_col(ctx, fill, alpha)
    ctx.fill()


def stroke(ctx, path_fn, colour=OUTLINE, lw=OUTLINE_W, alpha=1.0):
    ctx.new_path()
    path_fn(ctx)
    set_col(ctx, colour, alpha)
    ctx.set_line_width(lw)
    ctx.stroke()


def line(ctx, x0, y0, x1, y1, colour=OUTLINE, lw=OUTLINE_W, alpha=1.0):
    stroke(ctx, lambda c: (c.move_to(x0, y0), c.line_to(x1, y1)), colour, lw, alpha)


def thick_line(ctx, x0, y0, x1, y1, width, fill, lw=OUTLINE_W):
    """A rounded bar from (x0, y0) to (x1, y1): handles, pipes, hoses."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    stroke(ctx, lambda c: (c.move_to(x0, y0), c.line_to(x1, y1)), OUTLINE, width + 2 * lw)
    stroke(ctx, lambda c: (c.move_to(x0, y0), c.line_to(x1, y1)), fill, width)
    hl = lighter(fill, 0.45)
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * width * 0.22, dx / n * width * 0.22
    stroke(ctx, lambda c: (c.move_to(x0 + ox, y0 + oy), c.line_to(x1 + ox, y1 + oy)),
           hl, width * 0.22, alpha=0.8)


def thick_curve(ctx, pts, width, fill, lw=OUTLINE_W):
    """A rounded tube along a smooth open curve (hoses, wires)."""
    def path(c):
        c.move_to(*pts[0])
        for i in range(1, len(pts) - 1, 2):
            c.curve_to(*pts[i], *pts[i], *pts[i + 1])
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    stroke(ctx, path, OUTLINE, width + 2 * lw)
    stroke(ctx, path, fill, width)
    stroke(ctx, path, lighter(fill, 0.45), width * 0.25, alpha=0.7)


def soft_glow(ctx, cx, cy, r, colour, alpha=0.5):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    cr, cg, cb = rgb(colour)
    g.add_color_stop_rgba(0, cr, cg, cb, alpha)
    g.add_color_stop_rgba(1, cr, cg, cb, 0)
    ctx.set_source(g)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def sparkle(ctx, cx, cy, r, colour="white", lw=2.5):
    """A small four-point star with a thin navy rim: 'clean' marks."""
    body(ctx, lambda c: star_path(c, cx, cy, r, r * 0.32), colour, lw=lw,
         highlight=False, shade=False)


# ------------------------------------------------------------------ noise

def value_noise(h, w, rng, cell):
    """Smooth value noise in 0..1, cell = feature size in pixels."""
    gh, gw = int(h / cell) + 3, int(w / cell) + 3
    grid = rng.random((gh, gw)).astype(np.float32)
    ys = np.arange(h, dtype=np.float32) / cell
    xs = np.arange(w, dtype=np.float32) / cell
    y0, x0 = ys.astype(int), xs.astype(int)
    fy, fx = ys - y0, xs - x0
    fy = fy * fy * (3 - 2 * fy)
    fx = fx * fx * (3 - 2 * fx)
    a = grid[y0][:, x0]
    b = grid[y0][:, x0 + 1]
    c = grid[y0 + 1][:, x0]
    d = grid[y0 + 1][:, x0 + 1]
    top = a + (b - a) * fx[None, :]
    bot = c + (d - c) * fx[None, :]
    return top + (bot - top) * fy[:, None]


def fbm(h, w, rng, cell=24, octaves=4):
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        total += amp * value_noise(h, w, rng, max(cell, 1.5))
        norm += amp
        amp *= 0.5
        cell /= 2.0
    return total / norm


def paint_array(ctx, rgba, x=0, y=0):
    """Composite a straight-alpha float RGBA array (0..1, h x w x 4) at (x, y)."""
    h, w = rgba.shape[:2]
    a = np.clip(rgba[..., 3], 0, 1)
    pre = np.empty((h, w, 4), np.uint8)
    pre[..., 0] = np.clip(rgba[..., 2] * a * 255, 0, 255)
    pre[..., 1] = np.clip(rgba[..., 1] * a * 255, 0, 255)
    pre[..., 2] = np.clip(rgba[..., 0] * a * 255, 0, 255)
    pre[..., 3] = np.clip(a * 255, 0, 255)
    stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_ARGB32, w)
    buf = np.zeros((h, stride // 4, 4), np.uint8)
    buf[:, :w, :] = pre
    src = cairo.ImageSurface.create_for_data(memoryview(buf), cairo.FORMAT_ARGB32, w, h, stride)
    ctx.set_source_surface(src, x, y)
    ctx.paint()
    src.finish()


def radial_falloff(h, w, cx, cy, rx, ry):
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    return np.sqrt(((xx - cx) / max(rx, 1)) ** 2 + ((yy - cy) / max(ry, 1)) ** 2)

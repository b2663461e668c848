"""The swimming pool's own pictures (room 5).

Owns the recipes whose shape follows from how the pool plays: the long-handled
scrub brush (drawn far from the finger, its head where the game probes), the
cracked tiles of the tile close-up, whose pictures are larger than the tile they
show so that the shovel's blade finds them from the hint arrow between them, and
the floating toys, drawn low in their pictures so that they float below the rim.
Leaves the shared looks (outline, palette, tile and tool drawing) to draw.py and
the shared recipe modules.
"""
from draw import body, ellipse, flat, rrect, stroke, thick_line
from recipes import recipe
from recipes.furniture import KINDS as THING_KINDS
from recipes.objects import SHAPES
from recipes.tools import point


@recipe("pool_scrub_brush")
def pool_scrub_brush(cv, p):
    """Long-handled pool brush. The finger holds grip= and the bristles' working line is at
    probe= (design offsets from the picture centre); the head is head=WxH, drawn from the left
    edge so that the probe lies in it; the handle runs off to the upper right."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    gx, gy = point(p, "grip", "-200,-250", cv)
    bx, by = point(p, "probe", "-200,-330", cv)
    hw, hh = (float(v) for v in p.str("head", "160x56").split("x"))
    left = max(8.0, bx - hw * 0.35)
    top = by - hh - 4
    # Handle first, so that the head and the grip sleeve are drawn over its ends.
    thick_line(ctx, w - 24, 24, gx + 12, top + 6, 22, p.colour("handle", "orange"))
    bristle = p.colour("bristle", "yellow")
    for i in range(10):
        x = left + 12 + (hw - 24) * i / 9
        thick_line(ctx, x, by - 6, x - 3, min(h - 8, by + 26), 7, bristle, lw=2.5)
    body(ctx, lambda c: rrect(c, left, top, hw, hh, 16), p.colour("colour", "blue"), lw=4.5)
    body(ctx, lambda c: rrect(c, gx - 18, gy - 34, 36, 68, 14), p.colour("grip_col", "red"), lw=4)


@recipe("pool_tile")
def pool_tile(cv, p):
    """A tile of tile=WxH drawn at the centre of a larger, otherwise transparent picture
    (the picture's box is what the game tests); broken=1 cracks it."""
    tw, th = (float(v) for v in p.str("tile", f"{cv.w}x{cv.h}").split("x"))
    ctx = cv.ctx
    ctx.save()
    ctx.translate((cv.w - tw) / 2, (cv.h - th) / 2)
    THING_KINDS["tile"](cv, p, ctx, tw, th)
    ctx.restore()


@recipe("pool_float_toy")
def pool_float_toy(cv, p):
    """A floating toy (icon shape=) sitting low in its picture on a ripple, so that placed at
    its spot near the basin's upper rim it floats on the water below the rim rather than on it."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    flat(ctx, lambda c: ellipse(c, w / 2, h * 0.8, w * 0.46, h * 0.13), "water", alpha=0.55)
    stroke(ctx, lambda c: ellipse(c, w / 2, h * 0.8, w * 0.4, h * 0.1), "white", 3, alpha=0.8)
    size = p.float("size", 0.78)
    bw, bh = w * size, h * size
    SHAPES[p.str("shape")](ctx, (w - bw) / 2, h - bh - 6, bw, bh, p.colour("colour", "blue"), p.rng)

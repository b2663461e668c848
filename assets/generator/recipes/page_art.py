"""Pictures of the web page around the game: the full-screen picture that asks for the phone
to be turned on its side while the page is held upright, and the icon an installed page shows.

No words (children cannot read them): a phone held upright, a big curved arrow, the same phone
lying on its side with the game's little house on its screen. The game never loads these; the
page's build copies them beside the page.
"""
import math

import cairo

from draw import body, circle, flat, poly, rrect, sparkle, stroke
from palette import rgb
from recipes import recipe
from recipes.screens import bubbles, title_emblem

SKY_TOP, SKY_BOTTOM = "BFE8FF", "F9D9E6"  # the start-up loading screen's sky, as the page's


def sky(ctx, w, h):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *rgb(SKY_TOP))
    g.add_color_stop_rgb(1, *rgb(SKY_BOTTOM))
    ctx.set_source(g)
    ctx.paint()


def house(ctx, cx, cy, s, angle, alpha=1.0):
    """The game's little house, `s` pixels wide, centred at (cx, cy), turned by `angle`."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    body(ctx, lambda c: rrect(c, -s * 0.38, -s * 0.05, s * 0.76, s * 0.55, s * 0.08), "yellow", lw=4, alpha=alpha)
    body(ctx, lambda c: poly(c, [(-s * 0.55, 0), (0, -s * 0.5), (s * 0.55, 0)]), "red", lw=4, alpha=alpha)
    body(ctx, lambda c: rrect(c, -s * 0.1, s * 0.18, s * 0.2, s * 0.32, s * 0.05), "blue", lw=3, alpha=alpha)
    ctx.restore()


def phone(ctx, cx, cy, long_side, angle, house_angle):
    """A phone of `long_side` pixels centred at (cx, cy), upright at angle 0, with the game's
    little house on its screen turned by `house_angle` (0: standing on the picture's ground)."""
    w, h = long_side * 0.52, long_side
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    body(ctx, lambda c: rrect(c, -w / 2, -h / 2, w, h, w * 0.18), "blue", lw=6)
    inset = w * 0.09
    sw, sh = w - 2 * inset, h - 2 * inset - w * 0.14
    flat(ctx, lambda c: rrect(c, -sw / 2, -h / 2 + inset, sw, sh, w * 0.08), "glass")
    stroke(ctx, lambda c: rrect(c, -sw / 2, -h / 2 + inset, sw, sh, w * 0.08), lw=4)
    # the home button below the screen
    body(ctx, lambda c: circle(c, 0, h / 2 - inset - w * 0.03, w * 0.055), "white", lw=3)
    screen_centre = ctx.user_to_device(0, -h / 2 + inset + sh / 2)
    ctx.restore()
    house(ctx, screen_centre[0], screen_centre[1] + sw * 0.05, sw * 0.5, house_angle)


def turning_arrow(ctx, cx, cy, radius, start, end, width):
    """A thick arrow along a circle from angle `start` to `end` (clockwise), head at the end."""
    def path(c):
        head = 0.38  # radians the head takes
        body_end = end - head
        c.new_sub_path()
        c.arc(cx, cy, radius + width / 2, start, body_end)
        tip = (cx + math.cos(end) * radius, cy + math.sin(end) * radius)
        wing_out = (cx + math.cos(body_end) * (radius + width * 1.15), cy + math.sin(body_end) * (radius + width * 1.15))
        wing_in = (cx + math.cos(body_end) * (radius - width * 1.15), cy + math.sin(body_end) * (radius - width * 1.15))
        c.line_to(*wing_out)
        c.line_to(*tip)
        c.line_to(*wing_in)
        c.arc_negative(cx, cy, radius - width / 2, body_end, start)
        c.close_path()
    body(ctx, path, "hint", lw=5, hl_pos=(0.3, 0.2))


@recipe("turn_phone")
def turn_phone(cv, p):
    """Portrait: the phone held upright at the top, its house lying on its side; an arrow
    tipping it over clockwise; below, the phone on its side with the house standing, sparkling."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    sky(ctx, w, h)
    bubbles(ctx, w, h, p.rng, p.int("bubbles", 10), alpha=0.35)
    size = w * 0.5
    upright = (w * 0.4, h * 0.27)
    lying = (w * 0.42, h * 0.73)
    # a soft shadow under the phone on its side: it lies on something
    ctx.save()
    ctx.translate(lying[0], lying[1] + size * 0.33)
    ctx.scale(size * 0.62, size * 0.07)
    flat(ctx, lambda c: c.arc(0, 0, 1, 0, 2 * math.pi), "navy", 0.12)
    ctx.restore()
    phone(ctx, upright[0], upright[1], size, 0.1, math.pi / 2 + 0.1)
    phone(ctx, lying[0], lying[1], size, math.pi / 2, 0)
    # the arrow sweeps clockwise from beside the upright phone round to the lying phone's end
    turning_arrow(ctx, w * 0.45, h * 0.5, w * 0.42, -math.pi * 0.3, math.pi * 0.28, w * 0.075)
    for dx, dy, r in ((-0.33, 0.62, 26), (0.2, 0.86, 22), (-0.3, 0.86, 16), (0.12, 0.6, 14)):
        sparkle(ctx, w * (0.42 + dx), h * dy, r, "sparkle")


class _Region:
    """A part of a canvas handed to another recipe as if it were a canvas of its own."""

    def __init__(self, ctx, w, h):
        self.ctx, self.w, self.h = ctx, w, h


@recipe("app_icon")
def app_icon(cv, p):
    """The title emblem on the sky, filling the square: what a phone's home screen shows. The
    emblem keeps inside the middle 80 %, so a round or rounded mask leaves it whole."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    sky(ctx, w, h)
    emblem_w, emblem_h = 620, 280  # MS_Title.png's size: the recipe is drawn for it
    scale = w * 0.78 / emblem_w
    ctx.save()
    ctx.translate((w - emblem_w * scale) / 2, (h - emblem_h * scale) / 2)
    ctx.scale(scale, scale)
    title_emblem(_Region(ctx, emblem_w, emblem_h), p)
    ctx.restore()

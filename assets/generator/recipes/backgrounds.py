"""Room backgrounds and close-up backdrops (1366 x 768).

Pastel, no outlines: a wall above a floor line about 40 % from the bottom, a
skirting board, and one or two soft furniture silhouettes placed where the
game puts its objects (the shelf the items go back to, the desk the computer
stands on), so placed sprites sit on something. Close-up backdrops cover
the whole screen and show the thing being repaired large, in the outlined
object style, with room for the sprites the close-up places.

Coordinates inside the room functions are design points (origin bottom
left, y up) converted with D(); sizes are in pixels.
"""
import math

from draw import (body, circle, ellipse, flat, poly, rrect, set_col, stroke, soft_glow, star_path,
                  smooth_poly, line, fbm, paint_array)
from palette import NAMED, OUTLINE, darker, lighter, mix, rgb, floor_of
from recipes import recipe

H = 768
FLOOR_Y = 307           # design y of the floor line (40 % of 768)


def D(x, y):
    """Design point (y up) -> picture point (y down)."""
    return x, H - y


def R(ctx, x, y, w, h, r=0):
    """Rounded rect from a design-space bottom-left corner."""
    rrect(ctx, x, H - y - h, w, h, r)


def soft(ctx, fn, colour, alpha=1.0):
    flat(ctx, fn, colour, alpha)


def wall_and_floor(ctx, wall, floor=None, floor_y=FLOOR_Y, pattern="none", floor_pattern="planks"):
    w = 1366
    set_col(ctx, wall); ctx.paint()
    fy = H - floor_y
    if pattern == "tiles":
        set_col(ctx, darker(wall, 0.08), 0.5); ctx.set_line_width(2)
        for x in range(0, w, 80):
            ctx.move_to(x, 0); ctx.line_to(x, fy)
        for y in range(0, int(fy), 80):
            ctx.move_to(0, y); ctx.line_to(w, y)
        ctx.stroke()
    elif pattern == "stripes":
        set_col(ctx, lighter(wall, 0.35), 0.55)
        for x in range(0, w, 90):
            ctx.rectangle(x, 0, 40, fy); ctx.fill()
    elif pattern == "dots":
        set_col(ctx, lighter(wall, 0.5), 0.8)
        for i, x in enumerate(range(30, w, 70)):
            for y in range(30 + (i % 2) * 35, int(fy) - 20, 70):
                circle(ctx, x, y, 6); ctx.fill()
    floor = floor or floor_of(wall)
    ctx.rectangle(0, fy, w, H - fy); set_col(ctx, floor); ctx.fill()
    set_col(ctx, darker(floor, 0.12), 0.45); ctx.set_line_width(2.5)
    if floor_pattern == "planks":
        for y in range(int(fy) + 40, H, 52):
            ctx.move_to(0, y); ctx.line_to(w, y)
        ctx.stroke()
        for i, y in enumerate(range(int(fy), H, 52)):
            for x in range((i % 2) * 170, w, 340):
                ctx.move_to(x, y); ctx.line_to(x, y + 52)
        ctx.stroke()
    elif floor_pattern == "tiles":
        for y in range(int(fy) + 60, H, 60):
            ctx.move_to(0, y); ctx.line_to(w, y)
        for x in range(-200, w + 200, 110):
            ctx.move_to(683 + (x - 683) * 0.55, fy); ctx.line_to(x, H)
        ctx.stroke()
    elif floor_pattern == "grass":
        rng = __import__("numpy").random.default_rng(3)
        set_col(ctx, darker(floor, 0.12), 0.5)
        for _ in range(260):
            x, y = rng.uniform(0, w), rng.uniform(fy + 10, H)
            ctx.move_to(x, y); ctx.line_to(x + rng.uniform(-4, 4), y - rng.uniform(8, 16))
        ctx.stroke()
    # skirting board (not in gardens)
    if floor_pattern != "grass":
        ctx.rectangle(0, fy - 22, w, 22); set_col(ctx, lighter(wall, 0.55)); ctx.fill()
        ctx.rectangle(0, fy - 3, w, 3); set_col(ctx, darker(wall, 0.2), 0.5); ctx.fill()


def shelf(ctx, x, y, w, colour, depth=16):
    """A soft wall shelf whose top surface is at design y."""
    R(ctx, x, y - depth, w, depth, 5); set_col(ctx, colour); ctx.fill()
    R(ctx, x + 12, y - depth - 22, 10, 22, 3); set_col(ctx, darker(colour, 0.1)); ctx.fill()
    R(ctx, x + w - 22, y - depth - 22, 10, 22, 3); ctx.fill()


def window(ctx, x, y, w, h, frame, sky="wall_garden"):
    R(ctx, x, y, w, h, 12); set_col(ctx, frame); ctx.fill()
    R(ctx, x + 16, y + 16, w - 32, h - 32, 8); set_col(ctx, lighter(sky, 0.2)); ctx.fill()
    set_col(ctx, "white", 0.5)
    circle(ctx, x + w * 0.3, H - y - h * 0.65, h * 0.12); ctx.fill()
    R(ctx, x + w / 2 - 6, y + 16, 12, h - 32); set_col(ctx, frame); ctx.fill()


# ------------------------------------------------------------------- rooms

def room_bath(ctx):
    wall = "wall_bath"
    wall_and_floor(ctx, wall, "AFD8E2", pattern="tiles", floor_pattern="tiles")
    c = darker(wall, 0.12)
    # mirror and basin silhouette on the left, the item shelf above the tub
    soft(ctx, lambda k: ellipse(k, *D(330, 560), 90, 110), lighter(wall, 0.45))
    soft(ctx, lambda k: R(k, 250, 330, 160, 70, 30), c)
    soft(ctx, lambda k: R(k, 310, 307, 40, 30, 4), c)
    shelf(ctx, 850, 560, 280, "white")
    # towel rail
    soft(ctx, lambda k: R(k, 470, 250, 8, 50), c)
    soft(ctx, lambda k: R(k, 470, 300, 130, 8, 4), c)
    soft(ctx, lambda k: R(k, 490, 200, 90, 100, 10), "F8C9DA", 0.9)


def room_bedroom(ctx):
    wall = "wall_bedroom"
    wall_and_floor(ctx, wall, pattern="stripes")
    c = darker(wall, 0.12)
    wood = mix("wood", wall, 0.55)
    # bookcase on the left: clothes shelves (y 260, 340) and object shelves (420, 510, 590)
    soft(ctx, lambda k: R(k, 40, 200, 180, 460, 14), wood)
    for y in (250, 335, 420, 508, 592):
        soft(ctx, lambda k: R(k, 48, y - 12, 164, 12, 4), darker(wood, 0.15))
    # window frame (its dirty glass is a sprite)
    window(ctx, 310, 455, 260, 175, lighter(wall, 0.5))
    # bed: headboard behind the pillow and sheet sprites
    soft(ctx, lambda k: R(k, 650, 280, 520, 230, 40), mix("darkwood", wall, 0.5))
    # nightstand under objects 1 and 5, wall shelf under object 7
    soft(ctx, lambda k: R(k, 520, 200, 140, 180, 10), wood)
    shelf(ctx, 890, 560, 130, wood)


def room_office(ctx):
    wall = "wall_office"
    wall_and_floor(ctx, wall, "D7CDBE")
    c = darker(wall, 0.14)
    wood = mix("wood", wall, 0.5)
    # desk under the computer, keyboard and mouse
    soft(ctx, lambda k: R(k, 90, 330, 660, 30, 8), darker(wood, 0.1))
    soft(ctx, lambda k: R(k, 110, 20, 40, 312), wood)
    soft(ctx, lambda k: R(k, 690, 20, 40, 312), wood)
    soft(ctx, lambda k: R(k, 480, 150, 200, 180, 8), wood)
    # bookshelf: boards under the books (y 575 and 465), the items' shelves
    soft(ctx, lambda k: R(k, 720, 440, 280, 250, 10), mix("wood", wall, 0.65))
    for y in (465, 575):
        soft(ctx, lambda k: R(k, 726, y - 14, 268, 14, 4), darker(wood, 0.15))
    shelf(ctx, 1040, 465, 130, wood)
    soft(ctx, lambda k: R(k, 860, 180, 150, 120, 10), wood)   # side table under item 2
    window(ctx, 1120, 560, 200, 150, lighter(wall, 0.5))


def room_kitchen(ctx):
    wall = "wall_kitchen"
    wall_and_floor(ctx, wall, "E8CFA0", pattern="tiles", floor_pattern="tiles")
    wood = mix("wood", wall, 0.5)
    # worktop along the back wall
    soft(ctx, lambda k: R(k, 250, 300, 820, 36, 8), mix("grey", wall, 0.4))
    soft(ctx, lambda k: R(k, 260, 200, 800, 100, 8), wood)
    # wall shelf for objects 1 and 2
    shelf(ctx, 400, 480, 190, wood)
    # open cupboard on the right for objects 3..7
    soft(ctx, lambda k: R(k, 1080, 230, 190, 340, 12), mix("wood", wall, 0.65))
    for y in (245, 355, 425, 492):
        soft(ctx, lambda k: R(k, 1086, y - 12, 178, 12, 4), darker(wood, 0.15))
    # hood over the sink
    soft(ctx, lambda k: poly(k, [D(860, 640), D(1050, 640), D(1010, 560), D(900, 560)]), lighter(wall, 0.45))


def room_pool(ctx):
    wall = "wall_pool"
    set_col(ctx, "wall_garden"); ctx.paint()
    soft(ctx, lambda k: circle(k, *D(1200, 690), 60), "FFF3B0")
    # hedge behind the deck
    for i in range(0, 1400, 110):
        soft(ctx, lambda k: circle(k, i, H - 470, 80), mix("green", wall, 0.55))
    soft(ctx, lambda k: k.rectangle(0, H - 470, 1366, 470), mix("green", wall, 0.55))
    wall_and_floor_deck(ctx, wall)


def wall_and_floor_deck(ctx, wall):
    fy = H - 470
    ctx.rectangle(0, fy, 1366, H - fy); set_col(ctx, wall); ctx.fill()
    set_col(ctx, darker(wall, 0.1), 0.6); ctx.set_line_width(2.5)
    for y in range(int(fy), H, 64):
        ctx.move_to(0, y); ctx.line_to(1366, y)
    for x in range(0, 1366, 96):
        ctx.move_to(x, fy); ctx.line_to(x, H)
    ctx.stroke()
    # pool coping where the pool sprite sits
    soft(ctx, lambda k: rrect(k, 913 - 420, H - 253 - 190, 840, 380, 60), "white", 0.8)


def room_playroom(ctx):
    wall = "wall_playroom"
    wall_and_floor(ctx, wall, pattern="dots")
    wood = mix("wood", wall, 0.55)
    # the kids' bed on the left (its stains are sprites)
    soft(ctx, lambda k: R(k, 90, 130, 470, 60, 14), mix("darkwood", wall, 0.45))
    soft(ctx, lambda k: R(k, 90, 170, 40, 340, 14), mix("darkwood", wall, 0.45))
    soft(ctx, lambda k: R(k, 110, 170, 440, 300, 40), mix("blue", wall, 0.45))
    soft(ctx, lambda k: R(k, 120, 400, 180, 70, 30), mix("white", wall, 0.3))
    # shelves for the toys: one above the bed, two on the right wall, a low table
    shelf(ctx, 350, 555, 150, wood)
    shelf(ctx, 1250, 480, 116, wood)
    shelf(ctx, 1250, 355, 116, wood)
    soft(ctx, lambda k: R(k, 630, 210, 150, 120, 10), wood)
    # desk under the school bag
    soft(ctx, lambda k: R(k, 820, 390, 250, 20, 6), wood)
    soft(ctx, lambda k: R(k, 840, 250, 20, 140), wood)
    soft(ctx, lambda k: R(k, 1030, 250, 20, 140), wood)


def room_garden(ctx):
    set_col(ctx, "wall_garden"); ctx.paint()
    soft(ctx, lambda k: circle(k, *D(1230, 680), 55), "FFF3B0")
    for cx, cy in ((200, 690), (600, 720), (1000, 690)):
        for dx in (-40, 0, 40):
            soft(ctx, lambda k: circle(k, *D(cx + dx, cy), 36), "white", 0.8)
    # fence behind the lawn (its stains are sprites at y 500)
    soft(ctx, lambda k: R(k, 0, 440, 1366, 22), "F3E3C8")
    soft(ctx, lambda k: R(k, 0, 535, 1366, 22), "F3E3C8")
    for x in range(-10, 1366, 62):
        soft(ctx, lambda k: poly(k, [D(x, 400), D(x + 46, 400), D(x + 46, 580), D(x + 23, 600), D(x, 580)]), "F7ECD9")
    ctx.rectangle(0, H - 410, 1366, 410); set_col(ctx, "A8DC8E"); ctx.fill()
    set_col(ctx, darker("A8DC8E", 0.1), 0.5); ctx.set_line_width(2.5)
    rng = __import__("numpy").random.default_rng(4)
    for _ in range(300):
        x, y = rng.uniform(0, 1366), rng.uniform(H - 400, H)
        ctx.move_to(x, y); ctx.line_to(x + rng.uniform(-4, 4), y - rng.uniform(8, 16))
    ctx.stroke()
    soft(ctx, lambda k: ellipse(k, *D(1250, 300), 120, 40), mix("green", "A8DC8E", 0.3))


def room_garage(ctx):
    wall = "wall_garage"
    wall_and_floor(ctx, wall, "C9C4BC", floor_pattern="none")
    wood = mix("wood", wall, 0.5)
    # stripes of a garage door behind the car
    for y in range(330, 620, 48):
        soft(ctx, lambda k: R(k, 600, y, 360, 36, 6), lighter(wall, 0.3))
    # hooks left of the tool board, shelves on the right for the objects
    for x, y in ((363, 560), (232, 560)):
        soft(ctx, lambda k: R(k, x - 5, y, 10, 26, 3), darker(wall, 0.25))
    shelf(ctx, 1030, 360, 290, wood)
    shelf(ctx, 1030, 500, 290, wood)
    # parking lines on the floor
    soft(ctx, lambda k: R(k, 380, 20, 12, 240), "white", 0.6)
    soft(ctx, lambda k: R(k, 1180, 20, 12, 240), "white", 0.6)


ROOMS = {"bath": room_bath, "bedroom": room_bedroom, "office": room_office, "kitchen": room_kitchen,
         "pool": room_pool, "playroom": room_playroom, "garden": room_garden, "garage": room_garage}


def draw_room(ctx, room):
    ROOMS[room](ctx)


@recipe("room")
def room(cv, p):
    ctx = cv.ctx
    sx, sy = cv.w / 1366, cv.h / H
    ctx.save(); ctx.scale(sx, sy)
    draw_room(ctx, p.str("room"))
    ctx.restore()


# -------------------------------------------------------------- backdrops

def bd_wall(ctx, wall, pattern="tiles", floor_y=180, floor=None):
    wall_and_floor(ctx, wall, floor, floor_y=floor_y, pattern=pattern,
                   floor_pattern="tiles" if pattern == "tiles" else "planks")


def vignette(ctx, alpha=0.18):
    import cairo
    g = cairo.RadialGradient(683, 384, 300, 683, 384, 900)
    g.add_color_stop_rgba(0, 0.14, 0.19, 0.35, 0)
    g.add_color_stop_rgba(1, 0.14, 0.19, 0.35, alpha)
    ctx.set_source(g); ctx.paint()


def bd_tub(ctx):
    bd_wall(ctx, "wall_bath", floor_y=90)
    body(ctx, lambda k: R(k, 260, 40, 920, 520, 200), "white", lw=5)
    body(ctx, lambda k: ellipse(k, *D(730, 300), 400, 205), "E3F4FA", lw=5, highlight=False)


def bd_toilet(ctx):
    bd_wall(ctx, "wall_bath", floor_y=90)
    body(ctx, lambda k: R(k, 470, 470, 350, 230, 40), "white", lw=5)      # cistern
    body(ctx, lambda k: ellipse(k, *D(646, 300), 300, 210), "white", lw=5)  # rim
    body(ctx, lambda k: ellipse(k, *D(646, 290), 215, 150), "D9EEF5", lw=5, highlight=False)
    body(ctx, lambda k: R(k, 600, 560, 90, 36, 12), "silver", lw=4)


def bd_window(ctx):
    bd_wall(ctx, "wall_bedroom", pattern="stripes", floor_y=40)
    body(ctx, lambda k: R(k, 300, 50, 812, 560, 24), "white", lw=6)
    flat(ctx, lambda k: R(k, 346, 90, 720, 480, 10), "wall_garden")
    for x, y, r in ((500, 200, 90), (580, 170, 70), (900, 470, 40)):
        flat(ctx, lambda k: circle(k, *D(x, y), r), "A8DC8E" if y < 300 else "white")
    flat(ctx, lambda k: R(k, 346, 90, 720, 70), "A8DC8E")


def bd_photo(ctx):
    bd_wall(ctx, "wall_bedroom", pattern="stripes", floor_y=40)
    body(ctx, lambda k: R(k, 300, 160, 530, 520, 30), "wood", lw=6)
    body(ctx, lambda k: R(k, 345, 205, 440, 430, 12), "F6EFE6", lw=4, highlight=False)


def bd_desk(ctx, wall="wall_office"):
    set_col(ctx, wall); ctx.paint()
    body(ctx, lambda k: R(k, -20, -20, 1406, 520, 0), mix("wood", wall, 0.3), lw=5, hl_pos=(0.3, 0.1))
    vignette(ctx)


def bd_chair(ctx):
    set_col(ctx, "wall_office"); ctx.paint()
    body(ctx, lambda k: R(k, 190, 120, 990, 640, 120), "blue", lw=6)
    body(ctx, lambda k: R(k, 250, 180, 870, 520, 90), lighter("blue", 0.2), lw=4, highlight=False)


def bd_monitor(ctx):
    bd_desk(ctx)
    body(ctx, lambda k: R(k, 600, 40, 140, 110, 10), "darkgrey", lw=5)
    body(ctx, lambda k: R(k, 270, 120, 800, 520, 30), "darkgrey", lw=6)
    body(ctx, lambda k: R(k, 1180, 420, 140, 150, 20), "white", lw=5)   # wall socket


def bd_case(ctx):
    set_col(ctx, "9AA3B5"); ctx.paint()
    body(ctx, lambda k: R(k, 150, 40, 1066, 640, 30), "C3CAD6", lw=6)
    for x in range(200, 1200, 60):
        flat(ctx, lambda k: R(k, x, 650, 30, 12, 6), "9AA3B5")


def bd_cupboard(ctx):
    set_col(ctx, mix("wood", "wall_kitchen", 0.35)); ctx.paint()
    flat(ctx, lambda k: R(k, 60, 40, 1246, 690, 20), mix("darkwood", "wall_kitchen", 0.55))
    flat(ctx, lambda k: R(k, 60, 40, 1246, 40), mix("darkwood", "wall_kitchen", 0.35))


def bd_sink(ctx):
    bd_wall(ctx, "wall_kitchen", floor_y=0)
    body(ctx, lambda k: R(k, 140, -40, 1086, 560, 40), "silver", lw=6)
    body(ctx, lambda k: R(k, 300, 60, 760, 420, 90), "E6EBF2", lw=5, highlight=False)
    body(ctx, lambda k: circle(k, *D(680, 170), 26), "darkgrey", lw=4)


def bd_fridge(ctx):
    bd_wall(ctx, "wall_kitchen", floor_y=60)


def bd_pool_deck(ctx):
    set_col(ctx, "wall_garden"); ctx.paint()
    wall_and_floor_deck(ctx, "wall_pool")


def bd_pool_tiles(ctx):
    set_col(ctx, "9FDCEB"); ctx.paint()
    set_col(ctx, "7CC6DA"); ctx.set_line_width(5)
    for x in range(0, 1400, 110):
        ctx.move_to(x, 0); ctx.line_to(x, H)
    for y in range(0, H, 110):
        ctx.move_to(0, y); ctx.line_to(1366, y)
    ctx.stroke()
    # the two empty tile beds where the cracked tiles lie
    for x, y in ((965, 246), (743, 227)):
        flat(ctx, lambda k: R(k, x - 100, y - 70, 200, 140, 10), "8E9AA8")


def bd_table(ctx):
    bd_wall(ctx, "wall_playroom", pattern="dots", floor_y=40)
    body(ctx, lambda k: R(k, -20, -20, 1406, 300, 0), mix("wood", "wall_playroom", 0.2), lw=5)


def bd_mirror_wall(ctx):
    bd_wall(ctx, "wall_playroom", pattern="dots", floor_y=60)


def bd_garden(ctx, soil=False):
    set_col(ctx, "wall_garden"); ctx.paint()
    for cx, cy in ((240, 680), (1100, 700)):
        for dx in (-40, 0, 40):
            flat(ctx, lambda k: circle(k, *D(cx + dx, cy), 36), "white", 0.85)
    flat(ctx, lambda k: R(k, 0, 0, 1366, 470), "A8DC8E")
    if soil:
        body(ctx, lambda k: R(k, 40, 120, 900, 190, 40), "9A6B43", lw=5)
        body(ctx, lambda k: R(k, 40, 250, 900, 60, 30), "B5835A", lw=4, highlight=False)


def bd_pegboard(ctx):
    bd_wall(ctx, "wall_garage", pattern="none", floor_y=40)
    body(ctx, lambda k: R(k, 300, 70, 760, 560, 24), "D9B98F", lw=6)
    set_col(ctx, "B89870")
    for x in range(340, 1040, 40):
        for y in range(110, 610, 40):
            circle(ctx, *D(x, y), 4); ctx.fill()


def bd_workbench(ctx):
    bd_wall(ctx, "wall_garage", pattern="none", floor_y=40)
    body(ctx, lambda k: R(k, -20, -20, 1406, 260, 0), "wood", lw=5)


def bd_dark(ctx):
    set_col(ctx, "1C2440"); ctx.paint()
    soft_glow(ctx, 683, 384, 700, "3A4A7A", 0.6)


BACKDROPS = {"tub": bd_tub, "toilet": bd_toilet, "window": bd_window, "photo": bd_photo,
             "desk": bd_desk, "chair": bd_chair, "monitor": bd_monitor, "case": bd_case,
             "cupboard": bd_cupboard, "sink": bd_sink, "fridge": bd_fridge, "pooldeck": bd_pool_deck,
             "pooltiles": bd_pool_tiles, "table": bd_table, "mirrorwall": bd_mirror_wall,
             "garden": bd_garden, "flowerbed": lambda c: bd_garden(c, soil=True),
             "pegboard": bd_pegboard, "workbench": bd_workbench, "dark": bd_dark}


@recipe("backdrop")
def backdrop(cv, p):
    ctx = cv.ctx
    ctx.save(); ctx.scale(cv.w / 1366, cv.h / H)
    BACKDROPS[p.str("scene")](ctx)
    ctx.restore()


@recipe("transparent_overlay")
def transparent_overlay(cv, p):
    """A see-through frame over a close-up (e.g. the open cupboard's door edges)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    col = p.colour("colour", "darkwood")
    set_col(ctx, col, 0.9)
    ctx.rectangle(0, 0, 70, h); ctx.rectangle(w - 70, 0, 70, h); ctx.fill()
    set_col(ctx, OUTLINE); ctx.rectangle(66, 0, 5, h); ctx.rectangle(w - 71, 0, 5, h); ctx.fill()

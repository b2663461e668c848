#!/usr/bin/python3
"""Plays the garden by hand in the real desktop window, from the title screen to the
level-complete panel, with synthetic mouse input (xdotool) on a virtual X server.

Not a test of the suite (it runs in real time, about four minutes): a person runs it to see
the window played as a child would with a mouse, and looks at the screenshots it writes.

    /usr/bin/python3 tests/game/garden/play_on_desktop.py build/release/game/nestsweep /tmp/garden-desktop

Needs what tests/game/desktop_window.py needs (Xvfb, xdotool, python3-pil); PLAY_SLOWDOWN=N
stretches the waits N times where the window runs slower than real time.
Positions are the garden's design points (1366 x 768, y up), the window is 1366 x 768. The
tray's pieces are told apart as a child tells them: by their colour in the window.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop_window import add, minus, run, wait  # noqa: E402

DISPLAY = ":78"

# The garden's places (GardenTables.h) and its tools' working ends.
FLOWER_BED, BENCH, FOUNTAIN = (274, 162), (686, 394), (783, 151)
TOOL_PLACE = (1165, 369)
BAG_ARROW = (1165, 469)  # the seed bag's arrow tip, on the loose seed
POTS = [(171, 235), (476, 235), (779, 235)]
SHOVEL_PROBE, CAN_PROBE = (-129, -124), (-174, -20)
DRY = [(223, 408), (96, 383), (1073, 400), (1201, 284), (1032, 210), (616, 82)]
WET = [(939, 389), (506, 190), (193, 329), (1161, 209), (740, 313), (487, 116)]
BLUE_BIN, GREEN_BIN = (1109, 160), (958, 160)
LEAVES = [(928, 396), (848, 387), (769, 385), (708, 383), (633, 392), (551, 382), (474, 390), (416, 392)]
BENCH_TOOL = (1145, 372)
SCREWS = [(1224, 266), (1254, 266)]
HOLES = [(1011, 385), (380, 385)]
CLOTH = (1116, 150)
STAINS = [(1037, 496), (663, 502), (275, 500), (48, 502)]
GARBAGE = [(595, 584), (728, 567), (466, 547), (788, 510), (508, 470), (682, 453)]
FOUNTAIN_BIN = (1266, 166)
CRACK = (450, 430)
SLOTS = [(1157, 530), (1154, 387), (1160, 250), (1154, 126)]
LAID = {1: (716, 498), 2: (840, 209), 3: (267, 525), 4: (319, 187), 5: (904, 424), 6: (510, 285)}
PIECE_COLOURS = {1: (0xF2, 0x5C, 0x54), 2: (0x4C, 0xC2, 0x7A), 3: (0xF7, 0xA5, 0x41),
                 4: (0x9B, 0x6B, 0xE0), 5: (0xFF, 0xD2, 0x3F), 6: (0x3C, 0xC6, 0xB8)}


def piece_in_slot(picture, slot):
    """The piece whose colour fills the slot most, or None for an empty slot: each pixel counts
    for the piece colour nearest to it (orange and yellow are near each other)."""
    x, y = slot[0], 768 - slot[1]
    counts = dict.fromkeys(PIECE_COLOURS, 0)
    for px in range(x - 60, x + 60, 3):
        for py in range(y - 50, y + 50, 3):
            r, g, b = picture.getpixel((px, py))[:3]
            distance, nearest = min((abs(r - cr) + abs(g - cg) + abs(b - cb), n)
                                    for n, (cr, cg, cb) in PIECE_COLOURS.items())
            if distance < 40:
                counts[nearest] += 1
    best = max(counts, key=counts.get)
    return best if counts[best] > 40 else None


def flower_bed(w):
    w.tap(*FLOWER_BED)
    wait(2.0)
    w.shot("03-flower-bed.png")
    for pot in reversed(POTS):  # the nearest pot first: the blade passes no other on the way
        w.path([TOOL_PLACE, minus(pot, SHOVEL_PROBE)])
        wait(4.6)
    wait(1.2)
    for pot in reversed(POTS):  # from above, so that the seed meets no other pot on the way
        w.path([BAG_ARROW, (pot[0], BAG_ARROW[1]), pot])
        wait(1.4)
    wait(1.5)
    w.down(*TOOL_PLACE)
    here = TOOL_PLACE
    for pot in reversed(POTS):
        finger = minus(pot, CAN_PROBE)
        w.slide(here, finger, 10)
        w.rub(finger, 20, 6)
        here = finger
    w.shot("04-watering.png")
    w.slide(here, (1200, 700), 8)
    wait(1.0)
    w.up()
    wait(3.5)


def litter(w):
    wait(0.5)
    w.shot("05-litter.png")
    for piece, bin_target in [(p, BLUE_BIN) for p in DRY] + [(p, GREEN_BIN) for p in WET]:
        w.path([piece, (bin_target[0], 430), bin_target], 10)
        wait(0.8)
    wait(2.0)


def bench(w):
    w.tap(*BENCH)
    wait(2.0)  # it opens, then 1.1 s busy
    w.shot("06-bench.png")
    w.down(*BENCH_TOOL)
    here = BENCH_TOOL
    for leaf in LEAVES:
        finger = add(leaf, (90, 0))
        w.slide(here, finger, 6)
        here = finger
    w.up()
    wait(1.8)
    w.path([BENCH_TOOL, (759, 385)])  # the hammer onto the broken plank
    wait(5.2)
    w.path([(682, 126), (697, 345)])  # the new plank
    wait(1.4)
    for screw, hole in zip(SCREWS, HOLES):  # up, over and down into its own hole
        w.path([screw, (screw[0], 600), (hole[0], 600), hole], 10)
        wait(1.2)
    w.shot("07-screws.png")
    wait(0.6)
    for hole in HOLES:
        w.path([BENCH_TOOL, add(hole, (50, 0))])
        wait(4.6)
    wait(0.6)
    w.down(664, 99)  # the blue pot, its nozzle 100 above the finger over the backrest
    w.slide((664, 99), (696, 346), 10)
    w.rub((696, 346), 70, 20)
    w.shot("08-painting.png")
    w.rub((696, 346), 80, 20)
    w.up()
    wait(2.5)


def fence(w):
    wait(0.5)
    w.down(*CLOTH)
    here = CLOTH
    for stain in STAINS:
        w.slide(here, stain, 10)
        w.rub(stain, 60, 10)
        here = stain
    w.up()
    w.shot("09-fence.png")
    wait(1.5)


def fountain(w):
    w.tap(*FOUNTAIN)
    wait(2.5)
    w.shot("10-fountain.png")
    for piece in GARBAGE:
        w.path([piece, FOUNTAIN_BIN])
        wait(0.9)
    wait(2.0)
    w.tap(*CRACK)
    wait(2.0)
    w.shot("11-pipe-board.png")
    for turn in range(12):
        picture = w.grab()
        moved = False
        for slot in SLOTS:
            n = piece_in_slot(picture, slot)
            if n is None:
                continue
            w.path([slot, LAID[n]])
            wait(1.6)  # it is laid; the next piece fills the slot before another is taken
            moved = True
            break
        if not moved:
            break
    w.shot("12-pipes-laid.png")
    wait(5.0)
    w.shot("13-panel.png")


def play(w):
    w.open_room((399, 181), 3, "garden")
    flower_bed(w)
    litter(w)
    bench(w)
    fence(w)
    fountain(w)


if __name__ == "__main__":
    run(play, DISPLAY, 900, __doc__)

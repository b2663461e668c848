#!/usr/bin/python3
"""Plays the garage by hand in the real desktop window, from the title screen to the
level-complete panel, with synthetic mouse input (xdotool) on a virtual X server.

Not a test of the suite (it runs in real time, about four minutes): a person runs it to see
the window played as a child would with a mouse, and looks at the screenshots it writes.

    tests/game/garage/play_on_desktop.py build/debug/game/nestsweep /tmp/garage-desktop

Needs what tests/game/desktop_window.py needs (Xvfb, xdotool, python3-pil); PLAY_SLOWDOWN=N
stretches the waits N times where the window runs slower than real time.
Positions are the garage's design points (1366 x 768, y up), the window is 1366 x 768.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop_window import add, minus, run, wait  # noqa: E402

DISPLAY = ":77"

TOOL = (1244, 116)
TRASH = [(698, 104), (855, 93), (1295, 159), (377, 276), (314, 185), (1294, 386), (231, 517),
         (891, 447), (58, 175), (1193, 511), (1076, 378), (203, 234), (1000, 310), (849, 241)]
BIN_MOUTH = (1172, 181)
OBJECTS = [(344, 334), (211, 320), (231, 63), (799, 356), (906, 466), (486, 84)]
TARGETS = [(363, 609), (232, 605), (1167, 403), (1239, 549), (1269, 411), (1067, 408)]
OUTLINES = [(448, 158), (452, 279), (437, 406), (902, 507), (906, 345), (916, 240), (932, 147), (435, 532)]
PIECES = [(513, 356), (623, 335), (465, 334), (703, 313)]
STAINS = [(1134, 212), (370, 125), (752, 57), (721, 257), (422, 240), (1049, 81)]
WEBS = [(758, 645), (941, 634), (1277, 638), (1046, 650), (175, 508), (127, 636)]
WALLS = [(856, 606), (583, 399), (327, 459), (1189, 617)]
CAR = (777, 275)
CAR_CORNER = (777 - 746 / 2, 275 - 420 / 2)  # the car picture's lower left
PARTS = [add(CAR_CORNER, p) for p in [(339, 391), (655, 120), (448, 304), (247, 382), (598, 289),
                                      (28, 190), (153, 339), (47, 314), (525, 328)]]
SOAP = [(685, 452), (801, 453), (992, 378), (971, 269), (798, 293), (790, 195), (650, 257), (614, 335),
        (504, 265), (524, 386)]
DROPS = [(807, 459), (745, 454), (665, 450), (606, 419), (537, 381), (476, 367), (476, 289), (523, 228),
         (563, 320), (592, 228), (683, 206), (641, 296), (735, 354), (834, 348), (761, 269), (757, 196),
         (816, 164), (880, 214), (826, 258), (936, 266), (1057, 248), (1081, 309), (1054, 361), (967, 383),
         (1000, 311), (916, 357), (879, 406), (648, 363), (530, 283), (787, 397)]
CAR_SCREW = add(CAR_CORNER, (582, 92))
SCRATCHES = [add(CAR_CORNER, (261, 132)), add(CAR_CORNER, (550, 204))]


def work(w, grab, probe, targets, moves):
    """Take the tool at `grab`, rub its working end (finger + probe) over each target."""
    w.down(*grab)
    here = grab
    for t in targets:
        finger = minus(t, probe)
        w.slide(here, finger, 10)
        w.rub(finger, moves)
        here = finger
    w.up()


def play(w):
    w.open_room((969, 178), 4, "garage")
    for p in TRASH:                    # 1: trash into the bin
        w.drag(p, BIN_MOUTH)
        wait(0.7)
    wait(2.5)
    for o, t in zip(OBJECTS, TARGETS):  # 2: objects onto their silhouettes
        w.drag(o, t)
        wait(0.7)
    wait(2.5)
    w.shot("03-after-objects.png")
    w.tap(584, 585)                    # 3: the tool board
    wait(2.5)
    for o in OUTLINES:                 # 4: eight tools, one after the other
        w.drag((1161, 87), o)
        wait(1.8)
    wait(2.8)
    w.tap(1101, 523)                   # 5: the helmet
    wait(2.5)
    for p in PIECES:                   # 6: visor pieces into the small bin
        w.drag(p, (1127, 177))
        wait(0.7)
    wait(3.5)
    w.drag((1093, 368), (570, 352))    # 7: the new visor
    wait(2.5)
    w.drag((1084, 380), (740, 348))    # 8: its screw
    wait(2.5)
    w.shot("04-helmet.png")
    w.drag((1084, 380), (740, 348))    # 9: the screwdriver
    wait(7.0)
    work(w, TOOL, (-78, 55), STAINS, 40)   # 10: soap
    wait(3.0)
    w.shot("05-soaped.png")
    work(w, TOOL, (0, 0), STAINS, 62)      # 11: sponge
    wait(3.0)
    work(w, TOOL, (0, 0), STAINS, 62)      # 12: towel
    wait(3.0)
    work(w, TOOL, (0, 75), WEBS, 62)       # 13: cobwebs
    wait(3.0)
    work(w, TOOL, (-35, 75), WALLS, 40)    # 14: spray
    wait(3.0)
    work(w, TOOL, (0, 0), WALLS, 62)       # 15: towel
    wait(4.0)
    w.shot("06-car-arrives.png")
    wait(6.0)                        # 16: the car drives in
    work(w, TOOL, (-120, 5), PARTS, 6)     # 17: blower
    wait(3.0)
    work(w, TOOL, (-78, 55), SOAP, 40)     # 18: soap drops
    wait(3.0)
    work(w, TOOL, (0, 0), [CAR], 75)       # 19: sponge
    wait(3.0)
    w.shot("07-foam.png")
    work(w, (1100, 117), (-100, 100), [CAR], 75)  # 20: hose
    wait(3.0)
    w.down(*TOOL)                          # 21: towel over every drop
    here = TOOL
    for d in DROPS:
        w.slide(here, d, 3)
        here = d
    w.rub(here, 60)
    w.up()
    wait(3.0)
    w.drag(TOOL, CAR_SCREW)                # 22: the screw
    wait(3.5)
    w.drag(TOOL, CAR_SCREW)                # 23: the screwdriver
    wait(7.0)
    w.shot("08-screwed.png")
    work(w, TOOL, (-100, 75), SCRATCHES, 62)  # 24: welding
    wait(3.0)
    w.shot("09-panel.png")


if __name__ == "__main__":
    run(play, DISPLAY, 600, __doc__)

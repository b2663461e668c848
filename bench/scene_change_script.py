#!/usr/bin/env python3
"""Prints a `nestsweep --script` that enters the rooms and leaves each through the exit popup,
CHANGES scene changes in all (a visit is two: into the room, out to the level selection),
cycling through rooms 1 to 8.
With --check it dumps the scene in each room and after each visit (to see that the way still works).
Usage: scene_change_script.py CHANGES [--check]
Points are design points of the level selection and the popup (1366 x 768, y up)."""
import sys

# Houses: four a page, the page arrows at the sides.
HOUSES = {1: (402, 640), 2: (970, 640), 3: (399, 300), 4: (969, 300)}
NEXT_PAGE = (1296, 341)
PREVIOUS_PAGE = (70, 341)
POPUP_YES = (994, 194)


def tap(point, out):
    out.append("down %d %d" % point)
    out.append("up %d %d" % point)


def main():
    changes = int(sys.argv[1]) if len(sys.argv) > 1 else 100
    check = "--check" in sys.argv
    out = ["# %d scene changes through the exit popup" % changes,
           "wait 9", "down 682 215", "up 682 215", "wait 2"]  # start-up, then the play button
    for visit in range(changes // 2):
        room = visit % 8 + 1
        page_two = room > 4
        if page_two:
            tap(NEXT_PAGE, out)
            out.append("wait 1")
        tap(HOUSES[(room - 1) % 4 + 1], out)
        out.append("wait 4")  # the room opens and settles
        if check:
            out.append("dump")
        out.append("back")
        out.append("wait 1.5")
        tap(POPUP_YES, out)
        out.append("wait 2")  # the fade back to the level selection
        if page_two:
            tap(PREVIOUS_PAGE, out)
            out.append("wait 1")
        if check:
            out.append("dump")
    print("\n".join(out))


if __name__ == "__main__":
    main()

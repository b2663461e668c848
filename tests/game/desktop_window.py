"""The real desktop window on a virtual X server, played with synthetic mouse input (xdotool)
as a child plays it, for the rooms' hand-play scripts (tests/game/*/play_on_desktop.py).

Window starts Xvfb on its own display and the program in it, moves the mouse at design points
(1366 x 768, y up; the window is 1366 x 768), one move a frame (1/60 s), and saves what the
screen shows. PLAY_SLOWDOWN=N stretches wait() N times where the window runs slower than real
time. Needs Xvfb, xdotool and python3-pil (scripts/setup.sh).
"""
import math
import os
import subprocess
import sys
import time

from PIL import ImageGrab

FRAME = 1.0 / 60
# The window's game clock falls behind the wall clock when frames take longer than 0.1 s (a
# software renderer on a busy machine): the waits between the child's turns stretch by this.
SLOW = float(os.environ.get("PLAY_SLOWDOWN", "1"))


def wait(seconds):
    time.sleep(seconds * SLOW)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def minus(a, b):
    return (a[0] - b[0], a[1] - b[1])


class Window:
    def __init__(self, program, shots, display, seconds):
        self.shots = shots
        self.display = display
        os.makedirs(shots, exist_ok=True)
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1366x768x24", "-nolisten", "tcp"])
        time.sleep(1.5)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.game = subprocess.Popen([program, "--seconds", str(seconds)], env=env)
        self.window = None
        for _ in range(50):
            time.sleep(0.2)
            found = self.xdo("search", "--name", "NestSweep", check=False).split()
            if found:
                self.window = found[0]
                break
        if not self.window:
            raise SystemExit("no NestSweep window")
        self.xdo("windowmove", self.window, "0", "0", check=False)

    def xdo(self, *args, check=True):
        done = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                              capture_output=True, text=True, check=check)
        return done.stdout

    def close(self):
        self.game.terminate()
        self.game.wait(10)
        self.xvfb.terminate()
        self.xvfb.wait(10)

    def to(self, x, y):  # design point -> window pixel (y down)
        self.xdo("mousemove", "--window", self.window, str(int(round(x))), str(int(round(768 - y))))

    def down(self, x, y):
        self.to(x, y)
        time.sleep(FRAME * 2)
        self.xdo("mousedown", "1")
        time.sleep(FRAME * 2)

    def up(self):
        time.sleep(FRAME * 2)
        self.xdo("mouseup", "1")
        time.sleep(FRAME * 2)

    def tap(self, x, y):
        self.down(x, y)
        self.up()

    def slide(self, a, b, moves=14):
        for i in range(1, moves + 1):
            t = i / moves
            self.to(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            time.sleep(FRAME)

    def path(self, points, moves=12):
        """Down at the first point, along the others, up at the last."""
        self.down(*points[0])
        for a, b in zip(points, points[1:]):
            self.slide(a, b, moves)
        self.up()

    def drag(self, a, b, moves=14):
        self.path([a, b], moves)

    def rub(self, centre, moves, radius=14):
        for i in range(moves):
            ang = i * 1.3
            self.to(centre[0] + math.cos(ang) * radius, centre[1] + math.sin(ang) * radius)
            time.sleep(FRAME)

    def grab(self):
        return ImageGrab.grab(xdisplay=self.display)

    def shot(self, name):
        self.grab().save(os.path.join(self.shots, name))

    def open_room(self, at, settle, name):
        """From the start-up screen through the title to the room at `at` on the second page of
        rooms, `settle` seconds for it to come in; screenshots of each screen, the room's as
        "02-<name>.png"."""
        wait(16)                  # start-up loading screen, then the title
        self.shot("00-title.png")
        self.tap(682, 215)        # play
        wait(3)
        self.tap(1296, 341)       # the second page of rooms
        wait(2)
        self.shot("01-levels.png")
        self.tap(*at)
        wait(settle)
        self.shot(f"02-{name}.png")


def run(play, display, seconds, usage):
    """`play(window)` in a window started from the command line (program, screenshot folder);
    the window and its X server closed however play ends."""
    if len(sys.argv) != 3:
        raise SystemExit(usage)
    window = Window(sys.argv[1], sys.argv[2], display, seconds)
    try:
        play(window)
    finally:
        window.close()

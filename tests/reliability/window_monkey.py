#!/usr/bin/python3
"""The window monkey: the real game window driven from outside by random X input, as a small
child's finger reaches it on a device: through the X server, SDL's events, the input translator
and the window's life.

It starts `nestsweep --fixed-step --no-pacing --check-invariants --tell-screen` on the X display
it is given (run it under tests/window/own_display.sh), finds the window, and sends through the
XTEST extension taps, presses held long, fast and slow drags, rubbing, drags that leave the window
and come back, the back key and bursts of input faster than a frame, mixed with window changes:
resizes to random sizes, minimising and restoring (what a window manager does: the hidden state,
then unmapped; mapped again), focus lost in the middle of a drag, minimising in the middle of a
drag. It aims as the headless monkey does, at the hints, buttons and things the program says the
screen shows (`targets` lines), now and then anywhere, even outside the window. It keeps to the
program's frames (its `frame` lines): a step waits for the frames it should last.

The program checks the monkey's invariants after every frame and stops with exit status 3 at the
first that fails; crashes and memory faults are the sanitizers' (the asan build). This driver
checks that the window keeps drawing: at intervals it grabs the window's picture and fails when it
has not changed for several grabs in a row while input went in. When the game ends (the back key
on the title screen) it is started again on the same settings.

An event is one X request: a pointer motion, a button or key press or release, a resize, a map
or unmap, a focus change. Seeded: the same seed sends the same input at the same frames (within a
frame: X delivery does not wait for the program), and gives the program the same --seed.

  window_monkey.py PROGRAM --events N --seed S [--assets DIR] [--screen WxH]
                   [--allow-missing FILE] [--log-folder DIR] [--no-picture-check]
Prints what it covered; exit 0, or 1 with the seed, the event and what failed.
"""
import argparse
import ctypes
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from PIL import ImageChops, ImageGrab

# --- Weights: what the child (and the window around it) does, per gesture -------------------------
# A mouse reports its motion some hundred times a second, so a drag sends several moves a frame.
GESTURES = [  # name, weight
    ("tap", 20), ("follow a hint", 24), ("long press", 4), ("fast drag", 10), ("slow drag", 5), ("rub", 9),
    ("two taps", 6), ("burst", 6), ("drag out and back", 5), ("back key", 1.2), ("wait", 6),
    ("resize", 3), ("minimise and restore", 1.5), ("focus lost mid-drag", 2),
    ("minimise mid-drag", 1), ("focus lost", 1),
]
AIM = [("anywhere", 25), ("thing", 42), ("hint", 25), ("button", 8)]
SMALLEST_WINDOW = (240, 180)
# Frames between two targets lines of the program (automation/WindowWatch.h).
TARGETS_EVERY = 4
# Picture grabs: one every this many events; the window fails when that many grabs in a row saw
# the same picture (the loading bar, the pulsing hints and buttons and any touch change it).
GRAB_EVERY = 400
UNCHANGED_GRABS_ALLOWED = 6
# Frames the program may fall silent before it counts as hung (a frame takes milliseconds).
SILENT_SECONDS = 60

XK_ESCAPE = 0xFF1B
PROP_MODE_REPLACE = 0
XA_ATOM = 4
POINTER_ROOT = 1
REVERT_TO_POINTER_ROOT = 1


class X:
    """The few Xlib and XTEST calls the driver needs, through ctypes."""

    def __init__(self):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.tst = ctypes.CDLL("libXtst.so.6")
        lib = self.lib
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XKeysymToKeycode.restype = ctypes.c_ubyte
        lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        for name in ("XResizeWindow",):
            getattr(lib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        for name in ("XMapWindow", "XUnmapWindow"):
            getattr(lib, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        lib.XDeleteProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        lib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        lib.XSetErrorHandler.restype = ctypes.c_void_p
        for name in ("XFlush", "XCloseDisplay"):
            getattr(lib, name).argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.tst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_ulong]
        self.tst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = lib.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("window monkey: cannot open the X display %r" % os.environ.get("DISPLAY"))
        # A request on a window that has just gone (the game ended) is no fault of the driver.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._handler = handler_type(lambda display, event: 0)
        lib.XSetErrorHandler(self._handler)
        self.root = lib.XDefaultRootWindow(self.display)
        self.escape = lib.XKeysymToKeycode(self.display, XK_ESCAPE)
        self.net_wm_state = lib.XInternAtom(self.display, b"_NET_WM_STATE", 0)
        self.hidden = lib.XInternAtom(self.display, b"_NET_WM_STATE_HIDDEN", 0)

    def origin(self, window):
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.lib.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                       ctypes.byref(child))
        return x.value, y.value

    def motion(self, x, y):
        self.tst.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)

    def button(self, press):
        self.tst.XTestFakeButtonEvent(self.display, 1, 1 if press else 0, 0)

    def key(self, press):
        self.tst.XTestFakeKeyEvent(self.display, self.escape, 1 if press else 0, 0)

    def resize(self, window, width, height):
        self.lib.XResizeWindow(self.display, window, width, height)

    def minimise(self, window):
        hidden = (ctypes.c_ulong * 1)(self.hidden)
        self.lib.XChangeProperty(self.display, window, self.net_wm_state, XA_ATOM, 32, PROP_MODE_REPLACE,
                                 hidden, 1)
        self.lib.XUnmapWindow(self.display, window)

    def restore(self, window):
        self.lib.XDeleteProperty(self.display, window, self.net_wm_state)
        self.lib.XMapWindow(self.display, window)

    def focus(self, window_or_none):
        # Focus on no window at all (0), or back on whatever is under the pointer.
        target = POINTER_ROOT if window_or_none else 0
        self.lib.XSetInputFocus(self.display, target, REVERT_TO_POINTER_ROOT, 0)

    def flush(self):
        self.lib.XSync(self.display, 0)


class Program:
    """One run of the game, its frame and targets lines read on a thread of their own."""

    def __init__(self, command, env, log_path=None):
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        self.log = open(log_path, "w") if log_path else None
        self.frame = -1
        self.seconds = 0.0
        self.layer = ""
        self.progress = 0
        self.targets = {"hints": [], "buttons": [], "things": []}
        self.layers_seen = {}
        self.stderr_tail = []
        self.ended = False
        self.changed = threading.Condition()
        threading.Thread(target=self._read_out, daemon=True).start()
        threading.Thread(target=self._read_err, daemon=True).start()

    def _read_out(self):
        for raw in self.process.stdout:
            words = raw.decode(errors="replace").split()
            if not words:
                continue
            if words[0] == "frame" and len(words) == 5:
                with self.changed:
                    self.frame = int(words[1])
                    self.seconds = float(words[2])
                    self.layer, self.progress = words[3], int(words[4])
                    best = self.layers_seen.get(self.layer, 0)
                    self.layers_seen[self.layer] = max(best, self.progress)
                    self.changed.notify_all()
            elif words[0] == "targets":
                self.targets = parse_targets(words[1:])
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def _read_err(self):
        for raw in self.process.stderr:
            line = raw.decode(errors="replace").rstrip("\n")
            self.stderr_tail.append(line)
            del self.stderr_tail[:-60]
            if self.log:
                self.log.write(line + "\n")
        if self.log:
            self.log.close()

    def wait_frame(self, frame):
        """Waits until `frame` has run; False when the program ended first."""
        deadline = time.monotonic() + SILENT_SECONDS
        with self.changed:
            while self.frame < frame and not self.ended:
                if not self.changed.wait(timeout=1.0) and time.monotonic() > deadline:
                    raise Hung()
            return self.frame >= frame


class Hung(Exception):
    pass


class Failed(Exception):
    pass


def parse_targets(words):
    targets = {"hints": [], "buttons": [], "things": []}
    kind = None
    for word in words:
        if word in targets:
            kind = word
            continue
        numbers = [int(v) for v in word.split(",")]
        targets[kind].append(numbers)
    return targets


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.x = X()
        self.events = 0
        self.gestures = {}
        self.lives = 0
        self.frames = 0
        self.game_seconds = 0.0
        self.rooms = {}
        self.layers = set()
        self.grabs = 0
        self.unchanged = 0
        self.last_picture = None
        self.next_grab = GRAB_EVERY
        self.settings = tempfile.mkdtemp(prefix="nestsweep-window-monkey-")
        self.program = None
        self.window = None
        self.size = (1366, 768)
        self.minimised = False
        self.button_down = False
        self.pointer = (0, 0)

    # --- The program's lives ------------------------------------------------------------------------

    def start(self):
        self.lives += 1
        command = [self.args.program, "--window", "1366x768", "--fixed-step", "--no-pacing", "--check-invariants",
                   "--tell-screen", "--seed", str(self.args.seed + self.lives - 1), "--settings", self.settings]
        if self.args.assets:
            command += ["--assets", self.args.assets]
        if self.args.allow_missing:
            command += ["--allow-missing", self.args.allow_missing]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        # The window's GL and D-Bus libraries keep allocations that LeakSanitizer cannot tell from
        # the game's; leaks are the headless monkey's to find.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        log = os.path.join(self.args.log_folder, "life-%d.txt" % self.lives) if self.args.log_folder else None
        self.program = Program(command, env, log)
        self.window = None
        deadline = time.monotonic() + 120
        while not self.window:
            if self.program.ended or time.monotonic() > deadline:
                raise Failed("the window did not open")
            self.window = self.find_window()
            if not self.window:
                time.sleep(0.05)
        if not self.program.wait_frame(1):
            self.check_end()
        self.size = (1366, 768)
        self.minimised = False
        self.button_down = False
        self.last_picture = None
        self.unchanged = 0

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.process.pid),
                                "--name", "NestSweep"], capture_output=True, text=True)
        ids = found.stdout.split()
        return int(ids[0]) if ids else None

    def check_end(self):
        """The program has ended: a new life after a normal end, else a failure."""
        program = self.program
        program.process.wait()
        self.frames += max(program.frame, 0)
        self.game_seconds += program.seconds
        self.note_coverage(program)
        status = program.process.returncode
        time.sleep(0.1)  # the last lines of stderr
        if status != 0:
            what = {3: "an invariant failed"}.get(status, "the program ended with status %s" % status)
            raise Failed("%s after frame %d (%s):\n%s" % (what, program.frame, program.layer,
                                                          "\n".join(program.stderr_tail[-25:])))
        self.start()

    def note_coverage(self, program):
        for layer, progress in program.layers_seen.items():
            self.layers.add(layer)
            if progress or layer.endswith("Cleaning"):
                self.rooms[layer] = max(self.rooms.get(layer, 0), progress)

    # --- Frames and events --------------------------------------------------------------------------

    def frames_pass(self, count):
        """Lets `count` frames run after those already run."""
        if count <= 0:
            return
        if not self.program.wait_frame(self.program.frame + count):
            self.check_end()

    def sent(self, count=1):
        self.events += count
        self.x.flush()

    def move(self, point):
        self.pointer = point
        ox, oy = self.x.origin(self.window)
        self.x.motion(ox + point[0], oy + point[1])
        self.sent()

    def down(self, point):
        self.move(point)
        self.x.button(True)
        self.button_down = True
        self.sent()

    def up(self):
        self.x.button(False)
        self.button_down = False
        self.sent()

    def slide(self, to, frames, moves_per_frame=1):
        start = self.pointer
        for f in range(1, frames + 1):
            for m in range(1, moves_per_frame + 1):
                t = (f - 1 + m / moves_per_frame) / frames
                self.move((round(start[0] + (to[0] - start[0]) * t), round(start[1] + (to[1] - start[1]) * t)))
            self.frames_pass(1)

    # --- Where to touch -----------------------------------------------------------------------------

    def pick(self, table):
        total = sum(w for _, w in table)
        r = self.rng.uniform(0, total)
        for name, weight in table:
            r -= weight
            if r <= 0:
                return name
        return table[-1][0]

    def anywhere(self):
        return (self.rng.randrange(self.size[0]), self.rng.randrange(self.size[1]))

    def aim(self):
        kind = self.pick(AIM)
        targets = self.program.targets
        if kind == "hint" and targets["hints"]:
            x, y = self.rng.choice(targets["hints"])
            return (min(max(x, 0), self.size[0] - 1), min(max(y, 0), self.size[1] - 1))
        choices = {"thing": targets["things"], "button": targets["buttons"]}.get(kind)
        if choices:
            left, top, width, height = self.rng.choice(choices)
            x = left + self.rng.uniform(0, max(width, 1))
            y = top + self.rng.uniform(0, max(height, 1))
            return (min(max(round(x), 0), self.size[0] - 1), min(max(round(y), 0), self.size[1] - 1))
        return self.anywhere()

    def outside(self):
        """A point beyond one of the window's edges."""
        edge = self.rng.randrange(4)
        w, h = self.size
        reach = self.rng.randint(20, 110)
        if edge == 0:
            return (-reach, self.rng.randrange(h))
        if edge == 1:
            return (w + reach, self.rng.randrange(h))
        if edge == 2:
            return (self.rng.randrange(w), -reach)
        return (self.rng.randrange(w), h + reach)

    # --- The gestures -------------------------------------------------------------------------------

    def play(self, name):
        r = self.rng
        if name == "tap":
            self.down(self.aim())
            self.frames_pass(r.randint(1, 6))
            self.up()
        elif name == "long press":
            # Held still, as still as a small finger holds: it trembles by a pixel or two.
            at = self.aim()
            self.down(at)
            for _ in range(r.randint(30, 120)):
                for _ in range(r.randint(0, 2)):
                    self.move((at[0] + r.randint(-2, 2), at[1] + r.randint(-2, 2)))
                self.frames_pass(1)
            self.up()
        elif name == "fast drag":
            self.down(self.aim())
            self.slide(self.aim(), r.randint(4, 15), r.randint(3, 8))
            self.up()
        elif name == "slow drag":
            self.down(self.aim())
            self.slide(self.aim(), r.randint(45, 150), r.randint(1, 4))
            self.up()
        elif name == "rub":
            at = self.aim()
            reach = r.randint(15, 70)
            self.down(at)
            for _ in range(r.randint(3, 10)):
                self.slide((at[0] + r.randint(-reach, reach), at[1] + r.randint(-reach, reach)), r.randint(2, 6),
                           r.randint(1, 4))
            self.up()
        elif name == "two taps":
            for _ in range(2):
                self.down(self.aim() if r.random() < 0.5 else self.pointer)
                self.frames_pass(r.randint(1, 3))
                self.up()
                self.frames_pass(r.randint(1, 6))
        elif name == "burst":
            # Faster than a frame: presses, moves and releases that all arrive before the next one.
            for _ in range(r.randint(2, 8)):
                self.down(self.aim())
                for _ in range(r.randint(0, 3)):
                    self.move(self.aim())
                self.up()
        elif name == "drag out and back":
            self.down(self.aim())
            self.slide(self.outside(), r.randint(5, 30), r.randint(1, 4))
            self.frames_pass(r.randint(0, 20))
            if r.random() < 0.7:
                self.slide(self.aim(), r.randint(5, 30), r.randint(1, 4))
            self.up()  # inside again, or let go outside the window
        elif name == "follow a hint":
            self.follow_hint()
        elif name == "back key":
            self.x.key(True)
            self.sent()
            self.frames_pass(r.randint(0, 3))
            self.x.key(False)
            self.sent()
        elif name == "wait":
            self.frames_pass(r.randint(10, 60))
        elif name == "resize":
            self.resize()
        elif name == "minimise and restore":
            self.minimise_for(r.randint(1, 5))
        elif name == "focus lost mid-drag":
            self.down(self.aim())
            self.slide(self.aim(), r.randint(3, 20))
            self.x.focus(None)
            self.sent()
            self.slide(self.aim(), r.randint(3, 20))
            self.up()
            self.frames_pass(r.randint(0, 10))
            self.x.focus(self.window)
            self.sent()
        elif name == "minimise mid-drag":
            self.down(self.aim())
            self.slide(self.aim(), r.randint(3, 20))
            self.minimise_for(r.randint(1, 5), release_while_hidden=r.random() < 0.5)
            if self.button_down:
                self.slide(self.aim(), r.randint(1, 10))
                self.up()
        elif name == "focus lost":
            self.x.focus(None)
            self.sent()
            self.frames_pass(r.randint(1, 30))
            self.x.focus(self.window)
            self.sent()

    def follow_hint(self):
        """Roughly what the hints show: takes what is ringed, then rubs (or drops) where the hints
        that appear then point. A tool works a little off the finger, by an offset the child cannot
        see: a guess on a small grid, as the headless monkey guesses."""
        r = self.rng
        hints = self.program.targets["hints"]
        if not hints:
            self.play("tap")
            return
        self.down(tuple(r.choice(hints)))
        self.frames_pass(r.randint(3, 6))
        self.frames_pass(TARGETS_EVERY)  # a targets line of the hand holding it
        now = self.program.targets["hints"]
        if now:
            tx, ty = r.choice(now)
            scale_x, scale_y = self.size[0] / 1366, self.size[1] / 768
            if r.random() < 0.6:
                tx += round(70 * r.randint(-2, 2) * scale_x)
                ty += round(70 * r.randint(-2, 2) * scale_y)
            self.slide((tx, ty), r.randint(8, 20), r.randint(1, 3))
            for _ in range(r.randint(6, 30)):
                reach = round(45 * scale_x)
                self.slide((tx + r.randint(-reach, reach), ty + r.randint(-reach, reach)), r.randint(1, 4),
                           r.randint(1, 3))
        self.up()

    def resize(self):
        ox, oy = self.x.origin(self.window)
        most_w = max(SMALLEST_WINDOW[0], self.args.screen[0] - ox)
        most_h = max(SMALLEST_WINDOW[1], self.args.screen[1] - oy)
        width = self.rng.randint(SMALLEST_WINDOW[0], most_w)
        height = self.rng.randint(SMALLEST_WINDOW[1], most_h)
        self.x.resize(self.window, width, height)
        self.sent()
        self.size = (width, height)
        self.last_picture = None
        # Its targets lines follow the new size from the next one on.
        self.frames_pass(self.rng.randint(1, 8))

    def minimise_for(self, frames, release_while_hidden=False):
        self.x.minimise(self.window)
        self.sent(2)
        self.minimised = True
        self.frames_pass(frames)
        if release_while_hidden and self.button_down:
            self.up()
        self.x.restore(self.window)
        self.sent(2)
        self.minimised = False
        self.last_picture = None
        self.frames_pass(self.rng.randint(2, 6))

    # --- The picture --------------------------------------------------------------------------------

    def check_drawing(self):
        if self.args.no_picture_check or self.events < self.next_grab:
            return
        self.next_grab = self.events + GRAB_EVERY
        ox, oy = self.x.origin(self.window)
        w = min(self.size[0], self.args.screen[0] - ox)
        h = min(self.size[1], self.args.screen[1] - oy)
        picture = ImageGrab.grab(bbox=(ox, oy, ox + w, oy + h), xdisplay=os.environ.get("DISPLAY"))
        self.grabs += 1
        if picture.getextrema() in (((0, 0), (0, 0), (0, 0)), ((0, 0), (0, 0), (0, 0), (0, 0))):
            self.unchanged += 1  # all black: nothing drawn (yet)
        elif self.last_picture is not None and self.last_picture.size == picture.size and \
                ImageChops.difference(self.last_picture, picture).getbbox() is None:
            self.unchanged += 1
        else:
            self.unchanged = 0
        self.last_picture = picture
        if self.unchanged >= UNCHANGED_GRABS_ALLOWED:
            shot = os.path.join(tempfile.gettempdir(), "window-monkey-%d-stuck.png" % self.args.seed)
            picture.save(shot)
            raise Failed("the window's picture has not changed over the last %d grabs (%d events), in %s; "
                         "the last grab is %s" % (self.unchanged, self.unchanged * GRAB_EVERY, self.program.layer,
                                                   shot))

    # --- The run ------------------------------------------------------------------------------------

    def run(self):
        started = time.monotonic()
        self.start()
        try:
            while self.events < self.args.events:
                name = self.pick(GESTURES)
                self.gestures[name] = self.gestures.get(name, 0) + 1
                self.play(name)
                self.frames_pass(self.rng.randint(1, 6))
                self.check_drawing()
        except Failed as failure:
            return self.report(started, str(failure))
        except Hung:
            return self.report(started, "the program sent no frame for %d s (hung) after frame %d (%s):\n%s" % (
                SILENT_SECONDS, self.program.frame, self.program.layer, "\n".join(self.program.stderr_tail[-25:])))
        self.program.process.terminate()
        self.program.process.wait()
        self.frames += max(self.program.frame, 0)
        self.game_seconds += self.program.seconds
        self.note_coverage(self.program)
        return self.report(started, None)

    def report(self, started, failure):
        if failure and self.program:
            if self.program.process.poll() is None:
                self.program.process.kill()
                self.program.process.wait()
            self.frames += max(self.program.frame, 0)
            self.game_seconds += self.program.seconds
            self.note_coverage(self.program)
        wall = time.monotonic() - started
        print("window monkey: seed %d, %d events (X requests), %d gestures, %d app starts, %d frames, "
              "%.1f s game time, %.1f s wall" % (self.args.seed, self.events, sum(self.gestures.values()),
                                                 self.lives, self.frames, self.game_seconds, wall))
        print("  screens: %s" % ", ".join(sorted(self.layers - set(self.rooms))))
        for room in sorted(self.rooms):
            print("  room %s: highest stage or toolNumber %d" % (room, self.rooms[room]))
        print("  gestures: %s" % ", ".join("%s %d" % kv for kv in sorted(self.gestures.items())))
        print("  window pictures grabbed: %d" % self.grabs)
        shutil.rmtree(self.settings, ignore_errors=True)
        if failure:
            print("window monkey: seed %d, event %d: %s" % (self.args.seed, self.events, failure), file=sys.stderr)
            print("window monkey: replay with: tests/window/own_display.sh --screen %dx%dx24 %s %s --events %d "
                  "--seed %d" % (self.args.screen[0], self.args.screen[1], sys.argv[0], self.args.program,
                                 self.events, self.args.seed), file=sys.stderr)
            return 1
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--assets", default="")
    parser.add_argument("--allow-missing", default="", help="the program's --allow-missing FILE")
    parser.add_argument("--log-folder", default="", help="each app start's stderr as life-N.txt there")
    parser.add_argument("--no-picture-check", action="store_true",
                        help="no check that the picture changes (a pack with no picture to draw)")
    parser.add_argument("--screen", default="1600x1000", help="the X screen's size (own_display's --screen)")
    args = parser.parse_args()
    args.screen = tuple(int(v) for v in args.screen.split("x")[:2])
    sys.exit(Monkey(args).run())


if __name__ == "__main__":
    main()

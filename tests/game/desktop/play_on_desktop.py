#!/usr/bin/python3
"""Plays rooms in the real desktop window by mouse, from the start to the level-complete panel:
the player bot plays the room headless and records its touches (`--autoplay N --record`), the
window is started on the same fresh settings, seed and ad options with a clock of exact 1/60 s
steps at real time (`--fixed-step`, which prints "frame N" after each frame), and the recording
is sent to it as real X mouse input (xdotool) on a virtual X server, each event as the window
finishes the frame after which the bot made it: in real time while the window keeps 60 frames a
second, later when it does not, never early.

Not a test of the suite (it runs in real time, a few minutes a room): a person runs it to see
the window played with a mouse, and looks at the screenshots it writes.

    tests/game/desktop/play_on_desktop.py 1|2|...|8|all BUILD_DIR SHOTS_DIR

Into SHOTS_DIR/roomN/ go window screenshots at each stage change, every 10 s and at the end
(`window-0123.4s-stage05.png`), each beside a headless shot of the same moment of the same run
(`headless-...png`). Each pair is compared (mean difference of the pixels); a room counts as
played to the panel when the window's last screenshot shows the panel as the headless run's
does. Prints one line per room: played to the panel, or the last moment window and headless
agreed and the stage there. Exit 0 when every room asked for reached the panel.

Needs Xvfb, xdotool and Debian's python3 with python3-pil (scripts/setup.sh): hence /usr/bin/python3.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops, ImageStat

FPS = 60
WIDTH, HEIGHT = 1366, 768
SEED = "1"
AD_OPTIONS = ["--interstitial-after", "4", "--rewarded-video", "2"]
SHOT_EVERY = 10 * FPS          # frames between the regular screenshots
AFTER_END = 2 * FPS            # the panel's opening animation, after the recorded end
# Two screenshots show the same moment when under SAME percent of their pixels (a quarter size,
# grey) differ by more than FAR levels: the GL and the software renderer differ by a few levels
# along edges, a thing missing, moved or not yet cleaned by far more.
FAR = 40
SAME = 4.0
# Screenshots are taken by a process of their own: a grab takes some 100 ms, which would hold
# up the input that follows it.
GRABBER = """
import sys
from PIL import ImageGrab
for path in sys.stdin:
    ImageGrab.grab(xdisplay=sys.argv[1]).crop((0, 0, int(sys.argv[2]), int(sys.argv[3]))).save(path.rstrip("\\n"))
"""


def program(build):
    return os.path.join(build, "game", "nestsweep")


# --- the recording and the headless reference ------------------------------------------------

def record(build, room, folder):
    path = os.path.join(folder, "recorded.txt")
    settings = tempfile.mkdtemp(prefix="settings-", dir=folder)
    run = subprocess.run([program(build), "--headless", "--autoplay", str(room), "--record", path,
                          "--seed", SEED, "--settings", settings, *AD_OPTIONS],
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"the bot did not finish room {room} headless:\n{run.stdout}{run.stderr}")
    return path


def timeline(path):
    """The recorded script as (frame, verb, x, y) events and its length in frames."""
    events, frame = [], 0
    for line in open(path):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "wait":
            frame += round(float(words[1]) * FPS)
        elif words[0] in ("down", "move", "up"):
            events.append((frame, words[0], float(words[1]), float(words[2])))
        elif words[0] == "back":
            events.append((frame, "back", 0.0, 0.0))
        else:
            raise RuntimeError(f"{path}: a line this tool does not replay: {line.strip()}")
    return events, frame


def with_marks(events, marks, end):
    """The recording again as a script, with the lines of `marks` {frame: [line]} put in."""
    lines, frame = [], 0
    points = sorted(set([e[0] for e in events] + list(marks) + [end]))
    by_frame = {}
    for e in events:
        by_frame.setdefault(e[0], []).append(e)
    for at in points:
        if at > frame:
            lines.append(f"wait {(at - frame) / FPS:.9g}")
            frame = at
        for _, verb, x, y in by_frame.get(at, []):
            lines.append("back" if verb == "back" else f"{verb} {x:.9g} {y:.9g}")
        lines.extend(marks.get(at, []))
    return "\n".join(lines) + "\n"


def run_script(build, text, folder):
    path = os.path.join(folder, "script.txt")
    with open(path, "w") as out:
        out.write(text)
    settings = tempfile.mkdtemp(prefix="settings-", dir=folder)
    run = subprocess.run([program(build), "--headless", "--script", path, "--seed", SEED,
                          "--settings", settings, *AD_OPTIONS], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"the recorded script did not replay headless:\n{run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def find_picture(node, picture):
    if node.get("picture") == picture:
        return node
    for child in node.get("children", []):
        found = find_picture(child, picture)
        if found:
            return found
    return None


def stage_of(dump):
    return dump.get("stage", dump.get("toolNumber", "-")) if dump.get("room") else dump.get("layer")


def checkpoints(build, events, end, folder):
    """A dump every second of the headless replay; the shot moments: the stage changes (half a
    second after), every SHOT_EVERY frames, and the end. Returns [(frame, stage)]."""
    seconds = list(range(FPS, end + AFTER_END + 1, FPS))  # from 1 s: frame 0 is not drawn yet
    dumps = run_script(build, with_marks(events, {f: ["dump"] for f in seconds}, end + AFTER_END), folder)
    stages = [stage_of(d) for d in dumps]
    shots = {f: s for f, s in zip(seconds, stages) if f % SHOT_EVERY == 0}
    for i in range(1, len(stages)):
        if stages[i] != stages[i - 1]:
            shots[min(seconds[i] + FPS // 2, end + AFTER_END)] = stages[i]
    shots[end + AFTER_END] = stages[-1]
    panel = find_picture(dumps[-1]["scene"], "SW_LC_SettingPanel.png")
    return sorted(shots.items()), panel


def shot_name(kind, frame, stage):
    return f"{kind}-{frame / FPS:06.1f}s-stage{stage}.png"


def headless_shots(build, events, end, shots, folder, out):
    marks = {}
    for frame, stage in shots:
        marks.setdefault(frame, []).append("shot " + os.path.join(out, shot_name("headless", frame, stage)))
    run_script(build, with_marks(events, marks, end + AFTER_END), folder)


# --- the window ------------------------------------------------------------------------------

class Window:
    """Xvfb, the game in a window on it, xdotool reading commands as they come, a grabber."""

    def __init__(self, build, display, folder):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.game = self.xdo = self.grabber = None
        try:
            self.open(build, display, folder)
        except BaseException:
            self.close()
            raise

    def open(self, build, display, folder):
        for _ in range(50):
            if subprocess.run(["xdotool", "getmouselocation"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        settings = tempfile.mkdtemp(prefix="window-settings-", dir=folder)
        self.game = subprocess.Popen([program(build), "--fixed-step", "--seed", SEED, "--settings", settings,
                                      "--window", f"{WIDTH}x{HEIGHT}", *AD_OPTIONS],
                                     env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.frames = 0
        self.ticked = threading.Condition()
        threading.Thread(target=self.count_frames, daemon=True).start()
        if self.after_frames(1) is None:
            raise RuntimeError("the window did not start")
        self.xdo = subprocess.Popen(["xdotool", "-"], env=self.env, stdin=subprocess.PIPE, text=True)
        self.grabber = subprocess.Popen([sys.executable, "-c", GRABBER, display, str(WIDTH), str(HEIGHT)],
                                        stdin=subprocess.PIPE, text=True)
        found = subprocess.run(["xdotool", "search", "--name", "NestSweep"], env=self.env,
                               capture_output=True, text=True).stdout.split()
        if not found:
            raise RuntimeError("no NestSweep window")
        geometry = subprocess.run(["xdotool", "getwindowgeometry", found[0]], env=self.env,
                                  capture_output=True, text=True).stdout
        if "Position: 0,0" not in geometry:
            raise RuntimeError(f"the window is not at the screen's corner: {geometry}")

    def send(self, *commands):
        # xdotool runs a line once the next one has come: a no-op line lets the last run now.
        self.xdo.stdin.write("\n".join(commands) + "\nsleep 0\n")
        self.xdo.stdin.flush()

    def count_frames(self):
        for line in self.game.stdout:
            if line.startswith("frame "):
                with self.ticked:
                    self.frames = int(line.split()[1])
                    self.ticked.notify_all()
        with self.ticked:
            self.frames = None  # the game ended
            self.ticked.notify_all()

    def after_frames(self, count):
        """Waits until the window has run `count` frames; how many more it had run by then, or
        None when it ended."""
        with self.ticked:
            self.ticked.wait_for(lambda: self.frames is None or self.frames >= count)
            return None if self.frames is None else self.frames - count

    def grab(self, path):
        self.grabber.stdin.write(path + "\n")
        self.grabber.stdin.flush()

    def alive(self):
        return self.game.poll() is None

    def close(self):
        if self.grabber and self.grabber.poll() is None:
            self.grabber.stdin.close()  # the shots asked for are taken first
            self.grabber.wait(60)
        for process in (self.xdo, self.game, self.xvfb):
            if process and process.poll() is None:
                if process is self.xdo:
                    process.stdin.close()
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


def pixel(x, y):
    """Design point (y up) -> window pixel (y down), kept on the window: the bot may carry a thing
    past the screen's edge, a mouse stops at it (and xdotool reads "-5" as an option)."""
    return min(max(round(x), 0), WIDTH - 1), min(max(round(HEIGHT - y), 0), HEIGHT - 1)


def play_window(window, events, shots, out):
    """Sends each event once the window has run as many frames as the headless run had when the
    bot made it (the next frame's poll meets it, as the next headless step does), and grabs the
    window at the shot moments."""
    moments = sorted([(e[0], 0, e) for e in events] + [(f, 1, s) for f, s in shots], key=lambda m: (m[0], m[1]))
    late = 0
    pointer = None  # the pixel the pointer is at
    nudge = 1
    for at, kind, what in moments:
        behind = window.after_frames(at)
        if behind is None:
            return "the window closed"
        if kind == 1:
            window.grab(os.path.join(out, shot_name("window", at, what)))
            continue
        late += behind > 0
        _, verb, x, y = what
        px, py = pixel(x, y)
        if verb == "down":
            window.send(f"mousemove {px} {py}", "mousedown 1")
            pointer = (px, py)
        elif verb == "move":
            # X reports no motion when the pointer stays on its pixel, but the game counts every
            # move of a rubbing finger: a hand that rubs on one spot trembles by a pixel.
            if (px, py) == pointer:
                px = px + nudge if 0 <= px + nudge < WIDTH else px - nudge
                nudge = -nudge
            window.send(f"mousemove {px} {py}")
            pointer = (px, py)
        elif verb == "up":
            window.send(f"mousemove {px} {py}", "mouseup 1")
            pointer = (px, py)
        else:
            window.send("key Escape")
    return f"{late} events a frame or more late"


# --- comparing -------------------------------------------------------------------------------

def difference(a_path, b_path, box=None):
    """Percent of the pixels that differ by more than FAR levels."""
    a, b = Image.open(a_path).convert("L"), Image.open(b_path).convert("L")
    if box:
        a, b = a.crop(box), b.crop(box)
    size = (max(1, a.width // 4), max(1, a.height // 4))
    far = ImageChops.difference(a.resize(size), b.resize(size)).point(lambda v: 255 if v > FAR else 0)
    return ImageStat.Stat(far).mean[0] / 255 * 100


def panel_box(panel):
    x, y, w, h = panel["box"]
    return (round(x), round(HEIGHT - y - h), round(x + w), round(HEIGHT - y))


def play_room(build, room, shots_dir, display):
    out = os.path.join(shots_dir, f"room{room}")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    folder = tempfile.mkdtemp(prefix=f"deskplay-room{room}-")
    try:
        events, end = timeline(record(build, room, folder))
        shots, panel = checkpoints(build, events, end, folder)
        if not panel:
            return False, f"room {room}: the headless replay shows no panel"
        headless_shots(build, events, end, shots, folder, out)
        began = time.monotonic()
        window = Window(build, display, folder)
        try:
            timing = play_window(window, events, shots, out)
        finally:
            window.close()
        wall = time.monotonic() - began
        agreed, last_stage, first_off = None, None, None
        for frame, stage in shots:
            d = difference(os.path.join(out, shot_name("window", frame, stage)),
                           os.path.join(out, shot_name("headless", frame, stage)))
            print(f"  room {room} {frame / FPS:6.1f} s stage {stage}: {d:.2f} % apart", flush=True)
            if d <= SAME and first_off is None:
                agreed, last_stage = frame, stage
            elif d > SAME and first_off is None:
                first_off = (frame, stage, d)
        frame, stage = shots[-1]
        final = os.path.join(out, shot_name("window", frame, stage))
        on_panel = difference(final, os.path.join(out, shot_name("headless", frame, stage)), panel_box(panel))
        # The moment before the panel: the last headless shot whose panel region is not yet the
        # panel's (the panel may have opened a shot or more before the end).
        headless_final = os.path.join(out, shot_name("headless", frame, stage))
        before = shots[0]
        for shot in reversed(shots[:-1]):
            if difference(headless_final, os.path.join(out, shot_name("headless", *shot)), panel_box(panel)) > SAME:
                before = shot
                break
        off_panel = difference(final, os.path.join(out, shot_name("headless", *before)), panel_box(panel))
        summary = (f"{len(events)} input events, {end / FPS:.1f} s of game time, {wall:.0f} s wall, {timing}; "
                   f"panel region: {on_panel:.2f} % apart from the headless panel, {off_panel:.1f} % from "
                   f"the headless {before[0] / FPS:.1f} s")
        if on_panel <= SAME and on_panel < off_panel:
            return True, f"room {room}: played to the panel in the window ({summary})"
        where = (f"window and headless agreed last at {agreed / FPS:.1f} s (stage {last_stage})" if agreed is not None
                 else "they never agreed")
        if first_off:
            where += f", first apart at {first_off[0] / FPS:.1f} s (stage {first_off[1]}, {first_off[2]:.2f} % apart)"
        return False, f"room {room}: NOT at the panel in the window: {where} ({summary})"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    which, build, shots_dir = sys.argv[1:]
    rooms = list(range(1, 9)) if which == "all" else [int(which)]
    display = os.environ.get("PLAY_DISPLAY", ":78")
    results = []
    for room in rooms:
        try:
            results.append(play_room(build, room, shots_dir, display))
        except RuntimeError as fault:
            results.append((False, f"room {room}: {fault}"))
        print(results[-1][1], flush=True)
    sys.exit(0 if all(ok for ok, _ in results) else 1)


if __name__ == "__main__":
    main()

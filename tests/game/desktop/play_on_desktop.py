#!/usr/bin/python3
"""Plays rooms in the real desktop window by mouse, from the start to the level-complete panel:
the player bot plays the room headless and records its touches (`--autoplay N --record`), the
window is started on the same fresh settings, seed and ad options with a clock of exact 1/60 s
steps at real time (`--fixed-step`, which prints "frame N" after each frame), and the recording
is sent to it as real X mouse input (xdotool) on a virtual X server, each event as the window
finishes the frame after which the bot made it: in real time while the window keeps 60 frames a
second, later when it does not, never early.

It runs in real time, a few minutes a room: a person runs it to see the window played with a
mouse and looks at the screenshots it writes; the suite runs it on one short room (ctest label
`window`). It plays on the X display named by DISPLAY, which must be a display of its own
(the window is placed at its corner and the mouse is moved on it):

    tests/window/own_display.sh tests/game/desktop/play_on_desktop.py [--disturb] 1|...|8|all BUILD_DIR SHOTS_DIR

--disturb: once on the way, in a pause of the recording with the finger up, the window is made
smaller (1024 x 576) and its screenshot compared with the headless shot of that moment scaled
down, then minimised (unmapped: the game must stop stepping frames while it is away) and
restored, and given its size back; the recording goes on in the frames after.

Into SHOTS_DIR/roomN/ go window screenshots at each stage change, every 10 s and at the end
(`window-0123.4s-stage05.png`), each beside a headless shot of the same moment of the same run
(`headless-...png`). Each pair is compared (mean difference of the pixels); a room counts as
played to the panel when the window's last screenshot shows the panel as the headless run's
does. Prints one line per room: played to the panel, or the last moment window and headless
agreed and the stage there. Exit 0 when every room asked for reached the panel.

Needs Xvfb, xdotool and Debian's python3 with python3-pil (scripts/setup.sh): hence /usr/bin/python3.
Exit 125 (a skip for ctest) when DISPLAY is not set or xdotool is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image, ImageChops, ImageGrab, ImageStat

FPS = 60
WIDTH, HEIGHT = 1366, 768
SMALL_WIDTH, SMALL_HEIGHT = 1024, 576  # the size --disturb gives the window for a moment
DISTURB_GAP = 150                      # frames of a pause with the finger up that --disturb needs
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


def headless_env():
    """The headless runs need no display (and, given one, SDL's desktop libraries come along)."""
    return {k: v for k, v in os.environ.items() if k != "DISPLAY"}


# --- the recording and the headless reference ------------------------------------------------

def record(build, room, folder):
    path = os.path.join(folder, "recorded.txt")
    settings = tempfile.mkdtemp(prefix="settings-", dir=folder)
    run = subprocess.run([program(build), "--headless", "--autoplay", str(room), "--record", path,
                          "--seed", SEED, "--settings", settings, *AD_OPTIONS],
                         capture_output=True, text=True, env=headless_env())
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
                          "--settings", settings, *AD_OPTIONS], capture_output=True, text=True,
                         env=headless_env())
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
    """The game in a window on the display, xdotool reading commands as they come, a grabber."""

    def __init__(self, build, display, folder):
        self.display = display
        # The X and GL client libraries keep memory until exit: no leak report from a sanitizer build.
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
                        ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))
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
        self.window = found[0]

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
        for process in (self.xdo, self.game):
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


def disturb_gap(events):
    """Where --disturb goes: the frame of the first event, in the second half of the recording,
    that lifts the finger and is followed by a pause of DISTURB_GAP frames or more (None when
    there is none). The screenshots of those frames are not taken."""
    for i in range(len(events) // 2, len(events) - 1):
        at, verb = events[i][0], events[i][1]
        if verb == "up" and events[i + 1][0] - at >= DISTURB_GAP:
            return at
    return None


def disturb(window, at, out):
    """Smaller, minimised, restored, its size back, from frame `at` on (the finger is up). Returns
    (the small window's screenshot, frames the game stepped while minimised)."""
    window.after_frames(at + 10)
    window.send(f"windowsize {window.window} {SMALL_WIDTH} {SMALL_HEIGHT}")
    window.after_frames(resized_moment(at))
    small = os.path.join(out, shot_name("window", resized_moment(at), "resized"))
    # Taken here, not by the grabber: the window goes away next.
    ImageGrab.grab(xdisplay=window.display).crop((0, 0, SMALL_WIDTH, SMALL_HEIGHT)).save(small)
    window.send(f"windowunmap {window.window}")
    time.sleep(0.5)  # the game hears of it
    with window.ticked:
        away = window.frames
    time.sleep(1.5)
    with window.ticked:
        stepped = None if window.frames is None or away is None else window.frames - away
    window.send(f"windowmap {window.window}")
    window.after_frames((away or 0) + 2)  # stepping again
    window.send(f"windowsize {window.window} {WIDTH} {HEIGHT}")
    return small, stepped


def resized_moment(at):
    return at + 60


def play_window(window, events, shots, out, disturb_at=None):
    """Sends each event once the window has run as many frames as the headless run had when the
    bot made it (the next frame's poll meets it, as the next headless step does), and grabs the
    window at the shot moments; with `disturb_at`, disturb() after that frame's event. Returns
    what it says of its timing and what disturb() returned (or None)."""
    moments = sorted([(e[0], 0, e) for e in events] + [(f, 1, s) for f, s in shots], key=lambda m: (m[0], m[1]))
    late = 0
    pointer = None  # the pixel the pointer is at
    nudge = 1
    disturbed = None
    for at, kind, what in moments:
        behind = window.after_frames(at)
        if behind is None:
            return "the window closed", disturbed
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
        if disturb_at is not None and at == disturb_at and verb == "up" and disturbed is None:
            disturbed = disturb(window, at, out)
    return f"{late} events a frame or more late", disturbed


# --- comparing -------------------------------------------------------------------------------

def difference(a_path, b_path, box=None):
    """Percent of the pixels that differ by more than FAR levels (b scaled to a's size)."""
    a, b = Image.open(a_path).convert("L"), Image.open(b_path).convert("L")
    if box:
        a, b = a.crop(box), b.crop(box)
    if b.size != a.size:
        b = b.resize(a.size)
    size = (max(1, a.width // 4), max(1, a.height // 4))
    far = ImageChops.difference(a.resize(size), b.resize(size)).point(lambda v: 255 if v > FAR else 0)
    return ImageStat.Stat(far).mean[0] / 255 * 100


def panel_box(panel):
    x, y, w, h = panel["box"]
    return (round(x), round(HEIGHT - y - h), round(x + w), round(HEIGHT - y))


def play_room(build, room, shots_dir, display, disturbing):
    out = os.path.join(shots_dir, f"room{room}")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    folder = tempfile.mkdtemp(prefix=f"deskplay-room{room}-")
    try:
        events, end = timeline(record(build, room, folder))
        shots, panel = checkpoints(build, events, end, folder)
        if not panel:
            return False, f"room {room}: the headless replay shows no panel"
        disturb_at = disturb_gap(events) if disturbing else None
        if disturbing and disturb_at is None:
            return False, f"room {room}: the recording has no pause of {DISTURB_GAP} frames to disturb the window in"
        resized = []
        if disturb_at is not None:
            shots = [(f, st) for f, st in shots if not disturb_at <= f <= disturb_at + DISTURB_GAP]
            resized = [(resized_moment(disturb_at), "resized")]
        headless_shots(build, events, end, shots + resized, folder, out)
        began = time.monotonic()
        window = Window(build, display, folder)
        try:
            timing, disturbed = play_window(window, events, shots, out, disturb_at)
        finally:
            window.close()
        wall = time.monotonic() - began
        disturbance = ""
        if disturb_at is not None:
            if disturbed is None:
                return False, f"room {room}: the window closed before it was disturbed ({timing})"
            small, stepped = disturbed
            apart = difference(small, os.path.join(out, shot_name("headless", *resized[0])))
            disturbance = (f"; made {SMALL_WIDTH} x {SMALL_HEIGHT} at {disturb_at / FPS:.1f} s ({apart:.2f} % apart from "
                           f"the headless shot scaled down), minimised ({stepped} frames stepped meanwhile) and restored")
            if stepped is None or stepped > 2:
                return False, f"room {room}: the game went on stepping while its window was minimised{disturbance}"
            if apart > SAME:
                return False, f"room {room}: the smaller window does not show the scene scaled down{disturbance}"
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
                   f"the headless {before[0] / FPS:.1f} s{disturbance}")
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
    arguments = sys.argv[1:]
    disturbing = "--disturb" in arguments
    arguments = [a for a in arguments if a != "--disturb"]
    if len(arguments) != 3:
        raise SystemExit(__doc__)
    which, build, shots_dir = arguments
    display = os.environ.get("DISPLAY")
    if not display:
        print("play_on_desktop: no DISPLAY: run it on a display of its own, "
              "tests/window/own_display.sh " + " ".join(sys.argv), file=sys.stderr)
        sys.exit(125)
    if not shutil.which("xdotool"):
        print("play_on_desktop: xdotool is not installed (scripts/setup.sh installs it)", file=sys.stderr)
        sys.exit(125)
    rooms = list(range(1, 9)) if which == "all" else [int(which)]
    results = []
    for room in rooms:
        try:
            results.append(play_room(build, room, shots_dir, display, disturbing))
        except RuntimeError as fault:
            results.append((False, f"room {room}: {fault}"))
        print(results[-1][1], flush=True)
    sys.exit(0 if all(ok for ok, _ in results) else 1)


if __name__ == "__main__":
    main()

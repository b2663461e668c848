#!/usr/bin/python3
"""The web page in a real browser: Debian's headless Chromium against the desktop.

Serves the built page on 127.0.0.1 (a free port), drives it through the DevTools protocol on a
pipe (cdp.py) on the fixed frame step, and checks:
  - the pictures of the app's script (the start-up picture, then after scripted taps and back
    keys, and in a resized window), at chosen pixels, against what the desktop's off-screen
    renderer shows at the same frames (nestsweep_web_reference: the same app, input and window
    sizes), within a small tolerance for WebGL against software rasterisation; the pixels the
    script says change must change in both;
  - the page draws with WebGL, and its sound, held back by the browser before any
    gesture, starts with the first tap;
  - every file of the asset pack is in the page under its own name (spaces and all);
  - the canvas follows the window (the resized shot);
  - settings persistence in one browser profile: what the first load stores, a reload reads
    (and draws: the second start-up picture matches the desktop's second run); a browser
    storage that cannot be read starts from defaults with a notice and saves nothing over it;
    with an app whose tap writes a setting each time (the test scene), a save that fails keeps
    the values and says so, and the next save stores them all.

Writes every picture it took (and the desktop's) to --out for a person to look at.
Usage: browser_test.py --page DIR --pack DIR --reference EXE --out DIR
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# Per channel, on the mean of a 3 x 3 patch: WebGL (SwiftShader) and SDL's software renderer
# round differently at edges and in blends; a wrong colour or place is far off this.
TOLERANCE = 12
# A pixel the input changes must move by at least this much in some channel.
CHANGED = 40
VIEWPORT = [1366, 768]

# Before every load of the tab: the fixed step and the first hold, and a switch that makes
# IndexedDB refuse to store (as a full disk does).
CONTROL_SCRIPT = """
window.nestsweepFrameControl = { fixedStep: true, holdAt: %d };
(function () {
  var put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    if (window.nestsweepFailSaves) throw new DOMException('the test fills the disk', 'QuotaExceededError');
    return put.apply(this, arguments);
  };
})();
"""
# For one load: no IndexedDB at all (as a browser that keeps nothing for the page).
NO_STORAGE_SCRIPT = """
IDBFactory.prototype.open = function () {
  throw new DOMException('the test turns storage off', 'SecurityError');
};
"""
LIST_FILES = """(function walk(dir) {
  var found = [];
  FS.readdir(dir).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = dir + '/' + name;
    if (FS.isDir(FS.stat(path).mode)) found = found.concat(walk(path));
    else found.push(path.slice('/assets/'.length));
  });
  return found;
})('/assets')"""
SETTINGS_TEXT = ("(function () { var s = Module.nestsweepStorage; var p = s.folder + '/settings.txt';"
                 " return FS.analyzePath(p).exists ? FS.readFile(p, { encoding: 'utf8' }) : ''; })()")
AUDIO_STATE = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"
# A browser in front of a person plays a page's sound only after a gesture; headless
# Chromium's own rule may differ: this is that rule.
CHROMIUM_FLAGS = ["--autoplay-policy=document-user-activation-required"]
# The pack's pictures of the page itself, which the page shows from its folder, not its data.
PAGE_PICTURES = "Web_"


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print("  ok    %s" % what)
        else:
            self.failed.append(what)
            print("  FAIL  %s%s" % (what, (": " + detail) if detail else ""))
        return ok

    def summary(self):
        """Prints the tally; the exit status."""
        print("%d passed, %d failed" % (self.passed, len(self.failed)))
        return 0 if not self.failed else 1


def end_run(tab, browser, server, console):
    """Keeps the page's console (if there is a tab) in `console`, ends the browser and the server."""
    if tab is not None:
        with open(console, "w") as log:
            log.write("\n".join(tab.console_lines()) + "\n")
    browser.close()
    server.shutdown()


def serve(folder):
    """An HTTP server for `folder` on 127.0.0.1 at a free port, in a thread."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                              **{".wasm": "application/wasm", ".data": "application/octet-stream",
                                 ".js": "text/javascript"})

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def pixel_of(design, size):
    """A design point as a pixel of a picture of `size` (exact fit, y down), as the reference."""
    x, y = design
    return int(x * size[0] / 1366.0), int((768.0 - y) * size[1] / 768.0)


def colour_at(picture, design):
    image = Image.open(picture).convert("RGB")
    px, py = pixel_of(design, image.size)
    patch = [image.getpixel((min(max(px + dx, 0), image.size[0] - 1), min(max(py + dy, 0), image.size[1] - 1)))
             for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
    return tuple(round(sum(c[i] for c in patch) / len(patch)) for i in range(3))


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def compare(checks, moment, page_picture, reference_picture, probes):
    for probe in probes:
        got = colour_at(page_picture, probe["at"])
        want = colour_at(reference_picture, probe["at"])
        checks.check(distance(got, want) <= TOLERANCE, "%s: %s as on the desktop" % (moment, probe["name"]),
                     "page %s, desktop %s" % (got, want))


def run_reference(reference, pack, settings, prefix):
    result = subprocess.run([reference, "--pack", pack, "--settings", settings, "--shots", prefix],
                            capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        raise RuntimeError("the desktop reference failed (%d):\n%s" % (result.returncode, result.stderr))


def stored_int(settings_text, key):
    for line in settings_text.splitlines():
        if line.startswith(key + "="):
            return int(line[len(key) + 1:])
    return 0


def first_load_checks(checks, tab, pack):
    """What the first picture of the first load also shows: WebGL, sound held, the pack."""
    renderer = [line for line in tab.console_lines() if "drawing with the" in line]
    checks.check(any("opengles2" in line for line in renderer), "the page draws with WebGL (SDL's GLES2 renderer)",
                 "; ".join(renderer) or "no renderer line")
    held = tab.evaluate(AUDIO_STATE)
    checks.check(held == "suspended", "the browser holds the page's sound until a gesture", "audio context " + held)
    files = sorted(tab.evaluate(LIST_FILES))
    on_disk = sorted(os.path.relpath(os.path.join(d, f), pack) for d, _, names in os.walk(pack)
                     for f in names if not f.startswith(".") and not f.startswith(PAGE_PICTURES))
    checks.check(files == on_disk and any(" " in f for f in files),
                 "the page holds every file of the pack under its own name (%d files)" % len(on_disk),
                 "missing %s, extra %s" % (sorted(set(on_disk) - set(files))[:5], sorted(set(files) - set(on_disk))[:5]))


class PageRun:
    """The page in one tab, frame by frame."""

    def __init__(self, page, url):
        self.page = page
        self.url = url

    def load(self):
        self.page.navigate(self.url)
        self.page.wait_for("typeof Module === 'object' && Module.nestsweepStorage && "
                           "typeof Module._nestsweep_web_frames === 'function' && Module._nestsweep_web_frames() >= 0",
                           "the page to start", timeout=90)

    def frames(self):
        return self.page.evaluate("Module._nestsweep_web_frames()")

    def run_to(self, frames):
        """Lets the page run until `frames` have run, then holds; waits for the picture."""
        to_run = max(0, frames - self.frames())
        self.page.evaluate("Module._nestsweep_web_hold_at(%d)" % frames)
        # A browser frame per display refresh, or fewer on a busy machine: allow 10 a second.
        self.page.wait_for("Module._nestsweep_web_frames() >= %d" % frames, "frame %d" % frames,
                           timeout=30 + to_run / 10)
        # Two more browser frames: the held frame is on the screen.
        self.page.evaluate("new Promise(function (r) { requestAnimationFrame(function () {"
                           " requestAnimationFrame(r); }); })")

    def run_freely(self):
        self.page.evaluate("Module._nestsweep_web_hold_at(-1)")

    def settings_text(self):
        return self.page.evaluate(SETTINGS_TEXT)

    def wait_until_saved(self, saves_before):
        self.page.wait_for("Module.nestsweepStorage.saves > %d && !Module.nestsweepStorage.saving" % saves_before,
                           "the settings to be saved", timeout=30)

    def saves(self):
        return self.page.evaluate("Module.nestsweepStorage.saves")

    def notice(self):
        return self.page.evaluate("document.getElementById('notice').style.display === 'block' ? "
                                  "document.getElementById('notice').textContent : ''")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, help="the built page folder (index.html ...)")
    parser.add_argument("--pack", required=True, help="the asset pack the page was built with")
    parser.add_argument("--reference", required=True, help="nestsweep_web_reference")
    parser.add_argument("--out", required=True, help="folder for the pictures")
    args = parser.parse_args()

    for path, what in ((os.path.join(args.page, "index.html"), "the page (cmake --build --preset web)"),
                       (args.reference, "the desktop reference"), (args.pack, "the asset pack")):
        if not os.path.exists(path):
            print("browser test: %s is missing: %s" % (what, path))
            return 1
    chromium = cdp.find_chromium()
    if not chromium:
        print("browser test: no chromium (install Debian's chromium: scripts/setup.sh, "
              "or point NESTSWEEP_CHROMIUM at it)")
        return 1

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    out = functools.partial(os.path.join, args.out)
    script = json.loads(subprocess.run([args.reference, "--describe"], capture_output=True, text=True,
                                       check=True).stdout)
    shots = script["shots"]
    checks = Checks()

    def changed_checks(where, pictures):
        for n in range(1, len(shots)):
            for name in shots[n]["changed"]:
                probe = next(p for p in shots[n]["probes"] if p["name"] == name)
                a = colour_at(pictures[n - 1], probe["at"])
                b = colour_at(pictures[n], probe["at"])
                checks.check(distance(a, b) >= CHANGED, "%s: %s changes %s" % (where, shots[n]["name"], name),
                             "%s -> %s" % (a, b))

    print("desktop reference: two runs in one settings folder")
    reference_settings = tempfile.mkdtemp(prefix="nestsweep-reference-settings-")
    try:
        run_reference(args.reference, args.pack, reference_settings, out("desktop-1-"))
        run_reference(args.reference, args.pack, reference_settings, out("desktop-2-"))
    except (RuntimeError, subprocess.TimeoutExpired) as error:
        print("browser test: %s" % error)
        return 1
    finally:
        shutil.rmtree(reference_settings, ignore_errors=True)
    desktop = [out("desktop-1-%d.png" % n) for n in range(len(shots))]
    changed_checks("desktop", desktop)

    server = serve(os.path.abspath(args.page))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    browser = cdp.Browser(chromium, out("chromium.log"), CHROMIUM_FLAGS)
    tab = None
    try:
        tab = cdp.Page(browser, *VIEWPORT)
        tab.run_before_each_load(CONTROL_SCRIPT % shots[0]["frame"])
        run = PageRun(tab, url)

        print("first load (%s)" % url)
        run.load()
        page = []
        window = list(VIEWPORT)
        tapped = False
        saves = run.saves()
        for n, shot in enumerate(shots):
            if shot["window"] != window:
                window = shot["window"]
                tab.resize(*window)
                tab.wait_for("document.getElementById('canvas').width === %d && "
                             "document.getElementById('canvas').height === %d" % tuple(window),
                             "the canvas to follow the window", timeout=10)
            if shot["tap"]:
                tab.click(*pixel_of(shot["tapAt"], window))
                tapped = True
            if shot["backKey"]:
                tab.press_escape()
            run.run_to(shot["frame"])
            page.append(out("page-1-%d.png" % n))
            tab.screenshot(page[-1])
            checks.check(Image.open(page[-1]).size == tuple(window), "%s: the picture has the window's size" % shot["name"])
            compare(checks, shot["name"], page[-1], desktop[n], shot["probes"])
            if n == 0:
                first_load_checks(checks, tab, args.pack)
                fresh_start = run.settings_text()  # what a first visit holds at this moment
        changed_checks("page", page)
        if tapped:
            try:
                tab.wait_for("(%s) === 'running'" % AUDIO_STATE, "the sound to start", timeout=10)
                checks.check(True, "the sound starts with the first tap")
            except cdp.ProtocolError as error:
                checks.check(False, "the sound starts with the first tap", str(error))
        run.wait_until_saved(saves)
        text = run.settings_text()
        for key, value in script["storedValues"]:
            checks.check("%s=%s\n" % (key, value) in text, "first load stored %s=%s" % (key, value), repr(text))
        if window != list(VIEWPORT):
            tab.resize(*VIEWPORT)

        print("second load, same browser profile")
        run.load()
        run.run_to(shots[0]["frame"])
        tab.screenshot(out("page-2-0.png"))
        compare(checks, "second %s" % shots[0]["name"], out("page-2-0.png"), out("desktop-2-0.png"),
                shots[0]["probes"])
        text = run.settings_text()
        for key, value in script["storedValues"]:
            checks.check("%s=%s\n" % (key, value) in text, "second load read %s=%s" % (key, value), repr(text))
        expected = text

        if script["countKey"]:
            key = script["countKey"]
            tap = pixel_of(script["countTapAt"], VIEWPORT)
            count = stored_int(text, key)
            print("a save that fails, then one that works (touch taps)")
            run.run_freely()
            tab.evaluate("window.nestsweepFailSaves = true")
            # This load has had no gesture yet: the browser holds the sound, and a finger (not a
            # mouse, this time) starts it.
            held = tab.evaluate(AUDIO_STATE)
            tab.touch(*tap)
            try:
                tab.wait_for("(%s) === 'running'" % AUDIO_STATE, "the sound to start", timeout=10)
                checks.check(held == "suspended", "the sound starts with the first touch", "before: " + held)
            except cdp.ProtocolError as error:
                checks.check(False, "the sound starts with the first touch", str(error))
            tab.wait_for("Module.nestsweepStorage.failed && !Module.nestsweepStorage.saving", "the save to fail",
                         timeout=30)
            checks.check(stored_int(run.settings_text(), key) == count + 1,
                         "after a failed save the value is kept in memory", repr(run.settings_text()))
            checks.check("could not save" in run.notice(), "the page says the save failed", repr(run.notice()))
            tab.evaluate("window.nestsweepFailSaves = false")
            saves = run.saves()
            tab.touch(*tap)
            run.wait_until_saved(saves)
            checks.check(not tab.evaluate("Module.nestsweepStorage.failed") and not run.notice(),
                         "the next save works and the warning goes", repr(run.notice()))

            print("third load")
            run.load()
            expected = run.settings_text()
            checks.check(stored_int(expected, key) == count + 2,
                         "the save after the failure stored everything (%s=%d)" % (key, count + 2), repr(expected))

        print("a load with no browser storage")
        no_storage = tab.run_before_each_load(NO_STORAGE_SCRIPT)
        run.load()
        run.run_to(shots[0]["frame"])
        checks.check(tab.evaluate("Module.nestsweepStorage.ready") is False, "no storage: it is known unusable")
        checks.check("progress lasts only for this visit" in run.notice(), "no storage: the page says progress is not kept",
                     repr(run.notice()))
        text = run.settings_text()
        checks.check(text == fresh_start, "no storage: the game starts as on a first visit",
                     "%r, a first visit: %r" % (text, fresh_start))
        tab.screenshot(out("page-no-storage.png"))
        compare(checks, "no storage: %s" % shots[0]["name"], out("page-no-storage.png"), desktop[0], shots[0]["probes"])
        if script["countKey"]:
            tab.touch(*pixel_of(script["countTapAt"], VIEWPORT))
            run.run_to(shots[0]["frame"] + 5)
            checks.check(stored_int(run.settings_text(), script["countKey"]) == 1,
                         "no storage: the game still counts in memory", repr(run.settings_text()))
        tab.stop_running_before_each_load(no_storage)

        print("storage back")
        run.load()
        checks.check(run.settings_text() == expected, "nothing was saved over the stored values while storage was off",
                     repr(run.settings_text()))
    except (cdp.ProtocolError, RuntimeError) as error:
        checks.check(False, "the browser run went to its end", str(error))
    finally:
        end_run(tab, browser, server, out("console.txt"))

    print("browser test: pictures and the page's console in %s" % args.out)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())

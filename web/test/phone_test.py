#!/usr/bin/python3
"""The game's page as a phone plays it: Debian's headless Chromium emulating a phone in
landscape (915 x 412 CSS pixels, 2.6 screen pixels to one, touch), driven through the DevTools
protocol (cdp.py), against the headless program playing the same touches.

In one browser profile, one visit after another, as a parent's phone would:
  1. first visit, on a slow network: the loading bar shows at once, only grows, never moves,
     and gives way to the game's first frame; the page is installable (its manifest read by
     the browser: name, landscape, full screen, the pack's icons; no installability error);
  2. the first touch starts the sound: the browser itself holds the page's audio until a
     gesture (as a phone's does), the touch resumes it and sound reaches the speakers;
  3. the bot's recorded run of a family A room, as touch events at the page's coordinates, to
     the open level-complete panel; at every stage change (and every 10 s) the page's picture
     is compared with the headless program's at the same game time (touch_replay.py). Half way,
     the phone is turned upright: the game pauses under the turn-the-phone picture (no frame
     runs, a touch on it reaches nothing, the sound is held) and, turned back, goes on where it
     was (the later pictures still match);
  4. the network gone (DevTools' offline emulation), the page is loaded again from the service
     worker's copy and plays a family B room the same way;
  5. an update of the page (a copy served elsewhere, rebuilt): the visit that finds the new
     service worker is the last one served from the old cache, the next one is new.

Pictures (the page's, scaled to 1366 x 768, beside the headless ones) go to --out.
Usage: phone_test.py --page DIR --build DIR --out DIR [--rooms A,B]
"""
import argparse
import functools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (its server, its tally and its end of a run)
import cdp  # noqa: E402
import touch_replay  # noqa: E402
from touch_replay import recorded  # noqa: E402

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PHONE = (915, 412)
PHONE_SCALE = 2.6
SEED = 1
# The shortest room of each family on the bot's run: the pool (A, about 2,300 touches) and the
# bedroom (B, about 1,700).
ROOMS = (5, 2)
# A phone's browser plays a page's sound only after a gesture (headless Chromium's own rule may
# differ): so does this one.
FLAGS = ["--autoplay-policy=document-user-activation-required"]
# The upright page's point that lands on the HUD's menu button (design (56, 625)) if it reaches
# the canvas: 56 / 1366 and (768 - 625) / 768 of the 412 x 915 page.
UPRIGHT_TAP = (17, 170)
SLOW_NETWORK = 12_000_000  # bytes a second for the first visit: the data file takes a second or two
LOUD = 0.05  # a peak above this is a sound effect (the music plays at 0.03 of full volume)
AUDIO_STATE = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'"
LOADING = ("(function () { var bar = document.getElementById('loading-bar');"
           " var shown = getComputedStyle(document.getElementById('loading')).display !== 'none';"
           " var box = bar.getBoundingClientRect();"
           " return [shown, Number(bar.getAttribute('aria-valuenow')), [box.x, box.y, box.width, box.height],"
           " Module._nestsweep_web_frames ? (Module.nestsweepStorage ? Module._nestsweep_web_frames() : -1) : -1]; })()")


def wait_for_frames(tab):
    tab.wait_for(touch_replay.STARTED, "the page to start", timeout=120)


def loading_checks(checks, tab, url, out):
    """The first visit on a slow network: the bar from the first look to the first frame."""
    tab.network(bytes_per_second=SLOW_NETWORK)
    tab.navigate(url)
    samples = []
    deadline = time.monotonic() + 120
    looked = False
    while time.monotonic() < deadline:
        try:
            sample = tab.evaluate(LOADING)
        except cdp.ProtocolError:  # the document is not there yet
            time.sleep(0.02)
            continue
        samples.append(sample)
        if not looked and 20 <= sample[1] <= 70:
            tab.screenshot(out("loading-bar.png"))
            looked = True
        if sample[3] >= 0:  # the program runs (held at frame 0: the bar waits for the first frame)
            break
        time.sleep(0.03)
    tab.network()
    values = [s[1] for s in samples]
    checks.check(bool(samples) and samples[0][0] and values[0] < 50,
                 "loading: the bar shows from the first look", repr(samples[:1]))
    checks.check(all(b >= a for a, b in zip(values, values[1:])), "loading: the bar only grows", repr(values))
    growing = sorted(set(v for v in values if v < 90))
    checks.check(len(growing) >= 4, "loading: the bar follows the data file's download (%d steps)" % len(growing),
                 repr(values))
    checks.check(all(s[0] and s[2] == samples[0][2] for s in samples), "loading: nothing moves while it loads",
                 repr(sorted(set(json.dumps(s[2]) for s in samples))))
    checks.check(looked, "loading: a picture of the bar half way", "never between 20 and 70")
    wait_for_frames(tab)
    tab.evaluate("Module._nestsweep_web_run_to(1, 1)")
    checks.check(tab.evaluate("getComputedStyle(document.getElementById('loading')).display") == "none",
                 "loading: the game's first frame takes the bar away")


def install_checks(checks, tab, page_folder):
    manifest = tab.send("Page.getAppManifest")
    data = json.loads(manifest.get("data") or "{}")
    checks.check(not manifest.get("errors"), "install: the browser reads the manifest without error",
                 repr(manifest.get("errors")))
    checks.check(data.get("name") == "NestSweep" and data.get("orientation") == "landscape"
                 and data.get("display") == "fullscreen",
                 "install: named NestSweep, landscape, full screen", repr(data))
    icons = data.get("icons", [])
    sizes = []
    for icon in icons:
        path = os.path.join(page_folder, icon["src"])
        sizes.append(Image.open(path).size if os.path.exists(path) else None)
    checks.check((192, 192) in sizes and (512, 512) in sizes, "install: icons of 192 and 512 pixels", repr(sizes))
    errors = tab.send("Page.getInstallabilityErrors").get("installabilityErrors")
    checks.check(errors == [], "install: the browser finds nothing against installing it", repr(errors))


class RoomOnPage:
    """A room's recorded run on the page, compared moment by moment with the headless run."""

    def __init__(self, checks, tab, room, out):
        self.checks, self.tab, self.room, self.out = checks, tab, room, out
        self.player = touch_replay.PagePlayer(tab)
        # One picture at the phone's own resolution, from the middle of the room, to look at.
        self.keep_from = room.touches[len(room.touches) // 2][0]
        self.kept = None

    def picture(self, frame, stage):
        """The page's picture now, scaled to the headless program's 1366 x 768."""
        keep = self.kept is None and frame >= self.keep_from
        full = self.out("room%d-phone.png" % self.room.room if keep else "phone-last.png")
        if keep:
            self.kept = full
        self.tab.screenshot(full)
        path = os.path.join(self.room.shots, recorded.shot_name("page", frame, stage))
        Image.open(full).convert("RGB").resize((1366, 768), Image.BOX).save(path)
        return path

    def compare(self, frame, stage):
        page = self.picture(frame, stage)
        apart = recorded.difference(page, self.room.headless_picture(frame, stage))
        self.checks.check(apart <= recorded.SAME, "room %d at %.1f s (stage %s): the page's picture as the headless one"
                          % (self.room.room, frame / touch_replay.FPS, stage), "%.2f %% apart" % apart)
        self.last = (frame, stage, page)

    def play(self, before_touch=None):
        self.player.play(self.room.touches, self.room.moments, self.compare, before_touch)
        self.panel_check()

    def panel_check(self):
        """The last picture shows the open panel: in the panel's box it is the headless panel,
        and not what was there just before it opened."""
        frame, stage, page = self.last
        box = recorded.panel_box(self.room.panel)
        final = self.room.headless_picture(frame, stage)
        before = None
        for moment in reversed(self.room.moments[:-1]):
            if recorded.difference(final, self.room.headless_picture(*moment), box) > recorded.SAME:
                before = moment
                break
        on_panel = recorded.difference(page, final, box)
        off_panel = recorded.difference(page, self.room.headless_picture(*before), box) if before else 0
        self.checks.check(on_panel <= recorded.SAME and off_panel > recorded.SAME,
                          "room %d: played by touch to the open level-complete panel" % self.room.room,
                          "panel box %.2f %% from the panel, %.2f %% from before it" % (on_panel, off_panel))


def sound_checks(checks, tab, player, index, frame):
    """Before the first touch the browser holds the sound; after it, sound plays."""
    if index == 0:
        state = tab.evaluate(AUDIO_STATE)
        checks.check(state == "suspended", "sound: held by the browser until the first touch", "audio context " + state)
        checks.check(tab.evaluate("nestsweepTest.loudest()") == 0, "sound: nothing reaches the speakers before it")
    elif index == 2:  # the first touch has gone down and up (and reached the page)
        try:
            tab.wait_for("(%s) === 'running'" % AUDIO_STATE, "the sound to start", timeout=10)
            running = True
        except cdp.ProtocolError:
            running = False
        checks.check(running, "sound: the first touch starts the audio", tab.evaluate(AUDIO_STATE))
        try:
            peak = tab.wait_for("nestsweepTest.loudest() > %g && nestsweepTest.loudest()" % LOUD,
                                "a sound to play", timeout=10)
        except cdp.ProtocolError:
            peak = tab.evaluate("nestsweepTest.loudest()")
        checks.check(peak > LOUD, "sound: a tap's sound reaches the speakers (peak %.2f)" % peak)


def portrait_checks(checks, tab, player, frame, page_folder, out):
    """The phone turned upright in the middle of the room, then back."""
    state_before = tab.evaluate(AUDIO_STATE)
    tab.resize(PHONE[1], PHONE[0])
    try:
        tab.wait_for("Module.nestsweepPaused === true", "the page to pause", timeout=10)
        paused = True
    except cdp.ProtocolError:
        paused = False
    checks.check(paused, "upright: the page pauses the game")
    # A second of the fixed step asked for: none of it may run.
    held = player.run_to(frame + touch_replay.FPS)
    checks.check(held == frame, "upright: no frame runs (game time stands at %.2f s)" % (frame / touch_replay.FPS),
                 "ran to frame %s from %d" % (held, frame))
    tab.wait_for("document.querySelector('#turn img').complete", "the picture to load", timeout=10)
    shot = out("upright.png")
    tab.screenshot(shot)
    checks.check(turn_picture_shown(shot, page_folder, out), "upright: the turn-the-phone picture fills the screen")
    # A finger on the picture where, had it gone through to the game, it would press the room's
    # menu button (which opens the exit popup): the later pictures show that it did not.
    tab.touch(*UPRIGHT_TAP)
    player.run_to(frame, extra_touches=2)
    time.sleep(0.3)  # what the touch set going in the sound has settled
    checks.check(tab.evaluate(AUDIO_STATE) == "suspended" or state_before != "running",
                 "upright: the sound is held, a touch on the picture too", tab.evaluate(AUDIO_STATE))
    tab.resize(*PHONE)
    try:
        tab.wait_for("Module.nestsweepPaused === false", "the page to go on", timeout=10)
        going = True
    except cdp.ProtocolError:
        going = False
    checks.check(going and tab.evaluate("getComputedStyle(document.getElementById('turn')).display") == "none",
                 "turned back: the picture goes")
    if state_before == "running":
        try:
            tab.wait_for("(%s) === 'running'" % AUDIO_STATE, "the sound to go on", timeout=10)
            again = True
        except cdp.ProtocolError:
            again = False
        checks.check(again, "turned back: the sound goes on", tab.evaluate(AUDIO_STATE))


def turn_picture_shown(shot, page_folder, out):
    """The screenshot is the pack's turn-the-phone picture, contained in the screen."""
    screen = Image.open(shot).convert("RGB")
    picture = Image.open(os.path.join(page_folder, "turn-phone.png")).convert("RGB")
    width = screen.width
    height = round(picture.height * width / picture.width)
    top = (screen.height - height) // 2
    expected = screen.copy()
    expected.paste(picture.resize((width, height), Image.BOX), (0, top))
    expected.save(out("upright-expected.png"))
    return recorded.difference(shot, out("upright-expected.png")) <= recorded.SAME


def offline_load(checks, tab, url):
    """The network gone, the page again: it must come from the service worker's copy."""
    try:
        tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker to keep the page", timeout=120)
        kept = True
    except cdp.ProtocolError:
        kept = False
    checks.check(kept, "offline: after one visit the service worker keeps the page")
    if not kept:
        return False
    tab.network(offline=True)
    tab.navigate(url)
    try:
        wait_for_frames(tab)
        started = True
    except cdp.ProtocolError:
        started = False
    checks.check(started, "offline: the page starts with the network gone")
    return started


def update_checks(checks, browser, page_folder, pack_folder, work):
    """A rebuilt page: the visit that finds it is the last one from the old copy."""
    copy = os.path.join(work, "updated-page")
    shutil.copytree(page_folder, copy)
    server = browser_test.serve(copy)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    tab = cdp.Page(browser, *PHONE)
    marker = "document.querySelector('meta[name=nestsweep-update]') !== null"
    try:
        tab.navigate(url)
        tab.wait_for("navigator.serviceWorker.controller !== null", "the first service worker", timeout=120)
        with open(os.path.join(copy, "index.html"), encoding="utf-8") as page:
            text = page.read()
        with open(os.path.join(copy, "index.html"), "w", encoding="utf-8") as page:
            page.write(text.replace("<head>", '<head>\n<meta name="nestsweep-update" content="1">', 1))
        subprocess.run([sys.executable, os.path.join(WEB, "page_files.py"), "--page", copy,
                        "--pack", pack_folder, "--worker", os.path.join(WEB, "service_worker.js")], check=True)
        old_cache = tab.evaluate("caches.keys()")
        tab.navigate(url)  # served from the old copy while the browser finds the new worker
        tab.wait_for("document.readyState === 'complete'", "the page", timeout=60)
        tab.wait_for("caches.keys().then(function (k) { return k.length === 1 && k[0] !== %s; })"
                     % json.dumps(old_cache[0]), "the new copy to replace the old", timeout=120)
        tab.navigate(url)
        tab.wait_for("document.readyState === 'complete'", "the page", timeout=60)
        checks.check(tab.evaluate(marker), "update: the visit after the one that found it shows the new page")
    except cdp.ProtocolError as error:
        checks.check(False, "update: the new page replaces the old copy", str(error))
    finally:
        server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, help="the built page folder (index.html ...)")
    parser.add_argument("--pack", required=True, help="the asset pack the page was built with")
    parser.add_argument("--build", required=True, help="the build folder of the headless program (game/nestsweep)")
    parser.add_argument("--out", required=True, help="folder for the pictures")
    parser.add_argument("--rooms", default=",".join(map(str, ROOMS)), help="family A room, family B room")
    args = parser.parse_args()
    page_folder, pack_folder = os.path.abspath(args.page), os.path.abspath(args.pack)
    rooms = [int(r) for r in args.rooms.split(",")]

    for path, what in ((os.path.join(args.page, "sw.js"), "the page (cmake --build --preset web)"),
                       (recorded.program(args.build), "the headless program")):
        if not os.path.exists(path):
            print("phone test: %s is missing: %s" % (what, path))
            return 1
    chromium = cdp.find_chromium()
    if not chromium:
        print("phone test: no chromium (install Debian's chromium: scripts/setup.sh, or point NESTSWEEP_CHROMIUM at it)")
        return 1
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    out = functools.partial(os.path.join, args.out)
    work = tempfile.mkdtemp(prefix="nestsweep-phone-")
    checks = browser_test.Checks()
    began = time.monotonic()

    print("headless: the bot records rooms %s, the headless program plays their phone touches" % rooms)
    headless = []
    try:
        for room in rooms:
            shots = out("room%d" % room)
            os.makedirs(shots)
            headless.append(touch_replay.HeadlessRoom(args.build, room, PHONE, work, shots))
            print("  room %d: %d touches, %d moments, %.1f s of game time"
                  % (room, len(headless[-1].touches), len(headless[-1].moments), headless[-1].end / touch_replay.FPS))
    except RuntimeError as error:
        print("phone test: %s" % error)
        shutil.rmtree(work, ignore_errors=True)
        return 1
    print("  %.0f s" % (time.monotonic() - began))

    server = browser_test.serve(page_folder)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    browser = cdp.Browser(chromium, out("chromium.log"), FLAGS)
    tab = None
    try:
        tab = cdp.Page(browser, *PHONE)
        tab.emulate_phone(PHONE[0], PHONE[1], PHONE_SCALE)
        tab.run_before_each_load(touch_replay.OBSERVER_SCRIPT % {"seed": SEED})

        print("first visit, on a slow network (%s)" % url)
        loading_checks(checks, tab, url, out)
        install_checks(checks, tab, page_folder)

        first = RoomOnPage(checks, tab, headless[0], out)
        # Half way through the room, between two touches (no finger on the screen).
        touches = headless[0].touches
        halfway = next((i for i in range(len(touches) // 2, len(touches)) if touches[i][1] == "down"),
                       len(touches) // 2)
        print("room %d by touch, turned upright at touch %d" % (rooms[0], halfway))

        def before_touch(index, frame):
            sound_checks(checks, tab, first.player, index, frame)
            if index == halfway:
                portrait_checks(checks, tab, first.player, frame, page_folder, out)

        first.play(before_touch)
        tab.screenshot(out("room%d-panel-phone.png" % rooms[0]))
        print("  %.0f s" % (time.monotonic() - began))

        print("the network gone: the page again, room %d by touch" % rooms[1])
        if offline_load(checks, tab, url):
            second = RoomOnPage(checks, tab, headless[1], out)
            second.play()
            tab.screenshot(out("room%d-panel-phone.png" % rooms[1]))
        tab.network()
        print("  %.0f s" % (time.monotonic() - began))

        print("an update of the page")
        update_checks(checks, browser, page_folder, pack_folder, work)
    except (cdp.ProtocolError, RuntimeError) as error:
        checks.check(False, "the browser run went to its end", str(error))
    finally:
        browser_test.end_run(tab, browser, server, out("console.txt"))
        shutil.rmtree(work, ignore_errors=True)

    print("phone test: pictures and the page's console in %s (%.0f s)" % (args.out, time.monotonic() - began))
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())

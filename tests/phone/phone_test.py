#!/usr/bin/env python3
"""The game's phone library (libnestsweep.so) run as the phone runs it, in a real JVM.

Each scenario starts the JVM with PhoneLauncher (tests/phone/java): the activity stand-in loads
the library with System.loadLibrary and calls its start hook, then SDL_main runs on a Java
thread of its own and plays a script in the real SDL loop, in a window on a virtual X server of
its own. The Java stand-ins of the app's activity and of the ad SDK record every call the game
makes; the SDK stand-in sends the rewarded-ad callbacks from its own threads. The script's
`dump` lines (the scene as JSON) and the calls come back on standard output.

Where a scenario must touch something on screen (a locked dress-up style, the video offer's
watch button), it finds it first in a headless run of the desktop program with the same script
(the headless run lays the scene out in the same design points), so no position is written
here by hand. The way into the bedroom's dress-up panels is the player bot's recorded run.

  phone_test.py SCENARIO --java JAVA --harness DIR --launcher DIR --app-classes DIR --glue LIB
                --library LIB --program NESTSWEEP --pack DIR --display OWN_DISPLAY
                [--preload LIB]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

DESIGN = (1366, 768)
# The long runs (the bedroom played to its dress-up panels) draw a quarter of the pixels: the
# scripts' points are design points, and the screen is stretched over the window as on a phone.
SMALL = (683, 384)
UNLOCK_KEY = re.compile(r"^dressup_key_(\d+)_(\d+)$")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Phone:
    """Runs the library in the JVM, and the desktop program headless, for one scenario."""

    def __init__(self, options, work):
        self.options = options
        self.work = work
        self.runs = 0

    # --- The phone: the JVM with the game's library ----------------------------------------

    def run(self, script, settings, window=DESIGN, launcher=()):
        self.runs += 1
        script_path = os.path.join(self.work, f"phone-{self.runs}.txt")
        with open(script_path, "w") as f:
            f.write(script)
        o = self.options
        library_dir = os.path.dirname(o.library)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        java = [o.java]
        if o.preload:
            # The sanitizers' runtime first, in the JVM only (not in the X server); the JVM
            # catches SIGSEGV and friends itself. No leak check: LeakSanitizer's stop-the-world
            # tracer cannot stop the JVM's threads at its exit (it crashes there); the game's
            # leaks are checked by every other sanitizer test.
            java = ["env", f"LD_PRELOAD={o.preload}", o.java]
            env["ASAN_OPTIONS"] = ("detect_leaks=0:abort_on_error=1:handle_segv=0:handle_sigbus=0:"
                                   "handle_sigfpe=0:allow_user_segv_handler=1")
            env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1"
        command = [o.display, "--screen", f"{max(window[0], 1366)}x{max(window[1], 768)}x24",
                   *java, "-Xmx256m", "-XX:+UseSerialGC", "-Xcheck:jni", f"-Djava.library.path={library_dir}",
                   "-cp", f"{o.harness}:{o.launcher}", "com.nestsweep.phonetest.PhoneLauncher",
                   o.app_classes, o.glue, o.library, *launcher, "--",
                   "--script", script_path, "--assets", o.pack, "--settings", settings,
                   "--window", f"{window[0]}x{window[1]}"]
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=500)
        run = PhoneRun(done)
        run.command = " ".join(command)
        return run

    # --- The desktop program, headless: where things are ------------------------------------

    def headless_dumps(self, script, settings):
        done = subprocess.run([self.options.program, "--headless", "--script", "-", "--interstitial-after", "0",
                               "--settings", settings], input=script, capture_output=True, text=True, timeout=300)
        check(done.returncode == 0, f"the headless run failed ({done.returncode}): {done.stderr[-2000:]}")
        return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]

    def bot_recording(self, room):
        path = os.path.join(self.work, f"bot-room{room}.txt")
        settings = tempfile.mkdtemp(dir=self.work)
        done = subprocess.run([self.options.program, "--headless", "--autoplay", str(room), "--record", path,
                               "--interstitial-after", "0", "--settings", settings],
                              capture_output=True, text=True, timeout=300)
        check(done.returncode == 0, f"the bot did not finish room {room}: {done.stderr[-2000:]}")
        with open(path) as f:
            return f.read()


class PhoneRun:
    def __init__(self, done):
        self.status = done.returncode
        self.stdout = done.stdout
        self.stderr = done.stderr
        self.dumps = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        self.calls = [line[len("java: "):] for line in done.stdout.splitlines() if line.startswith("java: ")]
        self.sdk_sent = [line for line in done.stdout.splitlines() if line.startswith("sdk: sent")]

    def describe(self):
        return f"status {self.status}\n--- command\n{self.command}\n--- stdout\n{self.stdout[-3000:]}\n--- stderr\n{self.stderr[-6000:]}"

    def expect_clean_end(self):
        check(self.status == 0, "the phone run did not end cleanly: " + self.describe())
        for bad in ("ERROR: AddressSanitizer", "runtime error:", "WARNING: JNI", "FATAL ERROR in native method",
                    "Exception in thread", "came on another thread"):
            check(bad not in self.stderr and bad not in self.stdout, f"the run reported {bad!r}: " + self.describe())


# --- Reading the scene --------------------------------------------------------------------------

def nodes(tree):
    yield tree
    for child in tree.get("children", []):
        yield from nodes(child)


def sprites(dump, picture):
    return [n for n in nodes(dump["scene"]) if n.get("picture") == picture]


def shown(node):
    box = node.get("box")
    return node.get("visible", True) and node.get("opacity", 255) > 0 and box and box[2] > 1 and box[3] > 1


def middle(node):
    x, y, w, h = node["box"]
    return (x + w / 2, y + h / 2)


def tap(point, settle=1.0):
    x, y = point
    return f"down {x:.1f} {y:.1f}\nwait 0.0166667\nup {x:.1f} {y:.1f}\nwait {settle}\n"


def read_settings(folder):
    values = {}
    path = os.path.join(folder, "settings.txt")
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                key, equals, value = line.strip().partition("=")
                if equals:
                    values[key] = value
    return values


def unlocks(folder):
    return sorted(key for key, value in read_settings(folder).items() if UNLOCK_KEY.match(key) and value == "1")


# --- Scripts ------------------------------------------------------------------------------------

TITLE = "wait 12\ndump\n"  # the start-up screen counts fast once the interstitial is loaded


def up_to(recording, marker):
    """The bot's recorded run up to the line `# <marker> begins`."""
    lines = recording.splitlines()
    for i, line in enumerate(lines):
        if line.strip() == f"# {marker} begins":
            return "\n".join(lines[:i]) + "\n"
    raise Failure(f"the bot's recording has no line '# {marker} begins'")


def dress_up_taps(phone, prefix, settings):
    """Where a locked dress-up style and then the video offer's watch button are."""
    dumps = phone.headless_dumps(prefix + "wait 3\ndump\n", settings)
    badges = [b for b in sprites(dumps[-1], "KVP_RZT_Video_Button.png") if shown(b)]
    check(badges, "the dress-up panel shows no locked style")
    to_style = tap(middle(badges[0]), settle=2.0)
    dumps = phone.headless_dumps(prefix + "wait 3\n" + to_style + "dump\n", settings)
    watch = [b for b in sprites(dumps[-1], "Watch_ad_btn.png") if shown(b)]
    check(watch, "the video offer shows no watch button")
    return to_style, tap(middle(watch[0]), settle=0.5), len(badges)


# --- Scenarios ----------------------------------------------------------------------------------

def title_calls(phone, work):
    """The title screen is reached, and the bridge's calls arrive in the order the screens make them."""
    settings = tempfile.mkdtemp(dir=work)
    run = phone.run(TITLE, settings, launcher=["--answer", "isLoadinterstitialAd=YES", "--answer", "isIconLoaded=NO"])
    run.expect_clean_end()
    check(run.dumps and run.dumps[-1]["layer"] == "MainScreen", "the title screen did not come: " + run.describe())
    # The start-up loading screen hides the banner, finds the interstitial loaded at its first
    # check, says the app has opened at 100; the title screen asks for the icon ad.
    expected = ["hideBanner", "isLoadinterstitialAd", "AppOpenMethod", "isIconLoaded"]
    check(run.calls == expected, f"the Java side saw {run.calls}, not {expected}")
    check(read_settings(settings).get("FirstTimeRateUs") == "true", "the first start did not store FirstTimeRateUs")


def icon_ad_pixels(phone, work):
    """The icon ad's rectangle is in the drawable's pixels, for two window sizes."""
    for window in ((1920, 1080), (1280, 720)):
        settings = tempfile.mkdtemp(dir=work)
        run = phone.run(TITLE, settings, window=window,
                        launcher=["--answer", "isLoadinterstitialAd=YES", "--answer", "isIconLoaded=YES"])
        run.expect_clean_end()
        kx, ky = window[0] / DESIGN[0], window[1] / DESIGN[1]
        # The title screen's icon ad: a 100 x 100 box centred on (1215, 180), origin top-left.
        rect = [int((1215 - 50) * kx), int((768 - 180 - 50) * ky), int(100 * kx), int(100 * ky)]
        shows = [c for c in run.calls if c.startswith("showIconAd ")]
        check(shows == ["showIconAd " + " ".join(map(str, rect))],
              f"window {window}: the icon ad went to {shows}, not {rect}")


def bedroom_reward(phone, work):
    """A locked style's video, its reward from the SDK's thread: the badges go, the unlock is stored."""
    prefix = up_to(phone.bot_recording(2), "room 2 toolNumber 9")
    to_style, watch, locked = dress_up_taps(phone, prefix, tempfile.mkdtemp(dir=work))
    settings = tempfile.mkdtemp(dir=work)
    script = prefix + "wait 3\ndump\n" + to_style + watch + "wait 2\ndump\n"
    run = phone.run(script, settings, window=SMALL,
                    launcher=["--answer", "isLoadinterstitialAd=YES", "--reward", "loaded,earned"])
    run.expect_clean_end()
    check(len(run.dumps) == 2, "the script's dumps did not all come: " + run.describe())
    before = [b for b in sprites(run.dumps[0], "KVP_RZT_Video_Button.png") if shown(b)]
    after = [b for b in sprites(run.dumps[1], "KVP_RZT_Video_Button.png") if shown(b)]
    check(len(before) == locked, f"{len(before)} locked styles showed, the headless run had {locked}")
    check("RewardVideoAD" in run.calls, f"the video was not asked for: {run.calls}")
    check(run.sdk_sent, "the SDK stand-in sent no callbacks")
    check(len(after) < len(before), f"the badges did not go ({len(before)} before, {len(after)} after)")
    stored = unlocks(settings)
    check(stored, "no unlock is in the settings file after the process ended")
    categories = {UNLOCK_KEY.match(key).group(1) for key in stored}
    check(len(categories) == 1 and len(stored) == 7, f"one category's seven styles unlock, not {stored}")


def reward_after_leaving(phone, work):
    """A reward that arrives after the bedroom was left changes nothing and crashes nothing."""
    prefix = up_to(phone.bot_recording(2), "room 2 toolNumber 9")
    to_style, watch, _ = dress_up_taps(phone, prefix, tempfile.mkdtemp(dir=work))
    # Out through the exit popup's YES, then into the bathroom: the level selection's dispatch
    # asks for the top banner, and only then does the SDK send the reward.
    leave = "back\nwait 1\n"
    probe = phone.headless_dumps(prefix + "wait 3\n" + to_style + watch + "wait 1\n" + leave + "dump\n",
                                 tempfile.mkdtemp(dir=work))[-1]
    yes = [n for n in nodes(probe["scene"]) if n.get("picture") == "Exitpopup_BtnYes.png" and shown(n)]
    check(yes, f"the exit popup did not open in the headless run ({probe['layer']})")
    leave += tap(middle(yes[0]), settle=2.0)
    levels = phone.headless_dumps(prefix + "wait 3\n" + to_style + watch + "wait 1\n" + leave + "dump\n",
                                  tempfile.mkdtemp(dir=work))[-1]
    check(levels["layer"] == "LevelScreen", f"YES led to {levels['layer']}")
    house = [n for n in nodes(levels["scene"]) if n.get("text") == "BATHROOM"]
    check(house, "no BATHROOM caption on the level selection")
    script = prefix + "wait 3\n" + to_style + watch + "wait 1\n" + leave + tap(middle(house[0]), settle=4.0) + "dump\n"
    settings = tempfile.mkdtemp(dir=work)
    run = phone.run(script, settings, window=SMALL,
                    launcher=["--answer", "isLoadinterstitialAd=YES", "--reward", "loaded,earned@bannerAdTop"])
    run.expect_clean_end()
    check(run.sdk_sent, "the SDK stand-in never sent the reward: " + run.describe())
    check(run.dumps and run.dumps[-1].get("room") == "BathRoomCleaning", "the bathroom did not open: " + run.describe())
    check(not unlocks(settings), f"a reward after the bedroom was left unlocked {unlocks(settings)}")


def callback_storm(phone, work):
    """Callbacks from four Java threads while rooms open and close: no crash, no sanitizer report."""
    prefix = up_to(phone.bot_recording(2), "room 2 toolNumber 9")
    to_style, watch, _ = dress_up_taps(phone, prefix, tempfile.mkdtemp(dir=work))
    script = prefix + "wait 3\n" + to_style + watch + "wait 1\n"
    # Then out and into rooms and out again, through the exit popup, a few times.
    settings = tempfile.mkdtemp(dir=work)
    for caption in ("BATHROOM", "OFFICE", "KITCHEN"):
        script += "back\nwait 1\n"
        probe = phone.headless_dumps(script + "dump\n", tempfile.mkdtemp(dir=work))[-1]
        yes = [n for n in nodes(probe["scene"]) if n.get("picture") == "Exitpopup_BtnYes.png" and shown(n)]
        check(yes, f"the exit popup did not open ({probe['layer']})")
        script += tap(middle(yes[0]), settle=2.0)
        levels = phone.headless_dumps(script + "dump\n", tempfile.mkdtemp(dir=work))[-1]
        house = [n for n in nodes(levels["scene"]) if n.get("text") == caption]
        check(house, f"no {caption} caption on the level selection ({levels['layer']})")
        script += tap(middle(house[0]), settle=3.0)
    script += "dump\n"
    run = phone.run(script, settings, window=SMALL, launcher=["--answer", "isLoadinterstitialAd=YES", "--storm", "4"])
    run.expect_clean_end()
    storm = [line for line in run.stdout.splitlines() if line.startswith("storm:")]
    check(storm and int(storm[0].split()[1]) > 10000, f"the storm was too small: {storm}")
    check(run.dumps and run.dumps[-1].get("room") == "KitchenCleaning", "the kitchen did not open at the end: " + run.describe())


def life_cycle(phone, work):
    """Background and foreground pause and resume the loop; a lost render device redraws the same frame."""
    before, after = os.path.join(work, "before-reset.png"), os.path.join(work, "after-reset.png")
    script = (TITLE + "background\nwait 2\ndump\nforeground\nwait 1\ndump\n"
              f"background\nwait 0.1\nshot {before}\nresetrender\nwait 0.1\nshot {after}\nforeground\nwait 0.5\ndump\n")
    settings = tempfile.mkdtemp(dir=work)
    run = phone.run(script, settings, launcher=["--answer", "isLoadinterstitialAd=YES"])
    run.expect_clean_end()
    check(len(run.dumps) == 4, "the script's dumps did not all come: " + run.describe())
    t = [d["time"] for d in run.dumps]
    # The background comes with the next frame, which steps no more: at most one frame of time.
    check(t[1] - t[0] <= 1.5 / 60, f"game time went on in the background: {t[0]:.3f} -> {t[1]:.3f}")
    check(t[2] - t[1] >= 0.9, f"game time did not go on in the foreground: {t[1]:.3f} -> {t[2]:.3f}")
    check("lost its textures" in run.stderr, "the render device's reset never reached the device: " + run.describe())
    with open(before, "rb") as a, open(after, "rb") as b:
        check(a.read() == b.read(), "the frame after the render device's reset differs from the one before")
    check(t[3] > t[2], "the loop did not go on after the second foreground")


SCENARIOS = {f.__name__: f for f in (title_calls, icon_ad_pixels, bedroom_reward, reward_after_leaving,
                                     callback_storm, life_cycle)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    for name in ("java", "harness", "launcher", "app-classes", "glue", "library", "program", "pack", "display"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--preload", default="")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix=f"nestsweep-phone-{options.scenario}-") as work:
        try:
            SCENARIOS[options.scenario](Phone(options, work), work)
        except Failure as failure:
            print(f"FAILED: {options.scenario}: {failure}", file=sys.stderr)
            return 1
    print(f"passed: {options.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

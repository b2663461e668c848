#!/usr/bin/python3
"""The game over a damaged asset pack: pictures, particle files, sounds and fonts missing, cut
short, emptied or replaced by garbage, a few at a time or all at once.

It copies the build's pack (hard links where it can) into a temporary folder, damages it, and
plays the monkey over it: the headless monkey (the engine's own readers: picture sizes, particle
files) and the window monkey (tests/reliability/window_monkey.py: SDL's decoders of pictures,
sounds and fonts, under Xvfb). Both must end with status 0: the game started, played on, kept
every invariant (files the damage removed may be missing, no other) and, in the asan build, made
no sanitizer report. Each damaged file is named at most once in an app start's log (the headless
monkey's log: at most once per app start it made), and every line that names one says what the
game does instead (drawn as nothing, plays as silence, emits nothing, the default font). Each
kind of reader must have named at least one file where the damage is wide, so that the run reached
them all. With every picture damaged there is nothing to draw: the window's picture is not
checked then.

The pack has no fonts (labels use the default one): the damage puts damaged font files under the
names the game asks for.

  damaged_pack.py PROGRAM PACK --damage few|all|all-but-pictures --seed S [--events N] [--window-events N]
  (--window-events 0 leaves the window run out; it needs a display: run under own_display.sh)
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = (".png", ".jpg")
SOUNDS = (".mp3", ".wav")
PARTICLES = (".plist",)
GAME_FONTS = ("arial.ttf", "SFSpeedwaystarBold.ttf")
FONT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DAMAGES = ("missing", "cut short", "empty", "garbage")
FEW = 3  # files of each kind damaged with --damage few
# The damages: a few files of each kind; every file at once; every file but the pictures, so that
# the game plays on into the rooms and meets its particle files at every success. The readers each
# must have named a file (sounds are decoded only in the window; a few damaged files may lie
# where the run never goes).
REQUIRED = {"few": (), "all": ("picture", "sound", "font"), "all-but-pictures": ("particle", "sound", "font")}
# What a line naming a damaged file must say the game does instead.
OUTCOMES = ("drawn as nothing", "plays as silence", "emits nothing", "default font", "using ")


def kind_of(path):
    lower = path.lower()
    if lower.endswith(PICTURES):
        return "picture"
    if lower.endswith(SOUNDS):
        return "sound"
    if lower.endswith(PARTICLES):
        return "particle"
    if lower.endswith(".ttf"):
        return "font"
    return None


def copy_pack(pack, out):
    for folder, _, names in os.walk(pack):
        target = os.path.join(out, os.path.relpath(folder, pack))
        os.makedirs(target, exist_ok=True)
        for name in names:
            source = os.path.join(folder, name)
            try:
                os.link(source, os.path.join(target, name))
            except OSError:
                shutil.copy2(source, os.path.join(target, name))


def damage(path, how, rng):
    """Damages the file at `path` (a new file: the pack's own, linked, stays whole)."""
    data = b""
    if os.path.exists(path):
        with open(path, "rb") as f:
            data = f.read()
        os.remove(path)
    if how == "missing":
        return
    if how == "cut short":
        data = data[:rng.randint(1, max(1, len(data) * 9 // 10))]
    elif how == "empty":
        data = b""
    else:
        data = bytes(rng.getrandbits(8) for _ in range(min(max(len(data), 64), 65536)))
    with open(path, "wb") as f:
        f.write(data)


def damaged_pack(pack, out, mode, rng):
    """Copies and damages the pack; returns [(kind, damage, pack path)]."""
    copy_pack(pack, out)
    by_kind = {"picture": [], "sound": [], "particle": []}
    for folder, _, names in os.walk(out):
        for name in sorted(names):
            relative = os.path.relpath(os.path.join(folder, name), out)
            kind = kind_of(relative)
            if kind in by_kind:
                by_kind[kind].append(relative)
    chosen = []
    for kind in sorted(by_kind):
        files = sorted(by_kind[kind])
        if mode == "few":
            files = rng.sample(files, FEW)
        elif mode == "all-but-pictures" and kind == "picture":
            files = []
        chosen += [(kind, path) for path in files]
    fonts = [rng.choice(GAME_FONTS)] if mode == "few" else list(GAME_FONTS)
    damaged = []
    for kind, path in chosen:
        how = rng.choice(DAMAGES)
        damage(os.path.join(out, path), how, rng)
        damaged.append((kind, how, path))
    for name in fonts:
        how = rng.choice(DAMAGES)
        target = os.path.join(out, name)
        if not os.path.exists(target):
            # A pack without the font: a real font's copy is what gets damaged. (Never write
            # into the pack's own: the copy of the pack is hard links to it.)
            shutil.copyfile(FONT_SOURCE, target)
        damage(target, how, rng)
        damaged.append(("font", how, name))
    return damaged


def lines_naming(log, names):
    """For each damaged file's name, the log lines that name it."""
    found = {name: [] for name in names}
    for line in log.splitlines():
        for name in re.findall(r'"([^"]+)"', line):
            base = os.path.basename(name)
            if base in found:
                found[base].append(line)
    return found


def check_log(log, damaged, starts, what):
    """The faults of one log: a file named more often than the app started, a line with no
    outcome. Returns (faults, kinds named)."""
    faults = []
    names = {os.path.basename(path): kind for kind, _, path in damaged}
    kinds = set()
    for name, lines in lines_naming(log, names).items():
        # The engine names a missing file once, and each reader a damaged one once.
        if len(lines) > starts:
            faults.append("%s: %s is named %d times in %d app starts:\n  %s"
                          % (what, name, len(lines), starts, "\n  ".join(lines[:6])))
        for line in lines:
            if not any(outcome in line for outcome in OUTCOMES):
                faults.append("%s: a line about %s does not say what the game does instead: %s"
                              % (what, name, line))
        if lines:
            kinds.add(names[name])
    return faults, kinds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("pack")
    parser.add_argument("--damage", choices=tuple(REQUIRED), default="few")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--window-events", type=int, default=4000)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="nestsweep-damaged-pack-")
    pack = os.path.join(work, "pack")
    damaged = damaged_pack(args.pack, pack, args.damage, rng)
    allowed = os.path.join(work, "missing.txt")
    with open(allowed, "w") as f:
        f.write("".join(path + "\n" for kind, how, path in damaged if how == "missing"))
    with open(os.path.join(work, "damage.txt"), "w") as f:
        f.write("".join("%s\t%s\t%s\n" % entry for entry in damaged))
    counts = {}
    for kind, how, _ in damaged:
        counts[kind] = counts.get(kind, 0) + 1
    print("damaged pack (%s, seed %d): %s" % (args.damage, args.seed,
                                              ", ".join("%d %ss" % (n, k) for k, n in sorted(counts.items()))))
    faults = []
    kinds_named = set()

    # Headless means no display: SDL (which measures the labels) would otherwise talk to the X
    # server and D-Bus, whose allocations LeakSanitizer counts.
    headless_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    headless = subprocess.run([args.program, "--headless", "--monkey", str(args.seed), "--events", str(args.events),
                               "--assets", pack, "--allow-missing", allowed,
                               "--replay", os.path.join(work, "replay.txt")],
                              capture_output=True, text=True, errors="replace", env=headless_env)
    print(headless.stdout.splitlines()[0] if headless.stdout else "headless monkey: no report")
    if headless.returncode != 0:
        faults.append("the headless monkey ended with status %d:\n%s" % (headless.returncode, headless.stderr[-4000:]))
    else:
        starts = int(re.search(r"(\d+) app starts", headless.stdout).group(1))
        found, kinds = check_log(headless.stderr, damaged, starts, "headless monkey")
        faults += found
        kinds_named |= kinds

    if args.window_events > 0:
        window = subprocess.run([sys.executable, os.path.join(HERE, "window_monkey.py"), args.program,
                                 "--events", str(args.window_events), "--seed", str(args.seed), "--assets", pack,
                                 "--allow-missing", allowed, "--log-folder", work]
                                + (["--no-picture-check"] if args.damage == "all" else []),
                                capture_output=True, text=True, errors="replace")
        print(window.stdout.splitlines()[0] if window.stdout else "window monkey: no report")
        if window.returncode != 0:
            faults.append("the window monkey failed:\n%s%s" % (window.stdout[-2000:], window.stderr[-4000:]))
        for log_name in sorted(n for n in os.listdir(work) if n.startswith("life-")):
            with open(os.path.join(work, log_name), errors="replace") as f:
                found, kinds = check_log(f.read(), damaged, 1, "window monkey, " + log_name)
            faults += found
            kinds_named |= kinds

    for kind in REQUIRED[args.damage]:
        reached = kind in kinds_named or (kind == "sound" and args.window_events == 0)
        if not reached:
            faults.append("no damaged %s file was named: the run never reached their reader" % kind)
    if faults:
        print("damaged pack: %d faults (the damage is listed in %s/damage.txt):\n%s"
              % (len(faults), work, "\n".join(faults)), file=sys.stderr)
        return 1
    print("damaged pack: every damaged file met was named once with what the game does instead; kinds named: %s"
          % ", ".join(sorted(kinds_named)))
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Figures of the game's page in a browser, on this machine, served on localhost: prints them
as the table of web/README.md. Not a test: nothing passes or fails on a figure.

  - start: from the navigation to the game's first frame (the page's "nestsweep-first-frame"
    mark), with an empty cache (a new browser profile each time) and from the service worker's
    copy with the network gone (DevTools' offline emulation);
  - frames: the bot's recorded run of each room, played in real time by touch in the emulated
    phone (915 x 412 CSS pixels, 2.6 pixels to one): the time between the page's frames (the
    requestAnimationFrame timestamps) and the time the page's own frame takes (its frame
    callback), p50, p99 and the slowest;
  - weight: the files a first visit loads, as they are and gzip-compressed (as a server that
    compresses would send them).

Headless Chromium draws WebGL with SwiftShader, on the CPU: a phone's GPU draws far faster, so
the frame times here are an upper bound of the page's drawing, and its own work is the part a
phone's CPU also does.

Usage: page_figures.py --page DIR --build DIR [--rooms 5,2] [--runs 3] [--scale 2.6]
"""
import argparse
import gzip
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (its server)
import cdp  # noqa: E402
import touch_replay  # noqa: E402
from touch_replay import recorded  # noqa: E402

PHONE = (915, 412)
PHONE_SCALE = 2.6
FIRST_FRAME = ("(function () { var m = performance.getEntriesByName('nestsweep-first-frame');"
               " return m.length ? m[0].startTime : 0; })()")
# Before the page's scripts: every animation frame's timestamp, and how long the page's own
# frame callbacks take (the observer's own callback is not wrapped).
FRAME_OBSERVER = """
window.nestsweepFigures = { stamps: [], work: [] };
(function () {
  var raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = function (callback) {
    return raf(function (stamp) {
      var began = performance.now();
      callback(stamp);
      window.nestsweepFigures.work.push(performance.now() - began);
    });
  };
  raf(function tick(stamp) {
    window.nestsweepFigures.stamps.push(stamp);
    raf(tick);
  });
})();
"""


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def spread(values):
    return "%.0f / %.0f / %.0f ms" % (min(values), statistics.median(values), max(values))


def open_page(chromium, url, log, scale=PHONE_SCALE):
    browser = cdp.Browser(chromium, log)
    tab = cdp.Page(browser, *PHONE)
    tab.emulate_phone(PHONE[0], PHONE[1], scale)
    return browser, tab


def first_frame(tab, url):
    tab.navigate(url)
    return tab.wait_for(FIRST_FRAME, "the first frame", timeout=120)


def start_figures(chromium, url, runs, log):
    cold, offline = [], []
    for _ in range(runs):
        browser, tab = open_page(chromium, url, log)
        try:
            cold.append(first_frame(tab, url))
        finally:
            browser.close()
    browser, tab = open_page(chromium, url, log)
    try:
        first_frame(tab, url)
        tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker", timeout=120)
        tab.network(offline=True)
        for _ in range(runs):
            offline.append(first_frame(tab, url))
    finally:
        browser.close()
    return cold, offline


def frame_figures(chromium, url, room, log, scale):
    """The room's recorded touches sent at their times after the first frame, the page on its
    own clock as a player's."""
    browser, tab = open_page(chromium, url, log, scale)
    try:
        tab.run_before_each_load(FRAME_OBSERVER)
        first_frame(tab, url)
        began = time.monotonic()
        for frame, verb, px, py in room.touches:
            wait = began + frame / touch_replay.FPS - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            tab.finger(verb, px, py)
        time.sleep(2)
        figures = tab.evaluate("window.nestsweepFigures")
        browser.check_posted()
    finally:
        browser.close()
    stamps = figures["stamps"]
    gaps = [b - a for a, b in zip(stamps, stamps[1:])]
    return gaps, figures["work"]


def weight(page):
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as worker:
        line = next(text for text in worker if text.startswith("const FILES = "))
    files = json.loads(line[len("const FILES = "):].rstrip().rstrip(";"))
    sizes = {}
    for name in files:
        with open(os.path.join(page, name), "rb") as data:
            raw = data.read()
        sizes[name] = (len(raw), len(gzip.compress(raw, 9)))
    return sizes


def megabytes(n):
    return "%.2f MB" % (n / 1e6)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True, help="the built page folder")
    parser.add_argument("--build", required=True, help="a build folder with game/nestsweep (for the bot's runs)")
    parser.add_argument("--rooms", default="5,2", help="rooms whose recorded runs are played (default 5,2)")
    parser.add_argument("--runs", type=int, default=3, help="start-ups of each kind (default 3)")
    parser.add_argument("--scale", type=float, default=PHONE_SCALE,
                        help="screen pixels to a CSS pixel for the frame times (default %g)" % PHONE_SCALE)
    args = parser.parse_args()
    chromium = cdp.find_chromium()
    if not chromium:
        print("page figures: no chromium (scripts/setup.sh installs Debian's)")
        return 1
    work = tempfile.mkdtemp(prefix="nestsweep-figures-")
    log = os.path.join(work, "chromium.log")
    server = browser_test.serve(os.path.abspath(args.page))
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    rows = []
    try:
        cold, offline = start_figures(chromium, url, args.runs, log)
        rows.append(("first frame, empty cache (min / median / max of %d)" % args.runs, spread(cold)))
        rows.append(("first frame, offline from the service worker's copy", spread(offline)))
        for room in (int(r) for r in args.rooms.split(",")):
            shots = os.path.join(work, "room%d" % room)
            os.makedirs(shots)
            played = touch_replay.HeadlessRoom(args.build, room, PHONE, work, shots)
            gaps, own = frame_figures(chromium, url, played, log, args.scale)
            rows.append(("room %d, 915 x 412 at scale %g, %d frames: between frames p50 / p99 / slowest"
                         % (room, args.scale, len(gaps)),
                         "%.1f / %.1f / %.1f ms" % (percentile(gaps, 0.5), percentile(gaps, 0.99), max(gaps))))
            rows.append(("room %d: the page's own frame p50 / p99 / slowest" % room,
                         "%.2f / %.2f / %.2f ms" % (percentile(own, 0.5), percentile(own, 0.99), max(own))))
        sizes = weight(args.page)
        raw = sum(s[0] for s in sizes.values())
        packed = sum(s[1] for s in sizes.values())
        rows.append(("weight of a first visit, as served / gzip-compressed", "%s / %s" % (megabytes(raw), megabytes(packed))))
        for name, (plain, small) in sorted(sizes.items(), key=lambda item: -item[1][0])[:3]:
            rows.append(("  %s" % name, "%s / %s" % (megabytes(plain), megabytes(small))))
    except (cdp.ProtocolError, RuntimeError) as error:
        print("page figures: %s" % error)
        return 1
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("| figure | value |\n|---|---|")
    for name, value in rows:
        print("| %s | %s |" % (name, value))
    print("(%d cores, load %.1f at the end; chromium %s)" % (os.cpu_count(), os.getloadavg()[0], chromium))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The player bot's recorded run of a room, played on the page by finger in an emulated phone
and, with the very same touches, by the headless program: the page's picture and the headless
one can then be compared at the same game time.

The bot records its run headless (`nestsweep --headless --autoplay ROOM --record`); the
recording's touches become the phone's touch events, in CSS pixels of the page (the design
space stretched to the page by exact fit, rounded to a pixel as a finger's position is, kept on
the screen; a move that stays on its pixel trembles by one, since the browser sends no move
that does not move). What the game makes of those pixels, in design points, is what the
headless program replays (`--script`), with a dump every second to find the stage changes and
a shot at each (the moments and pictures of tests/game/desktop/play_on_desktop.py, which does
the same for the desktop window).

On the page, the run is stepped by the fixed frame step (window.nestsweepFrameControl, see
backends/sdl/include/sdl/web_loop.h) and each touch goes in after exactly the frames the bot
had run when it made it: the page runs to that frame (Module._nestsweep_web_run_to), the
touch is sent through DevTools' input (a real touch event of the browser), and the page runs
on only once the touch has reached it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "game", "desktop"))
import play_on_desktop as recorded  # noqa: E402

DESIGN = (1366.0, 768.0)
FPS = recorded.FPS

# Before the page's own scripts: the fixed step from frame 0 (held there), the headless
# program's seed, and what the test watches without changing: the touch events that have
# reached the page (counted once the page's own handlers have had them: bubbling to the
# window) and the loudest sample the page has sent to the speakers (a tap on every node that
# feeds the audio output).
OBSERVER_SCRIPT = """
window.nestsweepFrameControl = { fixedStep: true, holdAt: 0, seed: %(seed)d };
window.nestsweepTest = (function () {
  var touches = 0;
  var waiting = [];
  function counted() {
    touches += 1;
    waiting = waiting.filter(function (w) {
      if (touches < w.touches) return true;
      w.resolve();
      return false;
    });
  }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    window.addEventListener(type, counted, { passive: true });
  });
  var taps = [];
  var loudest = 0;
  var connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target) {
    if (typeof AudioDestinationNode !== 'undefined' && target instanceof AudioDestinationNode) {
      var tap = this.context.createAnalyser();
      tap.fftSize = 2048;
      connect.call(this, tap);
      taps.push({ node: tap, samples: new Float32Array(tap.fftSize) });
    }
    return connect.apply(this, arguments);
  };
  setInterval(function () {
    taps.forEach(function (tap) {
      tap.node.getFloatTimeDomainData(tap.samples);
      for (var i = 0; i < tap.samples.length; ++i) loudest = Math.max(loudest, Math.abs(tap.samples[i]));
    });
  }, 20);
  return {
    touches: function () { return touches; },
    loudest: function () { return loudest; },
    quiet: function () { loudest = 0; },
    // Once `count` touch events have reached the page, runs it to `frames` (the frames run),
    // drawing the last one if `draw`.
    runTo: function (frames, count, draw) {
      return new Promise(function (resolve) {
        if (touches >= count) resolve(); else waiting.push({ touches: count, resolve: resolve });
      }).then(function () { return Module._nestsweep_web_run_to(frames, draw ? 1 : 0); });
    }
  };
})();
"""

STARTED = ("typeof Module === 'object' && Module.nestsweepStorage && "
           "typeof Module._nestsweep_web_frames === 'function' && Module._nestsweep_web_frames() >= 0")


def to_pixels(events, viewport):
    """The recorded touches [(frame, verb, x, y)] in design points (y up) as the phone's:
    [(frame, verb, px, py)] in CSS pixels (y down)."""
    width, height = viewport
    touches = []
    last = None
    tremble = 1
    for frame, verb, x, y in events:
        if verb == "back":
            raise RuntimeError("the recording presses the back key, which a phone's page has no key for")
        px = min(max(round(x * width / DESIGN[0]), 0), width - 1)
        py = min(max(round((DESIGN[1] - y) * height / DESIGN[1]), 0), height - 1)
        if verb == "move" and (px, py) == last:
            px = px + tremble if 0 <= px + tremble < width else px - tremble
            tremble = -tremble
        if verb == "up":
            px, py = last  # a finger lifts where it was
        touches.append((frame, verb, px, py))
        last = (px, py)
    return touches


def to_design(touches, viewport):
    """What the game makes of the phone's touches: [(frame, verb, x, y)] in design points."""
    width, height = viewport
    return [(frame, verb, px * DESIGN[0] / width, DESIGN[1] - py * DESIGN[1] / height)
            for frame, verb, px, py in touches]


class HeadlessRoom:
    """One room: the bot's recording and the headless program's run of its phone touches."""

    def __init__(self, build, room, viewport, folder, shots):
        """`build`: the build folder with game/nestsweep; `folder`: for the recording and the
        scripts; `shots`: for the headless pictures."""
        self.room = room
        recording = recorded.record(build, room, folder)
        events, self.end = recorded.timeline(recording)
        self.touches = to_pixels(events, viewport)
        design = to_design(self.touches, viewport)
        self.moments, self.panel = recorded.checkpoints(build, design, self.end, folder)
        if not self.panel:
            raise RuntimeError("room %d: the headless run of the phone's touches does not reach the panel" % room)
        recorded.headless_shots(build, design, self.end, self.moments, folder, shots)
        self.shots = shots

    def headless_picture(self, frame, stage):
        return os.path.join(self.shots, recorded.shot_name("headless", frame, stage))


class PagePlayer:
    """Plays touches on the page in a tab (cdp.Page) at their frames."""

    def __init__(self, tab):
        self.tab = tab
        self.sent = 0  # touch events sent so far (this load)

    def frames(self):
        return self.tab.evaluate("Module._nestsweep_web_frames()")

    def run_to(self, frame, extra_touches=0, draw=False):
        """Runs the page to `frame` once every touch sent (and `extra_touches` more, sent past
        this player) has reached it, drawing the last frame if `draw`; the frames run."""
        self.sent += extra_touches
        self.tab.browser.check_posted()
        return self.tab.evaluate("nestsweepTest.runTo(%d, %d, %s)" % (frame, self.sent, "true" if draw else "false"),
                                 timeout=30)

    def send(self, verb, px, py):
        self.tab.finger(verb, px, py)
        self.sent += 1

    def play(self, touches, moments, on_moment, before_touch=None):
        """Sends `touches` [(frame, verb, px, py)] at their frames, calling on_moment(frame,
        stage) at each of `moments` [(frame, stage)] (the page held there, that frame drawn),
        and before_touch(index, frame) (if given) before each touch. Only the moments' frames
        are drawn: the game goes on the same without the others. Raises RuntimeError when the
        page does not get to a frame."""
        # At a frame with both, the picture first: a touch sent then shows from the next frame.
        steps = sorted([(m[0], 0, m) for m in moments] + [(t[0], 1, i) for i, t in enumerate(touches)],
                       key=lambda s: (s[0], s[1]))
        for frame, kind, what in steps:
            got = self.run_to(frame, draw=kind == 0)
            if got != frame:
                raise RuntimeError("the page stopped at frame %s, before frame %d" % (got, frame))
            if kind == 0:
                on_moment(*what)
                continue
            if before_touch:
                before_touch(what, frame)
            _, verb, px, py = touches[what]
            self.send(verb, px, py)

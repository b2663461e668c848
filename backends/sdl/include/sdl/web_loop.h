// Browser entry (web build only): runs an engine application in a web page. The browser owns
// the loop: it calls DesktopLoop::runOneFrame() once per display refresh
// (emscripten_set_main_loop), so nothing waits or blocks. Before the application starts, the
// settings folder is loaded from the browser's storage (asynchronously: the first frames only
// wait for it), and every settings write is saved back. The window is the page's canvas
// (id "canvas"), sized by the page and drawn at the screen's full pixel density. While the
// page sets Module.nestsweepPaused (its turn-the-phone picture is up), no frame runs: game time
// stands still and resumes where it was. Everything else is the desktop's DesktopLoop.
//
// For tests, a script the page runs before this one can set
//   window.nestsweepFrameControl = { fixedStep: true, holdAt: N, seed: S }
// to step by the frame interval (the desktop's --fixed-step), seed the engine's random
// generator with S (as the headless program's --seed) and hold after N frames (nothing stepped
// or drawn; input waits in SDL's queue), then move on with Module._nestsweep_web_hold_at, or
// with Module._nestsweep_web_run_to, which runs the frames at once instead of one a refresh.
#pragma once

#include <functional>

#include "sdl/desktop.h"

namespace engine {
class Application;
}

namespace sdl {

class DesktopLoop;

/// Called once, right after the application has started, with the run's loop (to attach
/// what the desktop program attaches after DesktopLoop::start).
using BrowserStartedHook = std::function<void(DesktopLoop&)>;
/// Called once when a started run is over (the game ended), before the loop is destroyed (to
/// detach what `started` attached).
using BrowserStoppingHook = std::function<void()>;

/// Starts `app` in the page with `options` (offscreen and windowSize are not used: the page
/// sizes the canvas; settingsFolder "" = the engine's default folder) and hands the frames to
/// the browser. Does not return: as after an endless loop, the caller's locals stay alive for
/// the rest of the page, so an entry may keep `app` and what the hooks use on its stack.
/// One call per page.
void runInBrowser(engine::Application& app, const DesktopOptions& options, BrowserStartedHook started = {},
                  BrowserStoppingHook stopping = {});

}  // namespace sdl

extern "C" {
/// Frames run so far (-1 before the application started).
long nestsweep_web_frames();
/// Runs frames until `frames` have run, then holds; -1 = run freely.
void nestsweep_web_hold_at(long frames);
/// Holds at `frames` as nestsweep_web_hold_at does, but runs the frames up to it now, one after
/// another, instead of one per display refresh; stops early while the page pauses the game or
/// when the run ends. Only the last frame is drawn, and only if `drawLast` is not 0: the game
/// goes on the same whether a frame is drawn or not, and the browser shows none of the others
/// (a test that looks only now and then draws only then). Returns the frames run by then (-1
/// before the start). -1 = run freely.
long nestsweep_web_run_to(long frames, int drawLast);
}

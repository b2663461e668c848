// Browser loop: waits for the stored settings, starts the DesktopLoop in a browser frame, then
// one runOneFrame() per browser frame until the run is over, except while the page pauses the
// game (it is held upright: the page shows its turn-the-phone picture). The page hears of the
// run's state through Module.nestsweepStatus(state, text): "running" once the first frame is
// drawn, "failed" (text says why), "ended".
#include "sdl/web_loop.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/settings.h"
#include "sdl/desktop_loop.h"
#include "web_storage.h"

namespace sdl {

namespace {

struct BrowserRun {
    engine::Application* app = nullptr;
    DesktopOptions options;
    BrowserStartedHook started;
    BrowserStoppingHook stopping;
    std::unique_ptr<DesktopLoop> loop;
    long holdAt = -1;
    long frames = 0;  // kept after the run is over
    bool launched = false;
    bool running = false;  // started, and not yet stopped
    bool over = false;
    bool pausedByPage = false;
};

// The page's one run: a static, so the browser's frame callbacks find it after the entry's
// main has handed over.
BrowserRun theRun;

// clang-format off
EM_JS(void, nestsweep_page_status, (const char* state, const char* text), {
    if (typeof Module['nestsweepStatus'] === 'function') {
        Module['nestsweepStatus'](UTF8ToString(state), UTF8ToString(text));
    }
});

// Module.nestsweepPaused, which the page keeps true while the game must not go on.
EM_JS(int, nestsweep_page_paused, (), {
    return Module['nestsweepPaused'] === true ? 1 : 0;
});

// window.nestsweepFrameControl, as the page left it (see web_loop.h); -1 when not set.
EM_JS(int, nestsweep_control_fixed_step, (), {
    var c = (typeof window === 'object') ? window['nestsweepFrameControl'] : undefined;
    return (c && typeof c === 'object') ? (c['fixedStep'] === true ? 1 : 0) : -1;
});
EM_JS(int, nestsweep_control_number, (const char* nameText), {
    var c = (typeof window === 'object') ? window['nestsweepFrameControl'] : undefined;
    var n = (c && typeof c === 'object') ? c[UTF8ToString(nameText)] : undefined;
    return (typeof n === 'number' && Number.isInteger(n) && n >= 0 && n <= 1e9) ? n : -1;
});
// clang-format on

void status(const char* state, const std::string& text = std::string()) {
    nestsweep_page_status(state, text.c_str());
}

void endRun(BrowserRun& run, const char* state, const std::string& text) {
    run.over = true;
    emscripten_cancel_main_loop();
    if (run.running && run.stopping) run.stopping();
    run.running = false;
    // The application, its scene, its sound and SDL go (the canvas turns black: the page says
    // why).
    run.loop.reset();
    status(state, text);
}

bool launch(BrowserRun& run) {
    run.launched = true;
    if (webStorageState() == WebStorageState::Unavailable) {
        std::fprintf(stderr, "settings: no lasting storage in this browser: values last for this visit\n");
    }
    run.loop = std::make_unique<DesktopLoop>(run.options);
    if (!run.loop->start(*run.app)) {
        const std::string why = run.loop->error().empty() ? "the application did not start" : run.loop->error();
        std::fprintf(stderr, "nestsweep: %s\n", why.c_str());
        endRun(run, "failed", why);
        return false;
    }
    // SDL's renderer, made without vsync, has put the browser's loop on timers (as fast as
    // the browser lets timers go): frames nobody sees, drawn at the cost of a phone's battery.
    // Back to one frame per display refresh.
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    run.running = true;
    if (run.started) run.started(*run.loop);
    return true;
}

// One frame if the run may take one now (launched first, once the settings are in); whether
// a frame ran. `draw` false: a frame nobody will see (the browser shows only the last frame a
// task draws), stepped only.
bool runFrame(BrowserRun& run, bool draw = true) {
    if (run.over) return false;
    if (!run.launched) {
        // The settings must be in place before the engine reads them: wait, frame by frame.
        if (webStorageState() == WebStorageState::Loading) return false;
        if (!launch(run)) return false;
    }
    const bool paused = nestsweep_page_paused() == 1;
    if (paused != run.pausedByPage) {
        run.pausedByPage = paused;
        // The pause is no game time: a real-time step after it must not count it.
        if (!paused) run.loop->resumeAfterPause();
    }
    if (paused) return false;
    if (run.holdAt >= 0 && run.frames >= run.holdAt) return false;
    const bool goesOn = run.loop->runOneFrame(draw);
    run.frames = run.loop->framesRun();
    if (run.frames == 1) status("running");
    if (!goesOn) endRun(run, "ended", std::string());
    return true;
}

void browserFrame() { runFrame(theRun); }

}  // namespace

void runInBrowser(engine::Application& app, const DesktopOptions& options, BrowserStartedHook started,
                  BrowserStoppingHook stopping) {
    BrowserRun& run = theRun;
    run.app = &app;
    run.options = options;
    run.options.offscreen = false;
    // A phone's screen has two to three pixels to a CSS pixel: draw on every one of them.
    run.options.highDensity = true;
    run.started = std::move(started);
    run.stopping = std::move(stopping);
    if (run.options.settingsFolder.empty()) run.options.settingsFolder = engine::Settings::defaultFolder();
    if (nestsweep_control_fixed_step() == 1) run.options.fixedTimeStep = true;
    run.holdAt = nestsweep_control_number("holdAt");
    const int seed = nestsweep_control_number("seed");
    if (seed >= 0) run.options.randomSeed = seed;

    engine::Settings::setWrittenHook(&saveWebStorage);
    beginWebStorage(run.options.settingsFolder);
    // 0 frames per second: at the browser's display refresh. Simulating an endless loop keeps
    // the caller's stack (and so its locals) as it is.
    emscripten_set_main_loop(browserFrame, 0, 1);
}

}  // namespace sdl

extern "C" {

EMSCRIPTEN_KEEPALIVE long nestsweep_web_frames() {
    const sdl::BrowserRun& run = sdl::theRun;
    return run.launched ? run.frames : -1;
}

EMSCRIPTEN_KEEPALIVE void nestsweep_web_hold_at(long frames) { sdl::theRun.holdAt = frames < 0 ? -1 : frames; }

EMSCRIPTEN_KEEPALIVE long nestsweep_web_run_to(long frames, int drawLast) {
    sdl::BrowserRun& run = sdl::theRun;
    run.holdAt = frames < 0 ? -1 : frames;
    // Never more than asked: with no hold there is no end to run to. The browser shows none
    // of the frames but the last, if that.
    while (run.holdAt >= 0 && sdl::runFrame(run, drawLast != 0 && run.frames + 1 >= run.holdAt)) {
    }
    return nestsweep_web_frames();
}

}

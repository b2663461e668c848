// nestsweep_web_reference: what the desktop shows of the page's app at the browser test's
// moments. Runs the app (page_app.h) off-screen on the fixed step, as runOffscreen does; for
// each shot of the script it puts the shot's tap (mouse button down and up) and back key
// (Escape down and up) into SDL's queue as the browser does, resizes the surface as the window
// would be, runs to the shot's frame and writes PREFIX<n>.png. With --describe it prints the
// script as JSON instead.
//
//   nestsweep_web_reference --describe
//   nestsweep_web_reference --pack DIR --settings DIR --shots PREFIX
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "page_app.h"
#include "sdl/desktop.h"
#include "sdl/desktop_loop.h"

namespace {

// Probe and tap positions are given in this space, with y pointing up. describe() prints the size
// and windowPixel() scales by it, so a reader of the JSON and this program place a point alike
// only while both use these values.
constexpr float kDesignWidth = 1366;
constexpr float kDesignHeight = 768;

// Gives a quoted JSON string: quotes and backslashes get a backslash in front, so a"b becomes
// "a\"b". Control characters, newlines included, are dropped rather than escaped.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Where char is signed, bytes from 0x80 up are negative and would be dropped here without
        // the cast; with it UTF-8 text passes through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

std::string point(engine::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "[%g, %g]", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// Commas are written by hand: each list puts one after every entry but its last, since JSON allows
// no trailing comma. An empty list still prints as a valid pair of brackets.
void describe(const webapp::TestScript& script) {
    std::printf("{\n  \"designSize\": [%g, %g],\n  \"shots\": [\n", static_cast<double>(kDesignWidth),
                static_cast<double>(kDesignHeight));
    for (std::size_t s = 0; s < script.shots.size(); ++s) {
        const webapp::Shot& shot = script.shots[s];
        std::printf("    {\"name\": %s, \"frame\": %ld, \"tap\": %s, \"tapAt\": %s, \"backKey\": %s,\n",
                    jsonString(shot.name).c_str(), shot.frame, shot.tap ? "true" : "false", point(shot.tapAt).c_str(),
                    shot.backKey ? "true" : "false");
        std::printf("     \"window\": [%d, %d], \"probes\": [\n", static_cast<int>(shot.window.width),
                    static_cast<int>(shot.window.height));
        for (std::size_t i = 0; i < shot.probes.size(); ++i) {
            std::printf("       {\"name\": %s, \"at\": %s}%s\n", jsonString(shot.probes[i].name).c_str(),
                        point(shot.probes[i].at).c_str(), i + 1 < shot.probes.size() ? "," : "");
        }
        std::printf("     ], \"changed\": [");
        for (std::size_t i = 0; i < shot.changed.size(); ++i) {
            std::printf("%s%s", jsonString(shot.changed[i]).c_str(), i + 1 < shot.changed.size() ? ", " : "");
        }
        std::printf("]}%s\n", s + 1 < script.shots.size() ? "," : "");
    }
    std::printf("  ],\n  \"storedValues\": [");
    for (std::size_t i = 0; i < script.storedValues.size(); ++i) {
        std::printf("[%s, %s]%s", jsonString(script.storedValues[i].first).c_str(),
                    jsonString(script.storedValues[i].second).c_str(), i + 1 < script.storedValues.size() ? ", " : "");
    }
    std::printf("],\n  \"countKey\": %s,\n  \"countTapAt\": %s\n}\n", jsonString(script.countKey).c_str(),
                point(script.countTapAt).c_str());
}

// A design point as a window pixel (exact fit, y down), rounded as the test rounds it.
SDL_Point windowPixel(engine::Vec2 design, engine::Size window) {
    // The tap at (200, 330) in a 1000 x 600 window gives x = 200 * 1000 / 1366 = 146.4, so 146,
    // and y = (768 - 330) * 600 / 768 = 342.2, so 342.
    return SDL_Point{static_cast<int>(std::floor(design.x * window.width / kDesignWidth)),
                     static_cast<int>(std::floor((kDesignHeight - design.y) * window.height / kDesignHeight))};
}

// Both events are queued at once, press before release, and wait there until the loop next reads
// the queue. SDL copies each event, so the local one may go out of scope.
void pushTap(SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = at.x;
        event.button.y = at.y;
        SDL_PushEvent(&event);
    }
}

void pushBackKey() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

// The target is a frame number counted from the loop's start, not a number of frames to add: shots
// at 30, 60 and 62 run 30, 30 and 2 frames. A target already reached runs nothing and succeeds. If
// the loop ends early, the result is still true when its last frame was the target.
bool runFrames(sdl::DesktopLoop& loop, long upTo) {
    while (loop.framesRun() < upTo) {
        if (!loop.runOneFrame()) return loop.framesRun() >= upTo;
    }
    return true;
}

// Returns the exit status for a bad command line, 2, so that main can tell it from a failed run,
// which gives 1.
int usage(const char* why) {
    std::fprintf(stderr,
                 "nestsweep_web_reference: %s\nusage: nestsweep_web_reference --describe\n"
                 "       nestsweep_web_reference --pack DIR --settings DIR --shots PREFIX\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pack, settings, prefix;
    bool wantDescription = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value fails this test and is reported as an
        // unknown argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--describe") {
            wantDescription = true;
        } else if (arg == "--pack" && hasValue) {
            pack = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            settings = argv[++i];
        } else if (arg == "--shots" && hasValue) {
            prefix = argv[++i];
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    std::unique_ptr<webapp::PageApp> page = webapp::makePageApp();
    // Read before prepare(), so --describe works without a pack, a settings folder or a started
    // loop.
    const webapp::TestScript script = page->testScript();
    if (wantDescription) {
        describe(script);
        return 0;
    }
    // The check for shots also guards front() below, which needs at least one.
    if (pack.empty() || settings.empty() || prefix.empty() || script.shots.empty()) {
        return usage("--pack, --settings and --shots are needed");
    }

    sdl::DesktopOptions options;
    options.offscreen = true;
    options.fixedTimeStep = true;
    options.windowSize = script.shots.front().window;
    options.settingsFolder = settings;
    std::string error;
    // Must come before the loop is built, because prepare() adds the page's own settings, such as
    // its asset roots, to the options the loop is given.
    if (!page->prepare(pack, options, error)) {
        std::fprintf(stderr, "nestsweep_web_reference: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        // The inner block destroys the loop before the page, which owns the application the loop
        // runs.
        sdl::DesktopLoop loop(options);
        if (!loop.start(page->application())) {
            std::fprintf(stderr, "nestsweep_web_reference: %s\n",
                         loop.error().empty() ? "the app did not start" : loop.error().c_str());
            return 1;
        }
        page->started(loop);
        for (std::size_t n = 0; n < script.shots.size() && status == 0; ++n) {
            const webapp::Shot& shot = script.shots[n];
            // The resize comes first because the tap's pixel is worked out from the loop's current
            // size. Input is queued before the frames run, so its effects have until the shot's
            // frame to show: a tap for the shot at frame 60 goes in after frame 30.
            if (loop.windowSize() != shot.window) loop.resize(shot.window);
            if (shot.tap) pushTap(windowPixel(shot.tapAt, loop.windowSize()));
            if (shot.backKey) pushBackKey();
            // The number starts at 0 and is joined straight to the prefix: "out/a" gives
            // "out/a0.png".
            const std::string picture = prefix + std::to_string(n) + ".png";
            if (!runFrames(loop, shot.frame) || !loop.saveScreenshot(picture)) {
                std::fprintf(stderr, "nestsweep_web_reference: the run ended before %s (frame %ld)\n",
                             shot.name.c_str(), shot.frame);
                status = 1;
            }
        }
        // Reached after a failed shot too, as that only ends the for loop, so each started() is
        // paired with a stopping() while the loop still exists.
        page->stopping();
    }
    return status;
}

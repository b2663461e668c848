// nestsweep_web_reference: what the desktop shows of the page's app at the browser test's
// moments. Runs the app (page_app.h) off-screen on the fixed step, as runOffscreen does, takes
// a picture after the script's first frames, puts the script's tap (mouse button down and up)
// and back key (Escape down and up) into SDL's queue as the browser does, runs the rest and
// takes the second picture. With --describe it prints the script as JSON instead.
//
//   nestsweep_web_reference --describe
//   nestsweep_web_reference --pack DIR --settings DIR --window WxH --before A.png --after B.png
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

constexpr float kDesignWidth = 1366;
constexpr float kDesignHeight = 768;

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

void describe(const webapp::TestScript& script) {
    std::printf("{\n  \"designSize\": [%g, %g],\n", static_cast<double>(kDesignWidth),
                static_cast<double>(kDesignHeight));
    std::printf("  \"framesBeforeInput\": %d,\n  \"framesAfterInput\": %d,\n", script.framesBeforeInput,
                script.framesAfterInput);
    std::printf("  \"tap\": %s,\n  \"tapAt\": [%g, %g],\n  \"backKey\": %s,\n", script.tap ? "true" : "false",
                static_cast<double>(script.tapAt.x), static_cast<double>(script.tapAt.y),
                script.backKey ? "true" : "false");
    std::printf("  \"probes\": [\n");
    for (std::size_t i = 0; i < script.probes.size(); ++i) {
        const webapp::Probe& p = script.probes[i];
        std::printf("    {\"name\": %s, \"at\": [%g, %g], \"changedByInput\": %s}%s\n", jsonString(p.name).c_str(),
                    static_cast<double>(p.at.x), static_cast<double>(p.at.y), p.changedByInput ? "true" : "false",
                    i + 1 < script.probes.size() ? "," : "");
    }
    std::printf("  ],\n  \"storedValues\": [\n");
    for (std::size_t i = 0; i < script.storedValues.size(); ++i) {
        std::printf("    [%s, %s]%s\n", jsonString(script.storedValues[i].first).c_str(),
                    jsonString(script.storedValues[i].second).c_str(), i + 1 < script.storedValues.size() ? "," : "");
    }
    std::printf("  ]\n}\n");
}

// A design point as a window pixel (exact fit, y down), rounded as the test rounds it.
SDL_Point windowPixel(engine::Vec2 design, engine::Size window) {
    return SDL_Point{static_cast<int>(std::floor(design.x * window.width / kDesignWidth)),
                     static_cast<int>(std::floor((kDesignHeight - design.y) * window.height / kDesignHeight))};
}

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

bool runFrames(sdl::DesktopLoop& loop, long upTo) {
    while (loop.framesRun() < upTo) {
        if (!loop.runOneFrame()) return loop.framesRun() >= upTo;
    }
    return true;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "nestsweep_web_reference: %s\nusage: nestsweep_web_reference --describe\n"
                 "       nestsweep_web_reference --pack DIR --settings DIR --window WxH --before A.png "
                 "--after B.png\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pack, settings, before, after;
    int width = 1366;
    int height = 768;
    bool wantDescription = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--describe") {
            wantDescription = true;
        } else if (arg == "--pack" && hasValue) {
            pack = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            settings = argv[++i];
        } else if (arg == "--before" && hasValue) {
            before = argv[++i];
        } else if (arg == "--after" && hasValue) {
            after = argv[++i];
        } else if (arg == "--window" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1 ||
                width > 8192 || height > 8192) {
                return usage("--window wants WIDTHxHEIGHT");
            }
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    std::unique_ptr<webapp::PageApp> page = webapp::makePageApp();
    const webapp::TestScript script = page->testScript();
    if (wantDescription) {
        describe(script);
        return 0;
    }
    if (pack.empty() || settings.empty() || before.empty() || after.empty()) {
        return usage("--pack, --settings, --before and --after are needed");
    }

    sdl::DesktopOptions options;
    options.offscreen = true;
    options.fixedTimeStep = true;
    options.windowSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
    options.settingsFolder = settings;
    std::string error;
    if (!page->prepare(pack, options, error)) {
        std::fprintf(stderr, "nestsweep_web_reference: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        sdl::DesktopLoop loop(options);
        if (!loop.start(page->application())) {
            std::fprintf(stderr, "nestsweep_web_reference: %s\n",
                         loop.error().empty() ? "the app did not start" : loop.error().c_str());
            return 1;
        }
        page->started(loop);
        if (!runFrames(loop, script.framesBeforeInput) || !loop.saveScreenshot(before)) {
            status = 1;
        } else {
            if (script.tap) pushTap(windowPixel(script.tapAt, loop.windowSize()));
            if (script.backKey) pushBackKey();
            if (!runFrames(loop, script.framesBeforeInput + script.framesAfterInput) || !loop.saveScreenshot(after)) {
                status = 1;
            }
        }
        page->stopping();
    }
    if (status != 0) std::fprintf(stderr, "nestsweep_web_reference: the run ended early or a picture was not written\n");
    return status;
}

// Desktop entry points: a DesktopLoop with the loop around it.
#include "sdl/desktop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/log.h"
#include "sdl/desktop_loop.h"

namespace sdl {

namespace {

// Runs an application to its end through one DesktopLoop and turns the outcome into an exit code:
// 2 when start-up left an error text, 1 when the application declined to start or the screenshot
// could not be saved, 0 otherwise. The public entries share it and differ only in the offscreen
// flag, which each forces on its own copy of the caller's options.
int run(engine::Application& app, const DesktopOptions& options) {
    DesktopLoop loop(options);
    if (!loop.start(app)) {
        if (!loop.error().empty()) {
            std::fprintf(stderr, "nestsweep: %s\n", loop.error().c_str());
            return 2;
        }
        std::fprintf(stderr, "nestsweep: the application did not start\n");
        return 1;
    }
    while (loop.runOneFrame()) loop.waitForNextFrame();
    if (!options.screenshotPath.empty() && !loop.saveScreenshot(options.screenshotPath)) return 1;
    return 0;
}

}  // namespace

std::string appDataFolder(const char* organisation, const char* application) {
    char* path = SDL_GetPrefPath(organisation, application);
    if (!path) {
        engine::logLine("sdl: no folder of the app's own to keep its settings in (%s)", SDL_GetError());
        return std::string();
    }
    // SDL allocated the path, so it is copied before SDL_free releases it.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

bool displayAvailable(std::string& message) {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset; SDL_VIDEODRIVER alone is enough, since a
    // chosen driver may need no display.
    const bool set = (x11 && *x11) || (wayland && *wayland) || (driver && *driver);
    if (!set) {
        message = std::string("no display found (DISPLAY is not set): ") + kHeadlessWay;
        return false;
    }
#endif
    message.clear();
    return true;
}

int runDesktop(engine::Application& app, const DesktopOptions& options) {
    DesktopOptions windowed = options;
    windowed.offscreen = false;
    return run(app, windowed);
}

int runOffscreen(engine::Application& app, const DesktopOptions& options) {
    DesktopOptions offscreen = options;
    offscreen.offscreen = true;
    return run(app, offscreen);
}

}  // namespace sdl

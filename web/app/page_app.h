// PageApp: what the web page runs, set up as its desktop program sets it up, so that the
// browser test's desktop reference (web/test/reference_main.cpp) can run the very same thing
// off-screen. Exactly one implementation is built in (web/CMakeLists.txt, NESTSWEEP_WEB_APP):
// the SDL backend's test scene now, the game once its screens are on main. Each also names the
// moments and pixels the browser test compares. Owns the application object and whatever the
// desktop program keeps beside it; does not run a loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "sdl/desktop.h"

namespace engine {
class Application;
}

namespace sdl {
class DesktopLoop;
}

namespace webapp {

/// A pixel the browser test compares with the desktop reference, in design points.
struct Probe {
    std::string name;
    engine::Vec2 at;
    /// Whether the scripted input changes it (the test checks that it does, in both runs).
    bool changedByInput = false;
};

/// The browser test's script: run `framesBeforeInput` frames and take a picture, tap at
/// `tapAt` and press the back key (each skipped when not wanted), run `framesAfterInput` more
/// frames and take the second picture.
struct TestScript {
    int framesBeforeInput = 30;
    int framesAfterInput = 30;
    bool tap = true;
    engine::Vec2 tapAt;  ///< design points
    bool backKey = false;
    std::vector<Probe> probes;
    /// Settings the first run leaves after its input (key and value as the settings file
    /// holds them), which a second run in the same place must find.
    std::vector<std::pair<std::string, std::string>> storedValues;
};

class PageApp {
public:
    virtual ~PageApp() = default;
    /// Gets ready to start: fills the asset folders in `options` (the pack is `packFolder`)
    /// and makes what the app needs before the engine exists. False with `error` set when it
    /// cannot.
    virtual bool prepare(const std::string& packFolder, sdl::DesktopOptions& options, std::string& error) = 0;
    /// The application object the loop starts.
    virtual engine::Application& application() = 0;
    /// Right after DesktopLoop::start succeeded.
    virtual void started(sdl::DesktopLoop& loop) { (void)loop; }
    /// Before the loop is destroyed (the desktop reference; a page never gets there).
    virtual void stopping() {}
    /// What the browser test does and compares.
    virtual TestScript testScript() const = 0;
};

/// The page's app (one definition per build).
std::unique_ptr<PageApp> makePageApp();

}  // namespace webapp

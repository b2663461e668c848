// PageApp: what the web page runs, set up as its desktop program sets it up, so that the
// browser test's desktop reference (web/test/reference_main.cpp) can run the very same thing
// off-screen. Each page and each reference program has exactly one implementation built in
// (web/CMakeLists.txt): the game (NESTSWEEP_WEB_APP) or the SDL backend's test scene. Each also
// names the moments and pixels the browser test compares. Owns the application object and whatever the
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
};

/// One picture of the browser test's script. Before the frames that lead to it, the input is
/// put into SDL's queue (so the next frame handles it), and the window takes `window`'s size.
struct Shot {
    Shot(std::string shotName, long atFrame) : name(std::move(shotName)), frame(atFrame) {}

    std::string name;
    long frame = 0;                     ///< frames run when the picture is taken
    bool tap = false;                   ///< a tap (button down and up) at `tapAt`, design points
    engine::Vec2 tapAt;
    bool backKey = false;               ///< the back key (Escape down and up)
    engine::Size window{1366, 768};     ///< window size in pixels from this shot on
    std::vector<Probe> probes;          ///< compared with the desktop's picture
    std::vector<std::string> changed;   ///< probes that must differ from the previous shot
};

/// What the browser test does with the app.
struct TestScript {
    std::vector<Shot> shots;
    /// Settings the first run leaves (key and value as the settings file holds them), which a
    /// second run in the same place must find.
    std::vector<std::pair<std::string, std::string>> storedValues;
    /// A tap that writes a new value of `countKey` (one more) each time, for the checks of a
    /// failed save; empty when the app has none.
    std::string countKey;
    engine::Vec2 countTapAt;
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
    /// When the run is over, before the loop is destroyed.
    virtual void stopping() {}
    /// What the browser test does and compares.
    virtual TestScript testScript() const = 0;
};

/// The page's app (one definition per build).
std::unique_ptr<PageApp> makePageApp();

}  // namespace webapp

// Desktop entry points: run an engine application in a real window (runDesktop) or with no
// display at all into an off-screen surface (runOffscreen), and the command-line options both
// take. The game's desktop main parses its arguments with parseDesktopOptions and calls one of
// them; until the game's screens exist, nestsweep_sdl_testscene does the same with the test scene.
// This header includes no SDL header.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Application;
}

namespace sdl {

/// How a desktop run is set up.
struct DesktopOptions {
    /// Window size (or off-screen surface size) in pixels at start; the window can be resized.
    engine::Size windowSize{1366, 768};
    /// Folders holding the assets (absolute), searched in order.
    std::vector<std::string> assetRoots;
    /// Folder of the settings file ("" = the engine's default folder).
    std::string settingsFolder;
    /// Draw into an off-screen surface with the software renderer: no display needed.
    bool offscreen = false;
    /// Use SDL's software renderer in the window instead of a GPU one.
    bool softwareRenderer = false;
    /// Draw on every pixel of a screen with several pixels to a window unit (a phone's browser),
    /// instead of on one pixel a unit stretched by the display. Input stays in window units.
    bool highDensity = false;
    /// Step by the runner's frame interval every frame (a virtual clock: the same run every
    /// time) instead of by the real time that passed. Always on off-screen.
    bool fixedTimeStep = false;
    /// With fixedTimeStep in a window: frames start at least one interval apart on the wall
    /// clock, as in a real-time run, so game time runs at real time while frames keep up (and
    /// slower, never faster, when they do not); every step stays exactly one interval.
    bool paceFixedSteps = false;
    /// Seeds the engine's random generator before the application starts (-1 = the clock).
    long long randomSeed = -1;
    /// End after this many frames (-1 = run until the window closes or the game ends).
    long frames = -1;
    /// Written (PNG) after the last frame when set.
    std::string screenshotPath;
    /// Window title until the application names its view.
    std::string title = "NestSweep";
};

/// Runs `app` in a window: creates the engine, calls the application's start hooks, then runs
/// one frame at a time (events, runner step, draw, present) until the window closes, the game
/// ends or options.frames have run. Minimising the window sends the application to the
/// background, restoring it brings it back. With no display it prints how to run without one
/// and returns 2. Returns 0 on a normal end, 1 when the application refused to start or the
/// screenshot could not be written, 2 when SDL could not start.
int runDesktop(engine::Application& app, const DesktopOptions& options);

/// Runs `app` like runDesktop but into an off-screen surface of options.windowSize, on a
/// virtual clock, without a display or a window. Run it with options.frames set (else it runs
/// until the game ends). Same return values.
int runOffscreen(engine::Application& app, const DesktopOptions& options);

/// Reads the desktop options from a command line (argv[0] is skipped):
///   --window WxH       window size (default 1366x768)
///   --offscreen        no window: draw into an off-screen surface
///   --software         software renderer in the window
///   --fixed-step       virtual clock (one frame interval per frame)
///   --frames N         end after N frames
///   --screenshot FILE  write FILE (PNG) after the last frame
///   --assets DIR       add an asset folder (may be repeated)
///   --settings DIR     settings folder
/// Unknown arguments are left in `rest` (for the game's own options). Returns false with a
/// message in `error` for a malformed value.
bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& options,
                         std::vector<std::string>& rest, std::string& error);
/// The option list above, for --help.
const char* desktopOptionsUsage();

/// The app's own writable folder, made if need be (SDL's per-app folder: the app's internal
/// storage on the phone, ~/.local/share/ORG/APP elsewhere), ending in a '/'; "" (with the
/// reason logged) when SDL cannot give one.
std::string appDataFolder(const char* organisation, const char* application);

/// Whether a display is there to open a window on; when not, `message` says how to run
/// without one.
bool displayAvailable(std::string& message);

/// What a person without a display can do instead: the headless run, or a virtual X server.
inline constexpr const char* kHeadlessWay =
    "run it headless (scripts/play.sh --headless --seconds 10 --screenshot /tmp/start.png), "
    "or in a window under a virtual X server: xvfb-run scripts/play.sh";

}  // namespace sdl

// nestsweep: the desktop program. Plays the game in a window (the SDL backend) or headless
// (the headless backend on a virtual clock, for CI and scripts), wired by the app start with
// the simulated ad network behind the ad bridge. See --help.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/desktop/CommandLine.h"
#include "app/desktop/SettingsWrites.h"
#include "app/start/AppStart.h"
#include "automation/Autoplay.h"
#include "automation/Monkey.h"
#include "automation/MonkeyInvariants.h"
#include "automation/ScriptRunner.h"
#include "automation/Soak.h"
#include "automation/WindowWatch.h"
#include "engine/runner.h"
#include "engine/settings.h"
#include "headless/headless_backend.h"

#if __has_include("sdl/desktop_loop.h")
#include "sdl/desktop.h"
#include "sdl/desktop_loop.h"
#include "sdl/sdl_font_renderer.h"
#define NESTSWEEP_HAS_SDL 1
constexpr bool kHasSdl = true;
#else
constexpr bool kHasSdl = false;
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInvariantFailed = 3;  // as a script's check line
constexpr double kFramesPerSecond = 60.0;

// The desktop: the simulated ad network, the pack of this build (or --assets), the settings
// folder of --settings (or the engine's default).
app::AppPlatform desktopPlatform(const desktop::CommandLine& options, const std::string& assetFolder) {
    app::AppPlatform platform;
    platform.javaSide = app::JavaSide::SimulatedAdNetwork;
    platform.adNetwork = options.adNetwork;
    platform.assetRoots = {assetFolder};
    platform.settingsFolder = options.settingsFolder;
    return platform;
}

int runHeadless(const desktop::CommandLine& options, app::AppStart& app) {
    headless::HeadlessOptions backendOptions;
    backendOptions.assetRoots = app.platform().assetRoots;
    backendOptions.settingsFolder = app.platform().settingsFolder;
    backendOptions.frameSize = options.windowSize;
    headless::HeadlessBackend backend(backendOptions);
    engine::RunnerConfig config = backend.config();
#ifdef NESTSWEEP_HAS_SDL
    // Labels measured as the SDL backend draws them, as in a window.
    sdl::SdlFontRenderer sdlFonts;
    config.fonts = &sdlFonts;
#endif
    engine::Runner runner(config);
    if (options.seed >= 0) runner.random().seed(static_cast<std::uint32_t>(options.seed));

    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "nestsweep: the game did not start\n");
        return kExitFailed;
    }
    headless::HeadlessLoop loop(runner);
    loop.runFor(options.seconds);
    std::printf("nestsweep: %ld frames headless, %.2f s of game time%s\n", loop.framesRun(),
                runner.totalTime(), runner.hasEnded() ? ", the game ended" : "");
    return kExitOk;
}

#ifdef NESTSWEEP_HAS_SDL

// A run through the SDL backend: in a window, or (offscreen) into a memory surface on the
// virtual clock, which is how headless screenshots are drawn with real pictures and fonts.
int runSdl(const desktop::CommandLine& options, app::AppStart& app, bool offscreen) {
    sdl::DesktopOptions windowOptions;
    windowOptions.windowSize = options.windowSize;
    windowOptions.assetRoots = app.platform().assetRoots;
    windowOptions.settingsFolder = app.platform().settingsFolder;
    windowOptions.offscreen = offscreen;
    windowOptions.randomSeed = options.seed;
    windowOptions.fixedTimeStep = options.fixedStep;
    windowOptions.paceFixedSteps = options.fixedStep && !options.noPacing;
    if (options.seconds > 0) windowOptions.frames = std::lround(options.seconds * kFramesPerSecond);

    sdl::DesktopLoop loop(windowOptions);
    if (!loop.start(app)) {
        std::fprintf(stderr, "nestsweep: %s\n",
                     loop.error().empty() ? "the game did not start" : loop.error().c_str());
        return loop.error().empty() ? kExitFailed : kExitUsage;
    }
    // A fixed-step window says when each frame has run, so that a tool sending a recorded run
    // as real input can keep to the frames it was recorded in (the screen's lines say it too).
    // It counts the frames the game stepped: a minimised window turns its loop without stepping
    // the game, and a count of loop turns would have the tool send what follows too early.
    const bool tellFrames = options.fixedStep && !offscreen && !options.tellScreen;
    std::uint64_t told = 0;
    automation::WindowWatch watch(loop.runner(), options.checkInvariants, options.tellScreen, stdout,
                                  options.allowedMissing);
    int status = kExitOk;
    while (loop.runOneFrame()) {
        const std::uint64_t stepped = loop.runner().frameCount();
        if (tellFrames && stepped != told) {
            told = stepped;
            std::printf("frame %llu\n", static_cast<unsigned long long>(stepped));
            std::fflush(stdout);
        }
        const std::string failure = watch.afterFrame(loop.framesRun());
        if (!failure.empty()) {
            const engine::Size size = loop.windowSize();
            std::fprintf(stderr,
                         "nestsweep: invariant failed after frame %ld (%.2f s of game time, window %.0fx%.0f%s): %s\n",
                         loop.framesRun(), loop.runner().totalTime(), static_cast<double>(size.width),
                         static_cast<double>(size.height), loop.isInBackground() ? ", in the background" : "",
                         failure.c_str());
            status = kExitInvariantFailed;
            break;
        }
        loop.waitForNextFrame();
    }
    if (!options.screenshotPath.empty() && !loop.saveScreenshot(options.screenshotPath) && status == kExitOk) {
        status = kExitFailed;
    }
    return status;
}

int runWindow(const desktop::CommandLine& options, app::AppStart& app) {
    std::string message;
    if (!sdl::displayAvailable(message)) {
        std::fprintf(stderr, "nestsweep: %s\n", message.c_str());
        return kExitUsage;
    }
    return runSdl(options, app, false);
}

int runHeadlessScreenshot(const desktop::CommandLine& options, app::AppStart& app) {
    return runSdl(options, app, true);
}

#else

int runWindow(const desktop::CommandLine&, app::AppStart&) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr,
                     "nestsweep: no display found (DISPLAY is not set): run it headless with "
                     "--headless --seconds N, or in a window under a virtual X server: "
                     "xvfb-run scripts/play.sh\n");
    } else {
        std::fprintf(stderr,
                     "nestsweep: this build has no window (it was built without the SDL "
                     "backend): run it headless with --headless --seconds N\n");
    }
    return kExitUsage;
}

int runHeadlessScreenshot(const desktop::CommandLine&, app::AppStart&) {
    std::fprintf(stderr, "nestsweep: --screenshot needs the SDL backend, which this build lacks\n");
    return kExitUsage;
}

#endif

// The script, the player bot, the demo and the monkey: each makes its own headless session
// (with its own app start) and ends by itself.
int runAutomation(const desktop::CommandLine& options, const std::string& assetFolder) {
    automation::SessionOptions session;
    session.assetFolder = assetFolder;
    session.settingsFolder = options.settingsFolder;
    session.windowSize = options.windowSize;
    session.adNetwork = options.adNetwork;
    session.sdlTextMeasure = kHasSdl;  // labels measured as the screenshots draw them
    if (options.seed >= 0) session.seed = static_cast<std::uint32_t>(options.seed);
    if (options.monkey) {
        automation::MonkeyOptions monkey;
        monkey.seed = options.monkeySeed;
        monkey.events = options.monkeyEvents;
        monkey.replayPath = options.replayPath;
        monkey.session = session;
        monkey.allowedMissing = options.allowedMissing;
        if (options.soakSeconds > 0) {
            if (!options.monkeyEventsGiven) monkey.events = std::numeric_limits<long>::max();
            return automation::runSoak(monkey, options.soakSeconds, options.reportEverySeconds, stdout, stderr);
        }
        return automation::runMonkey(monkey, stdout, stderr);
    }
    if (!options.scriptPath.empty()) {
        std::FILE* file = options.scriptPath == "-" ? stdin : std::fopen(options.scriptPath.c_str(), "rb");
        if (!file) {
            std::fprintf(stderr, "nestsweep: --script: cannot read %s\n", options.scriptPath.c_str());
            return kExitUsage;
        }
        std::string text;
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
        if (file != stdin) std::fclose(file);
        return automation::runScriptText(text, session, stdout, stderr);
    }
    automation::AutoplayRequest request;
    request.screenshotPath = options.screenshotPath;
    request.recordPath = options.recordPath;
    if (!options.demoFolder.empty()) {
        for (int room = 1; room <= 8; ++room) request.rooms.push_back(room);
        request.wholeHouse = true;
        request.demoFolder = options.demoFolder;
    } else {
        request.rooms = options.autoplayRooms;
        request.wholeHouse = options.autoplayAll;
    }
    return automation::runAutoplay(session, request, stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
    desktop::CommandLine options;
    std::vector<std::string> errors;
    if (!desktop::parseCommandLine(argc, argv, options, errors)) {
        for (const std::string& error : errors) std::fprintf(stderr, "nestsweep: %s\n", error.c_str());
        std::fprintf(stderr, "nestsweep: see nestsweep --help\n");
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(desktop::helpText(kHasSdl).c_str(), stdout);
        return kExitOk;
    }
    if (options.headless && options.seconds <= 0 && !desktop::automates(options)) {
        std::fprintf(stderr, "nestsweep: --headless needs --seconds N (how long to run)\n");
        return kExitUsage;
    }
    // The engine takes absolute folders (a relative one would follow the working directory).
    std::error_code ignored;
    const std::string assetFolder = std::filesystem::absolute(
        options.assetFolder.empty() ? NESTSWEEP_ASSET_DIR : options.assetFolder, ignored).string();
    if (!options.settingsFolder.empty()) {
        options.settingsFolder = std::filesystem::absolute(options.settingsFolder, ignored).string();
    }
    if (!options.allowMissingList.empty() &&
        !automation::readPackPathList(options.allowMissingList, options.allowedMissing)) {
        std::fprintf(stderr, "nestsweep: --allow-missing: cannot read %s\n", options.allowMissingList.c_str());
        return kExitUsage;
    }
    if (!std::filesystem::is_directory(assetFolder, ignored)) {
        std::fprintf(stderr, "nestsweep: no asset folder at %s (build the asset pack, or give --assets DIR)\n",
                     assetFolder.c_str());
        return kExitUsage;
    }

    if (options.settingsWrites > 0) {
        // The store as the game opens it: the engine's, in the folder of --settings (or the default).
        headless::HeadlessOptions backendOptions;
        backendOptions.assetRoots = {assetFolder};
        backendOptions.settingsFolder = options.settingsFolder;
        headless::HeadlessBackend backend(backendOptions);
        engine::Runner runner(backend.config());
        return desktop::writeSettingsValues(runner.settings(), options.settingsWrites, stdout, stderr);
    }
    if (desktop::automates(options)) return runAutomation(options, assetFolder);

    app::AppStart app(desktopPlatform(options, assetFolder));
    if (!options.headless) return runWindow(options, app);
    return options.screenshotPath.empty() ? runHeadless(options, app) : runHeadlessScreenshot(options, app);
}

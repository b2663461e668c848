// The phone's entry: SDL's activity calls SDL_main on a thread of its own once the app's
// activity has loaded this library and called its start hook (app/phone/PhoneStartHook.cpp),
// and that thread is the game's main thread from then on. It wires the app through the app
// start (the JNI caller that JNI_OnLoad installed behind the ad bridge, the settings in SDL's
// per-app folder, the asset pack inside the app's package, read through SDL's RWops) and runs
// the held delegate in the SDL loop until the app ends.
// Arguments (SDL's activity passes what the app's getArguments() gives; the app passes none):
//   --script FILE   plays FILE (the script language of the desktop's --script) in the loop,
//                   with the script's touches and life-cycle changes as the platform's events
//   --assets DIR    the asset pack's folder (default: the package's own assets)
//   --settings DIR  the settings folder (default: SDL's per-app folder)
//   --window WxH    the window's size where the platform has windows (default 1366x768)
// Returns 0 after a normal end, 1 when the game could not start, 2 for a bad argument.
#include <cstdio>
#include <string>

#include "app/AppDelegateHolder.h"
#include "app/start/AppStart.h"
#include "automation/LoopSession.h"
#include "automation/ScriptRunner.h"
#include "engine/file_reader.h"
#include "sdl/desktop.h"
#include "sdl/desktop_loop.h"
#include "sdl/sdl_file_reader.h"

namespace {

constexpr const char* kOrganisation = "NestSweep";
constexpr const char* kApplication = "NestSweep";

struct PhoneArguments {
    std::string scriptPath;
    std::string assetFolder;  // "" = the package's assets
    std::string settingsFolder;
    engine::Size window{1366, 768};
};

bool readSize(const std::string& text, engine::Size& size) {
    int width = 0;
    int height = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') return false;
    if (width < 64 || height < 64 || width > 16384 || height > 16384) return false;
    size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool readArguments(int argc, char* argv[], PhoneArguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--script" && hasValue) {
            arguments.scriptPath = argv[++i];
        } else if (option == "--assets" && hasValue) {
            arguments.assetFolder = argv[++i];
        } else if (option == "--settings" && hasValue) {
            arguments.settingsFolder = argv[++i];
        } else if (option == "--window" && hasValue && readSize(argv[i + 1], arguments.window)) {
            ++i;
        } else {
            std::fprintf(stderr, "nestsweep: the phone's entry does not take %s%s\n", option.c_str(),
                         hasValue ? "" : " (or its value is missing)");
            return false;
        }
    }
    return true;
}

app::AppPlatform phonePlatform(const PhoneArguments& arguments) {
    app::AppPlatform platform;
    platform.javaSide = app::JavaSide::Jni;
    // The package's assets are read by their path inside it: the root is "".
    platform.assetRoots = {arguments.assetFolder};
    platform.settingsFolder =
        arguments.settingsFolder.empty() ? sdl::appDataFolder(kOrganisation, kApplication) : arguments.settingsFolder;
    return platform;
}

sdl::DesktopOptions loopOptions(const app::AppPlatform& platform, const PhoneArguments& arguments) {
    sdl::DesktopOptions options;
    options.windowSize = arguments.window;
    options.assetRoots = platform.assetRoots;
    options.settingsFolder = platform.settingsFolder;
    return options;
}

int playScript(app::AppStart& start, const PhoneArguments& arguments) {
    std::string text;
    if (!sdl::SdlFileReader::shared().read(arguments.scriptPath, text)) {
        std::fprintf(stderr, "nestsweep: --script: cannot read %s\n", arguments.scriptPath.c_str());
        return 2;
    }
    automation::SessionOptions session;
    session.windowSize = arguments.window;
    session.settingsFolder = start.platform().settingsFolder;
    const automation::ScriptSessionMaker inTheLoop =
        [&start, &arguments](const automation::SessionOptions& options,
                             std::string&) -> std::unique_ptr<automation::ScriptSession> {
        sdl::DesktopOptions loop = loopOptions(start.platform(), arguments);
        loop.settingsFolder = options.settingsFolder;
        loop.randomSeed = options.seed;
        return std::make_unique<automation::LoopSession>(loop, start);
    };
    return automation::runScriptText(text, session, stdout, stderr, inTheLoop);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
    PhoneArguments arguments;
    if (!readArguments(argc, argv, arguments)) return 2;
    engine::Application* delegate = app::heldAppDelegate();
    if (!delegate) {
        std::fprintf(stderr, "nestsweep: the start hook did not run before SDL_main: the delegate is made here\n");
        delegate = app::startAppDelegate();
    }
    app::AppStart start(phonePlatform(arguments), *delegate);
    if (!arguments.scriptPath.empty()) return playScript(start, arguments);

    sdl::DesktopLoop loop(loopOptions(start.platform(), arguments));
    if (!loop.start(start)) {
        std::fprintf(stderr, "nestsweep: %s\n", loop.error().empty() ? "the game did not start" : loop.error().c_str());
        return 1;
    }
    while (loop.runOneFrame()) loop.waitForNextFrame();
    return 0;
}

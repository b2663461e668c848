// nestsweep_sdl_testscene: the desktop program until the game's screens exist. Writes the test
// scene's pictures into a temporary folder and runs the scene in a window (or off-screen with
// --offscreen), with the desktop options (see --help).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sdl/desktop.h"
#include "test_scene.h"

int main(int argc, char** argv) {
    sdl::DesktopOptions options;
    options.title = "NestSweep test scene";
    std::vector<std::string> rest;
    std::string error;
    if (!sdl::parseDesktopOptions(argc, argv, options, rest, error)) {
        std::fprintf(stderr, "nestsweep_sdl_testscene: %s (see --help)\n", error.c_str());
        return 2;
    }
    for (const std::string& arg : rest) {
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: nestsweep_sdl_testscene [options]\n%s", sdl::desktopOptionsUsage());
            return 0;
        }
        std::fprintf(stderr, "nestsweep_sdl_testscene: unknown argument \"%s\" (see --help)\n", arg.c_str());
        return 2;
    }
    const std::string pictures = testscene::makeTemporaryFolder("nestsweep-testscene");
    if (pictures.empty() || !testscene::writePictures(pictures, error)) {
        std::fprintf(stderr, "nestsweep_sdl_testscene: cannot write the scene's pictures: %s\n", error.c_str());
        testscene::removeFolder(pictures);
        return 1;
    }
    options.assetRoots.insert(options.assetRoots.begin(), pictures);
    testscene::TestSceneApp app;
    const int status = options.offscreen ? sdl::runOffscreen(app, options) : sdl::runDesktop(app, options);
    testscene::removeFolder(pictures);
    return status;
}

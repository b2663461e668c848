// SDL test support: a process-wide pictures folder, removed when the test program ends.
#include "sdl_test_support.h"

#include <cstdlib>
#include <cstdio>

namespace sdltest {

namespace {

// Holds the helpers the SDL tests share: one temporary folder of pictures, output paths, the
// design-to-window conversion and the colour comparison. The folder is made on the first call to
// picturesFolder and lives until the program exits, so tests share whatever files they add to it.
struct PicturesFolder {
    PicturesFolder() {
        folder = testscene::makeTemporaryFolder("nestsweep-sdl-tests");
        std::string error;
        // If no folder could be made, writePictures is not called and the printed message ends
        // empty. A failure is only reported here; the tests still run.
        if (folder.empty() || !testscene::writePictures(folder, error)) {
            std::fprintf(stderr, "sdl tests: cannot write the test pictures: %s\n", error.c_str());
        }
    }
    ~PicturesFolder() { testscene::removeFolder(folder); }
    std::string folder;
};

}  // namespace

const std::string& picturesFolder() {
    static PicturesFolder pictures;
    return pictures.folder;
}

std::string outputPath(const std::string& fileName) {
    return std::string(NESTSWEEP_SDL_TEST_OUTPUT) + "/" + fileName;
}

engine::Vec2 toPixel(engine::Vec2 design, engine::Size window) {
    // The y axis is flipped before scaling: in a 1000 x 500 window, design (683, 384) becomes
    // (500, 250). The result is not rounded.
    return engine::Vec2(design.x * window.width / testscene::kDesignSize.x,
                        (testscene::kDesignSize.y - design.y) * window.height / testscene::kDesignSize.y);
}

engine::Color3B rgb(engine::Color4B c) { return engine::Color3B{c.r, c.g, c.b}; }

::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color3B expected, int tolerance) {
    const int dr = std::abs(actual.r - expected.r);
    const int dg = std::abs(actual.g - expected.g);
    const int db = std::abs(actual.b - expected.b);
    if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
    // The int casts print the channels as numbers; 8-bit values would be streamed as characters.
    return ::testing::AssertionFailure()
           << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not ("
           << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ") +- " << tolerance;
}

}  // namespace sdltest

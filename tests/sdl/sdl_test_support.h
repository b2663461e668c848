// SDL test support: the test scene's pictures in a temporary folder (written once per test
// program), an off-screen desktop run of an application, design-to-pixel conversion and colour
// comparison with a tolerance. Screenshots go to the test build folder, to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "sdl/desktop_loop.h"
#include "sdl/offscreen_renderer.h"
#include "test_scene.h"

namespace sdltest {

/// The folder holding the test scene's pictures (and anything a test adds there).
const std::string& picturesFolder();
/// Where a test writes a file it wants looked at (the test build folder).
std::string outputPath(const std::string& fileName);

/// A window pixel (origin top-left) for a design point (origin bottom-left) under exact fit.
engine::Vec2 toPixel(engine::Vec2 design, engine::Size window);

/// An off-screen desktop run of `App` on the pictures folder, started.
template <class App>
struct OffscreenRun {
    explicit OffscreenRun(engine::Size window = engine::Size(1366, 768)) {
        sdl::DesktopOptions options;
        options.offscreen = true;
        options.windowSize = window;
        options.assetRoots = {picturesFolder()};
        loop = std::make_unique<sdl::DesktopLoop>(options);
        started = loop->start(app);
    }
    /// Runs n frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop->runOneFrame();
    }
    /// A pixel of the last frame at a design point.
    engine::Color4B at(engine::Vec2 design) const {
        const engine::Vec2 p = toPixel(design, loop->windowSize());
        return loop->offscreen()->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    App app;
    std::unique_ptr<sdl::DesktopLoop> loop;
    bool started = false;
};

/// Whether two colours differ by at most `tolerance` in each of r, g, b.
::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color3B expected, int tolerance = 2);
/// The same colour as Color3B.
engine::Color3B rgb(engine::Color4B c);

}  // namespace sdltest

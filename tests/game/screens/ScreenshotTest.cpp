// Screenshots of the front-end screens, drawn by the SDL backend's off-screen renderer with the
// generated asset pack while the real app runs on the virtual clock: the start-up loading
// screen, the title, both pages of the level selection, the room loading screen and the
// pool. The pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test
// temporary directory) for people to look at; each frame is checked against the scene it was
// drawn from, picture by picture (roomkit/PictureCheck.h), and the second page of rooms must
// show other pictures than the first.
#include <gtest/gtest.h>

#if __has_include("sdl/desktop_loop.h")

#include <cmath>
#include <cstdlib>
#include <string>

#include "AppRun.h"
#include "OffscreenApp.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "roomkit/PictureCheck.h"
#include "roomkit/Screenshots.h"
#include "rooms/PoolCleaning.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"
#include "sdl/offscreen_renderer.h"

namespace {

// How many of a grid of sample pixels in the rectangle (pixels, origin top-left) differ
// between two frames by more than a little.
struct Samples {
    std::vector<engine::Color4B> pixels;
};
Samples sample(const sdl::OffscreenRenderer& frame, int left, int top, int width, int height) {
    Samples samples;
    for (int y = top; y < top + height; y += 6) {
        for (int x = left; x < left + width; x += 6) samples.pixels.push_back(frame.pixel(x, y));
    }
    return samples;
}
int differing(const Samples& a, const Samples& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const int d = std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
                      std::abs(a.pixels[i].b - b.pixels[i].b);
        if (d > 30) ++count;
    }
    return count;
}
}  // namespace

TEST(Screenshots, FrontEndScreensDrawWithTheAssetPack) {
    TemporaryFolder settings;
    OffscreenApp app(settings.path());
    ASSERT_TRUE(app.started());

    app.advance(3.4);  // the count is at about 40 (fast once the interstitial is reported)
    sdl::OffscreenRenderer* frame = app.shoot("01-startup-loading.png");
    ASSERT_NE(frame, nullptr);

    ASSERT_TRUE(app.waitFor<MainScreen>(10.0));
    app.advance(3.0);
    ASSERT_NE(app.shoot("02-title.png"), nullptr);

    app.tap(engine::Vec2(682, 215));
    ASSERT_TRUE(app.waitFor<LevelScreen>(1.0));
    app.advance(1.0);
    frame = app.shoot("03-level-selection-page-1.png");
    ASSERT_NE(frame, nullptr);
    const Samples pageOne = sample(*frame, 180, 100, 1000, 600);

    app.tap(engine::Vec2(1296, 341));
    app.advance(1.0);
    frame = app.shoot("04-level-selection-page-2.png");
    ASSERT_NE(frame, nullptr);
    // Other rooms' pictures and captions in the same houses.
    EXPECT_GT(differing(pageOne, sample(*frame, 180, 100, 1000, 600)), 100);

    WhichLevel = 5;
    app.runner().replaceScene(LoadingScreen::createScene());
    ASSERT_TRUE(app.waitFor<LoadingScreen>(1.0));
    app.advance(4.0);
    ASSERT_NE(app.shoot("05-room-loading.png"), nullptr);

    ASSERT_TRUE(app.waitFor<PoolCleaning>(4.0));
    app.advance(1.0);
    EXPECT_NE(app.shoot("06-room-pool.png"), nullptr);
}

#endif  // SDL backend

// The off-screen renderer attached to a headless runner: the game runs on the headless virtual
// clock (and its recorded audio), and a frame is drawn only when a screenshot is asked for.
#include <gtest/gtest.h>

#include "sdl_test_support.h"
#include "testkit/game_fixture.h"

namespace {

using engine::Vec2;
using sdltest::colorNear;
using namespace testscene;

TEST(HeadlessOffscreen, DrawsTheHeadlessRunnersSceneOnDemandAtItsVirtualTime) {
    testkit::FixtureOptions options;
    options.assetRoot = sdltest::picturesFolder();
    testkit::GameFixture game(options);
    TestSceneApp& app = game.start<TestSceneApp>();
    game.stepFrames(2);

    sdl::OffscreenRenderer shot;
    ASSERT_TRUE(shot.ok()) << shot.error();
    const engine::Size window = shot.size();
    auto at = [&](Vec2 design) {
        const Vec2 p = sdltest::toPixel(design, window);
        return shot.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    shot.render(game.runner());
    EXPECT_TRUE(colorNear(at(kMarkerAt), kMarkerColor));
    EXPECT_TRUE(colorNear(at(kTintedAt), kTint));

    // Half a second of virtual time moves the tinted square half the way.
    app.nodes().tinted->runAction(engine::MoveBy::create(1.0f, Vec2(0, -200)));
    game.advance(0.5);
    shot.render(game.runner());
    ASSERT_TRUE(shot.saveScreenshot(sdltest::outputPath("headless_offscreen.png")));
    EXPECT_TRUE(colorNear(at(Vec2(kTintedAt.x, kTintedAt.y - 100)), kTint));
    EXPECT_TRUE(colorNear(at(Vec2(kTintedAt.x, kTintedAt.y + 30)), kBackgroundColor));
    // The label was measured by the headless rule, yet the off-screen renderer rasterises it.
    const engine::Rect box = app.nodes().label->boundingBox();
    int glyph = 0;
    for (float x = box.minX(); x < box.maxX(); x += 1) {
        const engine::Color4B c = at(Vec2(x, box.midY()));
        glyph += c.r > 240 && c.g > 240 && c.b > 240;
    }
    EXPECT_GT(glyph, 10);
}

}  // namespace

// Off-screen screenshots of the test scene, checked at chosen pixels: where a rotation puts a
// corner, a scaled child of a scaled parent, a fade's blend with what is under it, a tint, the bar
// and the radial at 30 %, the line, z-order, the label and the particles, and the same scene
// stretched to a second window size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_render_device.h"
#include "sdl_test_support.h"

namespace {

using engine::Color3B;
using engine::Vec2;
using sdltest::colorNear;
using sdltest::OffscreenRun;
using namespace testscene;

constexpr float kPi = 3.14159265f;

// A point `radius` from the radial's centre, `degrees` clockwise from 12 o'clock (y up).
Vec2 onRadial(float degrees, float radius) {
    const float a = degrees * kPi / 180.0f;
    return Vec2(kRadialAt.x + radius * std::sin(a), kRadialAt.y + radius * std::cos(a));
}

// A point of the red square, given in the square's own frame (centre origin, y up), after the
// square is turned clockwise by kRotatedDegrees.
Vec2 onRotated(Vec2 local) {
    const float a = kRotatedDegrees * kPi / 180.0f;
    return Vec2(kRotatedAt.x + local.x * std::cos(a) + local.y * std::sin(a),
                kRotatedAt.y - local.x * std::sin(a) + local.y * std::cos(a));
}

Color3B fadedOverBackground() {
    // Premultiplied: white at opacity a over the background is a + background * (1 - a).
    const float a = kFadedOpacity / 255.0f;
    auto mix = [a](int under) { return static_cast<std::uint8_t>(std::lround(255.0f * a + under * (1.0f - a))); };
    return Color3B{mix(kBackgroundColor.r), mix(kBackgroundColor.g), mix(kBackgroundColor.b)};
}

struct PixelCase {
    const char* what;
    Vec2 design;
    Color3B expected;
    bool nearEdge = false;  ///< within 2 design points of an edge: exact only at scale 1
};

std::vector<PixelCase> sceneCases() {
    const float half = kRotatedSide / 2;
    const Vec2 child(kParentAt.x + kChildInParent.x * kParentScale, kParentAt.y);
    const float childHalf = kChildSide * kChildScale * kParentScale / 2;  // 30
    const float barLeft = kBarAt.x - kBarSize.width / 2;
    const Color3B bg = kBackgroundColor;
    const Color3B yellow{255, 255, 0};
    return {
        {"rotated square, just inside its turned top-right corner", onRotated(Vec2(half - 4, half - 4)), kRed},
        {"rotated square, just inside its turned bottom-left corner", onRotated(Vec2(4 - half, 4 - half)), kRed},
        {"where the top-right corner would be without the turn", Vec2(kRotatedAt.x + half - 3, kRotatedAt.y + half - 3), bg},
        {"scaled child of a scaled parent, centre", child, kGreen},
        {"scaled child, just inside its scaled edge", Vec2(child.x + childHalf - 2, child.y), kGreen, true},
        {"scaled child, just outside its scaled edge", Vec2(child.x + childHalf + 2, child.y), bg, true},
        {"faded white square over the background", kFadedAt, fadedOverBackground()},
        {"tinted white square", kTintedAt, kTint},
        {"overlap: the higher z added first is on top", Vec2(1170, 600), kMagenta},
        {"the lower z square where it is alone", Vec2(1220, 550), kCyan},
        {"bar at 5 %", Vec2(barLeft + kBarSize.width * 0.05f, kBarAt.y), kBarColor},
        {"bar at 25 %", Vec2(barLeft + kBarSize.width * 0.25f, kBarAt.y), kBarColor},
        {"bar at 35 % (empty)", Vec2(barLeft + kBarSize.width * 0.35f, kBarAt.y), bg},
        {"bar at 90 % (empty)", Vec2(barLeft + kBarSize.width * 0.90f, kBarAt.y), bg},
        {"radial just clockwise of 12 o'clock", onRadial(10, 50), kRadialColor},
        {"radial at 3 o'clock (90 of 108 degrees)", onRadial(90, 50), kRadialColor},
        {"radial just counter-clockwise of 12 o'clock (empty)", onRadial(-10, 50), bg},
        {"radial at 6 o'clock (empty)", onRadial(180, 50), bg},
        {"radial at 9 o'clock (empty)", onRadial(270, 50), bg},
        {"line, middle", Vec2((kLineFrom.x + kLineTo.x) / 2, kLineFrom.y), yellow},
        {"line, beyond its half width", Vec2((kLineFrom.x + kLineTo.x) / 2, kLineFrom.y + kLineWidth / 2 + 3), bg},
        {"marker at the design centre", kMarkerAt, kMarkerColor},
    };
}

class TestSceneScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.started) << run.loop->error();
        run.frames(30);
    }
    OffscreenRun<TestSceneApp> run;
};

TEST_F(TestSceneScreenshot, EachNodeKindIsDrawnWhereAndAsItShouldBe) {
    ASSERT_TRUE(run.loop->saveScreenshot(sdltest::outputPath("test_scene_1366x768.png")));
    for (const PixelCase& c : sceneCases()) {
        EXPECT_TRUE(colorNear(run.at(c.design), c.expected, 3)) << c.what;
    }
}

TEST_F(TestSceneScreenshot, LabelShowsGlyphsGlowAndShadowAroundItsPlace) {
    const engine::Label* label = run.app.nodes().label;
    const engine::Rect box = label->boundingBox();
    ASSERT_GT(box.size.width, 150.0f) << "the default font should measure \"NestSweep\" at 56 points";
    int glyph = 0;
    int glow = 0;
    int shadow = 0;
    for (float y = box.minY(); y < box.maxY(); y += 1) {
        for (float x = box.minX(); x < box.maxX(); x += 1) {
            const engine::Color4B c = run.at(Vec2(x, y));
            if (c.r > 240 && c.g > 240 && c.b > 240) ++glyph;
            if (c.r > 200 && c.g < 160 && c.b < 80) ++glow;
            if (c.r < kBackgroundColor.r - 15 && c.g < kBackgroundColor.g - 15 && c.b < kBackgroundColor.b - 15) ++shadow;
        }
    }
    EXPECT_GT(glyph, 1000) << "white glyph pixels in the label's box";
    EXPECT_GT(glow, 300) << "glow-coloured pixels around the glyphs";
    EXPECT_GT(shadow, 100) << "shadow pixels darker than the background";
    // Nothing of the label spills far outside its box.
    EXPECT_TRUE(colorNear(run.at(Vec2(box.midX(), box.maxY() + 6)), kBackgroundColor));
    EXPECT_TRUE(colorNear(run.at(Vec2(box.minX() - 6, box.midY())), kBackgroundColor));
}

TEST_F(TestSceneScreenshot, RunningEmitterDrawsParticlesAboveIt) {
    ASSERT_GT(run.app.nodes().emitter->particleCount(), 10u);
    int lit = 0;
    for (float y = kEmitterAt.y - 10; y < kEmitterAt.y + 120; y += 2) {
        for (float x = kEmitterAt.x - 80; x < kEmitterAt.x + 80; x += 2) {
            const engine::Color4B c = run.at(Vec2(x, y));
            if (c.r > kBackgroundColor.r + 60) ++lit;
        }
    }
    EXPECT_GT(lit, 15) << "additive sparks brighten the background";
}

TEST_F(TestSceneScreenshot, UnchangedLabelIsRasterisedOnceAndAgainWhenItChanges) {
    sdl::SdlFontRenderer& fonts = run.loop->fonts();
    const std::size_t before = fonts.rasterizationCount();
    run.frames(20);
    EXPECT_EQ(fonts.rasterizationCount(), before);
    run.app.nodes().label->setString("Sweep!");
    run.frames(2);
    EXPECT_EQ(fonts.rasterizationCount(), before + 1);
}

TEST_F(TestSceneScreenshot, ARemovedLabelsRasterIsFreedAtOnce) {
    const std::size_t before = run.loop->renderDevice().stats().texturesCached;
    run.app.nodes().label->removeFromParent();
    run.frames(1);  // the label goes when the frame's pool is drained
    EXPECT_EQ(run.loop->renderDevice().stats().texturesCached, before - 1);
}

TEST_F(TestSceneScreenshot, OpaqueBackgroundIsDrawnWithoutBlending) {
    // The background and the opaque solid squares at full opacity take the copy path; the faded
    // square does not, or the blend check above would fail.
    EXPECT_GE(run.loop->renderDevice().stats().unblended, 1u);
}

TEST(TestSceneStretched, SecondWindowSizeStretchesByExactFit) {
    OffscreenRun<TestSceneApp> run;
    ASSERT_TRUE(run.started) << run.loop->error();
    run.frames(5);
    const engine::Size window(1000, 500);  // not the design's aspect: x and y scale apart
    run.loop->resize(window);
    run.frames(2);
    ASSERT_TRUE(run.loop->saveScreenshot(sdltest::outputPath("test_scene_1000x500.png")));
    EXPECT_EQ(run.loop->runner().view()->frameSize(), window);

    const engine::Color4B centre = run.loop->offscreen()->pixel(500, 250);
    EXPECT_TRUE(colorNear(centre, kMarkerColor)) << "a sprite at design (683, 384) sits at the window centre";
    // Edges land where x and y are scaled apart (about 3 window pixels inside and outside).
    const float half = kTintedSide / 2;
    EXPECT_TRUE(colorNear(run.at(Vec2(kTintedAt.x + half - 4, kTintedAt.y)), kTint));
    EXPECT_TRUE(colorNear(run.at(Vec2(kTintedAt.x + half + 4, kTintedAt.y)), kBackgroundColor));
    EXPECT_TRUE(colorNear(run.at(Vec2(kTintedAt.x, kTintedAt.y + half - 5)), kTint));
    EXPECT_TRUE(colorNear(run.at(Vec2(kTintedAt.x, kTintedAt.y + half + 5)), kBackgroundColor));
    for (const PixelCase& c : sceneCases()) {
        if (c.nearEdge) continue;  // a pixel's rounding at this scale
        EXPECT_TRUE(colorNear(run.at(c.design), c.expected, 4)) << c.what << " at 1000 x 500";
    }
}

}  // namespace

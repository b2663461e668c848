// The windowed program itself: run for a few frames on a virtual X server of its own
// (tests/window/own_display.sh, when Xvfb is there), its screenshot must show the test scene where
// it belongs. A program of its own, labelled `window`: it opens a real window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "sdl/surface_rows.h"
#include "sdl_test_support.h"

namespace {

using engine::Vec2;
using sdltest::colorNear;
using namespace testscene;

// A file that cannot be opened gives an empty string rather than an error, so a missing log only
// leaves the failure message empty.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

engine::Color4B pixelOf(SDL_Surface* s, Vec2 design) {
    const Vec2 p = sdltest::toPixel(design, engine::Size(static_cast<float>(s->w), static_cast<float>(s->h)));
    const Uint32 v = sdl::surfaceRow(s, static_cast<int>(p.y))[static_cast<int>(p.x)];
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
}

// Leak checking is off in the child: the X and GL client libraries keep memory until exit.
const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";

TEST(DesktopWindow, TestSceneRunsInARealWindowUnderAVirtualXServer) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the windowed run is not tested";
    }
    const std::string shot = sdltest::outputPath("window_xvfb.png");
    const std::string log = sdltest::outputPath("window_xvfb.log");
    std::remove(shot.c_str());
    const std::string command = std::string(kChildEnvironment) +
                                "'" NESTSWEEP_OWN_DISPLAY "' --screen 1600x900x24 '" NESTSWEEP_TESTSCENE_PROGRAM
                                "' --frames 30 --screenshot '" + shot + "' > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << readText(log);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1366);
    EXPECT_EQ(s->h, 768);

    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 8) {
        for (int x = 0; x < s->w; x += 8) {
            colours.insert(sdl::surfaceRow(s, y)[x]);
        }
    }
    EXPECT_GT(colours.size(), 10u) << "the screenshot is blank";
    EXPECT_TRUE(colorNear(pixelOf(s, kMarkerAt), kMarkerColor, 3)) << "sprite at the centre";
    EXPECT_TRUE(colorNear(pixelOf(s, kTintedAt), kTint, 3)) << "tinted sprite";
    const float barLeft = kBarAt.x - kBarSize.width / 2;
    EXPECT_TRUE(colorNear(pixelOf(s, Vec2(barLeft + kBarSize.width * 0.25f, kBarAt.y)), kBarColor, 3)) << "bar, filled part";
    EXPECT_TRUE(colorNear(pixelOf(s, Vec2(barLeft + kBarSize.width * 0.35f, kBarAt.y)), kBackgroundColor, 3))
        << "bar, empty part";
    int glyph = 0;
    for (float x = kLabelAt.x - 150; x < kLabelAt.x + 150; x += 1) {
        for (float y = kLabelAt.y - 30; y < kLabelAt.y + 30; y += 1) {
            const engine::Color4B c = pixelOf(s, Vec2(x, y));
            glyph += c.r > 240 && c.g > 240 && c.b > 240;
        }
    }
    EXPECT_GT(glyph, 500) << "the label's text";
    SDL_FreeSurface(s);
}

}  // namespace

// The game in a real window: `nestsweep` started on a virtual X server of its own
// (tests/window/own_display.sh, when Xvfb is there) opens its window on the start-up loading
// screen; the screenshot of its last frame must show the screen's pictures, its count and its
// bar where the screen puts them.
#include <gtest/gtest.h>

#if defined(NESTSWEEP_EXECUTABLE) && __has_include(<SDL_image.h>)

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "sdl/surface_rows.h"
#include "testkit/temporary_folder.h"

namespace {

struct Pixel {
    int r, g, b;
};

// A design point (origin bottom-left, 1366 x 768) of a 1366 x 768 screenshot.
Pixel pixelAt(SDL_Surface* s, float x, float y) {
    const int px = static_cast<int>(x);
    const int py = s->h - 1 - static_cast<int>(y);
    const Uint32 v = sdl::surfaceRow(s, py)[px];
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
}

bool orange(Pixel p) { return p.r > 200 && p.g > 110 && p.g < 200 && p.b < 110; }
bool paleGrey(Pixel p) { return p.r > 190 && p.g > 190 && p.b > 190 && std::abs(p.r - p.b) < 30; }
bool white(Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool yellow(Pixel p) { return p.r > 200 && p.g > 160 && p.b < 120; }

int whitePixelsAround(SDL_Surface* s, float cx, float cy, float halfWidth, float halfHeight) {
    int count = 0;
    for (float x = cx - halfWidth; x <= cx + halfWidth; x += 1) {
        for (float y = cy - halfHeight; y <= cy + halfHeight; y += 1) count += white(pixelAt(s, x, y));
    }
    return count;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(GameWindow, OpensOnTheStartupLoadingScreenUnderAVirtualXServer) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the window is not tested";
    }
    testkit::TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string shot = folder.path() + "/window.png";
    const std::string log = folder.path() + "/window.log";
    // 3 s of frames with no interstitial: the bar has slid in (0.5 s) and counted 4 steps of 0.6 s.
    // Leak checking is off in the child: the X and GL client libraries keep memory until exit.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" NESTSWEEP_OWN_DISPLAY "' --screen 1600x900x24 '" +
                                std::string(NESTSWEEP_EXECUTABLE) +
                                "' --seconds 3 --interstitial-after never --settings '" + folder.path() +
                                "' --screenshot '" + shot + "' > '" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(log);

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError() << "\n" << readText(log);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1366);
    ASSERT_EQ(s->h, 768);

    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 8) {
        for (int x = 0; x < s->w; x += 8) {
            colours.insert(sdl::surfaceRow(s, y)[x]);
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the window's frame is blank";

    // The bar frame has slid to (698, 206): its fill shows 4 % at the left end, the rest is the
    // empty track.
    EXPECT_TRUE(orange(pixelAt(s, 375, 206))) << "the bar's filled left end";
    EXPECT_TRUE(paleGrey(pixelAt(s, 698, 206))) << "the bar's empty track at its centre";
    EXPECT_FALSE(orange(pixelAt(s, 698, 206))) << "the bar is not filled half-way";
    // The loading figure at (708, 309).
    EXPECT_TRUE(yellow(pixelAt(s, 708, 300))) << "the loading figure";
    // The count "4" at (675, 133) and the "%" at (725, 133) are white text.
    EXPECT_GT(whitePixelsAround(s, 675, 133, 14, 18), 40) << "the count";
    EXPECT_GT(whitePixelsAround(s, 725, 133, 18, 18), 40) << "the percent sign";
    SDL_FreeSurface(s);
}

#endif

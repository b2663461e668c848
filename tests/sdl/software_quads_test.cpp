// The device's own quad loop on plain pixel buffers: texel for pixel at a picture's own size,
// a quarter turn, tint and fade, each pixel covered once where two quads share an edge, never a
// texel read outside the picture, and quads that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "software_quads.h"

namespace {

using sdl::AffineQuad;
using sdl::PixelRows;
using sdl::QuadBlend;

struct Buffer {
    Buffer(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    PixelRows rows() { return PixelRows{pixels.data(), width, height, width * 4}; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); }

// The picture's top-left corner at (x, y), u along the first edge, v along the second.
AffineQuad quadAt(float x, float y, float ax, float ay, float bx, float by) {
    AffineQuad q;
    q.x = x;
    q.y = y;
    q.edgeAX = ax;
    q.edgeAY = ay;
    q.edgeBX = bx;
    q.edgeBY = by;
    q.edgeAU = 1;
    q.edgeBV = 1;
    return q;
}

// A 4 x 4 picture whose texel (u, v) is opaque with red = 10 u + 1 and green = 10 v + 1.
Buffer gradient() {
    Buffer picture(4, 4, 0);
    for (int v = 0; v < 4; ++v) {
        for (int u = 0; u < 4; ++u) picture.at(u, v) = 0xFF000000u | ((10u * u + 1) << 16) | ((10u * v + 1) << 8);
    }
    return picture;
}

TEST(SoftwareQuads, PictureAtItsOwnSizeLandsTexelForPixelAndBlendsOverWhatIsUnder) {
    Buffer picture = gradient();
    picture.at(1, 1) = 0x80FFFFFFu;  // white at half alpha
    Buffer target(8, 8, 0xFF202020u);
    ASSERT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(2, 3, 4, 0, 0, 4)));
    EXPECT_EQ(target.at(2, 3), picture.at(0, 0));
    EXPECT_EQ(target.at(5, 6), picture.at(3, 3));
    EXPECT_EQ(target.at(1, 3), 0xFF202020u);  // left of the quad
    EXPECT_EQ(target.at(6, 3), 0xFF202020u);  // right of it
    // About 255 * 128/255 + 32 * 127/255, and the alpha under stays (about) full.
    const std::uint32_t blended = target.at(3, 4);
    EXPECT_NEAR(channel(blended, 16), 144, 1);
    EXPECT_NEAR(channel(blended, 24), 255, 1);
}

TEST(SoftwareQuads, QuarterTurnLaysPictureRowsDownTheColumns) {
    Buffer picture = gradient();
    Buffer target(8, 8, 0);
    // u runs down the screen, v runs to the left: the picture turned a quarter clockwise.
    ASSERT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(6, 2, 0, 4, -4, 0)));
    for (int u = 0; u < 4; ++u) {
        for (int v = 0; v < 4; ++v) EXPECT_EQ(target.at(5 - v, 2 + u), picture.at(u, v)) << u << " " << v;
    }
}

TEST(SoftwareQuads, TintAndFadeModulateTheTexel) {
    Buffer white(2, 2, 0xFFFFFFFFu);
    Buffer target(4, 4, 0xFF000000u);
    AffineQuad q = quadAt(0, 0, 4, 0, 0, 4);
    q.r = 255;
    q.g = 128;
    q.b = 0;
    q.a = 128;
    ASSERT_TRUE(sdl::drawAffineQuad(target.rows(), white.rows(), q));
    const std::uint32_t p = target.at(2, 2);
    EXPECT_NEAR(channel(p, 16), 128, 1);
    EXPECT_NEAR(channel(p, 8), 64, 1);
    EXPECT_EQ(channel(p, 0), 0);
}

TEST(SoftwareQuads, TwoQuadsSharingATurnedEdgeCoverEachPixelOnce) {
    Buffer one(1, 1, 0xFF010101u);
    Buffer target(64, 64, 0xFF000000u);
    const float c = std::cos(0.5f) * 20.0f;
    const float s = std::sin(0.5f) * 20.0f;
    // Two turned squares side by side, adding 1 to each pixel they cover.
    for (int k = 0; k < 2; ++k) {
        AffineQuad q = quadAt(20.3f + k * c, 10.7f + k * s, c, s, -s, c);
        q.blend = QuadBlend::Add;
        ASSERT_TRUE(sdl::drawAffineQuad(target.rows(), one.rows(), q));
    }
    int covered = 0;
    for (std::uint32_t p : target.pixels) {
        ASSERT_LE(channel(p, 0), 1);
        covered += channel(p, 0);
    }
    EXPECT_NEAR(covered, 2 * 400, 40);
}

TEST(SoftwareQuads, ScaledPictureNeverReadsOutsideItsTexels) {
    // A 3 x 3 picture inside a larger buffer whose other texels are a colour it never has.
    constexpr std::uint32_t kOutside = 0xFFFF00FFu;
    Buffer frame(7, 7, kOutside);
    for (int y = 2; y < 5; ++y) {
        for (int x = 2; x < 5; ++x) frame.at(x, y) = 0xFF00FF00u;
    }
    const PixelRows picture{&frame.at(2, 2), 3, 3, frame.width * 4};
    Buffer target(40, 40, 0xFF000000u);
    for (int k = 0; k < 12; ++k) {
        const float angle = k * 0.37f;
        const float side = 3.3f + k * 2.1f;
        const AffineQuad q = quadAt(18.13f + k * 0.29f, 3.71f, std::cos(angle) * side, std::sin(angle) * side,
                                    -std::sin(angle) * side, std::cos(angle) * side);
        ASSERT_TRUE(sdl::drawAffineQuad(target.rows(), picture, q));
    }
    for (std::uint32_t p : target.pixels) ASSERT_NE(p, kOutside);
}

TEST(SoftwareQuads, FlatOffLimitsOrNotFiniteQuadsDrawNothing) {
    Buffer picture = gradient();
    Buffer target(8, 8, 0xFF000000u);
    const std::vector<std::uint32_t> before = target.pixels;
    EXPECT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(1, 1, 4, 0, 8, 0)));  // flat
    EXPECT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(NAN, 1, 4, 0, 0, 4)));
    EXPECT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(1e30f, -1e30f, 1e30f, 0, 0, 1e30f)));
    EXPECT_TRUE(sdl::drawAffineQuad(target.rows(), picture.rows(), quadAt(-40, -40, 4, 0, 0, 4)));  // off the target
    EXPECT_EQ(target.pixels, before);
    const PixelRows huge{picture.pixels.data(), sdl::kLargestSoftwarePicture + 1, 1, 4};
    EXPECT_FALSE(sdl::drawAffineQuad(target.rows(), huge, quadAt(0, 0, 4, 0, 0, 4)));
    // Rows that do not start on a pixel (a pitch of whole pixels and a half) are not walked.
    const PixelRows ragged{target.pixels.data(), 7, 7, 7 * 4 + 2};
    EXPECT_FALSE(sdl::drawAffineQuad(ragged, picture.rows(), quadAt(0, 0, 4, 0, 0, 4)));
    EXPECT_EQ(target.pixels, before);
}

}  // namespace

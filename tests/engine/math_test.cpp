// Math value types: inclusive rectangle tests and the affine transform.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/math.h"

namespace enginetest {
namespace {

using namespace engine;

// Checks the plain value types and the free functions on them against numbers worked out by hand.
// Rectangles are closed, so points on an edge and rectangles of size zero still count, and
// transforms are composed, inverted and applied to points and boxes.
static_assert(std::is_trivially_copyable_v<Vec2> && std::is_trivially_copyable_v<Rect> &&
              std::is_trivially_copyable_v<AffineTransform> &&
              std::is_trivially_copyable_v<Color4F>);

TEST(MathTest, ContainsAndIntersectsIncludeTheEdges) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {Rect(0, 0, 10, 10), Vec2(10, 10), true},  {Rect(0, 0, 10, 10), Vec2(0, 5), true},
        {Rect(0, 0, 10, 10), Vec2(10.01f, 5), false}, {Rect(5, 5, 0, 0), Vec2(5, 5), true},
        {Rect(5, 5, 0, 0), Vec2(5, 5.001f), false},
    };
    for (const Case& c : cases) EXPECT_EQ(contains(c.rect, c.point), c.inside);
    EXPECT_TRUE(intersects(Rect(0, 0, 10, 10), Rect(10, 10, 5, 5)));  // touching corners
    EXPECT_TRUE(intersects(Rect(0, 0, 10, 10), Rect(3, 3, 0, 0)));
    EXPECT_FALSE(intersects(Rect(0, 0, 10, 10), Rect(10.5f, 0, 5, 5)));
    // The overlap is small but real: x 240 to 245 and y 160 to 163.
    EXPECT_TRUE(intersects(Rect(130, 113, 115, 50), Rect(240, 160, 40, 40)));
}

TEST(MathTest, TransformsComposeInvertAndBoundRects) {
    // concat applies its first argument first: (1, 1) is scaled to (2, 3), turned to (3, -2), then
    // moved to (13, 18).
    const AffineTransform t =
        concat(concat(makeScale(2, 3), makeRotation(90)), makeTranslation(10, 20));
    const Vec2 p = apply(t, Vec2(1, 1));
    EXPECT_NEAR(p.x, 13.0f, 1e-5f);  // (2, 3) turned clockwise: (3, -2)
    EXPECT_NEAR(p.y, 18.0f, 1e-5f);
    const Vec2 back = apply(invert(t), p);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);
    // The box around a square of side 2 turned by 45 degrees is as wide as the square's diagonal,
    // 2 * sqrt(2).
    const Rect box = apply(makeRotation(45), Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2.0f * std::sqrt(2.0f), 1e-5f);
    EXPECT_FALSE(isInvertible(makeScale(0, 1)));
    EXPECT_EQ(apply(invert(makeScale(0, 1)), Vec2(3, 4)), Vec2(3, 4));  // identity fallback
    // Channels are clamped and then rounded: 0.5 * 255 = 127.5 gives 128, 2 gives 255 and -1 gives
    // 0.
    EXPECT_EQ(toColor4B(Color4F{1, 0.5f, 2, -1}), (Color4B{255, 128, 255, 0}));
}

}  // namespace
}  // namespace enginetest

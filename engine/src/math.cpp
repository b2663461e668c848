// Math: the non-inline free functions of math.h.
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Provides the vector, rectangle, colour and 2D affine arithmetic that node placement and drawing
// build on. A transform sends (x, y) to (a x + c y + tx, b x + d y + ty), and the transform
// functions share that layout. They take and return plain values and keep no state, so longer
// transforms are built by nesting concat calls with the earliest step innermost.
const Color3B Color3B::White{255, 255, 255};
const Color3B Color3B::Black{0, 0, 0};
const AffineTransform AffineTransform::Identity{};

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float distance(Vec2 a, Vec2 b) { return length(a - b); }

Vec2 normalized(Vec2 v) {
    const float len = length(v);
    // A zero vector has no direction, so the default vector is returned instead of dividing by
    // zero.
    if (len == 0.0f) return {};
    return v / len;
}

Rect unionOf(Rect a, Rect b) {
    const float x0 = std::min(a.minX(), b.minX());
    const float y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX());
    const float y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Color4F toColor4F(Color4B c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

static std::uint8_t toByte(float f) {
    const float clamped = std::clamp(f, 0.0f, 1.0f);
    // Rounds to nearest: 0.5 gives 127.5 and then 128, where truncation would give 127. The clamp
    // keeps the result within a byte.
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

Color4B toColor4B(Color4F c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// Order matters: scaling by 2 and then moving by 10 sends x = 1 to 12, while the reverse order
// sends it to 22.
AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2) {
    // Apply t1, then t2: t2 * t1 in matrix form.
    return {t2.a * t1.a + t2.c * t1.b,
            t2.b * t1.a + t2.d * t1.b,
            t2.a * t1.c + t2.c * t1.d,
            t2.b * t1.c + t2.d * t1.d,
            t2.a * t1.tx + t2.c * t1.ty + t2.tx,
            t2.b * t1.tx + t2.d * t1.ty + t2.ty};
}

bool isInvertible(const AffineTransform& t) { return t.a * t.d - t.b * t.c != 0.0f; }

AffineTransform invert(const AffineTransform& t) {
    const float det = t.a * t.d - t.b * t.c;
    // A zero determinant has no inverse. The identity returned here looks like a real answer, so a
    // caller that cares must ask isInvertible first.
    if (det == 0.0f) return AffineTransform::Identity;
    const float inv = 1.0f / det;
    return {t.d * inv,
            -t.b * inv,
            -t.c * inv,
            t.a * inv,
            (t.c * t.ty - t.d * t.tx) * inv,
            (t.b * t.tx - t.a * t.ty) * inv};
}

Vec2 apply(const AffineTransform& t, Vec2 p) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

Rect apply(const AffineTransform& t, Rect r) {
    const Vec2 p0 = apply(t, Vec2(r.minX(), r.minY()));
    const Vec2 p1 = apply(t, Vec2(r.maxX(), r.minY()));
    const Vec2 p2 = apply(t, Vec2(r.maxX(), r.maxY()));
    const Vec2 p3 = apply(t, Vec2(r.minX(), r.maxY()));
    // A rotation or negative scale can make a different corner the extreme one, so all four are
    // compared. The result is the axis-aligned box around the transformed shape.
    const float x0 = std::min(std::min(p0.x, p1.x), std::min(p2.x, p3.x));
    const float x1 = std::max(std::max(p0.x, p1.x), std::max(p2.x, p3.x));
    const float y0 = std::min(std::min(p0.y, p1.y), std::min(p2.y, p3.y));
    const float y1 = std::max(std::max(p0.y, p1.y), std::max(p2.y, p3.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

AffineTransform makeTranslation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform makeScale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform makeRotation(float degrees) {
    // Clockwise on screen with y up: (x, y) -> (x cos + y sin, -x sin + y cos).
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {c, -s, s, c, 0, 0};
}

}  // namespace engine

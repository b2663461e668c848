// Math: the engine's small value types (points, sizes, rectangles, colours, a 2D affine
// transform) and free functions over them. Plain structs, trivially copyable, no hidden state.
// Does not know nodes or the design space: units are whatever the caller uses (design points).
#pragma once

#include <cstdint>

namespace engine {

/// A point or a vector in design points.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }
inline Vec2& operator+=(Vec2& a, Vec2 b) { a = a + b; return a; }
inline Vec2& operator-=(Vec2& a, Vec2 b) { a = a - b; return a; }
/// Component-wise product (for example a design point times `designScale`).
constexpr Vec2 scaleBy(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
/// Length of a vector, in its own units.
float length(Vec2 v);
/// Distance between two points, in their own units.
float distance(Vec2 a, Vec2 b);
/// Unit vector in the direction of v; (0, 0) for a zero vector.
Vec2 normalized(Vec2 v);
/// Linear interpolation a + (b - a) * t.
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

/// A width and a height in design points (or pixels where a function says so).
struct Size {
    float width = 0.0f;
    float height = 0.0f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
};
constexpr bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
constexpr bool operator!=(Size a, Size b) { return !(a == b); }
constexpr Size operator*(Size a, float s) { return {a.width * s, a.height * s}; }

/// An axis-aligned rectangle: origin (bottom-left corner) and size.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
};
constexpr bool operator==(Rect a, Rect b) { return a.origin == b.origin && a.size == b.size; }

/// True when the point lies in the rectangle, edges included (a zero-size rect contains its origin).
constexpr bool contains(Rect r, Vec2 p) {
    return p.x >= r.minX() && p.x <= r.maxX() && p.y >= r.minY() && p.y <= r.maxY();
}
/// True when the rectangles overlap or touch, edges included.
constexpr bool intersects(Rect a, Rect b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() &&
           b.minY() <= a.maxY();
}
/// The smallest rectangle holding both.
Rect unionOf(Rect a, Rect b);

/// A colour of three bytes 0..255 (a node's tint).
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    static const Color3B White;
    static const Color3B Black;
};
constexpr bool operator==(Color3B a, Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// A colour with alpha, four bytes 0..255.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};
constexpr bool operator==(Color4B x, Color4B y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

/// A colour with alpha, four floats 0..1 (particles, line drawing).
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};
constexpr bool operator==(Color4F x, Color4F y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
/// Bytes to floats (each / 255).
Color4F toColor4F(Color4B c);
/// Floats to bytes (each clamped to 0..1, times 255, rounded).
Color4B toColor4B(Color4F c);

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    static const AffineTransform Identity;
};

/// The transform that applies `first`, then `then`.
AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
/// The inverse transform; the identity when t is not invertible (for example scale 0).
AffineTransform invert(const AffineTransform& t);
/// True when t maps the plane onto itself (its determinant is not zero).
bool isInvertible(const AffineTransform& t);
/// t applied to a point.
Vec2 apply(const AffineTransform& t, Vec2 p);
/// The axis-aligned box around the four transformed corners of r.
Rect apply(const AffineTransform& t, Rect r);
/// A translation by (x, y).
AffineTransform makeTranslation(float x, float y);
/// A scale by (sx, sy) about the origin.
AffineTransform makeScale(float sx, float sy);
/// A rotation by `degrees`, positive clockwise on screen (y grows upwards).
AffineTransform makeRotation(float degrees);

}  // namespace engine

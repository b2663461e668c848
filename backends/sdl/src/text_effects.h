// Text effects: the glow (a soft outline) and the shadow (an offset, optionally blurred copy)
// worked out on 8-bit coverage masks, and the layering of shadow, glow and glyphs into one
// picture. Pure pixel arithmetic: no fonts, no SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend.h"
#include "engine/math.h"

namespace sdl {

/// Coverage 0..255 per pixel, rows from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  ///< width * height

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), coverage(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

/// Each pixel becomes the largest coverage within `radius` pixels (a square), growing shapes.
Mask dilate(const Mask& mask, int radius);
/// A blur of `radius` pixels (two box passes each way, close to a Gaussian); radius 0 = a copy.
Mask blur(const Mask& mask, int radius);
/// The mask moved by (dx, dy) pixels (right, down); what moves in from outside is empty.
Mask shifted(const Mask& mask, int dx, int dy);

/// A picture being layered, premultiplied floats 0..1 per channel.
class Layers {
public:
    Layers(int width, int height);
    /// Puts `color` (its alpha scaled by the coverage) over what is there.
    void paint(const Mask& mask, engine::Color4B color);
    /// The result as straight-alpha RGBA8 (what the font renderer hands out).
    void toImage(engine::Image& out) const;

private:
    int width_, height_;
    std::vector<float> rgba_;
};

}  // namespace sdl

// Text effects: separable max and box filters over coverage masks, and "over" compositing.
#include "text_effects.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

// One pass of a 1-D filter along rows (horizontal) or columns (vertical).
template <class Filter>
Mask filterPass(const Mask& in, bool horizontal, Filter filter) {
    Mask out(in.width, in.height);
    const int lines = horizontal ? in.height : in.width;
    const int length = horizontal ? in.width : in.height;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
    std::vector<std::uint8_t> result(static_cast<std::size_t>(length));
    // Both buffers are reused for each line, so a filter must write every element of result or
    // values from the line before would show through. Reading from a copy also keeps a filter from
    // seeing its own output.
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < length; ++i) line[i] = horizontal ? in.at(i, l) : in.at(l, i);
        filter(line, result);
        for (int i = 0; i < length; ++i) {
            const std::size_t index = horizontal ? static_cast<std::size_t>(l) * in.width + i
                                                 : static_cast<std::size_t>(i) * in.width + l;
            out.coverage[index] = result[i];
        }
    }
    return out;
}

// Averages 2 * radius + 1 pixels with a running sum, so the cost per pixel doesn't grow with the
// radius. Positions outside the line count as 0 but still count in the divisor, so shapes fade
// towards the mask's border.
Mask boxPass(const Mask& in, int radius, bool horizontal) {
    return filterPass(in, horizontal, [radius](const std::vector<std::uint8_t>& line,
                                               std::vector<std::uint8_t>& result) {
        const int n = static_cast<int>(line.size());
        const int window = 2 * radius + 1;
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? line[i] : 0;
        for (int i = 0; i < n; ++i) {
            result[i] = static_cast<std::uint8_t>((sum + window / 2) / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) sum -= line[leaving];
            if (entering < n) sum += line[entering];
        }
    });
}

}  // namespace

Mask dilate(const Mask& mask, int radius) {
    if (radius <= 0 || mask.coverage.empty()) return mask;
    auto maxFilter = [radius](const std::vector<std::uint8_t>& line,
                              std::vector<std::uint8_t>& result) {
        const int n = static_cast<int>(line.size());
        for (int i = 0; i < n; ++i) {
            std::uint8_t best = 0;
            const int lo = std::max(0, i - radius);
            const int hi = std::min(n - 1, i + radius);
            for (int j = lo; j <= hi; ++j) best = std::max(best, line[j]);
            result[i] = best;
        }
    };
    // The largest value in a square is the largest of its row maxima, so a horizontal pass
    // followed by a vertical one is enough. The mask keeps its size, so growth past its border is
    // cut off.
    return filterPass(filterPass(mask, true, maxFilter), false, maxFilter);
}

Mask blur(const Mask& mask, int radius) {
    if (radius <= 0 || mask.coverage.empty()) return mask;
    // Two box passes of half the radius each way spread about as far as the radius asks.
    const int half = std::max(1, radius / 2);
    Mask out = mask;
    for (int pass = 0; pass < 2; ++pass) {
        out = boxPass(out, half, true);
        out = boxPass(out, half, false);
    }
    return out;
}

Mask shifted(const Mask& mask, int dx, int dy) {
    Mask out(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        // Works backwards from the output pixel: with dx = 2, column 5 reads column 3, while
        // columns 0 and 1 have no source and keep 0.
        const int sy = y - dy;
        if (sy < 0 || sy >= mask.height) continue;
        for (int x = 0; x < mask.width; ++x) {
            const int sx = x - dx;
            if (sx < 0 || sx >= mask.width) continue;
            out.coverage[static_cast<std::size_t>(y) * mask.width + x] = mask.at(sx, sy);
        }
    }
    return out;
}

Layers::Layers(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// Call it from the bottom layer up, since each call covers what earlier ones left.
void Layers::paint(const Mask& mask, engine::Color4B color) {
    const float r = color.r / 255.0f;
    const float g = color.g / 255.0f;
    const float b = color.b / 255.0f;
    const float a = color.a / 255.0f;
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // Pixels are matched by flat index, so the mask needs the same width as the layers for its
    // rows to line up. The size check only stops reads past a shorter mask.
    for (std::size_t i = 0; i < count && i < mask.coverage.size(); ++i) {
        const float sa = a * (mask.coverage[i] / 255.0f);
        if (sa <= 0.0f) continue;
        float* p = &rgba_[i * 4];
        const float keep = 1.0f - sa;
        p[0] = r * sa + p[0] * keep;
        p[1] = g * sa + p[1] * keep;
        p[2] = b * sa + p[2] * keep;
        p[3] = sa + p[3] * keep;
    }
}

void Layers::toImage(engine::Image& out) const {
    out.width = width_;
    out.height = height_;
    out.premultiplied = false;
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // Zero fill gives pixels skipped below for lack of alpha a defined value, clear black.
    out.rgba.assign(count * 4, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const float* p = &rgba_[i * 4];
        const float a = p[3];
        if (a <= 0.0f) continue;
        for (int c = 0; c < 3; ++c) {
            // Dividing by alpha undoes the premultiplication: 0.25 at alpha 0.5 gives 0.5, stored
            // as 128. The clamp keeps float rounding from pushing the value past 255.
            out.rgba[i * 4 + c] =
                static_cast<std::uint8_t>(std::lround(std::clamp(p[c] / a, 0.0f, 1.0f) * 255.0f));
        }
        out.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    }
}

}  // namespace sdl

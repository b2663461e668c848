// Image comparison: how far two frames of the same size (32-bit pixels read back from a
// renderer) are apart, for the check that the engine and the plain-SDL yardstick draw the same
// picture. Two rasterisers that draw the same pictures at the same places still pick texels
// differently at the edges of a scaled or turned picture (SDL's scaled blit steps from a
// picture's corner, the engine samples at pixel centres): one pixel's shift. So a pixel agrees
// when the other frame has a pixel within the channel tolerance at the same place or one
// pixel away, both ways; a sprite missing, misplaced by more than a pixel, or drawn in another
// tint or blend disagrees over its area. Knows nothing of SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

/// A pixel agrees when none of its colour channels differs by more than this from a pixel of
/// the other frame within one pixel of it: the engine's and SDL's blends of a tinted or faded
/// picture round differently (by up to 6 levels seen); 8 levels (3 %) is more than rounding and
/// less than an eye tells apart.
inline constexpr int kChannelTolerance = 8;
/// Two frames match when at most this share of their pixels disagree (about 1,000 of a 1366 x
/// 768 frame: less than a 32 x 32 picture).
inline constexpr double kDisagreeingShareTolerance = 0.001;

struct ImageDifference {
    std::size_t pixels = 0;       ///< compared
    std::size_t differing = 0;    ///< pixels not equal within the tolerance at the same place
    std::size_t disagreeing = 0;  ///< of them, those with no match one pixel away either
    int largest = 0;              ///< largest channel difference at the same place
    double share() const { return pixels ? static_cast<double>(disagreeing) / static_cast<double>(pixels) : 0.0; }
    bool matches() const { return pixels > 0 && share() <= kDisagreeingShareTolerance; }
};

/// Compares the colour channels (alpha ignored: a frame's alpha is not shown) of two frames of
/// `width` x (size / width) 0xAARRGGBB pixels; frames of different sizes match nowhere.
ImageDifference compareFrames(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width);

}  // namespace bench

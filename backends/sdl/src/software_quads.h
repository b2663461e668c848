// Software quads: one picture mapped onto a parallelogram of output pixels (upright, scaled,
// turned or mirrored; tinted and faded) drawn straight into a 32-bit ARGB8888 buffer, with
// nearest sampling and the straight-alpha blend modes of SDL's software renderer (none, blend,
// add). SDL draws such quads turned through its triangle rasteriser and tinted, faded or scaled
// and blended through its generic per-pixel blitters, which cost 10 to 30 ns a pixel; this loop
// costs about one. Knows nothing of SDL: plain pixel buffers in, pixels out. Does not draw
// loose triangles, and does not filter: a texel is taken for each pixel centre.
#pragma once

#include <cstdint>

namespace sdl {

/// 32-bit ARGB8888 pixels, rows `pitch` bytes apart (a whole number of pixels), first row at the top.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// How a quad's pixels meet what is under them (straight alpha, as SDL's software renderer):
/// Replace writes them, Blend is c*a + d*(1-a), Add is d + c*a.
enum class QuadBlend { Replace, Blend, Add };

/// A picture on a parallelogram: the output point (x right, y down) of the picture point
/// (u0, v0), and the output and picture offsets of its two edges from there.
struct AffineQuad {
    float x = 0, y = 0;            ///< the corner, output pixels
    float edgeAX = 0, edgeAY = 0;  ///< first edge, output pixels
    float edgeBX = 0, edgeBY = 0;  ///< second edge, output pixels
    float u0 = 0, v0 = 0;          ///< picture coordinates (0..1) at the corner
    float edgeAU = 0, edgeAV = 0;  ///< picture coordinates along the first edge
    float edgeBU = 0, edgeBV = 0;  ///< along the second edge
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  ///< modulation, straight
    QuadBlend blend = QuadBlend::Blend;
};

/// Largest picture side drawn here (the fixed-point walk keeps 32 fraction bits).
inline constexpr int kLargestSoftwarePicture = 1 << 15;

/// Draws `quad` from `picture` into `target`, clipped to it. A pixel is covered when its centre
/// lies inside the parallelogram (the far edges excluded, so neighbours sharing an edge do not
/// both draw it). False (nothing drawn) for a picture larger than kLargestSoftwarePicture, a
/// buffer that is empty or one whose pitch is not a whole number of pixels; a flat quad draws
/// nothing and answers true.
bool drawAffineQuad(const PixelRows& target, const PixelRows& picture, const AffineQuad& quad);

}  // namespace sdl

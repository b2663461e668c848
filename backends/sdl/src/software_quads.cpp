// Software quads: the inverse mapping of each row of output pixels to a span of picture texels,
// walked in 32.32 fixed point, and the blend of each span, four pixels a step where SSE2 is.
#include "software_quads.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>  // four pixels a step on x86-64; other machines take the plain loop
#endif

namespace sdl {

namespace {

// x / 255 rounded down, for x in 0..65534.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The blend weight of alpha a (0..255) out of 256: 255 becomes 256, so that an opaque texel
// comes out exactly and a clear one leaves the pixel exactly as it was.
inline int weightOf(int a) { return a + (a >> 7); }

// d + (c - d) * w / 256, rounded down, as SDL's software blend does.
inline std::uint32_t mixChannel(std::uint32_t c, std::uint32_t d, int w) {
    return static_cast<std::uint32_t>(static_cast<int>(d) + ((static_cast<int>(c) - static_cast<int>(d)) * w >> 8));
}

// One pixel: the texel `s` modulated by the quad's colour, then blended onto `d`.
template <QuadBlend Blend>
inline void shade(std::uint32_t s, std::uint32_t& d, const AffineQuad& q) {
    std::uint32_t a = div255((s >> 24) * q.a);
    if ((q.r & q.g & q.b) != 255) {
        s = (div255(((s >> 16) & 0xFFu) * q.r) << 16) | (div255(((s >> 8) & 0xFFu) * q.g) << 8) |
            div255((s & 0xFFu) * q.b);
    }
    if constexpr (Blend == QuadBlend::Replace) {
        d = (a << 24) | (s & 0x00FFFFFFu);
    } else if constexpr (Blend == QuadBlend::Blend) {
        if (a == 0) return;
        // Alpha goes towards opaque by the same weight as the colour.
        const int w = weightOf(static_cast<int>(a));
        d = (mixChannel(255, d >> 24, w) << 24) | (mixChannel((s >> 16) & 0xFFu, (d >> 16) & 0xFFu, w) << 16) |
            (mixChannel((s >> 8) & 0xFFu, (d >> 8) & 0xFFu, w) << 8) | mixChannel(s & 0xFFu, d & 0xFFu, w);
    } else {
        const std::uint32_t r = std::min(255u, ((d >> 16) & 0xFFu) + div255(((s >> 16) & 0xFFu) * a));
        const std::uint32_t g = std::min(255u, ((d >> 8) & 0xFFu) + div255(((s >> 8) & 0xFFu) * a));
        const std::uint32_t b = std::min(255u, (d & 0xFFu) + div255((s & 0xFFu) * a));
        d = (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
}

#if defined(__SSE2__)
// Four pixels at once, in 16-bit lanes (b, g, r, a of two pixels a register), with the same
// arithmetic as the one-pixel shade().
struct FourPixels {
    __m128i mod, zero, one, all255, colourLanes, alphaLane255;
    explicit FourPixels(const AffineQuad& q)
        : mod(_mm_set_epi16(q.a, q.r, q.g, q.b, q.a, q.r, q.g, q.b)),
          zero(_mm_setzero_si128()),
          one(_mm_set1_epi16(1)),
          all255(_mm_set1_epi16(255)),
          colourLanes(_mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1)),
          alphaLane255(_mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0)) {}

    __m128i div255(__m128i x) const {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    }
    static __m128i alphaOf(__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }

    template <QuadBlend Blend, bool Modulated>
    __m128i half2(__m128i s, __m128i d) const {
        if constexpr (Modulated) s = div255(_mm_mullo_epi16(s, mod));
        if constexpr (Blend == QuadBlend::Replace) {
            return s;
        } else if constexpr (Blend == QuadBlend::Blend) {
            const __m128i a = alphaOf(s);
            const __m128i w = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
            const __m128i source = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLane255);
            // d + (c - d) * w / 256 in wrapping 16-bit lanes: the low byte comes out right.
            const __m128i mixed = _mm_add_epi16(d, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(source, d), w), 8));
            return _mm_and_si128(mixed, all255);
        } else {
            const __m128i a = alphaOf(s);
            return _mm_add_epi16(d, div255(_mm_mullo_epi16(_mm_and_si128(s, colourLanes), a)));
        }
    }

    template <QuadBlend Blend, bool Modulated>
    __m128i shade(__m128i s, __m128i d) const {
        const __m128i lo = half2<Blend, Modulated>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half2<Blend, Modulated>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        return _mm_packus_epi16(lo, hi);  // Add saturates here
    }
};
#endif

struct Span {
    std::uint32_t* out;
    int count;
    std::int64_t x, y;    // texel position, 32.32
    std::int64_t dx, dy;  // per output pixel
};

// Pixel (x, y) of a buffer whose pitch is whole pixels (drawAffineQuad checks), so rows step
// in pixels and no byte address is cast up to a 32-bit one.
const std::uint32_t* texel(const PixelRows& picture, std::int64_t x, std::int64_t y) {
    return picture.pixels + (y >> 32) * (picture.pitch / 4) + (x >> 32);
}

bool inside(const PixelRows& picture, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && (x >> 32) < picture.width && (y >> 32) < picture.height;
}

// A centre a rounding step outside the picture takes its edge texel.
std::uint32_t clampedTexel(const PixelRows& picture, std::int64_t x, std::int64_t y) {
    const std::int64_t one = std::int64_t{1} << 32;
    return *texel(picture, std::clamp<std::int64_t>(x, 0, picture.width * one - 1),
                  std::clamp<std::int64_t>(y, 0, picture.height * one - 1));
}

template <QuadBlend Blend, bool Modulated>
void drawSpan(Span span, const PixelRows& picture, const AffineQuad& q) {
    // The texel walk is a straight line, so once both ends are inside the picture all of it is:
    // the ends that are not (a rounding step out) are drawn one by one, clamped.
    while (span.count > 0 && !inside(picture, span.x, span.y)) {
        shade<Blend>(clampedTexel(picture, span.x, span.y), *span.out, q);
        ++span.out;
        --span.count;
        span.x += span.dx;
        span.y += span.dy;
    }
    while (span.count > 0) {
        const std::int64_t lastX = span.x + span.dx * (span.count - 1);
        const std::int64_t lastY = span.y + span.dy * (span.count - 1);
        if (inside(picture, lastX, lastY)) break;
        --span.count;
        shade<Blend>(clampedTexel(picture, lastX, lastY), span.out[span.count], q);
    }
    int i = 0;
    std::int64_t x = span.x;
    std::int64_t y = span.y;
#if defined(__SSE2__)
    const FourPixels four(q);
    auto* out = reinterpret_cast<__m128i*>(span.out);
    if (span.dy == 0) {
        // Along a picture row (upright): only x moves.
        const std::uint32_t* row = texel(picture, 0, y);
        if (span.dx == std::int64_t{1} << 32) {
            const auto* in = reinterpret_cast<const __m128i*>(row + (x >> 32));
            for (; i + 4 <= span.count; i += 4, ++in, ++out) {
                _mm_storeu_si128(out, four.template shade<Blend, Modulated>(_mm_loadu_si128(in), _mm_loadu_si128(out)));
            }
            x += span.dx * i;
        } else {
            for (; i + 4 <= span.count; i += 4, ++out) {
                const std::uint32_t t0 = row[x >> 32];
                const std::uint32_t t1 = row[(x + span.dx) >> 32];
                const std::uint32_t t2 = row[(x + 2 * span.dx) >> 32];
                const std::uint32_t t3 = row[(x + 3 * span.dx) >> 32];
                x += 4 * span.dx;
                const __m128i s = _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1),
                                                static_cast<int>(t0));
                _mm_storeu_si128(out, four.template shade<Blend, Modulated>(s, _mm_loadu_si128(out)));
            }
        }
    } else {
        for (; i + 4 <= span.count; i += 4, ++out) {
            const std::uint32_t t0 = *texel(picture, x, y);
            const std::uint32_t t1 = *texel(picture, x + span.dx, y + span.dy);
            const std::uint32_t t2 = *texel(picture, x + 2 * span.dx, y + 2 * span.dy);
            const std::uint32_t t3 = *texel(picture, x + 3 * span.dx, y + 3 * span.dy);
            x += 4 * span.dx;
            y += 4 * span.dy;
            const __m128i s = _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1),
                                            static_cast<int>(t0));
            _mm_storeu_si128(out, four.template shade<Blend, Modulated>(s, _mm_loadu_si128(out)));
        }
    }
#endif
    for (; i < span.count; ++i, x += span.dx, y += span.dy) shade<Blend>(*texel(picture, x, y), span.out[i], q);
}

template <QuadBlend Blend>
void drawSpanAs(const Span& span, const PixelRows& picture, const AffineQuad& q) {
    if ((q.r & q.g & q.b & q.a) != 255) {
        drawSpan<Blend, true>(span, picture, q);
    } else {
        drawSpan<Blend, false>(span, picture, q);
    }
}

// The pixel centres c (along one row) where lo <= f(c) < hi for f(c) = at0 + slope * c: a range
// [from, to) of centres, widened to all or nothing when f does not change along the row.
void keepWhere(double at0, double slope, double lo, double hi, double& from, double& to) {
    if (slope == 0) {
        if (at0 < lo || at0 >= hi) to = from;
        return;
    }
    double a = (lo - at0) / slope;
    double b = (hi - at0) / slope;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
}

// x as 32.32 fixed point; false when it does not fit.
bool toFixed(double x, std::int64_t& out) {
    constexpr double kOne = 4294967296.0;  // 2^32
    const double scaled = std::floor(x * kOne);
    if (!(std::fabs(scaled) < 9.0e18)) return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
}

bool finite(const AffineQuad& q) {
    const float values[] = {q.x, q.y, q.edgeAX, q.edgeAY, q.edgeBX, q.edgeBY, q.u0, q.v0, q.edgeAU, q.edgeAV, q.edgeBU, q.edgeBV};
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

bool drawAffineQuad(const PixelRows& target, const PixelRows& picture, const AffineQuad& q) {
    if (!target.pixels || !picture.pixels || target.width <= 0 || target.height <= 0 || picture.width <= 0 ||
        picture.height <= 0 || picture.width > kLargestSoftwarePicture || picture.height > kLargestSoftwarePicture ||
        target.pitch % 4 != 0 || picture.pitch % 4 != 0) {
        return false;
    }
    if (!finite(q)) return true;
    const double ax = q.edgeAX, ay = q.edgeAY, bx = q.edgeBX, by = q.edgeBY;
    const double qx = q.x, qy = q.y;
    const double au = q.edgeAU, av = q.edgeAV, bu = q.edgeBU, bv = q.edgeBV;
    const double det = ax * by - ay * bx;
    if (!(std::fabs(det) > 1e-6) || !std::isfinite(det)) return true;
    // Edge parameters s (along A) and t (along B) of an output point, both affine in it.
    const double sdx = by / det, sdy = -bx / det;
    const double tdx = -ay / det, tdy = ax / det;
    const double s0 = -(qx * sdx + qy * sdy);
    const double t0 = -(qx * tdx + qy * tdy);
    // Texel coordinates of an output point.
    const double w = picture.width, h = picture.height;
    const double udx = (sdx * au + tdx * bu) * w, udy = (sdy * au + tdy * bu) * w;
    const double vdx = (sdx * av + tdx * bv) * h, vdy = (sdy * av + tdy * bv) * h;
    const double u0 = (static_cast<double>(q.u0) + s0 * au + t0 * bu) * w;
    const double v0 = (static_cast<double>(q.v0) + s0 * av + t0 * bv) * h;

    const double ys[4] = {qy, qy + ay, qy + by, qy + ay + by};
    const double top = *std::min_element(ys, ys + 4);
    const double bottom = *std::max_element(ys, ys + 4);
    const int firstRow = static_cast<int>(std::floor(std::clamp(top, 0.0, static_cast<double>(target.height))));
    const int endRow = static_cast<int>(std::ceil(std::clamp(bottom + 1.0, 0.0, static_cast<double>(target.height))));
    for (int row = firstRow; row < endRow; ++row) {
        const double cy = row + 0.5;
        double from = 0.5;
        double to = target.width + 0.5;
        keepWhere(s0 + sdy * cy, sdx, 0.0, 1.0, from, to);
        keepWhere(t0 + tdy * cy, tdx, 0.0, 1.0, from, to);
        // Pixels whose centre (p + 0.5) lies in [from, to).
        if (!(to > from)) continue;
        const double limit = target.width;
        const int first = static_cast<int>(std::ceil(std::clamp(from - 0.5, 0.0, limit)));
        const int end = static_cast<int>(std::ceil(std::clamp(to - 0.5, 0.0, limit)));
        if (end <= first) continue;
        const double cx = first + 0.5;
        Span span;
        span.out = target.pixels + static_cast<std::ptrdiff_t>(row) * (target.pitch / 4) + first;
        span.count = end - first;
        if (!toFixed(u0 + udx * cx + udy * cy, span.x) || !toFixed(v0 + vdx * cx + vdy * cy, span.y) ||
            !toFixed(udx, span.dx) || !toFixed(vdx, span.dy)) {
            continue;
        }
        switch (q.blend) {
            case QuadBlend::Replace: drawSpanAs<QuadBlend::Replace>(span, picture, q); break;
            case QuadBlend::Blend: drawSpanAs<QuadBlend::Blend>(span, picture, q); break;
            case QuadBlend::Add: drawSpanAs<QuadBlend::Add>(span, picture, q); break;
        }
    }
    return true;
}

}  // namespace sdl

// Image comparison (see image_compare.h).
#include "image_compare.h"

#include <algorithm>
#include <cstdlib>

namespace bench {

namespace {

// Largest gap over the three low bytes. The shift stops at 16, so the alpha byte never counts:
// 0xFF102030 against 0x00122830 gives gaps of 0, 8 and 2, hence 8.
int channelDifference(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFFu) - static_cast<int>((q >> shift) & 0xFFu)));
    }
    return worst;
}

// Whether `frame` has a pixel within the tolerance of `p` at (x, y) or one pixel away.
bool nearby(const std::vector<std::uint32_t>& frame, int width, int height, int x, int y, std::uint32_t p) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            // At the frame's edge only the neighbours inside it are tried, so a corner pixel has
            // four candidates, not nine.
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (channelDifference(frame[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx)], p) <=
                kChannelTolerance) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

ImageDifference compareFrames(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    ImageDifference d;
    // Leaves `pixels` at 0, which makes matches() false: frames that cannot be compared must not
    // pass as equal.
    if (a.size() != b.size() || a.empty() || width <= 0 || a.size() % static_cast<std::size_t>(width) != 0) return d;
    const int height = static_cast<int>(a.size() / static_cast<std::size_t>(width));
    d.pixels = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (((a[i] ^ b[i]) & 0x00FFFFFFu) == 0) continue;
        const int difference = channelDifference(a[i], b[i]);
        d.largest = std::max(d.largest, difference);
        if (difference <= kChannelTolerance) continue;
        ++d.differing;
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(width));
        // Both directions are needed. Where only b has a thin line, a's background pixel finds
        // background beside the line in b, but b's line pixel finds no partner in a.
        if (!nearby(b, width, height, x, y, a[i]) || !nearby(a, width, height, x, y, b[i])) ++d.disagreeing;
    }
    return d;
}

}  // namespace bench

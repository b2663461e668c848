// The icon ad's scene-to-screen conversion (see IconAdRect.h).
#include "bridge/IconAdRect.h"

#include <cmath>    // std::isnan
#include <limits>

namespace bridge {

namespace {

std::int32_t truncateToInt32(double value) {
    // A plain cast of NaN or of a value outside the int range is undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);  // truncates toward zero
}

// value * screen / design, multiplied first: then a design-space length that maps exactly
// onto whole pixels stays whole (768 * 601 / 768 is 601 exactly, 768 * (601 / 768.0) is not),
// which is what makes hideIconAd's top exactly the screen height.
std::int32_t toScreen(double value, double screen, double design) {
    return truncateToInt32(value * screen / design);
}

}  // namespace

IconAdRect iconAdScreenRect(float x, float y, float w, float h, ScreenSize screen) {
    const double designW = kDesignSize.width;
    const double designH = kDesignSize.height;
    const double halfW = static_cast<double>(w) / 2.0;
    const double halfH = static_cast<double>(h) / 2.0;
    IconAdRect rect;
    rect.left = toScreen(static_cast<double>(x) - halfW, screen.width, designW);
    rect.top = toScreen(designH - static_cast<double>(y) - halfH, screen.height, designH);
    rect.width = toScreen(w, screen.width, designW);
    rect.height = toScreen(h, screen.height, designH);
    return rect;
}

}  // namespace bridge

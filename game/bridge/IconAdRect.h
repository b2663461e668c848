// IconAdRect: where the Java side puts the icon ad, converted from the game's scene space.
// A pure function; AdHarbor::showIconAd passes its result on.
#pragma once

#include <cstdint>

#include "bridge/ScreenSize.h"

namespace bridge {

/// Screen pixels, origin at the top-left corner, as the Java side's showIconAd takes them.
struct IconAdRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The w x h box centred on scene point (x, y) (design points, origin bottom-left) in screen
/// pixels: left = (x - w/2) kx, top = (768 - y - h/2) ky, width = w kx, height = h ky with
/// (kx, ky) = screen / (1366, 768). Each value is truncated toward zero; NaN gives 0 and values
/// beyond the int range give its nearest end.
IconAdRect iconAdScreenRect(float x, float y, float w, float h, ScreenSize screen);

}  // namespace bridge

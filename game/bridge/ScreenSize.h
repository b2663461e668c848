// ScreenSize: the screen size in pixels that the icon ad's rectangle is converted to. The
// bridge asks a function the app sets (the engine's frame size); until it is set the answer is
// the design size 1366 x 768. Main thread only.
#pragma once

#include <functional>

namespace bridge {

/// A screen size in window pixels.
struct ScreenSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// The design size of the game's scene space (exact fit: stretched to the whole screen).
inline constexpr ScreenSize kDesignSize{1366.0f, 768.0f};

/// Sets where the screen size comes from; an empty function restores the design size.
void setScreenSizeSource(std::function<ScreenSize()> source);
/// The current screen size, from the source.
ScreenSize currentScreenSize();

}  // namespace bridge

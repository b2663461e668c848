// ScreenLook: what a player sees on the screen right now, read from the running scene: the
// hint overlay (ring, single arrow, numbered arrows, hand), the sprites of the scene with their
// boxes in design space and their draw order, the progress bars, whether the level-complete
// panel or the exit popup is open, what an opaque picture filling the screen (an open close-up's
// backdrop) covers, and the room's progress number (for reports only).
// A look is a snapshot: it holds node pointers that are valid only until the next frame, and
// is read again every time. Knows the shared overlays (CommonHint, Setting), no room.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {
class Node;
class Runner;
class Sprite;
}
class CommonHint;
class Setting;
class RoomLayer;
class Exitpopup;

namespace automation {

/// A numbered arrow on screen: its number and the point its tip marks.
struct MarkedPoint {
    int number = 0;
    engine::Vec2 at;
};

/// What the hint overlay shows.
struct HintView {
    bool ring = false;
    engine::Vec2 ringAt;
    bool arrow = false;
    engine::Vec2 arrowAt;               ///< where the single arrow's tip points
    std::vector<MarkedPoint> arrows;    ///< numbered arrows on screen, by number
    bool hand = false;
    engine::Vec2 handFrom, handTo;
    bool any() const { return ring || arrow || hand || !arrows.empty(); }
    /// Same hints in about the same places (the arrows bob by 20).
    bool sameAs(const HintView& other) const;
    /// Whether numbered arrow `n` shows.
    bool showsArrow(int n) const;
    /// "ring at (955,245); arrows 1 (824,148) 2 (984,72)" or "no hint".
    std::string describe() const;
};

/// A sprite of the scene (not of the hint overlay or the HUD) as drawn now.
struct SeenSprite {
    engine::Sprite* sprite = nullptr;  ///< valid until the next frame
    engine::Rect box;                  ///< world (design) box
    engine::Vec2 position;             ///< world position of its anchor
    std::string_view picture;          ///< the sprite's picture name: valid, as `sprite`, until the
                                       ///< next frame or touch (which may give it another picture)
    int opacity = 0;                   ///< as drawn (multiplied down the tree)
    bool shown = false;                ///< it and every parent visible
    int order = 0;                     ///< draw order, 0 = first drawn
    float scaleX = 0, scaleY = 0;      ///< its own scale
    float area() const { return box.size.width * box.size.height; }
    engine::Vec2 centre() const { return engine::Vec2(box.midX(), box.midY()); }
};

/// One look at the screen.
struct ScreenLook {
    /// Reads the running scene of `runner` now.
    static ScreenLook of(engine::Runner& runner);

    HintView hints;
    std::vector<SeenSprite> sprites;      ///< in draw order
    std::vector<float> progressBars;      ///< percentages of every progress bar, the HUD's too
    bool panelOpen = false;               ///< the level-complete panel is fully open
    bool exitPopupOpen = false;
    engine::Rect menuButton;              ///< the HUD's menu button (empty without a HUD)
    engine::Rect exitPopupNo;             ///< the popup's NO button (empty without the popup)
    std::string layerClass;               ///< class of the running layer ("" = nothing runs)
    bool inRoom = false;                  ///< a room (the room frame) runs
    std::string roomClass;
    const char* progressField = "";       ///< "stage", "toolNumber" or ""
    int progress = 0;                     ///< the room's progress number (reports only)
    /// Sprites drawn before this one (by `order`) lie under an opaque picture that fills the
    /// screen, such as an open close-up's backdrop: a child does not see them.
    int coveredBelow = 0;

    /// The sprite of the look with this pointer, or null (it left the scene).
    const SeenSprite* find(const engine::Sprite* sprite) const;
    /// Sprites (shown or not) whose box holds `point` or whose position lies within `reach` of it.
    std::vector<const SeenSprite*> near(engine::Vec2 point, float reach) const;
    /// Whether `seen` lies under an opaque picture that fills the screen.
    bool covered(const SeenSprite& seen) const { return seen.order < coveredBelow; }
    /// The topmost shown sprite whose box holds `point` (null when none).
    const SeenSprite* topmostAt(engine::Vec2 point) const;
};

/// Whether a point lies on the screen (with a margin for bobbing and pulsing hints).
bool onScreen(engine::Vec2 point);

/// "(955,245)".
std::string describePoint(engine::Vec2 point);

}  // namespace automation

// CloseUpSteps: tells, from what the screen shows, when a close-up moves on to its next step:
// its backdrop (or a further one over it, such as a board of pieces) has opened and come to
// rest, or something that waited off the screen for a while comes in and comes to rest there
// (the next step's tool), as a watching child sees the next thing to do arrive.
// For the demo's pictures of family B rooms, whose tasks are worked in such steps. Knows no
// room; reads looks only, keys sprites by pointer and never follows one.
#pragma once

#include <unordered_map>

#include "automation/ScreenLook.h"

namespace automation {

class CloseUpSteps {
public:
    /// Something off the screen this long counts as waiting to come in.
    static constexpr double kWaitSeconds = 0.5;
    /// Arrivals closer together than this are one step (a set of pots coming in together).
    static constexpr double kApartSeconds = 1.5;

    /// A new stage: nothing seen yet.
    void reset() {
        seen_.clear();
        lastStep_ = -1e9;
        backdrop_ = shownBackdrop_ = nullptr;
    }
    /// The look at game time `now`, every frame of the stage; true when it begins a step (at
    /// most once per kApartSeconds, with the finger up, while a close-up's backdrop fills the
    /// screen). What leaves the screen while the finger is down was carried out by the child,
    /// and does not come in when it flies back.
    bool observe(const ScreenLook& look, double now, bool fingerDown);

private:
    struct Seen {
        engine::Vec2 position;
        double offSince = -1;     // game time it went off the screen (-1: on it)
        bool carriedOut = false;  // it left the screen with the finger down
        bool comingIn = false;    // it waited off the screen and is on it now, maybe still moving
    };
    bool backdropCameToRest(const ScreenLook& look);

    std::unordered_map<const engine::Sprite*, Seen> seen_;
    double lastStep_ = -1e9;
    const engine::Sprite* backdrop_ = nullptr;       // the backdrop hiding the room now
    engine::Rect backdropBox_;                       // where it was a frame ago
    const engine::Sprite* shownBackdrop_ = nullptr;  // the last one that began a step
};

}  // namespace automation

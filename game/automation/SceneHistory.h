// SceneHistory: what a watching child notices over time on the screen: which sprites have just
// appeared or changed (picture, scale, opacity, visibility, place) and which keep pulsing or
// blinking, and from that the order in which a curious child would try things when no hint
// says what to do. Deterministic: it depends only on what the screen showed and when.
// Keys sprites by pointer without ever following a pointer it did not just see in a look.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "automation/ScreenLook.h"

namespace automation {

class SceneHistory {
public:
    /// Something noticed within this many seconds counts as just appeared or changed.
    static constexpr double kFreshSeconds = 4.0;

    /// Records the look taken at game time `now`; sprites no longer in the scene are forgotten.
    void observe(const ScreenLook& look, double now);
    /// Forgets everything (a new scene).
    void clear() {
        entries_.clear();
        lastPress_ = kNoPress;
    }
    /// The child pressed at game time `now`: what changes after it counts as just changed until
    /// the next press, however long the child then waits for a hint (what a try brought out is
    /// what the child looks at next).
    void pressed(double now) { lastPress_ = now; }

    /// The sprites of `look` a curious child would tap or carry something over, most striking
    /// first: pulsing or blinking ones, then those that just appeared or changed (or changed
    /// since the last press), then the rest;
    /// within each group the one drawn highest first. Leaves out what is hidden, faint, tiny or
    /// as big as a backdrop, off screen, under an opaque picture filling the screen, in `skip`,
    /// or with its centre inside `avoid`. What blinks counts by its brightest of late: a child
    /// sees a place that blinks down to nothing as well as one that blinks half way.
    std::vector<const SeenSprite*> curiousOrder(const ScreenLook& look, double now,
                                                const std::vector<const engine::Sprite*>& skip,
                                                engine::Rect avoid) const;
    /// "pulsing", "just changed" or "" for a sprite of the last look.
    std::string noticeOf(const engine::Sprite* sprite, double now) const;

private:
    struct State {
        std::string picture;
        int opacity = 0;
        bool shown = false;
        float scaleX = 0, scaleY = 0;
        engine::Vec2 position;
    };
    struct Entry {
        State last;
        double firstSeen = 0;
        double lastChange = -1e9;
        int peakOpacity = 0;     // the highest opacity of late (within the pulse window)
        double peakTime = -1e9;
        std::deque<double> inPlaceChanges;  // times of recent scale / opacity / picture changes
        long lastLook = 0;                  // the number of the last look it was in
    };
    int tierOf(const Entry& entry, double now) const;

    static constexpr double kNoPress = 1e18;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
    double lastPress_ = kNoPress;
    bool started_ = false;
    long looks_ = 0;
};

}  // namespace automation

// CommonHint: the hint overlay every room puts over its scene. Owns a fixed set of hint sprites,
// created once and parked off screen: a pulsing ring on a tool, one bobbing arrow on a spot,
// fifty numbered bobbing arrows on several targets, and a hand that slides from a tool to where
// it must go. Knows how each hint looks and moves, never when to show it: the room decides that
// (its HintFunc or Func_ShowHint). Never reacts to touches.
// Does not own its sprites beyond the engine's rule: they are children of this layer.
#pragma once

#include <array>

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"

namespace engine {
class Sprite;
}

class CommonHint : public engine::Layer {
public:
    /// Number of numbered arrows (valid numbers are 1 to kArrowCount).
    static constexpr int kArrowCount = 50;
    /// Parking points of func_HideAllHints (layer coordinates, unscaled).
    static constexpr engine::Vec2 kHandParking{10000, 1000};
    static constexpr engine::Vec2 kArrowParking{10000, 1000};
    static constexpr engine::Vec2 kRingParking{10000, 10000};
    static constexpr engine::Vec2 kNumberedArrowParking{2000, 2000};

    /// A new, initialised, autoreleased overlay; null when the base layer's initialiser fails.
    static CommonHint* create();
    /// Registers the (non-swallowing) touch listener, computes the scales, creates the sprites.
    bool init() override;

    /// Ring on `at`: after `delay` seconds it jumps there and pulses between 90 % and 100 % of
    /// its size, 0.6 s per pulse. Does not stop what the ring runs already (hide first).
    void func_ShowRoundHint(float delay, engine::Vec2 at);
    /// Arrow with its tip on `at`, bobbing 20 up and back every 2 s; replaces what it ran.
    /// `delay` is accepted and not used: the arrow is there at once.
    void func_ShowArrowHint(float delay, engine::Vec2 at);
    /// Numbered arrow `n` (1..50) with its tip on `at`, bobbing like the arrow. Does not stop what
    /// that arrow runs already (hide first). Other numbers are ignored.
    void func_ShowMultiArrowHint(int n, engine::Vec2 at);
    /// Hand: after `delay` seconds it slides from `from` to `to` in 2 s and jumps back, over and
    /// over; replaces what it ran.
    void func_ShowHandHint(float delay, engine::Vec2 from, engine::Vec2 to);
    /// Stops every hint and parks it off screen.
    void func_HideAllHints();

    /// The touch handlers only store the touch (in layer coordinates).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// Numbered arrow `n` (1..50), or null for other numbers. Rooms park a finished target's
    /// arrow themselves (stop its actions, move it off screen).
    engine::Sprite* multiArrow(int n) const;
    /// The end points of the hand's slide as last given to func_ShowHandHint (layer
    /// coordinates); kHandParking for both once the hints are hidden. Read-only, for the tools
    /// that follow the hints from outside (the player bot).
    engine::Vec2 handFrom() const { return handFrom_; }
    engine::Vec2 handTo() const { return handTo_; }

    engine::Vec2 designScale{1, 1};
    float uniformScale = 1;
    engine::Vec2 touchPoint;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* roundHint = nullptr;
    engine::Sprite* arrowHint = nullptr;
    engine::Sprite* handHint = nullptr;
    /// multiArrows[1..50]; entry 0 is unused so that numbers match the targets they mark.
    std::array<engine::Sprite*, kArrowCount + 1> multiArrows{};

private:
    void storeTouch(const engine::Touch* touch);

    engine::Vec2 handFrom_ = kHandParking;
    engine::Vec2 handTo_ = kHandParking;
};

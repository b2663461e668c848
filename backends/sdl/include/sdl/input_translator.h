// InputTranslator: SDL input events to the engine's touches and keys. The left mouse button and
// touch-screen fingers are one touch at a time (a second finger, or the mouse while a finger is
// down, is ignored); motion counts only while that touch is down. Window pixels (and SDL's
// normalised finger coordinates) become view design units through the runner's view. Escape,
// Backspace and the phone's back key are the engine's back key. Knows nothing of windows: the
// loop tells it the window size in window coordinates.
#pragma once

#include <cstdint>

#include "engine/math.h"

union SDL_Event;

namespace engine {
class Runner;
enum class KeyCode;
}

namespace sdl {

/// Feeds SDL input events to a runner.
class InputTranslator {
public:
    /// The engine touch id of the one touch.
    static constexpr int kTouchId = 0;

    explicit InputTranslator(engine::Runner& runner) : runner_(runner) {}

    /// Handles `event` if it is input (mouse, finger, key); returns whether it was.
    /// `windowSize` is the window's size in window coordinates (what mouse events use).
    bool handle(const SDL_Event& event, engine::Size windowSize);
    /// Ends a touch in progress as cancelled (the window went away or to the background).
    void cancelTouch();
    /// Whether a touch is down.
    bool isTouchDown() const { return source_ != Source::None; }

    /// The engine key for an SDL scancode (Back for Escape, Backspace and AC_BACK).
    static engine::KeyCode keyFor(int scancode);

private:
    enum class Source { None, Mouse, Finger };
    engine::Vec2 toView(engine::Vec2 windowPixel) const;
    void begin(Source source, std::int64_t fingerTouchId, std::int64_t fingerId, engine::Vec2 windowPixel);
    bool isActiveFinger(std::int64_t touchId, std::int64_t fingerId) const;

    engine::Runner& runner_;
    Source source_ = Source::None;
    std::int64_t touchDevice_ = 0;
    std::int64_t finger_ = 0;
    engine::Vec2 lastView_;
};

}  // namespace sdl

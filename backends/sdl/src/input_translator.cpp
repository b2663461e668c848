// InputTranslator: one touch from mouse or finger, keys by scancode.
#include "sdl/input_translator.h"

#include <SDL.h>

#include "engine/events.h"
#include "engine/runner.h"
#include "engine/view.h"

namespace sdl {

// Turns SDL mouse, finger and keyboard events into the runner's touch and key calls. source_ says
// who owns the single touch: a press is taken only while it is None, and movement and release
// count only when they come from the owner. Positions pass through toView, and the latest one is
// kept in lastView_ because a cancel brings no position of its own. Keys do not touch this state,
// and a scancode outside the table is still reported, as Other.
engine::KeyCode InputTranslator::keyFor(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return engine::KeyCode::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return engine::KeyCode::Enter;
        case SDL_SCANCODE_SPACE: return engine::KeyCode::Space;
        case SDL_SCANCODE_LEFT: return engine::KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return engine::KeyCode::Right;
        case SDL_SCANCODE_UP: return engine::KeyCode::Up;
        case SDL_SCANCODE_DOWN: return engine::KeyCode::Down;
        default: return engine::KeyCode::Other;
    }
}

engine::Vec2 InputTranslator::toView(engine::Vec2 windowPixel) const {
    if (const engine::View* view = runner_.view()) return view->frameToView(windowPixel);
    // No view yet: the frame is the design size.
    return windowPixel;
}

void InputTranslator::begin(Source source, std::int64_t fingerTouchId, std::int64_t fingerId,
                            engine::Vec2 windowPixel) {
    source_ = source;
    touchDevice_ = fingerTouchId;
    finger_ = fingerId;
    lastView_ = toView(windowPixel);
    runner_.touchBegan(kTouchId, lastView_);
}

// The source test matters: a mouse touch stores 0 for both ids, so without it a finger whose ids
// are 0 and 0 could steer the mouse's touch.
bool InputTranslator::isActiveFinger(std::int64_t touchId, std::int64_t fingerId) const {
    return source_ == Source::Finger && touchDevice_ == touchId && finger_ == fingerId;
}

void InputTranslator::cancelTouch() {
    if (source_ == Source::None) return;
    // Cleared before the runner is told, so a second cancel made from inside that call returns at
    // once instead of cancelling twice.
    source_ = Source::None;
    runner_.touchCancelled(kTouchId, lastView_);
}

// Returns true for every event type listed here, even when the event is ignored, for example a
// right click or a second finger. False means only that the type is not one of these.
bool InputTranslator::handle(const SDL_Event& event, engine::Size windowSize) {
    auto mousePixel = [](int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); };
    // SDL gives finger positions as fractions of the window: x = 0.5 in a window 1366 wide is
    // pixel 683. Mouse positions are in window units already.
    auto fingerPixel = [windowSize](float x, float y) {
        return engine::Vec2(x * windowSize.width, y * windowSize.height);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events SDL makes up from fingers would count the finger twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            // A press while a finger holds the touch is dropped. Its release is dropped too,
            // because source_ is then not Mouse.
            if (source_ == Source::None) begin(Source::Mouse, 0, 0, mousePixel(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return true;
            lastView_ = toView(mousePixel(event.motion.x, event.motion.y));
            runner_.touchMoved(kTouchId, lastView_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                source_ != Source::Mouse) {
                return true;
            }
            // Ownership is given up before touchEnded, so whatever the end of the touch sets off
            // already finds the translator free.
            source_ = Source::None;
            lastView_ = toView(mousePixel(event.button.x, event.button.y));
            runner_.touchEnded(kTouchId, lastView_);
            return true;
        case SDL_FINGERDOWN:
            // The reverse case: SDL can also make finger events out of the mouse, and the mouse
            // cases above have counted those already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            if (source_ == Source::None) {
                begin(Source::Finger, event.tfinger.touchId, event.tfinger.fingerId,
                      fingerPixel(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERMOTION:
            if (!isActiveFinger(event.tfinger.touchId, event.tfinger.fingerId)) return true;
            lastView_ = toView(fingerPixel(event.tfinger.x, event.tfinger.y));
            runner_.touchMoved(kTouchId, lastView_);
            return true;
        case SDL_FINGERUP:
            if (!isActiveFinger(event.tfinger.touchId, event.tfinger.fingerId)) return true;
            source_ = Source::None;
            lastView_ = toView(fingerPixel(event.tfinger.x, event.tfinger.y));
            runner_.touchEnded(kTouchId, lastView_);
            return true;
        case SDL_KEYDOWN:
            // A held key repeats; the game wants one press (one back per press).
            if (event.key.repeat == 0) runner_.keyPressed(keyFor(event.key.keysym.scancode));
            return true;
        case SDL_KEYUP:
            runner_.keyReleased(keyFor(event.key.keysym.scancode));
            return true;
        default: return false;
    }
}

}  // namespace sdl

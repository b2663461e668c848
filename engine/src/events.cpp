// Touch data and listener factories.
#include "engine/events.h"

namespace engine {

// Holds a touch's start, previous and current points in view coordinates and flips y only when
// asked: with a design height of 720, view y 100 becomes 620. The listener factories return
// autoreleased objects, which the dispatcher retains on registration.
Touch::Touch(int id, Vec2 viewPoint, float designHeight)
    : id_(id), view_(viewPoint), previousView_(viewPoint), startView_(viewPoint),
      designHeight_(designHeight) {}

Vec2 Touch::location() const { return {view_.x, designHeight_ - view_.y}; }

Vec2 Touch::previousLocation() const { return {previousView_.x, designHeight_ - previousView_.y}; }

Vec2 Touch::startLocation() const { return {startView_.x, designHeight_ - startView_.y}; }

void Touch::moveTo(Vec2 viewPoint) {
    // Saved before view_ is overwritten; otherwise both points would be equal.
    previousView_ = view_;
    view_ = viewPoint;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace engine

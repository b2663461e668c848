// Button: a sprite with its own swallowing touch listener.
#include "engine/button.h"

#include "engine/events.h"
#include "engine/runner.h"

namespace engine {

Button* Button::create(const std::string& pictureFileName) {
    Button* button = new Button();
    button->initButton(pictureFileName);
    button->autorelease();
    return button;
}

Button::~Button() {
    if (listener_) listener_->release();
}

bool Button::initButton(const std::string& pictureFileName) {
    initWithFile(pictureFileName);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !hits(touch->location())) return false;
        for (const Node* n = this; n; n = n->parent()) {
            if (!n->isVisible()) return false;
        }
        report(TouchEventType::Began);
        return true;
    };
    listener_->onTouchMoved = [this](Touch*, Event*) { report(TouchEventType::Moved); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        report(hits(touch->location()) ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) { report(TouchEventType::Cancelled); };
    if (Runner* runner = Runner::instance()) {
        runner->dispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    }
    return true;
}

bool Button::hits(Vec2 worldPoint) const {
    // A button shrunk to nothing (itself or a parent at scale 0, a closed popup) covers no
    // point; its transform has no inverse, and the identity that invert() falls back to would
    // make it answer for the points near the origin.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;
    const Size size = contentSize();
    return contains(Rect(0, 0, size.width, size.height), convertToNodeSpace(worldPoint));
}

void Button::report(TouchEventType type) {
    if (callback_) callback_(this, type);
}

}  // namespace engine

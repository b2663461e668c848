// Easing actions: an inner action run with a reshaped time (see easing.h).
#include "engine/actions.h"
#include "engine/easing.h"
#include "engine/log.h"

namespace engine {

// Runs an inner action over the same duration but feeds it curve(t) instead of t. The constructor
// reads the inner duration and retains the action, so it needs a non-null pointer; the create
// functions ensure that through orEmpty. Start and stop are passed on to the inner action, which
// is released in the destructor.
EaseAction::EaseAction(FiniteTimeAction* inner, float (*curve)(float))
    : ActionInterval(inner->duration()), inner_(inner), curve_(curve) {
    inner_->retain();
}

EaseAction::~EaseAction() { inner_->release(); }

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The back curves can leave the range 0 to 1 on the way, so the inner update must cope with such
// times. At the end they return exactly 1.
void EaseAction::update(double t) { inner_->update(static_cast<double>(curve_(static_cast<float>(t)))); }

namespace {

// The substitute is autoreleased like a caller's own action; EaseAction's retain keeps it alive.
FiniteTimeAction* orEmpty(FiniteTimeAction* action, const char* owner) {
    if (action) return action;
    logLine("engine: %s given a null action (using an empty delay)", owner);
    return DelayTime::create(0.0f);
}

}  // namespace

EaseBackIn::EaseBackIn(FiniteTimeAction* action) : EaseAction(action, backIn) {}

EaseBackIn* EaseBackIn::create(FiniteTimeAction* action) {
    auto* ease = new EaseBackIn(orEmpty(action, "EaseBackIn"));
    ease->autorelease();
    return ease;
}

EaseBackOut::EaseBackOut(FiniteTimeAction* action) : EaseAction(action, backOut) {}

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) {
    auto* ease = new EaseBackOut(orEmpty(action, "EaseBackOut"));
    ease->autorelease();
    return ease;
}

EaseBackInOut::EaseBackInOut(FiniteTimeAction* action) : EaseAction(action, backInOut) {}

EaseBackInOut* EaseBackInOut::create(FiniteTimeAction* action) {
    auto* ease = new EaseBackInOut(orEmpty(action, "EaseBackInOut"));
    ease->autorelease();
    return ease;
}

}  // namespace engine

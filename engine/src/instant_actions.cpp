// Instant actions: place, show, hide, call a function.
#include "engine/actions.h"
#include "engine/node.h"

namespace engine {

// Makes one immediate change to the target, or calls a function, when execute runs. The factories
// return autoreleased actions, and the node actions use target_ unchecked, so it must be set
// first.
Place* Place::create(Vec2 position) {
    auto* action = new Place(position);
    action->autorelease();
    return action;
}

void Place::execute() { target_->setPosition(position_); }

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::execute() { target_->setVisible(true); }

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::execute() { target_->setVisible(false); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* action = new CallFunc(std::move(fn));
    action->autorelease();
    return action;
}

void CallFunc::execute() {
    // An empty function is allowed and does nothing; calling it would throw.
    if (fn_) fn_();
}

}  // namespace engine

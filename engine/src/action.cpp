// Action base classes: how elapsed time becomes t, and how instants run once per start.
#include "engine/action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

void Action::update(double) {}

bool Action::isDone() const { return false; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    reachedEnd_ = false;
}

void ActionInterval::step(double dt) {
    if (reachedEnd_) return;
    elapsed_ += dt;
    if (duration_ <= 0.0 || elapsed_ >= duration_ - kTimeEpsilon) {
        reachedEnd_ = true;
        update(1.0);
        return;
    }
    update(elapsed_ / duration_);
}

bool ActionInterval::isDone() const { return reachedEnd_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) { update(1.0); }

void ActionInstant::update(double) {
    if (done_) return;
    done_ = true;  // before execute: the effect may re-enter the manager
    execute();
}

}  // namespace engine

// Composite actions: sequence, spawn, repeat, repeat-forever. They drive their inner actions
// through update(t) from their own elapsed time, so leftover time carries over and easings
// wrap composites too. Hazard: an inner action's effect (a CallFunc) may stop the composite
// itself; every loop checks stopped_ after each inner update and returns at once.
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/log.h"

namespace engine {

namespace {

// Rounds one RepeatForever may run in one step (a huge step cannot spin for ever).
constexpr int kMaxRoundsPerStep = 10000;

// Sequence::create and Spawn::create filter their lists here, so the constructors and loops can
// use every pointer unchecked. The order is kept.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions,
                                            const char* owner) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            kept.push_back(action);
        } else {
            logLine("engine: %s given a null action (skipped)", owner);
        }
    }
    return kept;
}

double totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double sum = 0.0;
    for (const FiniteTimeAction* action : actions) sum += action->duration();
    return sum;
}

// A spawn lasts as long as its longest action. An empty list gives 0, which ends it on its first
// step.
double longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0.0;
    for (const FiniteTimeAction* action : actions) longest = std::max(longest, action->duration());
    return longest;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions)), actions_(actions) {
    // Running total of the durations: 1, 2 and 0.5 give the ends 1, 3 and 3.5. Action i occupies
    // the time from the end before it to its own.
    double end = 0.0;
    for (FiniteTimeAction* action : actions_) {
        action->retain();
        end += action->duration();
        ends_.push_back(end);
    }
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence(withoutNulls(actions, "Sequence"));
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

// Starts no inner action; update() does that as it reaches each one.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Earlier actions were stopped when they finished and later ones have not started, so only the
    // current one needs stopping.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// One call may finish several actions. With durations 1 and 2, a jump to t = 0.5 gives now = 1.5:
// the first gets update(1.0) and is stopped, then the second starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(double t) {
    const double now = t * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const double end = ends_[current_];
        if (!currentStarted_) {
            // Start values are taken when the sequence reaches the action.
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // At t = 1 every remaining action is run to its end, whatever rounding did to the sums.
        // Zero-length actions also skip this branch, which avoids dividing by zero.
        if (t < 1.0 && end > start && now < end - kTimeEpsilon) {
            action->update((now - start) / (end - start));
            return;
        }
        action->update(1.0);
        if (stopped_) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

// --- Spawn -------------------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)), actions_(actions), finished_(actions.size(), false) {
    for (FiniteTimeAction* action : actions_) action->retain();
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn(withoutNulls(actions, "Spawn"));
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

// All actions start together and take their start values now, unlike in a sequence.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        // Marked so that a later stop() or update() leaves the inner actions alone.
        finished_[i] = true;
    }
    ActionInterval::stop();
}

// Each action runs on the shared clock and finishes at its own time. With durations 1 and 3, t =
// 0.5 gives now = 1.5: the first is completed and stopped, the second gets 1.5 / 3 = 0.5.
void Spawn::update(double t) {
    const double now = t * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const double d = action->duration();
        if (t >= 1.0 || now >= d - kTimeEpsilon) {
            // Set before the update, so a stop() called from the action's own effect does not
            // reach back into the action that is still updating.
            finished_[i] = true;
            action->update(1.0);
            if (stopped_) return;
            action->stop();
        } else {
            action->update(now / d);
        }
        if (stopped_) return;
    }
}

// --- Repeat ------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * times), inner_(action), times_(times) {
    inner_->retain();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logLine("engine: Repeat given a null action (using an empty delay)");
        action = DelayTime::create(0.0f);
        // With no rounds to do, update() returns before it ever starts the delay.
        times = 0;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

// Completes the rounds that are due, then places the current one. With a 2 second action repeated
// 3 times, t = 0.75 gives now = 4.5: two rounds are due, and the third gets (4.5 - 4) / 2 = 0.25.
void Repeat::update(double t) {
    const double roundLength = inner_->duration();
    const double now = t * duration_;
    // All rounds are due at the end, and also at once when the inner action takes no time.
    unsigned roundsDue = times_;
    if (t < 1.0 && roundLength > 0.0) {
        const double rounds = std::floor((now + kTimeEpsilon) / roundLength);
        // Clamped before the cast, so the value fits an unsigned and never exceeds the requested
        // count.
        roundsDue = static_cast<unsigned>(std::clamp(rounds, 0.0, static_cast<double>(times_)));
    }
    // Skipped rounds are each started, completed and stopped, so a long step loses none of their
    // effects.
    while (roundsDone_ < roundsDue) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        inner_->update(1.0);
        if (stopped_) return;
        inner_->stop();
        innerRunning_ = false;
        ++roundsDone_;
    }
    // Zero-length rounds always leave here, so the division below has a positive divisor.
    if (roundsDone_ >= times_) return;
    if (!innerRunning_) {
        inner_->startWithTarget(target_);
        innerRunning_ = true;
    }
    const double fraction = (now - roundsDone_ * roundLength) / roundLength;
    // The tolerance can complete a round slightly early, which makes the fraction of the next one
    // a little negative.
    inner_->update(std::clamp(fraction, 0.0, 1.0));
}

// --- RepeatForever -----------------------------------------------------------------------------

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) { inner_->retain(); }

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        logLine("engine: RepeatForever given a null action (using an endless wait)");
        action = DelayTime::create(1.0f);
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() { inner_->release(); }

// The inner action starts right away and is kept started between steps, so stop() can stop it
// without a flag.
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    innerElapsed_ = 0.0;
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Time left over from a finished round goes into the next. With a 1 second action at 0.75, a step
// of 0.5 gives 1.25: the round completes, the action restarts and gets update(0.25).
void RepeatForever::step(double dt) {
    const double roundLength = inner_->duration();
    innerElapsed_ += dt;
    int rounds = 0;
    // An instant inner action runs once per step; a timed one as many rounds as fit (bounded).
    while (innerElapsed_ >= roundLength - kTimeEpsilon) {
        inner_->update(1.0);
        if (stopped_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // The tolerance may end a round just before its full length, so the remainder is kept from
        // going below zero.
        innerElapsed_ = roundLength > 0.0 ? std::max(0.0, innerElapsed_ - roundLength) : 0.0;
        if (roundLength <= 0.0) return;
        if (++rounds >= kMaxRoundsPerStep) {
            // Drops the whole rounds still owed but keeps the position within a round, so the last
            // update stays below 1.
            innerElapsed_ = std::fmod(innerElapsed_, roundLength);
            break;
        }
    }
    inner_->update(innerElapsed_ / roundLength);
}

}  // namespace engine

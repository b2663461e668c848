// Action: the base of every timed change of a node. An action maps its elapsed time to a
// fraction t (0..1) and calls update(t); composite actions (sequence, spawn, repeat, easing)
// drive their inner actions through update(t) too, so leftover time and easing compose.
// Running actions are kept (and retained) by the ActionManager; an action object runs on one
// target at a time. Does not know the clock: the manager hands it each frame's time.
#pragma once

#include "engine/ref.h"

namespace engine {

class Node;

/// Times shorter than this (seconds) count as reached, so sums of float frame times land.
constexpr double kTimeEpsilon = 1e-5;

/// Base of all actions.
class Action : public Ref {
public:
    /// Called by the manager at the action's first step: remember the target, take start values.
    virtual void startWithTarget(Node* target);
    /// Called when the action is removed (finished or stopped).
    virtual void stop();
    /// Advances by dt seconds (the manager calls this once per frame).
    virtual void step(double dt) = 0;
    /// Applies progress t in 0..1 (may overshoot with easings).
    virtual void update(double t);
    /// True once the action has reached its end (never for RepeatForever).
    virtual bool isDone() const;

    /// The node this action runs on (null before it starts).
    Node* target() const { return target_; }
    /// Tag for Node::stopActionByTag (default -1).
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    /// True after stop(), until the action starts again.
    bool isStopped() const { return stopped_; }

protected:
    friend class ActionManager;
    Action() = default;
    Node* target_ = nullptr;
    bool stopped_ = false;

private:
    int tag_ = -1;
};

/// An action with a fixed duration in seconds.
class FiniteTimeAction : public Action {
public:
    /// Duration in seconds (0 for instant actions).
    double duration() const { return duration_; }

protected:
    explicit FiniteTimeAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    double duration_;
};

/// An action that spreads over its duration: elapsed += dt, then update(min(1, elapsed / d)).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    /// Seconds advanced since start.
    double elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0.0;
    bool reachedEnd_ = false;
};

/// An action that happens at once (duration 0) in the step that reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }
    void update(double t) override;

protected:
    ActionInstant() : FiniteTimeAction(0.0) {}
    /// The instant's effect (runs once per start).
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine

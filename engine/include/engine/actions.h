// Actions: the concrete timed changes of nodes (move, jump, scale, rotate, fade, progress,
// delay, instant place/show/hide/callback), the composites (sequence, spawn, repeat,
// repeat-forever), sprite-frame animation and the back easings. Each `create` returns an
// autoreleased action; run it with Node::runAction. Start values (MoveTo, ScaleTo, FadeTo,
// RotateTo, ...) are taken at the action's first step. MoveBy and JumpBy stack: several on one
// node add up.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/math.h"

namespace engine {

/// Moves the node to a position (design points, parent's space).
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    MoveTo(float seconds, Vec2 position) : ActionInterval(static_cast<double>(seconds)), end_(position) {}
    Vec2 start_, end_;
};

/// Moves the node by a delta (design points). Stackable.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    MoveBy(float seconds, Vec2 delta) : ActionInterval(static_cast<double>(seconds)), delta_(delta) {}
    Vec2 delta_, start_, previous_;
};

/// Jumps the node by a delta in `jumps` arcs of `height` (design points); each arc peaks at its
/// mid-time. Stackable.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    JumpBy(float seconds, Vec2 delta, float height, int jumps)
        : ActionInterval(static_cast<double>(seconds)), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

/// Jumps the node to a position in `jumps` arcs of `height` (design points).
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    JumpTo(float seconds, Vec2 position, float height, int jumps)
        : JumpBy(seconds, Vec2(), height, jumps), end_(position) {}
    Vec2 end_;
};

/// Scales the node to a factor (uniform or per axis).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    ScaleTo(float seconds, float sx, float sy) : ActionInterval(static_cast<double>(seconds)), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

/// Rotates the node to an angle (degrees, clockwise), the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateTo(float seconds, float degrees) : ActionInterval(static_cast<double>(seconds)), end_(degrees) {}
    float start_ = 0, delta_ = 0, end_;
};

/// Rotates the node by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateBy(float seconds, float degrees) : ActionInterval(static_cast<double>(seconds)), delta_(degrees) {}
    float start_ = 0, delta_;
};

/// Fades the node's opacity to a value 0..255.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, int opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    FadeTo(float seconds, int opacity) : ActionInterval(static_cast<double>(seconds)), end_(opacity) {}
    int start_ = 255, end_;
};

/// Fades the node's opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);

private:
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
};

/// Fades the node's opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);

private:
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
};

/// Changes a ProgressBar's percentage to a value (from its current one, or from a given one).
/// On any other node it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float seconds, float toPercent);
    static ProgressTo* create(float seconds, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    ProgressTo(float seconds, bool hasFrom, float from, float to)
        : ActionInterval(static_cast<double>(seconds)), hasFrom_(hasFrom), from_(from), to_(to) {}
    bool hasFrom_;
    float from_, to_, start_ = 0;
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);

private:
    explicit DelayTime(float seconds) : ActionInterval(static_cast<double>(seconds)) {}
};

/// Sets the position at once.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);

protected:
    void execute() override;

private:
    explicit Place(Vec2 position) : position_(position) {}
    Vec2 position_;
};

/// Makes the node visible at once.
class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;

private:
    Show() = default;
};

/// Hides the node at once.
class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    Hide() = default;
};

/// Calls a function at once. The function may stop actions, remove nodes (its target too),
/// replace the scene or start actions.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

/// Runs actions one after the other; leftover time flows into the next one, and instant actions
/// run in the step that reaches them. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> ends_;  // end time of each action within the sequence
    std::size_t current_ = 0;   // first action not yet finished
    bool currentStarted_ = false;
};

/// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

/// Runs an action `times` times (the inner object is restarted each round; no allocation).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned roundsDone_ = 0;
    bool innerRunning_ = false;
};

/// Runs an action again and again, never done. At most one round per step for an instant inner
/// action, and a bounded number of rounds per step otherwise.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action);
    FiniteTimeAction* inner_;
    double innerElapsed_ = 0.0;
};

/// Shows pictures in turn on a Sprite, `secondsPerFrame` each (content size follows).
class Animate : public ActionInterval {
public:
    static Animate* create(const std::vector<std::string>& pictureNames, float secondsPerFrame);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Animate(const std::vector<std::string>& pictureNames, float secondsPerFrame);
    std::vector<std::string> frames_;
    int shown_ = -1;
};

/// Base of the easings: runs an inner action with a reshaped time.
class EaseAction : public ActionInterval {
public:
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    EaseAction(FiniteTimeAction* inner, float (*curve)(float));
    FiniteTimeAction* inner_;
    float (*curve_)(float);
};

/// Back-in easing of an action.
class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(FiniteTimeAction* action);

private:
    explicit EaseBackIn(FiniteTimeAction* action);
};

/// Back-out easing of an action.
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(FiniteTimeAction* action);

private:
    explicit EaseBackOut(FiniteTimeAction* action);
};

/// Back-in-out easing of an action.
class EaseBackInOut : public EaseAction {
public:
    static EaseBackInOut* create(FiniteTimeAction* action);

private:
    explicit EaseBackInOut(FiniteTimeAction* action);
};

}  // namespace engine

// Interval actions on node properties. Each takes its start value in startWithTarget (the first
// step) and lands exactly on its end value at t = 1.
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {

namespace {

// Computes node properties from the time t, blending from a start value to an end value.
// startWithTarget must run before update, as it records that start. mix works in double and
// returns b itself at t = 1, where the sum could round to a neighbouring value; beyond 1, as an
// easing curve may give, it extrapolates, so 0 to 100 at 1.1 is 110. MoveBy and JumpBy take in
// movement made by others, while MoveTo, ScaleTo and the rotations overwrite such changes.
float mix(float a, float b, double t) {
    const double from = static_cast<double>(a);
    const double to = static_cast<double>(b);
    return t == 1.0 ? b : static_cast<float>(from + (to - from) * t);
}

template <class T, class... Args>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

// --- MoveTo / MoveBy ---------------------------------------------------------------------------

MoveTo* MoveTo::create(float seconds, Vec2 position) {
    return autoreleased(new MoveTo(seconds, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(double t) {
    target_->setPosition(Vec2(mix(start_.x, end_.x, t), mix(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return autoreleased(new MoveBy(seconds, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ starts equal to the position, so the first update sees no foreign movement.
    start_ = previous_ = target->position();
}

// Say delta is 100 from x = 0: at t = 0.5 the node is at 50. If another action moves it to 60, the
// next step at t = 0.6 shifts the start to 10 and sets 70.
void MoveBy::update(double t) {
    // Whatever else moved the node since our last step is added to our start: MoveBys stack.
    start_ += target_->position() - previous_;
    const Vec2 now = start_ + delta_ * static_cast<float>(t);
    target_->setPosition(now);
    previous_ = now;
}

// --- JumpBy / JumpTo ---------------------------------------------------------------------------

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(seconds, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
}

void JumpBy::update(double t) {
    // Position within the current jump, from 0 to just under 1. With 2 jumps, t = 0.25 gives 0.5
    // and an arc of exactly height_; t = 1 gives 0, so the node lands without any arc left.
    const double phase = std::fmod(t * jumps_, 1.0);
    const double arc = static_cast<double>(height_) * 4.0 * phase * (1.0 - phase);  // mid-time peak
    const Vec2 offset(static_cast<float>(static_cast<double>(delta_.x) * t),
                      static_cast<float>(arc + static_cast<double>(delta_.y) * t));
    // Foreign movement shifts the start here just as in MoveBy.
    start_ += target_->position() - previous_;
    const Vec2 now = start_ + offset;
    target_->setPosition(now);
    previous_ = now;
}

JumpTo* JumpTo::create(float seconds, Vec2 position, float height, int jumps) {
    return autoreleased(new JumpTo(seconds, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    // Must come first, since it sets the start_ that the distance is measured from. The rest is
    // JumpBy's work, so movement by others during the jump also shifts the landing point.
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// --- ScaleTo -----------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return autoreleased(new ScaleTo(seconds, scale, scale));
}

ScaleTo* ScaleTo::create(float seconds, float sx, float sy) {
    return autoreleased(new ScaleTo(seconds, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(double t) { target_->setScale(mix(startX_, endX_, t), mix(startY_, endY_, t)); }

// --- RotateTo / RotateBy -----------------------------------------------------------------------

RotateTo* RotateTo::create(float seconds, float degrees) {
    return autoreleased(new RotateTo(seconds, degrees));
}

// Picks the shorter way round. From 350 to 10 degrees, start_ becomes -10 and delta_ 20, so the
// node turns 20 degrees forwards instead of 340 back.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->rotation(), 360.0f);
    if (start_ > 180.0f) start_ -= 360.0f;
    // fmod keeps the sign of its first argument, so negative angles need a correction of their
    // own.
    if (start_ < -180.0f) start_ += 360.0f;
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180.0f) delta_ -= 360.0f;
    if (delta_ < -180.0f) delta_ += 360.0f;
}

void RotateTo::update(double t) {
    // The end is set as given, since start_ + delta_ may be a whole turn away: from 0 to 270 the
    // node turns to -90, and the last step stores 270.
    target_->setRotation(t == 1.0 ? end_
                                   : static_cast<float>(static_cast<double>(start_) +
                                                        static_cast<double>(delta_) * t));
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return autoreleased(new RotateBy(seconds, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

// No shortest way here: 720 degrees makes two full turns. Each step is counted from the recorded
// start, so rotation set by others meanwhile is overwritten.
void RotateBy::update(double t) { target_->setRotation(mix(start_, start_ + delta_, t)); }

// --- Fades -------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float seconds, int opacity) {
    return autoreleased(new FadeTo(seconds, std::clamp(opacity, 0, 255)));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(double t) {
    // Rounds to nearest, with halves away from zero: 0 to 255 at t = 0.5 is 127.5 and becomes 128.
    target_->setOpacity(static_cast<int>(std::lround(start_ + (end_ - start_) * t)));
}

FadeIn* FadeIn::create(float seconds) { return autoreleased(new FadeIn(seconds)); }

FadeOut* FadeOut::create(float seconds) { return autoreleased(new FadeOut(seconds)); }

// --- ProgressTo --------------------------------------------------------------------------------

ProgressTo* ProgressTo::create(float seconds, float toPercent) {
    // The false flag makes startWithTarget take the bar's percentage at that moment; the 0 is not
    // used.
    return autoreleased(new ProgressTo(seconds, false, 0.0f, toPercent));
}

ProgressTo* ProgressTo::create(float seconds, float fromPercent, float toPercent) {
    return autoreleased(new ProgressTo(seconds, true, fromPercent, toPercent));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* bar = dynamic_cast<ProgressBar*>(target);
    if (!bar) {
        logLine("engine: ProgressTo run on a node that is not a ProgressBar (it does nothing)");
        return;
    }
    start_ = hasFrom_ ? from_ : bar->percentage();
}

void ProgressTo::update(double t) {
    // The cast is tested again on each step, so a target of another type is skipped without more
    // log lines.
    if (auto* bar = dynamic_cast<ProgressBar*>(target_)) bar->setPercentage(mix(start_, to_, t));
}

// --- DelayTime ---------------------------------------------------------------------------------

DelayTime* DelayTime::create(float seconds) { return autoreleased(new DelayTime(seconds)); }

// --- Animate -----------------------------------------------------------------------------------

Animate::Animate(const std::vector<std::string>& pictureNames, float secondsPerFrame)
    : ActionInterval(static_cast<double>(secondsPerFrame) * static_cast<double>(pictureNames.size())),
      frames_(pictureNames) {}

Animate* Animate::create(const std::vector<std::string>& pictureNames, float secondsPerFrame) {
    return autoreleased(new Animate(pictureNames, secondsPerFrame));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Matches no frame index, so the first update sets a picture, also when the action is run
    // again.
    shown_ = -1;
    if (!dynamic_cast<Sprite*>(target)) {
        logLine("engine: Animate run on a node that is not a Sprite (it does nothing)");
    }
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // An empty list must stop here: the clamp below would get an upper bound of -1, under its
    // lower bound.
    if (!sprite || frames_.empty()) return;
    const int count = static_cast<int>(frames_.size());
    // Each picture gets an equal share of the time. With 4 pictures, t = 0.5 shows index 2; t = 1
    // gives 4 and is clamped to 3. An eased t below 0 shows the first.
    const int frame = std::clamp(static_cast<int>(t * count), 0, count - 1);
    // The texture is set only when the index changes, not on each step.
    if (frame == shown_) return;
    shown_ = frame;
    sprite->setTexture(frames_[static_cast<std::size_t>(frame)]);
}

}  // namespace engine

// CommonHint: the hint sprites and their motions (see CommonHint.h).
#include "rooms/common/CommonHint.h"

#include "engine/actions.h"
#include "engine/runner.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "uikit/UiKit.h"

using engine::Vec2;

namespace {

constexpr Vec2 kStart{1000, 1000};       // where every hint sprite is created
constexpr Vec2 kArrowAnchor{0.5f, 0.0f};  // arrows point down: the tip is the bottom centre
constexpr float kArrowScale = 0.9f;
constexpr float kPulseScale = 0.9f;       // the ring pulses between 90 % and 100 %
constexpr float kPulseHalfSeconds = 0.3f;
constexpr Vec2 kBobUp{0, 20};
constexpr float kBobHalfSeconds = 1.0f;
constexpr float kHandSlideSeconds = 2.0f;
// The ring and the hand loop this many rounds (about a week for the ring): in practice never end.
constexpr unsigned kLoopRounds = 1000000;

// Place at `at`, then 20 up and back in 2 s, for ever (the arrow and the numbered arrows).
engine::Action* bobForever(Vec2 at) {
    // Place sits inside the loop, so every round starts again from exactly `at` and rounding in
    // the two moves cannot add up to a drift.
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::Place::create(at),
        engine::MoveBy::create(kBobHalfSeconds, kBobUp),
        engine::MoveBy::create(kBobHalfSeconds, -kBobUp),
    }));
}

}  // namespace

CommonHint* CommonHint::create() { return engine::createAutoreleased<CommonHint>(); }

bool CommonHint::init() {
    if (!engine::Layer::init()) return false;
    touchListener = uikit::listenToTouches(this);

    // The scales come before the sprites: makeHint below is given uniformScale, which would still
    // be its default of 1 if this moved down.
    const uikit::DesignScales scales = uikit::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;

    auto makeHint = [this](const char* picture, float scale, bool arrow) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setScale(scale);
        if (arrow) sprite->setAnchorPoint(kArrowAnchor);
        sprite->setPosition(kStart);
        addChild(sprite, 0);
        return sprite;
    };
    roundHint = makeHint("RoundHint.png", uniformScale, false);
    arrowHint = makeHint("ArrowHint.png", uniformScale * kArrowScale, true);
    handHint = makeHint("HandHint.png", uniformScale, false);
    for (int n = 1; n <= kArrowCount; ++n) {
        multiArrows[static_cast<std::size_t>(n)] =
            makeHint("ArrowHint.png", uniformScale * kArrowScale, true);
    }
    return true;
}

engine::Sprite* CommonHint::multiArrow(int n) const {
    // The check also guards the index: the array has 51 entries, so 50 is the last valid number
    // and 51 would read past the end.
    if (n < 1 || n > kArrowCount) return nullptr;
    return multiArrows[static_cast<std::size_t>(n)];
}

void CommonHint::func_ShowRoundHint(float delay, Vec2 at) {
    // Both targets are absolute, so a ring stopped in mid-pulse at, say, 95 % recovers by itself:
    // it first goes to 90 %, then to 100 % of uniformScale, 0.3 s each.
    auto* pulse = engine::Sequence::create({
        engine::ScaleTo::create(kPulseHalfSeconds, uniformScale * kPulseScale),
        engine::ScaleTo::create(kPulseHalfSeconds, uniformScale),
    });
    roundHint->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::Place::create(at),
        engine::Repeat::create(pulse, kLoopRounds),
    }));
}

void CommonHint::func_ShowArrowHint(float /*delay: not used, the arrow shows at once*/, Vec2 at) {
    // Without this, a second call would leave two endless loops moving the same sprite, one
    // pulling it to the old spot and one to the new.
    arrowHint->stopAllActions();
    arrowHint->runAction(bobForever(at));
}

void CommonHint::func_ShowMultiArrowHint(int n, Vec2 at) {
    if (engine::Sprite* arrow = multiArrow(n)) arrow->runAction(bobForever(at));
}

void CommonHint::func_ShowHandHint(float delay, Vec2 from, Vec2 to) {
    // Stored at once, so handFrom() and handTo() already give the new ends while the hand still
    // waits out `delay`.
    handFrom_ = from;
    handTo_ = to;
    handHint->stopAllActions();
    // A round must end at `from`, since Place runs once, before the loop; without the zero-second
    // move the second slide would start and end at `to`.
    auto* slide = engine::Sequence::create({
        engine::MoveTo::create(kHandSlideSeconds, to),
        engine::MoveTo::create(0.0f, from),  // the jump back
    });
    handHint->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::Place::create(from),
        engine::Repeat::create(slide, kLoopRounds),
    }));
}

void CommonHint::func_HideAllHints() {
    // For each sprite the stop comes before the move: a loop left running would bring it back on
    // screen at its next step. The stop also cancels a ring or hand still waiting out its delay.
    handHint->stopAllActions();
    handHint->setPosition(kHandParking);
    handFrom_ = kHandParking;
    handTo_ = kHandParking;
    arrowHint->stopAllActions();
    arrowHint->setPosition(kArrowParking);
    roundHint->stopAllActions();
    roundHint->setPosition(kRingParking);
    for (int n = 1; n <= kArrowCount; ++n) {
        engine::Sprite* arrow = multiArrows[static_cast<std::size_t>(n)];
        arrow->stopAllActions();
        arrow->setPosition(kNumberedArrowParking);
    }
}

void CommonHint::storeTouch(const engine::Touch* touch) {
    touchPoint = uikit::touchInNode(this, touch);
}

bool CommonHint::onTouchBegan(engine::Touch* touch, engine::Event*) {
    storeTouch(touch);
    // Claiming the touch is what makes the dispatcher send its later moves and its end here.
    return true;
}

void CommonHint::onTouchMoved(engine::Touch* touch, engine::Event*) { storeTouch(touch); }

void CommonHint::onTouchEnded(engine::Touch* touch, engine::Event*) { storeTouch(touch); }

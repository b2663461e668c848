// PoolCleaning: the last stages in the main view: 16, the hose fills the pool (open, 3 s of
// filling, closed); 17, the three toys go on the water one after the other; 18, the
// level-complete panel.
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/PoolCleaning.h"
#include "rooms/PoolTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace pool;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kHoseWait = 0.5f;
constexpr float kFillSeconds = 3.0f;  // the hose refuses a second touch while the pool fills
constexpr float kHoseCloseLock = 2.0f;
constexpr float kBobWait = 0.5f;      // the toy has arrived by then
constexpr float kBobSeconds = 1.0f;
constexpr Vec2 kBob{-10, -5};
constexpr float kHintAfterToy = 1.0f;
}  // namespace

// --- PlayFunc's work -------------------------------------------------------------------------------------

void PoolCleaning::bringHoseIn() {
    tilePopup->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
    slideTo(hosePipe, workPoint(kHosePipe), kHoseWait, rooms::Slide::BackIn);
}

void PoolCleaning::bringFirstToyIn() {
    slideTo(hosePipe, startPoint(kHosePipe), 0, rooms::Slide::BackIn);
    selectedIndex = 1;
    floatObjects[1]->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kMoveSeconds, kFloatObjectShift)));
}

// --- Stage 16: the hose ------------------------------------------------------------------------------------

void PoolCleaning::turnHose() {
    if (!touchedAndIdle(hosePipe)) return;  // refused while the pool fills
    hudLayer->ToolTapSound();
    hudLayer->func_HideBtns();
    if (hosePipe->tag() != rooms::kDoneTag) {
        openHose();
    } else {
        closeHose();
    }
}

void PoolCleaning::openHose() {
    hintLayer->func_HideAllHints();
    hosePipe->runAction(engine::DelayTime::create(kFillSeconds));
    hosePipe->setTag(rooms::kDoneTag);
    playEffect("WaterHose.mp3", true);  // runs until the second tap, or until the room is left
    waterFlow->start();
    poolWater->runAction(engine::FadeTo::create(kFillSeconds, 255));
    scheduleHintFunc(kFillSeconds);
}

void PoolCleaning::closeHose() {
    Show_ToolParticle(positionInRoom(poolWater));
    hintLayer->func_HideAllHints();
    waterFlow->stop();
    StopAllSound(0);
    TouchDelay(kHoseCloseLock);
    nextStage();
}

// --- Stage 17: the toys ------------------------------------------------------------------------------------

void PoolCleaning::pickUpToy() {
    if (engine::Sprite* toy = floatObjects[selectedIndex]) pickUpTool(toy);
}

void PoolCleaning::dragToy() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* toy = floatObjects[n];
    if (!toy) return;
    const bool placed = placeAt(design(kFloatPlaces[n - 1]), [this] { playEffect("ObjectPutSnd.mp3"); });
    if (!placed) return;
    // It bobs on the water from its arrival on, for good (and so is never picked again).
    toy->runAction(engine::Sequence::create({
        engine::DelayTime::create(kBobWait),
        engine::CallFunc::create([toy] {
            toy->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::MoveBy::create(kBobSeconds, kBob),
                engine::MoveBy::create(kBobSeconds, -kBob),
            })));
        }),
    }));
    Show_ToolParticle(toy->position());
    ++selectedIndex;
    if (engine::Sprite* next = floatObjects[selectedIndex]) {
        next->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kMoveSeconds, kFloatObjectShift)));
        scheduleHintFunc(kHintAfterToy);
    } else {
        nextStage();
    }
}

// PoolCleaning: the deck-chair close-up (chairPopup) and its stages 9 to 12: the towel wipes
// the chair, the hammer knocks the broken part off, the part comes back cleaned and is put in
// place, the close-up closes and the child taps the pool to open the tile close-up.
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/PoolCleaning.h"
#include "rooms/PoolTables.h"
#include "rooms/common/CommonHint.h"

using engine::Vec2;
using namespace pool;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kHammerWait = 0.5f;
constexpr float kStrikeMoveSeconds = 0.5f;
constexpr float kStrikeTurnSeconds = 0.25f;
constexpr float kStrikeDegrees = -50;     // turned back by the same after the knock
constexpr float kPartFallWait = 0.75f;     // the part flies off when the hammer lands
constexpr float kPartFallSeconds = 1.0f;
constexpr float kPartFallHeight = 100;
constexpr float kPartTripWait = 1.0f;
}  // namespace

void PoolCleaning::buildChairCloseUp() {
    engine::Sprite* backdrop = addSprite(kChairBackdrop, chairPopup);
    backdrop->setPosition(kChairBackdrop.at);  // unscaled: centred
    chairRepair = addSprite(kChairRepair, chairPopup);
    chairPart = addSprite(kChairPart, chairPopup);
    chairRepairDirt = addSprite(kChairRepairDirt, chairPopup);
}

// --- PlayFunc's work -----------------------------------------------------------------------------------

void PoolCleaning::openChairCloseUp() {
    openCloseUp(chairPopup);
    bringIn(towel, design(kTowelAtChair));
}

void PoolCleaning::bringHammerIn() {
    slideTo(towel, design(kTowelAtChair, kTowelLeavesChair), 0, rooms::Slide::BackIn);
    slideTo(hammer, workPoint(kHammer), kHammerWait, rooms::Slide::BackIn);
}

void PoolCleaning::sendChairPartToBeCleaned() {
    slideTo(hammer, startPoint(kHammer), 0, rooms::Slide::BackIn);
    chairPart->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPartTripWait),
        engine::EaseBackIn::create(engine::MoveBy::create(kMoveSeconds, kChairPartCleaningTrip)),
        engine::CallFunc::create([this] { chairPart->setTexture(kChairPartCleanPicture); }),
        engine::EaseBackIn::create(engine::MoveBy::create(kMoveSeconds, -kChairPartCleaningTrip)),
    }));
    poolChairDirt->setVisible(false);
}

void PoolCleaning::closeChairCloseUp() {
    chairPopup->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
    poolChairDirt->setVisible(false);
}

// --- Stage 9: the towel wipes the chair -------------------------------------------------------------------

void PoolCleaning::wipeChair() {
    dragHeld();
    const bool clean = rubOneTarget(chairRepairDirt, 0);
    SetProgressValue(percentClean(chairRepairDirt));
    if (clean) finishToolStage();
}

// --- Stage 10: the hammer knocks the broken part off --------------------------------------------------------

void PoolCleaning::knockChairPartOff() {
    dragHeld();
    if (!engine::intersects(boxInRoom(hammer), boxInRoom(chairPart))) return;
    toolHeld = false;
    hammer->runAction(engine::Sequence::create({
        engine::MoveTo::create(kStrikeMoveSeconds, design(kHammerStrikesAt)),
        engine::RotateBy::create(kStrikeTurnSeconds, kStrikeDegrees),
        engine::CallFunc::create([this] {
            playEffect("ToolTapSnd.mp3");
            Show_ToolParticle(positionInRoom(chairPart));
        }),
        engine::RotateBy::create(kStrikeTurnSeconds, -kStrikeDegrees),
    }));
    chairPart->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPartFallWait),
        engine::JumpTo::create(kPartFallSeconds, design(kChairPartFallsTo), kPartFallHeight, 1),
    }));
    hintLayer->func_HideAllHints();
    nextStage();
}

// --- Stage 11: the cleaned part goes back ---------------------------------------------------------------------

void PoolCleaning::putChairPartBack() {
    dragHeld();
    const bool placed = placeAt(design(kChairPart.at), [this] {
        playEffect("ObjectPutSnd.mp3");
        Show_ToolParticle(positionInRoom(chairPart));
    });
    if (placed) nextStage();
}

// --- Stage 12: the pool, tapped once the chair close-up has closed ---------------------------------------------

void PoolCleaning::tapPoolWhenChairIsClosed() {
    // Stage 12 begins when the part is put back, 1.5 s before the close-up closes, and nothing
    // locks touches in between: a tap then would open the tile close-up under a chair close-up
    // that never closes (the pending PlayFunc would play stage 13 a second time).
    if (chairPopup->scale() != 0.0f || chairPopup->numberOfRunningActions() > 0) return;
    tapToAdvance(poolEmpty);
}

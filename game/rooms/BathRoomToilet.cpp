// BathRoomCleaning: the toilet close-up (toiletPopup) and its stages 15 to 19: germs, brush,
// toilet liquid, shower, and the end of the room in the level-complete panel.
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/BathRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bathroom;

namespace {
constexpr float kStepSeconds = 0.5f;
constexpr float kGermFadeSeconds = 0.2f;
constexpr float kSpreadFadeSeconds = 2.5f;
constexpr Vec2 kPourCentreOffset{70, -70};  // the bottle circles here, over the bowl
constexpr float kPourRadiusX = 75;
constexpr float kPourRadiusY = 60;
constexpr float kCloseUpMoveSeconds = 1.0f;
const engine::Color4F kGermMistColour{1, 0, 0, 1};  // opaque red
}  // namespace

void BathRoomCleaning::buildToiletCloseUp() {
    engine::Sprite* backdrop = addSprite(kToiletBackdrop, toiletPopup);
    backdrop->setPosition(kToiletBackdrop.at);  // unscaled: centred
    toiletDirtUpper = addSprite(kToiletDirtUpper, toiletPopup);
    toiletDirtLower = addSprite(kToiletDirtLower, toiletPopup);
    liquidSpread = addSprite(kLiquidSpread, toiletPopup);
    liquidSpread->setOpacity(0);
    addGroup(germs, kGermPicture, kGerms, 0, toiletPopup);
}

// --- PlayFunc's work ---------------------------------------------------------------------------------

void BathRoomCleaning::openToiletCloseUp() {
    sprayMist->setStartColor(kGermMistColour);
    sprayMist->setEndColor(kGermMistColour);
    openCloseUp(toiletPopup);
    bringIn(germsBottle, workPoint(kGermsBottle));
}

void BathRoomCleaning::takeSeatDirtAway() {
    toiletSeatDirt->setOpacity(0);
    swapTools(toiletLiquid, startPoint(kToiletLiquid), shower, design(kShowerAtToilet));
}

void BathRoomCleaning::endRoom() {
    slideTo(shower, design(kShowerAtToilet, kShowerLeavesToilet));
    toiletPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::EaseBackOut::create(engine::ScaleTo::create(kCloseUpMoveSeconds, 0.0f)),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }),
    }));
}

// --- Stage 15: germs, one per half second --------------------------------------------------------------

void BathRoomCleaning::sprayGerms() {
    dragHeld();
    sprayMist->setPosition(touchPoint + kGermMistOffset);
    const bool allGone = treatTargetsOnce(germsBottle, germs, rooms::ProbeHit::PositionInside, [this](int n) {
        sprayMist->start();
        germs[n]->runAction(engine::FadeTo::create(kGermFadeSeconds, 0));
    });
    if (!allGone) return;
    Show_ToolParticle(positionInRoom(toiletDirtUpper));
    finishToolStage();
}

// --- Stage 16: the brush -------------------------------------------------------------------------------

void BathRoomCleaning::brushToilet() {
    dragHeld();
    const bool brushed = rubOneTarget(toiletDirtUpper, 0);
    SetProgressValue(percentClean(toiletDirtUpper));
    if (brushed) finishToolStage();
}

// --- Stage 17: the toilet liquid pours by itself once it is over the bowl ---------------------------

void BathRoomCleaning::pourToiletLiquid() {
    dragHeld();
    const Vec2 spread = positionInRoom(liquidSpread);
    if (!engine::contains(boxInRoom(toiletLiquid), spread)) return;
    const Vec2 centre = spread + kPourCentreOffset;
    const float x = centre.x, y = centre.y;
    playEffect(toolStage().sound, true);  // stopped when the pour ends, or when the room is left
    toiletLiquid->runAction(engine::Sequence::create({
        engine::MoveTo::create(kStepSeconds, Vec2(x - kPourRadiusX, y)),
        engine::MoveTo::create(kStepSeconds, Vec2(x, y + kPourRadiusY)),
        engine::MoveTo::create(kStepSeconds, Vec2(x + kPourRadiusX, y)),
        engine::MoveTo::create(kStepSeconds, Vec2(x, y - kPourRadiusY)),
        engine::MoveTo::create(kStepSeconds, Vec2(x - kPourRadiusX, y)),
        engine::CallFunc::create([this] {
            stopAllEffects();
            Show_ToolParticle(positionInRoom(liquidSpread));
        }),
        engine::DelayTime::create(kStepSeconds),
    }));
    liquidSpread->runAction(engine::FadeTo::create(kSpreadFadeSeconds, 255));
    toolHeld = false;  // the pour cannot be interrupted: the bottle leaves the finger at once
    nextStage();
}

// --- Stage 18: the shower rinses the liquid and the bowl's dirt ------------------------------------

void BathRoomCleaning::rinseToilet() {
    followWithShower();
    // The move that finds the liquid gone ends the rinse with a sparkle. The shower stops every
    // sound as it ends: that comes first, or it would cut the sparkle's chime in its frame.
    if (liquidSpread->opacity() == 0) stopShower();
    const bool rinsed = rubOneTarget(liquidSpread, 0, [this] {
        toiletDirtLower->setOpacity(liquidSpread->opacity());
    });
    SetProgressValue(percentClean(toiletDirtLower));
    if (rinsed) finishToolStage();
}

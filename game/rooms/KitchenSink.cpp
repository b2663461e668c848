// KitchenCleaning: the sink close-up (sinkPopup) and its stages 10 to 13: the towel wipes the
// basin, the soap bottle pours four drops, the sponge builds the foam up, and the tap, opened
// and closed, washes foam, soap and grime away.
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/KitchenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace kitchen;

namespace {
constexpr float kDropGrowSeconds = 0.5f;
constexpr float kTapRunSeconds = 3.0f;  // the tap refuses a second touch while the water runs
constexpr float kTapCloseLock = 2.0f;
}  // namespace

void KitchenCleaning::buildSinkCloseUp() {
    addSprite(kSinkBackdrop, sinkPopup)->setPosition(kSinkBackdrop.at);  // unscaled: centred
    sinkSpongeDirt = addSprite(kSinkSpongeDirt, sinkPopup);
    sinkTowelDirt = addSprite(kSinkTowelDirt, sinkPopup);
    for (const Vec2 at : kSinkDrops) {
        const int colour = engine::randomInt(1, 2);  // each drop pink or green, even odds
        engine::Sprite* drop = addSprite(uikit::numbered(kSinkDropPicture, colour), at, 0, sinkPopup);
        drop->setScale(0);
        sinkDrops.add(drop);
    }
    sinkFoam = addSprite(kSinkFoam, sinkPopup);
    sinkFoam->setOpacity(0);
    sinkWater = addSprite(kSinkWater, sinkPopup);
    sinkWater->setVisible(false);
    sinkTap = addSprite(kSinkTap, sinkPopup);
}

// --- PlayFunc's work ---------------------------------------------------------------------------------

void KitchenCleaning::openSinkCloseUp() {
    openCloseUp(sinkPopup);
    bringIn(towel, design(kTowelInSink));
}

// --- Hints ---------------------------------------------------------------------------------------------

void KitchenCleaning::showSinkWipeHints() {
    if (toolHeld) {
        hintLayer->func_ShowMultiArrowHint(1, design(kSinkWipeArrow));  // a fixed point in the basin
    } else {
        showRingOn(towel);
    }
}

// --- Stage 10: the towel wipes the basin ---------------------------------------------------------------

void KitchenCleaning::wipeSink() {
    dragHeld();
    const bool wiped = rubOneTarget(sinkTowelDirt, 0);
    SetProgressValue(percentClean(sinkTowelDirt));
    if (wiped) finishToolStage();
}

// --- Stage 11: four soap drops, one per half second ----------------------------------------------------

void KitchenCleaning::pickUpSoapBottle() {
    if (pickUpTool(liquidTool)) liquidTool->setTexture(kLiquidToolHeld);
}

void KitchenCleaning::releaseSoapBottle() {
    releaseHeld([this] { liquidTool->setTexture(kLiquidTool.picture); });
}

void KitchenCleaning::pourSoap() {
    dragHeld();
    const bool allPoured = treatTargetsOnce(liquidTool, sinkDrops, rooms::ProbeHit::PositionInside, [this](int n) {
        sinkDrops[n]->runAction(engine::ScaleTo::create(kDropGrowSeconds, uniformScale));
    });
    if (!allPoured) return;
    Show_ToolParticle(positionInRoom(sinkTowelDirt));
    finishToolStage();
}

// --- Stage 12: the sponge builds the foam up -----------------------------------------------------------

void KitchenCleaning::latherSink() {
    dragHeld();
    const bool foamed = rubOneTarget(sinkFoam, 255);
    SetProgressValue(percentFilled(sinkFoam));
    if (foamed) finishToolStage();
}

// --- Stage 13: the tap, opened (3 s of running water) and closed again ----------------------------------

void KitchenCleaning::turnSinkTap() {
    if (!touchedAndIdle(sinkTap)) return;  // refused while the water runs its first 3 s
    hudLayer->ToolTapSound();
    func_Hide_IconAd_Frame();
    hudLayer->func_HideBtns();
    if (sinkTap->tag() != rooms::kDoneTag) {
        openSinkTap();
    } else {
        closeSinkTap();
    }
}

void KitchenCleaning::openSinkTap() {
    sinkWater->setVisible(true);
    hintLayer->func_HideAllHints();
    sinkTap->runAction(engine::DelayTime::create(kTapRunSeconds));
    sinkTap->setTag(rooms::kDoneTag);
    for (int n = 1; n <= sinkDrops.count(); ++n) {
        sinkDrops[n]->runAction(engine::FadeTo::create(kTapRunSeconds, 0));
    }
    const std::vector<std::string> frames = {kSinkWater.picture, kSinkWaterSecondFrame};
    sinkWater->runAction(engine::RepeatForever::create(engine::Animate::create(frames, kSinkWaterFrameSeconds)));
    sinkFoam->runAction(engine::FadeTo::create(kTapRunSeconds, 0));
    sinkSpongeDirt->runAction(engine::FadeTo::create(kTapRunSeconds, 0));
    scheduleHintFunc(kTapRunSeconds);
}

void KitchenCleaning::closeSinkTap() {
    sinkWater->stopAllActions();
    sinkWater->setVisible(false);
    hintLayer->func_HideAllHints();
    Show_ToolParticle(positionInRoom(sinkWater));
    TouchDelay(kTapCloseLock);
    nextStage();
}

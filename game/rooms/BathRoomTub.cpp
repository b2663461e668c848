// BathRoomCleaning: the bathtub close-up (tubPopup) and its stages 9 to 13: soap, sponge,
// shower, towel and the tap. The shower is shared with the toilet's stage 18.
#include <algorithm>

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/BathRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bathroom;

namespace {
constexpr float kDropGrowSeconds = 0.5f;
constexpr float kDropDrySeconds = 0.2f;
constexpr float kTapFillSeconds = 3.0f;  // the tap refuses a second touch while the tub fills
constexpr float kTapCloseLock = 2.0f;
}  // namespace

void BathRoomCleaning::buildTubCloseUp() {
    engine::Sprite* backdrop = addSprite(kTubBackdrop, tubPopup);
    backdrop->setPosition(kTubBackdrop.at);  // unscaled: centred
    tubWater = addSprite(kTubWater, tubPopup);
    tubWater->setOpacity(0);
    tubDirt = addSprite(kTubDirt, tubPopup);
    tap = addSprite(kTap, tubPopup);
    tapOpen = addSprite(kTapOpen, tubPopup);
    tapOpen->setVisible(false);
    tapClosed = addSprite(kTapClosed, tubPopup);
    for (const Vec2 at : kLiquidDrops) {
        const int colour = engine::randomInt(1, 2);  // each drop pink or green, even odds
        engine::Sprite* drop = addSprite(uikit::numbered(kLiquidDropPicture, colour), at, 0, tubPopup);
        drop->setScale(0);
        liquidDrops.add(drop);
    }
    addGroup(waterDrops, kWaterDropPicture, kWaterDrops, 0, tubPopup);
    for (int n = 1; n <= waterDrops.count(); ++n) waterDrops[n]->setScale(0);
    fullFoam = addSprite(kFullFoam, tubPopup);
    fullFoam->setOpacity(0);
}

// --- Pick-ups and releases that differ --------------------------------------------------------------

void BathRoomCleaning::pickUpSoapBottle() {
    if (pickUpTool(liquidTool)) liquidTool->setTexture(kLiquidToolHeld);
}

void BathRoomCleaning::pickUpShower() {
    if (!pickUpTool(shower)) return;
    showerSpray->setPosition(touchPoint + kShowerSprayOffset);
    showerSpray->start();
}

void BathRoomCleaning::releaseSoapBottle() {
    releaseHeld([this] { liquidTool->setTexture(kLiquidTool.picture); });
}

void BathRoomCleaning::stopShower() {
    StopAllSound(0);
    showerSpray->stop();
}

void BathRoomCleaning::releaseShower() {
    if (toolHeld) stopShower();  // the water stops at once, then the shower flies home
    releaseHeld();
}

void BathRoomCleaning::followWithShower() {
    dragHeld();
    showerSpray->setPosition(touchPoint + kShowerSprayOffset);
}

// --- Stage 9: soap drops, one per half second -------------------------------------------------------

void BathRoomCleaning::pourSoap() {
    dragHeld();
    const bool allPoured = treatTargetsOnce(liquidTool, liquidDrops, rooms::ProbeHit::PositionInside, [this](int n) {
        liquidDrops[n]->runAction(engine::ScaleTo::create(kDropGrowSeconds, uniformScale));
    });
    if (!allPoured) return;
    Show_ToolParticle(positionInRoom(fullFoam));
    finishToolStage();
}

// --- Stage 10: the sponge builds the foam up --------------------------------------------------------

void BathRoomCleaning::latherTub() {
    dragHeld();
    const bool foamed = rubOneTarget(fullFoam, 255);
    SetProgressValue(percentFilled(fullFoam));
    if (!foamed) return;
    for (int n = 1; n <= liquidDrops.count(); ++n) liquidDrops[n]->setScale(0);
    finishToolStage();
}

// --- Stage 11: the shower rinses foam and grime; the water drops appear as they go -----------------

void BathRoomCleaning::rinseTub() {
    followWithShower();
    const bool rinsed = rubOneTarget(fullFoam, 0, [this] {
        tubDirt->setOpacity(fullFoam->opacity());
        for (int n = 1; n <= waterDrops.count(); ++n) {
            waterDrops[n]->setScale(uniformScale);
            waterDrops[n]->setOpacity(255 - fullFoam->opacity());
        }
    });
    SetProgressValue(percentClean(tubDirt));
    if (!rinsed) return;
    stopShower();
    finishToolStage();
}

// --- Stage 12: the towel dries the 21 drops ----------------------------------------------------------

void BathRoomCleaning::dryTub() {
    dragHeld();
    const engine::Rect towelBox = boxInRoom(towel);
    for (int n = 1; n <= waterDrops.count(); ++n) {
        engine::Sprite* drop = waterDrops[n];
        if (drop->tag() == rooms::kDoneTag || !engine::contains(towelBox, positionInRoom(drop))) continue;
        SoundPlay(toolStage().sound, 1.0f);
        drop->runAction(engine::FadeTo::create(kDropDrySeconds, 0));
        drop->setTag(rooms::kDoneTag);
        parkArrow(n);
    }
    // The bar counts tags: a drop not dried yet still has the default tag -1.
    int tagSum = 0;
    for (int n = 1; n <= waterDrops.count(); ++n) tagSum += waterDrops[n]->tag();
    const float drops = static_cast<float>(std::max(1, waterDrops.count()));
    SetProgressValue(std::clamp(static_cast<float>(tagSum) / (drops * rooms::kDoneTag) * 100.0f, 0.0f, 100.0f));
    if (!waterDrops.allTagged(rooms::kDoneTag)) return;
    HideProgressBar();
    Show_ToolParticle(positionInRoom(fullFoam));
    toolHeld = false;
    nextStage();
}

// --- Stage 13: the tap, open (3 s of filling) and closed again -------------------------------------

void BathRoomCleaning::turnTap() {
    if (!touchedAndIdle(tap)) return;  // refused while the tub fills
    func_Hide_IconAd_Frame();
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    if (tap->tag() != rooms::kDoneTag) {
        openTap();
    } else {
        closeTap();
    }
}

void BathRoomCleaning::openTap() {
    hintLayer->func_HideAllHints();
    tap->runAction(engine::DelayTime::create(kTapFillSeconds));
    tap->setTag(rooms::kDoneTag);
    playEffect("WaterHose.mp3", true);  // stopped by the second tap, or when the room is left
    waterFlow->start();
    tubWater->runAction(engine::FadeTo::create(kTapFillSeconds, 255));
    scheduleHintFunc(kTapFillSeconds);
    tapOpen->setVisible(true);
    tapClosed->setVisible(false);
}

void BathRoomCleaning::closeTap() {
    Show_ToolParticle(positionInRoom(tap));
    tapOpen->setVisible(false);
    tapClosed->setVisible(true);
    hintLayer->func_HideAllHints();
    waterFlow->stop();
    StopAllSound(0);
    TouchDelay(kTapCloseLock);
    nextStage();
}

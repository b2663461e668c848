// GarageCleaning: the car and its stages 16 to 25: it drives in; the blower, soap tool, sponge,
// hose and towel wash it; a screw is put in and tightened; two scratches are welded away; the
// welder leaves and the level-complete panel opens.
#include <algorithm>

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/GarageCleaning.h"
#include "rooms/GarageTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garage;

namespace {
constexpr float kDropGrowSeconds = 0.5f;
constexpr float kRubSoundSeconds = 1.0f;
}  // namespace

void GarageCleaning::buildCar() {
    car = addSprite(kCar);
    car->setPosition(design(kCar.at, kCarWaitsOffset));
    const engine::Size size = car->contentSize();
    const Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    carScrew = addSprite(kCarScrew, car);
    carScrew->setVisible(false);
    carDirt = addSprite(kCarDirtPicture, {}, 0, car);
    carDirt->setPosition(centre);
    addGroup(scratches, kScratchPicture, kScratches, 0, car);
    carFoam = addSprite(kCarFoamPicture, {}, 0, car);
    carFoam->setPosition(centre);
    carFoam->setOpacity(0);
    addGroup(looseParts, kLoosePartPicture, kLooseParts, 0, car);
    for (const Vec2 at : kCarSoapDrops) {
        const int colour = engine::randomInt(1, 2);  // each drop pink or green, even odds
        engine::Sprite* drop = addSprite(uikit::numbered(kSoapDropPicture, colour), at, 0);
        drop->setScale(0);
        carSoapDrops.add(drop);
    }
    addGroup(waterDrops, kWaterDropPicture, kWaterDrops, 0);
    for (int n = 1; n <= waterDrops.count(); ++n) waterDrops[n]->setOpacity(0);
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void GarageCleaning::driveCarIn() {
    car->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCarWaitSeconds),
        engine::MoveTo::create(kCarDriveSeconds, design(kCar.at)),
        engine::CallFunc::create([this] {
            stage = 17;
            PlayFunc(0);
        }),
    }));
}

void GarageCleaning::carHasArrived() {
    // Stage 16's HintFunc falls due in the very frame the car arrives; left pending it would
    // swallow stage 17's and ring the blower before it has come in.
    unschedule("HintFunc");
    bringToolIn(blower, kBlower);
}

void GarageCleaning::endRoom() {
    takeToolAway(weldingTool, kWeldingTool);
    hudLayer->func_OpenLevelcomplete();
}

// --- Hints -----------------------------------------------------------------------------------------

void GarageCleaning::showCarHint(bool needed) {
    if (needed) hintLayer->func_ShowMultiArrowHint(1, positionInRoom(car));
}

// --- Stage 17: the blower blows the loose parts off ------------------------------------------------

void GarageCleaning::pickUpBlower() {
    if (!pickUpTool(blower)) return;
    blowerAir->setPosition(touchPoint + kBlowerAirOffset);
    blowerAir->start();
}

void GarageCleaning::releaseBlower() {
    if (toolHeld) blowerAir->stop();
    releaseHeld();
}

void GarageCleaning::blowLooseParts() {
    dragHeld();
    blowerAir->setPosition(touchPoint + kBlowerAirOffset);
    // No pause between parts: one sweep may blow several away.
    const bool allBlown = treatTargetsOnce(nullptr, looseParts, rooms::ProbeHit::PositionInside, [this](int n) {
        engine::Sprite* part = looseParts[n];
        Show_ToolParticle(positionInRoom(part));
        part->runAction(engine::Spawn::create({
            engine::MoveBy::create(kBlowSeconds, kBlownAway),
            engine::FadeTo::create(kBlowSeconds, 0),
        }));
    });
    if (!allBlown) return;
    blowerAir->stop();
    finishToolStage();
}

// --- Stage 18: ten soap drops, one per half second ---------------------------------------------------

void GarageCleaning::soapCar() {
    dragHeld();
    const bool allSoaped = treatTargetsOnce(soapTool, carSoapDrops, rooms::ProbeHit::PositionInside, [this](int n) {
        carSoapDrops[n]->runAction(engine::ScaleTo::create(kDropGrowSeconds, uniformScale));
        Show_ToolParticle(positionInRoom(carSoapDrops[n]));
    });
    if (allSoaped) finishToolStage();
}

// --- Stage 19: the sponge turns soap and dirt into foam ----------------------------------------------

void GarageCleaning::scrubCar() {
    dragHeld();
    const bool foamed = rubOneTarget(carFoam, 255, [this] {
        const int left = 255 - carFoam->opacity();
        for (int n = 1; n <= carSoapDrops.count(); ++n) carSoapDrops[n]->setOpacity(left);
        carDirt->setOpacity(left);
    }, car);
    SetProgressValue(percentClean(carDirt));
    if (!foamed) return;
    for (int n = 1; n <= carSoapDrops.count(); ++n) carSoapDrops[n]->setOpacity(0);
    finishToolStage();
}

// --- Stage 20: the hose rinses the foam off; water drops stay behind --------------------------------

void GarageCleaning::pickUpHose() {
    if (!pickUpTool(hose)) return;
    playEffect(kHoseSound, true);  // stopped on release, at the end, or when the room is left
    waterFlow->setPosition(hose->position());
    waterFlow->start();
}

void GarageCleaning::stopHose() {
    waterFlow->stop();
    StopAllSound(0);
}

void GarageCleaning::releaseHose() {
    if (toolHeld) stopHose();
    releaseHeld();
}

void GarageCleaning::rinseCar() {
    dragHeld();
    waterFlow->setPosition(touchPoint + kWaterFlowOffset);
    const bool rinsed = rubOneTarget(carFoam, 0, [this] {
        const int wet = 255 - carFoam->opacity();
        for (int n = 1; n <= waterDrops.count(); ++n) waterDrops[n]->setOpacity(wet);
    }, car);
    SetProgressValue(percentClean(carFoam));
    if (!rinsed) return;
    stopHose();
    finishToolStage();
}

// --- Stage 21: the towel dries the 30 drops ------------------------------------------------------------

void GarageCleaning::dryCar() {
    dragHeld();
    const engine::Rect towelBox = boxInRoom(towel);
    for (int n = 1; n <= waterDrops.count(); ++n) {
        engine::Sprite* drop = waterDrops[n];
        if (drop->opacity() == 0 || !engine::intersects(towelBox, boxInRoom(drop))) continue;
        // A drop wiped already fades out by itself: wiping it again changes nothing, and the rub
        // sound answers only a drop the towel starts to dry, so that where all is dry it is quiet
        // and the child hears where there is still water.
        if (drop->numberOfRunningActions() > 0) continue;
        SoundPlay(toolStage().sound, kRubSoundSeconds);
        drop->runAction(engine::FadeTo::create(kDropDrySeconds, 0));
    }
    const float wet = static_cast<float>(waterDrops.opacitySum());
    SetProgressValue(100.0f - wet / (255.0f * static_cast<float>(std::max(1, waterDrops.count()))) * 100.0f);
    // Checked on a move: the stage ends on the first move after the last drop has faded out.
    if (waterDrops.opacitySum() != 0) return;
    hintLayer->func_HideAllHints();
    finishToolStage();
}

// --- Stages 22 and 23: the car screw ----------------------------------------------------------------

void GarageCleaning::putCarScrewIn() {
    dragHeld();
    const bool placed = placeAt(positionInRoom(carScrew), [this] {
        screw->setVisible(false);
        playEffect("ObjectPutSnd.mp3");
        carScrew->setVisible(true);
    });
    if (placed) nextStage();
}

void GarageCleaning::tightenCarScrew() {
    dragHeld();
    if (!engine::contains(boxInRoom(screwdriver), positionInRoom(carScrew))) return;
    toolHeld = false;
    turnScrew(screwdriver, design(kCarScrewdriverAt), kCarScrewdriverFrames, carScrew, kCarScrewFrames);
    nextStage();
}

// --- Stage 24: the welding flame burns the scratches away ------------------------------------------

void GarageCleaning::pickUpWeldingTool() {
    if (pickUpTool(weldingTool)) weldingFlame->setVisible(true);
}

void GarageCleaning::releaseWeldingTool() {
    if (toolHeld) weldingFlame->setVisible(false);
    releaseHeld();
}

void GarageCleaning::weldScratches() {
    dragHeld();
    rooms::RubRule rule;
    rule.hit = rooms::ProbeHit::PositionInside;
    rule.burstOn = car;
    if (!rubTargets(scratches, rule)) return;
    weldingFlame->setVisible(false);
    finishToolStage();
}

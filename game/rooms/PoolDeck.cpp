// PoolCleaning: the main view's stages 1 to 7: litter into the bin, the leaves netted and
// emptied into the bin, the broom and the mop on the deck, the scrub brush on the green
// stains, the soap spray and the towel in the drained pool. (Stage 8 is a tap on the deck
// chair, handled by the frame's tapToAdvance.)
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/PoolCleaning.h"
#include "rooms/PoolTables.h"
#include "rooms/common/CommonHint.h"

using engine::Vec2;
using namespace pool;

namespace {
constexpr float kThrowStepSeconds = 0.5f;
constexpr float kNetEmptyingWait = 0.5f;  // the leaves are above the bin by then
constexpr Vec2 kAboveBin{0, 150};         // unscaled: the leaves rise above the bin first
constexpr int kInsideBinZ = 6;            // between the bin's back (5) and front (15)
constexpr float kHintAfterRelease = 0.5f;
constexpr float kDropColourSeconds = 0.5f;
}  // namespace

// --- Stage 1: litter ---------------------------------------------------------------------------------

void PoolCleaning::dragTrashPiece() {
    dragHeld();
    // Thrown the moment it touches the bin's mouth, while the finger is still down.
    if (throwIntoBin(kBinMouth, binBack)) finishGroupItem(trashPieces);
}

// --- Stage 2: the net ----------------------------------------------------------------------------------

void PoolCleaning::dragNet() {
    dragHeld();
    netFront->setPosition(netBack->position());
    const Vec2 inNet = toolProbe->position();
    for (int n = 1; n <= leaves.count(); ++n) {
        if (leaves[n]->tag() == rooms::kDoneTag) leaves[n]->setPosition(inNet);  // it rides in the net
    }
    if (netBack->tag() != rooms::kDoneTag) {
        catchLeaves();
    } else {
        emptyNetIntoBin();
    }
}

void PoolCleaning::catchLeaves() {
    const engine::Rect probe = boxInRoom(toolProbe);
    for (int n = 1; n <= leaves.count(); ++n) {
        engine::Sprite* leaf = leaves[n];
        if (leaf->tag() == rooms::kDoneTag || leaf->opacity() == 0) continue;
        if (!engine::intersects(probe, boxInRoom(leaf))) continue;
        playEffect("ObjectPutSnd.mp3");
        leaf->setTag(rooms::kDoneTag);
        parkArrow(n);
    }
    if (!leaves.allTagged(rooms::kDoneTag)) return;
    netBack->setTag(rooms::kDoneTag);
    HintFunc(0);  // the arrow to the bin, finger still down
}

void PoolCleaning::emptyNetIntoBin() {
    if (!engine::intersects(boxInRoom(toolProbe), kBinMouth)) return;
    toolHeld = false;
    hintLayer->func_HideAllHints();
    const Vec2 bin = binBack->position();
    toolProbe->runAction(engine::Sequence::create({
        engine::DelayTime::create(kNetEmptyingWait),
        engine::CallFunc::create([this, bin] {
            playEffect("TrashSound.mp3");
            Show_ToolParticle(bin);
        }),
    }));
    for (int n = 1; n <= leaves.count(); ++n) {
        engine::Sprite* leaf = leaves[n];
        leaf->setLocalZOrder(kInsideBinZ);
        leaf->setTag(rooms::kDoneTag);
        leaf->runAction(engine::Sequence::create({
            engine::MoveTo::create(kThrowStepSeconds, bin + kAboveBin),
            engine::Spawn::create({
                engine::MoveTo::create(kThrowStepSeconds, bin),
                engine::RotateBy::create(kThrowStepSeconds, 360),
            }),
            engine::ScaleTo::create(0, 0),
        }));
    }
    nextStage();
}

void PoolCleaning::releaseNet() {
    // The net stays where the finger left it, with what it caught.
    if (toolHeld) scheduleHintFunc(kHintAfterRelease);
}

// --- Stages 3 and 4: broom and mop ----------------------------------------------------------------------

void PoolCleaning::rubWithHeldTool(const rooms::SpriteGroup& targets) {
    dragHeld();
    if (rubTargets(targets, rooms::kDoneTag, {}, kDeckRubScan)) finishToolStage();
}

// --- Stage 5: the scrub brush ------------------------------------------------------------------------------

void PoolCleaning::scrubGreenStains() {
    dragHeld();
    const bool scrubbed = rubOneTarget(greenStains, 0);
    SetProgressValue(percentClean(greenStains));
    if (scrubbed) finishToolStage();
}

// --- Stage 6: soap drops, one per half second -------------------------------------------------------------

void PoolCleaning::spraySoapDrops() {
    dragHeld();
    sprayMist->setPosition(touchPoint + kSprayMistOffset);
    const bool allSprayed = treatTargetsOnce(sprayTool, sprayDrops, rooms::ProbeHit::BoxesMeet, [this](int n) {
        sprayMist->start();
        sprayDrops[n]->runAction(engine::FadeTo::create(kDropColourSeconds, 255));
    });
    if (!allSprayed) return;
    Show_ToolParticle(positionInRoom(greenStains));
    finishToolStage();
}

// --- Stage 7: the towel wipes the soap with the dirt ------------------------------------------------------

void PoolCleaning::wipeSoapAndDirt() {
    dragHeld();
    const bool wiped = rubTargets(insideDirtAsGroup_, rooms::kSecondDoneTag, [this](int) {
        for (int n = 1; n <= sprayDrops.count(); ++n) sprayDrops[n]->setOpacity(insideDirt->opacity());
    });
    if (!wiped) return;
    hintLayer->func_HideAllHints();
    finishToolStage();
}

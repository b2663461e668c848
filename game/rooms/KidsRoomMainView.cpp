// KidsRoomCleaning: the main view's tasks: litter into the two bins (1), the toys back in their
// places (2), broom, mop and bed towel (4, 5, 8), the spray on the wall (6) and the towel on
// the wall (7). Moves reach these only while toolHeld is set (the switch tests it).
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace playroom;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kGhostWait = 0.5f;
constexpr int kLitterCount = 12;
constexpr int kToyCount = 4;
constexpr float kNextTaskDelay = 0.7f;
constexpr float kHintAfterRelease = 0.5f;
constexpr float kHintAfterToolRelease = 0.2f;
constexpr float kToolLeaveWait = 0.1f;
constexpr float kNextToolDelay = 0.5f;
constexpr int kFinishedToolOpacity = 250;
constexpr int kBinnedOpacity = 250;
}  // namespace

// --- Task 1: litter into the two bins ---------------------------------------------------------------

engine::Sprite* KidsRoomCleaning::heldLitter() const {
    return trashKind == 1 ? wetLitter[wetIndex] : dryLitter[dryIndex];
}

void KidsRoomCleaning::pickLitter() {
    // Tested wet k, then dry k, for k = 1..6; the last piece under the finger in that order wins.
    int kind = 0;
    int index = 0;
    for (int k = 1; k <= wetLitter.count(); ++k) {
        if (pickable(wetLitter[k])) {
            kind = 1;
            index = k;
        }
        if (pickable(dryLitter[k])) {
            kind = 2;
            index = k;
        }
    }
    if (kind == 0) return;
    hudLayer->func_HideBtns();
    toolHeld = true;
    trashKind = kind;
    (kind == 1 ? wetIndex : dryIndex) = index;
    engine::Sprite* piece = heldLitter();
    piece->setLocalZOrder(kHeldZ);
    toolHome = design(kind == 1 ? kWetLitter[index - 1] : kDryLitter[index - 1]);
    ToolTapSound();
    hintLayer->func_HideAllHints();
    const engine::Sprite* bin = kind == 1 ? greenBinBack : blueBinBack;
    hintLayer->func_ShowArrowHint(kCarryArrowDelay, bin->position() + kAboveBin);
}

void KidsRoomCleaning::dragLitter() {
    engine::Sprite* piece = heldLitter();
    if (!piece) return;
    piece->setPosition(touchPoint);
    // Binned the moment it meets its own bin's target, finger still down; the other bin is no
    // target for it.
    const bool wet = trashKind == 1;
    engine::Sprite* target = wet ? greenBinTarget : blueBinTarget;
    if (meet(piece, target)) binLitter(piece, target, wet);
}

void KidsRoomCleaning::binLitter(engine::Sprite* piece, engine::Sprite* target, bool wet) {
    const Vec2 at = target->position();
    if (!wet) Show_ToolParticle(at);
    playEffect("TrashSound.mp3");
    toolHeld = false;
    hintLayer->func_HideAllHints();
    piece->setOpacity(kBinnedOpacity);  // in a bin: never live again
    piece->setLocalZOrder(kBinnedZ);
    piece->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, at, kJumpHeight, 1),
        engine::CallFunc::create([this, at, wet] {
            if (wet) Show_ToolParticle(at);
            Func_ShowHint();
            if (++binnedCount == kLitterCount) nextTool(kNextTaskDelay);
        }),
    }));
}

void KidsRoomCleaning::releaseLitter() {
    hintLayer->func_HideAllHints();
    scheduleShowHint(kHintAfterRelease);
    if (engine::Sprite* piece = heldLitter()) {
        piece->runAction(engine::MoveTo::create(kSlideSeconds, toolHome));  // it keeps z 10
    }
}

// --- Task 2: the toys back in their places --------------------------------------------------------

void KidsRoomCleaning::pickToy() {
    const int k = lastPickable(misplacedToys);
    if (k == 0) return;
    hudLayer->func_HideBtns();
    hintLayer->func_HideAllHints();
    objectIndex = k;
    if (k == kTappedToy) {
        putToyRightByTap(k);
        return;
    }
    toolHeld = true;
    toolHome = design(kMisplacedToys[k - 1]);
    toyPlaces[k]->setVisible(true);
    hintLayer->func_ShowArrowHint(kCarryArrowDelay, positionInRoom(toyPlaces[k]) + kAboveGhost);
}

void KidsRoomCleaning::putToyRightByTap(int k) {
    // No drag, no sound, no sparkle: the toy goes and its place fills in.
    engine::Sprite* toy = misplacedToys[k];
    engine::Sprite* ghost = toyPlaces[k];
    toy->setVisible(false);
    toy->runAction(engine::FadeTo::create(kFadeSeconds, 0));
    ghost->setVisible(true);
    ghost->runAction(engine::FadeTo::create(kFadeSeconds, 255));
    ++placedCount;
    // After the toy is hidden, so that no arrow is put on it.
    Func_ShowHint();
    if (placedCount == kToyCount) nextTool(kNextTaskDelay);
}

void KidsRoomCleaning::dragToy() {
    engine::Sprite* toy = misplacedToys[objectIndex];
    engine::Sprite* ghost = toyPlaces[objectIndex];
    if (!toy || !ghost) return;
    toy->setPosition(touchPoint);
    if (!isLive(toy) || !meet(toy, ghost)) return;
    playEffect("ObjectPutSnd.mp3");
    toolHeld = false;
    hintLayer->func_HideAllHints();
    ghost->runAction(engine::Sequence::create({
        engine::DelayTime::create(kGhostWait),
        engine::FadeTo::create(kFadeSeconds, 255),
    }));
    toy->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, ghost->position(), kJumpHeight, 1),
        engine::FadeTo::create(kFadeSeconds, 0),
        engine::CallFunc::create([this] {
            ++placedCount;
            Func_ShowHint();
            if (placedCount == kToyCount) nextTool(kNextTaskDelay);
        }),
    }));
}

void KidsRoomCleaning::releaseToy() {
    const int k = objectIndex;
    hintLayer->func_HideAllHints();
    scheduleShowHint(kHintAfterRelease);
    if (!misplacedToys[k]) return;
    toyPlaces[k]->setVisible(false);  // until the toy is picked again
    misplacedToys[k]->runAction(engine::MoveTo::create(kSlideSeconds, toolHome));
}

// --- Tasks 4, 5, 7 and 8: one tool, several targets -------------------------------------------------

void KidsRoomCleaning::pickRubTool(int n) {
    engine::Sprite* tool = toolOf(n);
    if (!pickable(tool)) return;
    hudLayer->func_HideBtns();
    ToolTapSound();
    toolHeld = true;
    toolHome = workPoint(toolRow(n));
    hintLayer->func_HideAllHints();
    hudLayer->ShowProgressBar(design(kProgressAt));
    showArrowsOnTargets(*targetsOf(n));
}

void KidsRoomCleaning::rubWithTool(int n, int& counter) {
    const RubTask& task = rubTask(n);
    engine::Sprite* tool = toolOf(n);
    const rooms::SpriteGroup& targets = *targetsOf(n);
    tool->setPosition(touchPoint);
    toolProbe->setPosition(touchPoint + task.probeOffset);
    rubTargets(targets, boxInRoom(toolProbe), {task.step, task.sound}, counter,
               [this, &task](int) { hudLayer->SetProgressValue(task.barPerTarget); });
    if (counter == targets.count()) finishRubTask(n, tool);
}

void KidsRoomCleaning::finishRubTask(int n, engine::Sprite* tool) {
    const RubTask& task = rubTask(n);
    toolHeld = false;
    tool->setOpacity(kFinishedToolOpacity);
    hudLayer->HideProgressBar();
    if (task.barAtEnd > 0) hudLayer->SetProgressValue(task.barAtEnd);
    nextTool(kNextToolDelay);
    if (n == 8) {
        tool->runAction(engine::MoveTo::create(kSlideSeconds, tool->position() + kBedTowelLeaves));
        return;
    }
    tool->runAction(engine::Sequence::create({
        engine::DelayTime::create(kToolLeaveWait),
        engine::MoveTo::create(kSlideSeconds, tool->position() + kToolLeaves),
    }));
}

void KidsRoomCleaning::releaseRubTool(int n) {
    // Every rubbing tool goes home the same way: its targets' arrows go and the arrow is back on
    // the tool 0.2 s later, so nothing keeps pointing at the stains while nothing is held.
    toolOf(n)->runAction(engine::MoveTo::create(kSlideSeconds, workPoint(toolRow(n))));
    hintLayer->func_HideAllHints();
    scheduleShowHint(kHintAfterToolRelease);
}

// --- Task 6: the spray brings thirteen drops up on the wall -------------------------------------

void KidsRoomCleaning::pickSprayBottle() {
    if (toolHeld || !pickable(sprayBottle)) return;
    hudLayer->func_HideBtns();
    ToolTapSound();
    toolHeld = true;
    toolHome = workPoint(kSprayBottle);
    sprayMist->start();
    hintLayer->func_HideAllHints();
    hudLayer->ShowProgressBar(design(kProgressAt));
    showSprayTargets();
}

void KidsRoomCleaning::sprayWall() {
    const RubTask& task = rubTask(6);
    sprayBottle->setPosition(touchPoint);
    toolProbe->setPosition(touchPoint + task.probeOffset);
    sprayMist->setPosition(touchPoint + task.probeOffset);
    const engine::Rect probe = boxInRoom(toolProbe);
    const int firstDropArrow = wallStains.count() + 1;
    for (int k = 1; k <= waterDrops.count(); ++k) {
        engine::Sprite* drop = waterDrops[k];
        if (drop->opacity() == kDropFull || !engine::intersects(probe, boxInRoom(drop))) continue;
        timedSound(*task.sound);
        if (drop->opacity() < kDropNearlyFull) {
            drop->setOpacity(drop->opacity() + task.step);
            continue;
        }
        drop->setOpacity(kDropFull);
        parkArrow(firstDropArrow + k - 1);
        hudLayer->SetProgressValue(task.barPerTarget);
        ++dropCount;
    }
    if (dropCount == waterDrops.count()) finishSpraying();
}

void KidsRoomCleaning::finishSpraying() {
    const RubTask& task = rubTask(6);
    toolHeld = false;
    hintLayer->func_HideAllHints();
    hudLayer->SetProgressValue(task.barAtEnd);
    sprayBottle->setOpacity(kFinishedToolOpacity);
    Show_ToolParticle(positionInRoom(wallStains[1]));
    sprayMist->stop();
    sprayBottle->runAction(engine::MoveTo::create(kSlideSeconds, workPoint(kSprayBottle) + kToolLeaves));
    hudLayer->HideProgressBar();
    nextTool(kNextToolDelay);
}

void KidsRoomCleaning::releaseSprayBottle() {
    sprayMist->stop();
    releaseRubTool(6);
}

// --- Task 7: the towel on the wall: two stains, then the thirteen drops -------------------------

void KidsRoomCleaning::wipeWall() {
    const RubTask& task = rubTask(7);
    wallTowel->setPosition(touchPoint);
    toolProbe->setPosition(touchPoint + task.probeOffset);
    const engine::Rect probe = boxInRoom(toolProbe);
    rubTargets(wallStains, probe, {task.step, task.sound}, wipeCount);
    // Drops: no sound, no sparkle, no arrow of their own; the task ends at the first drop wiped
    // with thirteen wipes or more, however many of them were wall stains.
    for (int k = 1; k <= waterDrops.count(); ++k) {
        engine::Sprite* drop = waterDrops[k];
        if (drop->opacity() == 0 || !engine::intersects(probe, boxInRoom(drop))) continue;
        if (drop->opacity() >= kDropWipeStep + 1) {
            drop->setOpacity(drop->opacity() - kDropWipeStep);
            continue;
        }
        ++wipeCount;
        drop->setOpacity(0);
        hudLayer->SetProgressValue(task.barPerTarget);
        if (wipeCount >= kWipesToFinish) {
            finishWiping(k);
            return;
        }
    }
}

void KidsRoomCleaning::finishWiping(int drop) {
    const RubTask& task = rubTask(7);
    for (int k = 1; k <= waterDrops.count(); ++k) waterDrops[k]->setOpacity(0);
    for (int k = 1; k <= wallStains.count(); ++k) wallStains[k]->setOpacity(0);
    toolHeld = false;
    parkArrow(drop);  // the arrow with the drop's number; task 8's entry parks the stains' arrows
    Show_ToolParticle(positionInRoom(wallStains[1]));
    hudLayer->SetProgressValue(task.barAtEnd);
    wallTowel->setOpacity(kFinishedToolOpacity);
    hudLayer->HideProgressBar();
    wallTowel->runAction(engine::Sequence::create({
        engine::DelayTime::create(kToolLeaveWait),
        engine::MoveTo::create(kSlideSeconds, wallTowel->position() + kToolLeaves),
    }));
    nextTool(kNextToolDelay);
}

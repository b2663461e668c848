// BedRoomCleaning: the main view's tasks: litter into the bins (1), objects back in place (2),
// the three rubbing tasks with the cobweb brush, the broom and the mop (3, 6, 7), and the
// clothes to the shelf (8).
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/BedRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bedroom;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kFadeSeconds = 0.5f;
// Equal to kJumpSeconds: the ghost begins to appear when the item lands, and both then fade for
// 0.5 s, so one picture replaces the other.
constexpr float kGhostWait = 0.5f;
constexpr int kPlacedGhostZ = 5;
// Six wet and four dry pieces. This count and the two below must match the group sizes, or the
// task ends early or never.
constexpr int kLitterCount = 10;
constexpr int kObjectCount = 7;
constexpr int kGarmentCount = 4;
constexpr float kNextTaskDelay = 0.7f;
constexpr float kHintAfterRelease = 0.5f;
constexpr float kToolLeaveWait = 0.1f;
constexpr float kNextToolDelay = 0.5f;

// Finds the row by task number; a number without a row gets the first row instead of a failure.
const RubTask& rubTask(int toolNumber) {
    for (const RubTask& row : kRubTasks) {
        if (row.toolNumber == toolNumber) return row;
    }
    return kRubTasks[0];
}

// The last number in 1..count whose sprite `test` accepts, or 0.
template <class Test>
int lastHit(const rooms::SpriteGroup& group, Test test) {
    // Later matches overwrite earlier ones: if sprites 2 and 5 both lie under the finger, the
    // result is 5. Numbers start at 1, which leaves 0 free to mean no hit.
    int hit = 0;
    for (int k = 1; k <= group.count(); ++k) {
        if (test(group[k])) hit = k;
    }
    return hit;
}
}  // namespace

// The item jumps from 0 to 0.5 s, then fades out while the ghost fades in until 1 s, when `done`
// runs. The ghost stays as the picture of the placed item, and the item, now at opacity 0, can no
// longer be picked.
void BedRoomCleaning::dropOnGhost(engine::Sprite* item, engine::Sprite* ghost, int ghostZ,
                                  std::function<void()> done) {
    ghost->setLocalZOrder(ghostZ);
    ghost->runAction(engine::Sequence::create({
        engine::DelayTime::create(kGhostWait),
        engine::FadeTo::create(kFadeSeconds, 255),
    }));
    item->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, ghost->position(), kJumpHeight, 1),
        engine::FadeTo::create(kFadeSeconds, 0),
        engine::CallFunc::create(std::move(done)),
    }));
}

// --- Task 1: litter into the two bins ---------------------------------------------------------------

void BedRoomCleaning::pickLitter() {
    // Wet pieces first, then dry; every piece under the finger is raised and the last one is taken.
    auto pick = [this](engine::Sprite* piece, int kind, int index) {
        toolHeld = true;
        piece->setLocalZOrder(kHeldZ);
        trashKind = kind;
        (kind == 1 ? wetIndex : dryIndex) = index;
        // releaseLitter slides the piece back here. A piece still sliding home is not idle and
        // cannot be picked, so a point halfway is never saved as its home.
        toolHome = piece->position();
        ToolTapSound();
        hintLayer->func_HideAllHints();
        const engine::Sprite* bin = kind == 1 ? greenBinBack : blueBinBack;
        hintLayer->func_ShowArrowHint(kDropArrowDelay, bin->position() + kAboveBin);
        hudLayer->func_HideBtns();
    };
    for (int k = 1; k <= wetLitter.count(); ++k) {
        if (pickable(wetLitter[k])) pick(wetLitter[k], 1, k);
    }
    for (int k = 1; k <= dryLitter.count(); ++k) {
        if (pickable(dryLitter[k])) pick(dryLitter[k], 2, k);
    }
}

void BedRoomCleaning::dragLitter() {
    if (!toolHeld) return;
    const bool wet = trashKind == 1;
    engine::Sprite* piece = wet ? wetLitter[wetIndex] : dryLitter[dryIndex];
    if (!piece) return;
    piece->setPosition(touchPoint);
    engine::Sprite* target = wet ? greenBinTarget : blueBinTarget;
    // Touching boxes are enough; the piece need not be centred on the bin. Only the bin of its own
    // kind is tested, so a wet piece held over the blue bin just keeps following the finger.
    if (engine::intersects(boxInRoom(piece), boxInRoom(target))) binLitter(piece, target, wet);
}

void BedRoomCleaning::binLitter(engine::Sprite* piece, engine::Sprite* target, bool wet) {
    playEffect("TrashSound.mp3");
    // Cleared before the jump, so later moves of the same finger stop at the guard in dragLitter
    // and the piece is binned and counted once.
    toolHeld = false;
    hintLayer->func_HideAllHints();
    piece->setOpacity(250);  // in a bin: never live again
    hudLayer->func_ShowBtns();
    piece->setLocalZOrder(kBinnedZ);
    piece->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, target->position(), kJumpHeight, 1),
        engine::CallFunc::create([this, target, wet] {
            if (wet) Func_ShowHint();
            Show_ToolParticle(target->position());
            if (!wet) Func_ShowHint();
            // Counted on landing, not on contact, so several pieces may be in the air at once. The
            // equality test starts the next task once only, at the tenth landing.
            if (++binnedCount == kLitterCount) nextTool(kNextTaskDelay);
        }),
    }));
}

void BedRoomCleaning::releaseLitter() {
    engine::Sprite* piece = trashKind == 1 ? wetLitter[wetIndex] : dryLitter[dryIndex];
    hintLayer->func_HideAllHints();
    // The hint waits 0.5 s, the time the piece needs to slide home.
    scheduleShowHint(kHintAfterRelease);
    if (!piece) return;
    piece->setLocalZOrder(kSceneZ);
    piece->runAction(engine::MoveTo::create(kSlideSeconds, toolHome));
}

// --- Task 2: objects back in their places -------------------------------------------------------

void BedRoomCleaning::pickObject() {
    // Takes a single object where several overlap, unlike pickLitter, which raises every piece
    // under the finger.
    const int k = lastHit(misplacedObjects, [this](const engine::Sprite* s) { return pickable(s); });
    if (k == 0) return;
    hudLayer->func_HideBtns();
    toolHeld = true;
    hintLayer->func_HideAllHints();
    objectIndex = k;
    misplacedObjects[k]->setLocalZOrder(kHeldZ);
    // The ghost marks the goal only while its object is held; releaseObject hides it again if the
    // object was not placed.
    objectPlaces[k]->setVisible(true);
    hintLayer->func_ShowArrowHint(kDropArrowDelay, objectPlaces[k]->position() + kAboveGhost);
}

void BedRoomCleaning::dragObject() {
    if (!toolHeld) return;
    engine::Sprite* object = misplacedObjects[objectIndex];
    engine::Sprite* ghost = objectPlaces[objectIndex];
    if (!object || !ghost) return;
    object->setPosition(touchPoint);
    if (object->opacity() != 255 || !engine::intersects(boxInRoom(object), boxInRoom(ghost))) return;
    playEffect("ObjectPutSnd.mp3");
    // Ends the drag before the drop animation starts; otherwise the next move would pull the
    // object back to the finger and drop it again.
    toolHeld = false;
    hintLayer->func_HideAllHints();
    hudLayer->func_ShowBtns();
    dropOnGhost(object, ghost, kPlacedGhostZ, [this, ghost] {
        Show_ToolParticle(ghost->position());
        ++placedCount;
        Func_ShowHint();
        // placedCount grows when an object's fade ends, so the seventh object starts the next task
        // about 1 s after it touched its ghost.
        if (placedCount == kObjectCount) nextTool(kNextTaskDelay);
    });
}

void BedRoomCleaning::releaseObject() {
    const int k = objectIndex;
    hintLayer->func_HideAllHints();
    scheduleShowHint(kHintAfterRelease);
    if (!misplacedObjects[k]) return;
    objectPlaces[k]->setVisible(false);
    misplacedObjects[k]->setLocalZOrder(kSceneZ);
    // Groups count from 1 and the table from 0: object 3 goes back to kMisplacedObjects[2]. The
    // index must therefore be at least 1 here.
    misplacedObjects[k]->runAction(engine::MoveTo::create(kSlideSeconds, design(kMisplacedObjects[k - 1])));
}

// --- Task 8: clothes to the shelf ---------------------------------------------------------------------

void BedRoomCleaning::pickGarment() {
    const int k = lastHit(clothes, [this](const engine::Sprite* s) { return pickable(s); });
    if (k == 0) return;
    hudLayer->func_HideBtns();
    toolHeld = true;
    hintLayer->func_HideAllHints();
    clothesIndex = k;
    shelfPlaces[k]->setLocalZOrder(kHeldZ);  // the garment itself stays at z 1
    shelfPlaces[k]->setVisible(true);
    hintLayer->func_ShowArrowHint(kDropArrowDelay, shelfPlaces[k]->position() + kAboveGhost);
}

void BedRoomCleaning::dragGarment() {
    if (!toolHeld) return;
    engine::Sprite* garment = clothes[clothesIndex];
    engine::Sprite* ghost = shelfPlaces[clothesIndex];
    if (!garment || !ghost) return;
    garment->setPosition(touchPoint);
    if (garment->opacity() != 255 || !engine::intersects(boxInRoom(garment), boxInRoom(ghost))) return;
    playEffect("ObjectPutSnd.mp3");
    toolHeld = false;
    hintLayer->func_HideAllHints();
    // kSceneZ brings the ghost down from kHeldZ, where pickGarment raised it, so it does not stay
    // above whatever is picked next.
    dropOnGhost(garment, ghost, kSceneZ, [this, ghost] {
        Show_ToolParticle(ghost->position());
        ++clothesCount;
        Func_ShowHint();
        if (clothesCount == kGarmentCount) nextTool(kNextTaskDelay);
    });
}

void BedRoomCleaning::releaseGarment() {
    engine::Sprite* garment = clothes[clothesIndex];
    hintLayer->func_HideAllHints();
    if (!garment) return;
    // The hint is the last step of the Sequence, so it appears once the garment is back at its
    // starting place rather than on a separate timer.
    garment->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, design(kClothes[clothesIndex - 1])),
        engine::CallFunc::create([this] { Func_ShowHint(); }),
    }));
}

// --- Tasks 3, 6 and 7: one tool, several targets ------------------------------------------------

void BedRoomCleaning::pickRubTool(engine::Sprite* tool, const rooms::SpriteGroup& targets) {
    if (!pickable(tool)) return;
    hudLayer->func_HideBtns();
    ToolTapSound();
    toolHeld = true;
    tool->setLocalZOrder(kHeldZ);
    hintLayer->func_HideAllHints();
    hudLayer->ShowProgressBar(design(kProgressAt));
    // Arrow k belongs to target k. Targets already rubbed down to opacity 0 have their arrow
    // parked, so a second pick-up points only at what is left.
    for (int k = 1; k <= targets.count(); ++k) {
        if (targets[k]->opacity() == 0) {
            parkArrow(k);
        } else {
            hintLayer->func_ShowMultiArrowHint(k, positionInRoom(targets[k]));
        }
    }
}

void BedRoomCleaning::rubWithTool(int n, engine::Sprite* tool, const rooms::SpriteGroup& targets, int& counter) {
    if (!toolHeld) return;
    const RubTask& task = rubTask(n);
    tool->setPosition(touchPoint);
    // Contact is tested with this probe, set off from the finger by the task's own offset, and not
    // with the whole tool, whose larger box would reach targets it does not seem to touch.
    toolProbe->setPosition(touchPoint + task.probeOffset);
    if (task.soundOnEveryMove) timedSound(*task.sound);
    // The sound is played either here on every move or through the rule, never both: the rule gets
    // a null sound when the line above has handled it.
    const rooms::RubRuleB rule{kRubStep, task.soundOnEveryMove ? nullptr : task.sound};
    rubTargets(targets, boxInRoom(toolProbe), rule, counter, [this](int) { hudLayer->func_ShowBtns(); });
    // The counter keeps its final value, so it is toolHeld, cleared in finishRubTask, that stops
    // further moves from finishing the task again.
    if (counter == targets.count()) finishRubTask(n, tool);
    setRubProgress(targets, task.progressDenominator);
}

void BedRoomCleaning::setRubProgress(const rooms::SpriteGroup& targets, int denominator) {
    // The bar shows the share of dirt removed. With three targets and a denominator of 765, full
    // opacity gives 0, and one target left at 255 gives about 66.7. The casts avoid integer
    // division, and the denominator must not be 0.
    setBar(100.0f - 100.0f * static_cast<float>(targets.opacitySum()) / static_cast<float>(denominator));
}

void BedRoomCleaning::finishRubTask(int n, engine::Sprite* tool) {
    toolHeld = false;
    // Below 255, so pickRubTool refuses the tool from now on, while it still looks solid as it
    // leaves.
    tool->setOpacity(250);
    // The tool leaves from wherever the finger had it, since its position is read now: 0.1 s of
    // rest, then a 0.5 s slide.
    tool->runAction(engine::Sequence::create({
        engine::DelayTime::create(kToolLeaveWait),
        engine::MoveTo::create(kSlideSeconds, tool->position() + kToolLeaves),
    }));
    if (n == 3) stopAllEffects();
    if (n == 3 || n == 6) hudLayer->HideProgressBar();
    nextTool(kNextToolDelay);
}

void BedRoomCleaning::releaseCobwebBrush() {
    cobwebBrush->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, workPoint(kCobwebBrush)),
        engine::CallFunc::create([this] { Func_ShowHint(); }),  // the arrow back on the brush
    }));
}

// With no slide started, the tool is idle at once and can be picked up again where it lies, even
// before the hint returns.
void BedRoomCleaning::releaseBroomOrMop() {
    // The broom and the mop stay where they were let go; the arrow moves to them.
    scheduleShowHint(kHintAfterRelease);
}

// FamilyARoom: pick-up, drag, rub rule, spray pattern, item stages and release of the
// stage-driven rooms (see FamilyARoom.h). One rule each, written once for every family A room.
#include <algorithm>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/FamilyARoom.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
constexpr float kRubSoundSeconds = 1.0f;    // at most one rub sound per second
constexpr float kTreatPause = 0.5f;         // at most one sprayed target per half second
constexpr float kHintAfterRelease = 0.5f;
constexpr float kPlaceSeconds = 0.5f;
constexpr float kThrowStepSeconds = 0.5f;
constexpr Vec2 kAboveBin{0, 150};           // unscaled: the piece rises above the bin first
constexpr int kInsideBinZ = 6;              // between the bin's back (5) and front (15)
}  // namespace

// --- Pick-up and taps -----------------------------------------------------------------------------

void FamilyARoom::takeUp(engine::Node* node) {
    const rooms::ToolStage& rule = toolStage();
    hudLayer->ToolTapSound();
    if (setup_.hidesIconAdOnTouch) func_Hide_IconAd_Frame();
    hudLayer->func_HideBtns();
    // Taken before dragHeld moves the node, because releaseHeld later sends it back to exactly
    // this point.
    toolHome = node->position();
    node->setLocalZOrder(rule.pickZ);
    toolHeld = true;
    held_ = node;
    if (rule.progress.shown) ShowProgressBar(rule.progress.at);
    HintFunc(0);  // the targets of what is now held
}

bool FamilyARoom::pickUpTool(engine::Sprite* tool) {
    if (!touchedAndIdle(tool)) return false;
    takeUp(tool);
    return true;
}

// Returns the 1-based number of the item taken, or 0 if none was; where touched items overlap, the
// lowest number wins. selectedIndex blocks further picks until releaseGroupItem or throwIntoBin
// clears it in a callback. placeAt does not clear it, so after a placement that is up to the
// caller.
int FamilyARoom::pickUpFromGroup(const rooms::SpriteGroup& group, rooms::DoneItems done) {
    if (selectedIndex != 0) return 0;  // one at a time: the last one is still on its way
    for (int n = 1; n <= group.count(); ++n) {
        engine::Sprite* item = group[n];
        if (done == rooms::DoneItems::StayPut && item->tag() == rooms::kDoneTag) continue;
        if (!touchedAndIdle(item)) continue;
        selectedIndex = n;
        takeUp(item);
        return n;
    }
    return 0;
}

bool FamilyARoom::tapToAdvance(engine::Node* target) {
    if (!touchedAndIdle(target)) return false;
    advanceOnTap();
    return true;
}

void FamilyARoom::advanceOnTap() {
    hintLayer->func_HideAllHints();
    if (setup_.hidesIconAdOnTouch) func_Hide_IconAd_Frame();
    hudLayer->func_HideBtns();
    nextStage();
}

// Swaps what the finger holds without a new pick-up. toolHome and the z order stay as they were,
// so releaseHeld would send this node to the home recorded by the last takeUp.
void FamilyARoom::holdInstead(engine::Node* node) {
    held_ = node;
    toolHeld = true;
}

// --- Drag and rub ----------------------------------------------------------------------------------

void FamilyARoom::placeAtRoomPoint(engine::Node* node, Vec2 roomPoint) {
    // Positions are relative to the parent, so a node deeper in the tree needs the point taken
    // through world space into its parent's space.
    engine::Node* parent = node->parent();
    node->setPosition(!parent || parent == this
                          ? roomPoint
                          : parent->convertToNodeSpace(convertToWorldSpace(roomPoint)));
}

void FamilyARoom::dragHeld() {
    const rooms::ToolStage& rule = toolStage();
    if (held_) placeAtRoomPoint(held_, touchPoint + rule.toolOffset);
    if (toolProbe) toolProbe->setPosition(touchPoint + rule.probeOffset);
}

bool FamilyARoom::rubTargets(const rooms::SpriteGroup& targets, int doneTag,
                             const std::function<void(int)>& rubbed, rooms::RubScan scan) {
    rooms::RubRule rule;
    rule.doneTag = doneTag;
    rule.scan = scan;
    return rubTargets(targets, rule, rubbed);
}

bool FamilyARoom::probeHits(const engine::Node* target, rooms::ProbeHit hit) const {
    switch (hit) {
    case rooms::ProbeHit::BoxesMeet: return engine::intersects(boxInRoom(toolProbe), boxInRoom(target));
    case rooms::ProbeHit::PositionInside: return engine::contains(boxInRoom(toolProbe), positionInRoom(target));
    case rooms::ProbeHit::ProbeInside: return engine::contains(boxInRoom(target), positionInRoom(toolProbe));
    }
    return false;
}

// One move of the rub over the group. Fading and finishing fall on different calls: a hit lowers
// the opacity, and a later call that finds 0 shows the burst and tags the mark. With rubStep 5 a
// target at 255 needs 51 hits to reach 0, and the next call that gets to it finishes it.
bool FamilyARoom::rubTargets(const rooms::SpriteGroup& targets, const rooms::RubRule& rule,
                             const std::function<void(int)>& rubbed) {
    const rooms::SpriteGroup& marks = rule.marks ? *rule.marks : targets;
    for (int n = 1; n <= targets.count(); ++n) {
        engine::Sprite* target = targets[n];
        // The mark is hit-tested and tagged while the target fades; without a mark of its own the
        // target plays both parts.
        engine::Sprite* mark = marks[n] ? marks[n] : target;
        if (probeHits(mark, rule.hit) && target->opacity() > 0) {
            if (toolStage().sound) SoundPlay(toolStage().sound, kRubSoundSeconds);
            target->setOpacity(static_cast<int>(static_cast<float>(target->opacity()) - rubStep));
            if (rubbed) rubbed(n);
            // Leaves only the loop, so the progress bar is still updated. Targets after this one
            // wait for a later move, even those at 0 that still need their tag.
            if (rule.scan == rooms::RubScan::FirstRubbedOnly) break;
        } else if (target->opacity() == 0 && mark->tag() != rule.doneTag) {
            // Done on the move after it reached 0, even if the probe has left it.
            Show_ToolParticle(positionInRoom(rule.burstOn ? rule.burstOn : mark));
            mark->setTag(rule.doneTag);
            parkArrow(n);
        }
    }
    const int count = std::max(1, targets.count());
    // The bar shows the share of opacity removed: four targets with 255 left in sum give 255 /
    // 1020 = 0.25, so it stands at 75.
    SetProgressValue(100.0f - static_cast<float>(targets.opacitySum()) / (255.0f * static_cast<float>(count)) * 100.0f);
    return marks.allTagged(rule.doneTag);
}

// Goal 0 rubs a target away, a higher goal rubs it in. True comes on a call that finds the opacity
// already at the goal, wherever the probe is by then. No tag is kept, so the caller has to move on
// at the first true: another call would burst again.
bool FamilyARoom::rubOneTarget(engine::Node* target, int goal, const std::function<void()>& rubbed,
                               const engine::Node* area) {
    const bool onTarget = engine::contains(boxInRoom(area ? area : target), positionInRoom(toolProbe));
    const int opacity = target->opacity();
    const bool shortOfGoal = goal == 0 ? opacity > 0 : opacity < goal;
    if (onTarget && shortOfGoal) {
        if (toolStage().sound) SoundPlay(toolStage().sound, kRubSoundSeconds);
        const float step = goal == 0 ? -rubStep : rubStep;
        target->setOpacity(static_cast<int>(static_cast<float>(opacity) + step));
        if (rubbed) rubbed();
        return false;
    }
    if (opacity != goal) return false;  // the probe missed: only the tool moved
    Show_ToolParticle(positionInRoom(target));
    parkArrow(1);
    return true;
}

bool FamilyARoom::treatTargetsOnce(engine::Node* tool, const rooms::SpriteGroup& targets,
                                   rooms::ProbeHit hit, const std::function<void(int)>& treat) {
    for (int n = 1; n <= targets.count(); ++n) {
        engine::Sprite* target = targets[n];
        if (target->tag() == rooms::kDoneTag || !probeHits(target, hit)) continue;
        // The pause started below counts at once, so a second target hit in the same call is
        // skipped and left for a later move. With a null tool there is no pause, and one call can
        // treat several targets.
        if (tool && tool->numberOfRunningActions() > 0) continue;  // still pausing
        if (toolStage().sound) SoundPlay(toolStage().sound);  // once, not throttled
        if (tool) tool->runAction(engine::DelayTime::create(kTreatPause));
        target->setTag(rooms::kDoneTag);
        parkArrow(n);
        if (treat) treat(n);
    }
    return targets.allTagged(rooms::kDoneTag);
}

// --- Item stages -----------------------------------------------------------------------------------

bool FamilyARoom::throwIntoBin(engine::Rect binMouth, const engine::Node* binBack, rooms::BinDrop drop) {
    engine::Node* piece = held_;
    if (!piece || !engine::intersects(boxInRoom(piece), binMouth)) return false;
    // With toolHeld off, a releaseHeld that follows returns at once and does not pull the piece
    // home against this sequence.
    toolHeld = false;
    hintLayer->func_HideAllHints();
    piece->setTag(rooms::kDoneTag);
    const Vec2 bin = binBack->position();
    // A bin at (1000, 200) first draws the piece to (1000, 350), then it falls between back and
    // front. selectedIndex is cleared at the top, so the next item can be picked while this one
    // drops. The last ScaleTo hides the piece after either kind of drop.
    piece->runAction(engine::Sequence::create({
        engine::MoveTo::create(kThrowStepSeconds, bin + kAboveBin),
        engine::CallFunc::create([this, piece, bin] {
            piece->setLocalZOrder(kInsideBinZ);
            selectedIndex = 0;
            Show_ToolParticle(bin);
            playEffect("TrashSound.mp3");
        }),
        drop == rooms::BinDrop::ShrinkWhileTurn
            ? engine::Spawn::create({
                  engine::MoveTo::create(kThrowStepSeconds, bin),
                  engine::RotateBy::create(kThrowStepSeconds, 360),
                  engine::ScaleTo::create(kThrowStepSeconds, 0),
              })
            : engine::Spawn::create({
                  engine::MoveTo::create(kThrowStepSeconds, bin),
                  engine::RotateBy::create(kThrowStepSeconds, 360),
              }),
        engine::ScaleTo::create(0, 0),
    }));
    return true;
}

// The place is tested in room space and also used as the MoveTo target, so the item's parent has
// to share the room's coordinates. True means the move has started, not that it is over.
bool FamilyARoom::placeAt(Vec2 place, const std::function<void()>& arrived) {
    engine::Node* item = held_;
    if (!item || !engine::contains(boxInRoom(item), place)) return false;
    toolHeld = false;
    hintLayer->func_HideAllHints();
    item->setTag(rooms::kDoneTag);
    item->runAction(engine::Sequence::create({
        engine::MoveTo::create(kPlaceSeconds, place),
        engine::CallFunc::create(arrived ? arrived : [] {}),
    }));
    return true;
}

// --- Release ---------------------------------------------------------------------------------------

void FamilyARoom::releaseHeld(const std::function<void()>& arrived) {
    // After throwIntoBin or placeAt has accepted the item, toolHeld is off and this returns
    // without ever calling arrived.
    if (!toolHeld || !held_) return;
    held_->runAction(engine::Sequence::create({
        engine::MoveTo::create(kReturnSeconds, toolHome),
        engine::CallFunc::create(arrived ? arrived : [] {}),
    }));
    scheduleHintFunc(kHintAfterRelease);
}

void FamilyARoom::releaseGroupItem(int restZ) {
    engine::Node* item = held_;
    // Both changes wait for the arrival: the item keeps its raised z order on the way, and
    // pickUpFromGroup refuses another until it is home.
    releaseHeld([this, item, restZ] {
        item->setLocalZOrder(restZ);
        selectedIndex = 0;
    });
}

// --- Hints -----------------------------------------------------------------------------------------

void FamilyARoom::showToolOrTarget(const engine::Node* tool, const engine::Node* target, bool needed) {
    // Nothing is shown when something is held but the target no longer needs it.
    if (!toolHeld) {
        showRingOn(tool);
    } else if (needed) {
        hintLayer->func_ShowMultiArrowHint(1, positionInRoom(target));
    }
}

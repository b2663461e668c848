// GardenCleaning: the bench close-up (benchPopup) and task 3 in it: the blower blows eight
// leaves off, the hammer knocks the broken plank out, the new plank is fitted, two screws are
// dropped into their holes and hammered in, and the bench is painted in one of three colours;
// then the close-up closes and the main view's bench shows the colour, mended. Bench picks are
// refused while the busy timer runs (1.1 s after the bench opens, 1.0 s after a release).
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/GardenCleaning.h"
#include "rooms/GardenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garden;

namespace {
constexpr float kToolHintDelay = 0.7f;
constexpr float kScrewHintDelay = 0.6f;
constexpr float kStepDelay = 0.5f;
// Counted from the first strike, and tied by number only to strikeOldPlank: 3 s of strikes, the
// plank's fall, its 0.3 s rest and its way out. Changing any of those durations means retuning
// this delay too.
constexpr float kPlankStepDelay = 4.6f;
constexpr float kScrewStepDelay = 0.6f;
constexpr float kBlowerStepDelay = 0.7f;
constexpr float kHammerFadeSeconds = 0.1f;
constexpr int kToolAwayOpacity = 250;
constexpr int kStrikingOpacity = 254;
// Values this close to 255 look almost opaque on screen, so opacity can double as a state mark:
// screwLanded and screwStruck compare it with kDoneOpacity exactly.
constexpr int kDoneOpacity = 250;
constexpr float kLeafShrinkSeconds = 0.5f;
constexpr float kLeafFadeSeconds = 0.2f;
constexpr int kStrikes = 3;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kStrikeUp = -25;
constexpr float kStrikeDown = 25;
constexpr Vec2 kHammerLeaves{1500, 0};  // raw
// Three strikes of 0.5 s up and 0.5 s down last 3.0 s, so the plank starts falling 0.1 s after the
// last one.
constexpr float kPlankFallWait = 3.1f;
constexpr Vec2 kPlankFall{0, -200};
constexpr float kPlankLieWait = 0.3f;
constexpr Vec2 kPlankLeaves{1500, 0};  // raw
constexpr Vec2 kScrewArrowAbove{0, 40};
constexpr float kScrewFadeSeconds = 0.2f;
constexpr int kHeldHammerZ = 25;
constexpr float kScrewSinkSeconds = 0.2f;
constexpr Vec2 kScrewSink{0, -20};
constexpr float kPotLeavesWait = 0.3f;
constexpr Vec2 kPotLeaves{1000, 0};  // raw
constexpr float kCloseWait = 0.5f;
constexpr float kNextTaskDelay = 0.3f;
constexpr float kReleaseWait = 0.1f;
}  // namespace

void GardenCleaning::buildBenchCloseUp() {
    addSprite(kBenchBackdrop, benchPopup);
    popupBench = addSprite(kPopupBench, benchPopup);
    benchTarget = addSprite(kBenchTarget, benchPopup);
    addGroup(leaves, kLeafPicture, kLeaves, 0, benchPopup);
    newPlank = addSprite(kNewPlank, benchPopup);
    newPlank->setPosition(design(kNewPlank.at) + kWaitsRight);
    brokenPlank = addSprite(kBrokenPlank, benchPopup);
    blower = addSprite(kBlower, benchPopup);
    hammer = addSprite(kHammer, benchPopup);
    hammer->setPosition(design(kHammer.at) + kHammerWaits);
    addGroup(screws, kScrewPicture, kScrewHomes, kScrewZ, benchPopup);
    for (int k = 1; k <= screws.count(); ++k) screws[k]->setPosition(design(kScrewHomes[k - 1]) + kWaitsRight);
    addGroup(holeMarkers, kTargetPicture, kHoleMarkers, kTargetZ, benchPopup);
    // The markers are both hit areas and flags: scale 0 means a hole is taken, so any other scale
    // keeps it open for a screw.
    for (int k = 1; k <= holeMarkers.count(); ++k) holeMarkers[k]->setScale(uniformScale * kHoleMarkerScale);
    addGroup(paintPots, kPaintPotPicture, kPaintSlots, kPaintPotZ, benchPopup);
    for (int k = 1; k <= paintPots.count(); ++k) {
        paintPots[k]->setPosition(design(kPaintSlots[k - 1]) + kPotsWaitBelow);
        engine::ParticleEmitter* smoke = engine::ParticleEmitter::create(kSmokeFile);
        // Stopped until pickPaintPot starts it, so no pot smokes before it is taken. As a child of
        // the pot it moves along with it.
        smoke->stop();
        smoke->setPosition(kSmokeAt);
        if (k == 1) {
            smoke->setStartColor(engine::toColor4F(kPotOneSmoke));
            smoke->setEndColor(engine::toColor4F(kPotOneSmoke));
        }
        paintPots[k]->addChild(smoke, kPaintPotZ);
        potSmoke[static_cast<std::size_t>(k)] = smoke;
    }
    paintLayer = addSprite(kPaintLayer, benchPopup);
    paintLayer->setOpacity(0);
}

// --- Entries and hints --------------------------------------------------------------------------------

void GardenCleaning::enterBenchStep() {
    // Runs the entrance of whatever step benchStep names, so finishing a step means setting
    // benchStep and scheduling the next entry. Step 7 has no tool; its entry closes the bench.
    switch (benchStep) {
    case 1:
        blower->runAction(engine::MoveTo::create(kMoveSeconds, design(kBlower.at)));
        scheduleShowHint(kToolHintDelay);
        break;
    case 2:
        hammer->runAction(engine::MoveTo::create(kMoveSeconds, design(kHammer.at)));
        scheduleShowHint(kToolHintDelay);
        break;
    case 3:
        newPlank->runAction(engine::MoveTo::create(kMoveSeconds, design(kNewPlank.at)));
        scheduleShowHint(kToolHintDelay);
        break;
    case 4: enterScrews(); break;
    case 5: enterHammerForScrews(); break;
    case 6: enterPaintPots(); break;
    case 7: closeBench(); break;
    default: break;
    }
}

void GardenCleaning::enterScrews() {
    for (int k = 1; k <= screws.count(); ++k) {
        screws[k]->runAction(engine::MoveTo::create(kMoveSeconds, design(kScrewHomes[k - 1])));
    }
    scheduleShowHint(kScrewHintDelay);
}

void GardenCleaning::enterHammerForScrews() {
    // No hint: the screws' arrows show once the hammer is taken.
    hammer->runAction(engine::MoveTo::create(kMoveSeconds, design(kHammer.at)));
    // Step 2 left the hammer off to the side at kStrikingOpacity; the fade brings it back to 255
    // while it slides in, as the two actions run side by side.
    hammer->runAction(engine::FadeTo::create(kHammerFadeSeconds, 255));
    // Step 4 left both markers at scale 0 and both screws at kDoneOpacity. Without this reset
    // hammerScrews would skip the holes, and screwStruck would see two finished screws after the
    // first strike.
    for (int k = 1; k <= kScrewCount; ++k) {
        holeMarkers[k]->setScale(uniformScale);
        screws[k]->setOpacity(255);
    }
}

void GardenCleaning::enterPaintPots() {
    hammer->runAction(engine::MoveTo::create(kMoveSeconds, design(kHammer.at) + kHammerWaits));
    hammer->runAction(engine::FadeTo::create(kHammerFadeSeconds, kToolAwayOpacity));
    for (int k = 1; k <= paintPots.count(); ++k) {
        paintPots[k]->runAction(engine::MoveTo::create(kMoveSeconds, design(kPaintSlots[k - 1])));
    }
}

void GardenCleaning::closeBench() {
    benchPaint->setTexture(uikit::numbered(kBenchPaintPicture, paintIndex));
    benchPaint->setOpacity(255);
    benchDust->setOpacity(0);
    benchCrack->setOpacity(0);
    // The next task is asked for inside the sequence, after the 0.5 s wait and the shrinking, so
    // it cannot begin over a bench that is still closing.
    benchPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCloseWait),
        engine::EaseBackIn::create(engine::ScaleTo::create(kOpenSeconds, 0)),
        engine::CallFunc::create([this] { nextTool(kNextTaskDelay); }),
    }));
}

void GardenCleaning::showBenchHint() {
    switch (benchStep) {
    case 1: {
        const int leaf = engine::randomInt(1, kLeafCount);
        hintLayer->func_ShowHandHint(kHandHintDelay, positionInRoom(blower), positionInRoom(leaves[leaf]));
        break;
    }
    case 2: hintLayer->func_ShowHandHint(kHandHintDelay, positionInRoom(hammer), design(kHammerHintTo)); break;
    case 3: hintLayer->func_ShowHandHint(kHandHintDelay, positionInRoom(newPlank), design(kPlankFitted)); break;
    case 4: {
        const int screw = engine::randomInt(1, kScrewCount);
        const int place = engine::randomInt(1, kScrewCount);
        hintLayer->func_ShowHandHint(kHandHintDelay, positionInRoom(screws[screw]), design(kScrewPlaces[place - 1]));
        break;
    }
    case 5: {
        // Step 5's entry schedules no hint; this is what one would show.
        const int place = engine::randomInt(1, kScrewCount);
        hintLayer->func_ShowHandHint(kHandHintDelay, positionInRoom(hammer), design(kScrewPlaces[place - 1]));
        break;
    }
    default: break;
    }
}

// --- The handler switches -------------------------------------------------------------------------------

void GardenCleaning::touchBeganOnBench() {
    switch (benchStep) {
    case 1: pickBenchTool(blower); break;
    case 2: pickBenchTool(hammer); break;
    case 3: pickBenchTool(newPlank); break;
    case 4: pickScrew(); break;
    case 5: pickHammerForScrews(); break;
    case 6: pickPaintPot(); break;
    default: break;
    }
}

void GardenCleaning::touchMovedOnBench() {
    // A step that completes in mid-drag clears toolHeld, and the rest of that same drag is dropped
    // here.
    if (!toolHeld) return;
    switch (benchStep) {
    case 1: blowLeaves(); break;
    case 2: strikeOldPlank(); break;
    case 3: fitNewPlank(); break;
    case 4: dragScrew(); break;
    case 5: hammerScrews(); break;
    case 6: spray(); break;
    default: break;
    }
}

void GardenCleaning::touchEndedOnBench() {
    // The same flag protects finished steps: without this return, lifting the finger would send a
    // tool home while its strike or landing action is still running.
    if (!toolHeld) return;
    toolHeld = false;
    startBusy(kBusySeconds);
    releaseBenchTool();
}

// Shared by the three steps with a single thing to drag. Nothing is changed until both checks
// pass, so a refused touch leaves hints and buttons as they were.
bool GardenCleaning::pickBenchTool(engine::Sprite* tool) {
    if (isBusy() || !touchedLive(tool)) return false;
    hintLayer->func_HideAllHints();
    hudLayer->func_HideBtns();
    toolHeld = true;
    hudLayer->ToolTapSound();
    return true;
}

// --- Steps 1 to 3: leaves, old plank, new plank ---------------------------------------------------------

void GardenCleaning::blowLeaves() {
    followTouch(blower);
    moveProbe(kBlowerProbe);
    // One move can catch several leaves. The total is therefore compared after the loop: with 6
    // blown and two more met at once, it is 8 when tested.
    for (int k = 1; k <= leaves.count(); ++k) {
        engine::Sprite* leaf = leaves[k];
        if (!isLive(leaf) || !meets(toolProbe, leaf)) continue;
        timedSound(kBlowerSound);
        ++blownCount;
        leaf->setOpacity(kDoneOpacity);
        leaf->runAction(engine::ScaleTo::create(kLeafShrinkSeconds, 0));
        leaf->runAction(engine::FadeOut::create(kLeafFadeSeconds));
    }
    if (blownCount == kLeafCount) leavesBlown();
}

void GardenCleaning::leavesBlown() {
    toolHeld = false;
    blower->setOpacity(kToolAwayOpacity);
    blower->runAction(engine::MoveTo::create(kMoveSeconds, design(kBlower.at) + kWaitsRight));
    Show_ToolParticle(positionInRoom(popupBench));
    // The delay leaves time for benchStep to change on the next line; the entry has to find 2
    // there, not 1.
    scheduleToolEntry(kBlowerStepDelay);
    benchStep = 2;
}

// Builds a fresh action on each call, for the old plank and for each screw. The angles are
// absolute, so the swings end at 25 degrees whatever tilt the hammer had before, and repeated
// rounds add no drift.
engine::FiniteTimeAction* GardenCleaning::threeStrikes() {
    return engine::Repeat::create(engine::Sequence::create({
        engine::CallFunc::create([this] { playEffect(kHammerSound); }),
        engine::RotateTo::create(kStrikeSeconds, kStrikeUp),
        engine::RotateTo::create(kStrikeSeconds, kStrikeDown),
    }), kStrikes);
}

void GardenCleaning::strikeOldPlank() {
    followTouch(hammer);
    moveProbe(kHammerProbe);
    if (!meets(toolProbe, benchTarget)) return;
    toolHeld = false;
    hammer->setOpacity(kStrikingOpacity);
    hammer->setPosition(design(kStrikePoint));
    hammer->runAction(engine::Sequence::create({
        threeStrikes(),
        engine::MoveBy::create(kMoveSeconds, kHammerLeaves),
        engine::CallFunc::create([this] { Show_ToolParticle(positionInRoom(brokenPlank)); }),
    }));
    // Runs beside the hammer's sequence, matched by time alone. The last target is worked out now,
    // before the fall: from (x, y) the plank drops to (x, y - 200), then heads for (x + 1500, y),
    // so it rises again on the way out.
    brokenPlank->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPlankFallWait),
        engine::MoveBy::create(kMoveSeconds, kPlankFall),
        engine::DelayTime::create(kPlankLieWait),
        engine::MoveTo::create(kMoveSeconds, brokenPlank->position() + kPlankLeaves),
    }));
    benchStep = 3;
    scheduleToolEntry(kPlankStepDelay);
}

void GardenCleaning::fitNewPlank() {
    followTouch(newPlank);
    moveProbe({});
    if (!meets(toolProbe, benchTarget)) return;
    toolHeld = false;
    newPlank->setOpacity(kDoneOpacity);
    newPlank->runAction(engine::MoveTo::create(kMoveSeconds, design(kPlankFitted)));
    // The plank is still travelling, so the burst uses the destination and not the plank's
    // position.
    Show_ToolParticle(design(kPlankFitted));
    benchStep = 4;
    scheduleToolEntry(kScrewStepDelay);
}

// --- Step 4: screws -------------------------------------------------------------------------------------

void GardenCleaning::pickScrew() {
    if (isBusy()) return;
    for (int k = 1; k <= kScrewCount; ++k) {
        if (!touchedLive(screws[k])) continue;
        screwIndex = k;
        toolHeld = true;
        hintLayer->func_HideAllHints();
        hudLayer->func_HideBtns();
        // A hole is free as long as the screw with its own number is live, because dropScrew lands
        // that one, whichever was dragged.
        for (int hole = 1; hole <= kScrewCount; ++hole) {
            if (isLive(screws[hole])) {
                hintLayer->func_ShowMultiArrowHint(hole, design(kScrewPlaces[hole - 1]) + kScrewArrowAbove);
            }
        }
        return;
    }
}

void GardenCleaning::dragScrew() {
    engine::Sprite* screw = screws[screwIndex];
    followTouch(screw);
    if (!isLive(screw)) return;
    for (int hole = 1; hole <= kScrewCount; ++hole) {
        if (holeMarkers[hole]->scaleX() != 0 && meets(screw, holeMarkers[hole])) {
            dropScrew(hole);
            return;
        }
    }
}

void GardenCleaning::dropScrew(int hole) {
    // Closes the hole before the landing animation starts, so the other screw cannot be dropped
    // into it meanwhile.
    holeMarkers[hole]->setScale(0);
    hintLayer->func_HideAllHints();
    parkArrow(hole);
    // With the hold ended, touchEndedOnBench does not send the dragged screw home.
    toolHeld = false;
    Show_ToolParticle(positionInRoom(screws[screwIndex]));
    playEffect(kPutSound);
    // The screw numbered like the hole lands in it: when the other screw was dropped there, it
    // stays where it was let go and can still go into its own hole.
    screws[hole]->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeTo::create(kScrewFadeSeconds, kDoneOpacity),
                               engine::JumpBy::create(kJumpSeconds, Vec2(), kJumpHeight, 1)}),
        engine::Place::create(design(kScrewPlaces[hole - 1])),
        engine::CallFunc::create([this] { screwLanded(); }),
    }));
}

void GardenCleaning::screwLanded() {
    // Runs after each landing. While the other screw is not yet at 250 the step stays open; once
    // both are, it moves on.
    if (screws[1]->opacity() != kDoneOpacity || screws[2]->opacity() != kDoneOpacity) return;
    benchStep = 5;
    scheduleToolEntry(kStepDelay);
}

// --- Step 5: hammer the screws ----------------------------------------------------------------------------

void GardenCleaning::pickHammerForScrews() {
    if (isBusy() || !touchedLive(hammer)) return;
    toolHeld = true;
    hudLayer->func_HideBtns();
    hammer->setLocalZOrder(kHeldHammerZ);
    // Hidden first, so that a second pick does not start a second bobbing on the same arrows.
    hintLayer->func_HideAllHints();
    for (int k = 1; k <= kScrewCount; ++k) {
        if (isLive(screws[k])) hintLayer->func_ShowMultiArrowHint(k, positionInRoom(screws[k]) + kScrewArrowAbove);
    }
}

void GardenCleaning::hammerScrews() {
    followTouch(hammer);
    moveProbe(kHammerProbe);
    for (int k = 1; k <= kScrewCount; ++k) {
        if (isLive(screws[k]) && holeMarkers[k]->scaleX() != 0 && meets(toolProbe, holeMarkers[k])) {
            strikeScrew(k);
            return;
        }
    }
}

void GardenCleaning::strikeScrew(int k) {
    toolHeld = false;
    // The hammer keeps this opacity for the whole swing and is faded back to 255 on its way home,
    // ready for the second screw. The screw's mark is set at once, 3 s before the swing ends.
    hammer->setOpacity(kDoneOpacity);
    screws[k]->setOpacity(kDoneOpacity);
    hintLayer->func_HideAllHints();
    parkArrow(k);
    hammeredIndex = k;
    const Vec2 place = design(kScrewPlaces[k - 1]);
    hammer->setPosition(place + kStrikeFromScrew);
    hammer->runAction(engine::Sequence::create({
        threeStrikes(),
        engine::CallFunc::create([this, k, place] {
            screws[k]->runAction(engine::MoveTo::create(kScrewSinkSeconds, place + kScrewSink));
            screws[k]->setScale(0);
            holeMarkers[k]->setScale(0);
        }),
        engine::Spawn::create({engine::MoveTo::create(kMoveSeconds, design(kHammer.at)),
                               engine::FadeTo::create(kMoveSeconds, 255)}),
        engine::CallFunc::create([this] { screwStruck(); }),
    }));
}

void GardenCleaning::screwStruck() {
    // Relies on enterHammerForScrews having put both screws back to 255: after one strike the pair
    // is 250 and 255, and the hammer is needed again.
    if (screws[1]->opacity() != kDoneOpacity || screws[2]->opacity() != kDoneOpacity) return;
    benchStep = 6;
    scheduleToolEntry(kStepDelay);
}

// --- Step 6: paint --------------------------------------------------------------------------------------

void GardenCleaning::pickPaintPot() {
    if (isBusy()) return;
    for (int k = 1; k <= paintPots.count(); ++k) {
        if (!touchedLive(paintPots[k])) continue;
        toolHeld = true;
        // spray, releaseBenchTool and closeBench all read this index, so it keeps the last pot
        // picked after the finger is lifted.
        paintIndex = k;
        hudLayer->func_HideBtns();
        // A colour never sprayed starts from an empty layer; one sprayed before keeps what is on.
        if (!paintUsed[static_cast<std::size_t>(k)]) paintLayer->setOpacity(0);
        // All three colours share one layer and its opacity. Example: pot 1 is sprayed, then
        // unused pot 2 starts at 0 and is sprayed to some value; going back to pot 1 shows its
        // colour at pot 2's opacity.
        paintLayer->setTexture(uikit::numbered(kPaintLayerPattern, k));
        potSmoke[static_cast<std::size_t>(k)]->start();
        return;
    }
}

void GardenCleaning::spray() {
    engine::Sprite* pot = paintPots[paintIndex];
    followTouch(pot);
    moveProbe(kPaintProbe);
    if (!meets(toolProbe, paintLayer) || paintLayer->opacity() == 255) return;
    timedSound(kSpraySound);
    // Each drag move over the layer adds one step, so progress follows the number of moves, not
    // time. Once the threshold is reached, the next move finishes the layer. Keep kSprayFullBelow
    // - 1 + kSprayStep within 255 when tuning.
    if (paintLayer->opacity() < kSprayFullBelow) {
        paintLayer->setOpacity(paintLayer->opacity() + kSprayStep);
        // Set on the first real paint, not on the pick, so a pot that was lifted and put back
        // still counts as unused.
        paintUsed[static_cast<std::size_t>(paintIndex)] = true;
        return;
    }
    paintDone();
}

void GardenCleaning::paintDone() {
    paintLayer->setOpacity(255);
    toolHeld = false;
    Show_ToolParticle(positionInRoom(paintLayer));
    paintPots[paintIndex]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPotLeavesWait),
        engine::MoveBy::create(kMoveSeconds, kPotLeaves),
    }));
    benchStep = 7;
    scheduleToolEntry(kStepDelay);
}

// --- Release ----------------------------------------------------------------------------------------------

void GardenCleaning::releaseBenchTool() {
    auto waitThenHome = [](engine::Sprite* tool, Vec2 home) {
        tool->runAction(engine::Sequence::create({
            engine::DelayTime::create(kReleaseWait),
            engine::MoveTo::create(kMoveSeconds, home),
        }));
    };
    switch (benchStep) {
    case 1: waitThenHome(blower, design(kBlower.at)); break;
    case 2: hammer->runAction(engine::MoveTo::create(kMoveSeconds, design(kHammer.at))); break;
    case 3: newPlank->runAction(engine::MoveTo::create(kMoveSeconds, design(kNewPlank.at))); break;
    case 4: screws[screwIndex]->runAction(engine::MoveTo::create(kMoveSeconds, design(kScrewHomes[screwIndex - 1]))); break;
    case 5: waitThenHome(hammer, design(kHammer.at)); break;
    case 6: waitThenHome(paintPots[paintIndex], design(kPaintSlots[paintIndex - 1])); break;
    default: break;
    }
}

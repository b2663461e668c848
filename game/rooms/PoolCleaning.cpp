// PoolCleaning: set-up, the stage switches, PlayFunc's work and the hints of every stage.
// The stages' touch handling is in PoolDeck.cpp (1 to 8), PoolChair.cpp (9 to 12),
// PoolTiles.cpp (13 to 15) and PoolWater.cpp (16 to 18).
#include "rooms/PoolCleaning.h"

#include <algorithm>
#include <iterator>

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/PoolTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace pool;

namespace {
// PoolChair.cpp keeps its own constant of this name for closing the chair close-up, so a change
// here alters only how long a close-up takes to open.
constexpr float kMoveSeconds = 1.0f;
constexpr float kLeaveWait = 0.5f;  // a leaving tool waits this long, then slides out
constexpr int kCloseUpZ = 20;
// Added to the bin's live position without design(): a bin at (900, 60) gets its arrow at (900,
// 110).
constexpr Vec2 kAboveBin{0, 50};
}  // namespace

engine::Scene* PoolCleaning::createScene() { return rooms::createRoomScene<PoolCleaning>(); }

PoolCleaning* PoolCleaning::create() { return engine::createAutoreleased<PoolCleaning>(); }

PoolCleaning::PoolCleaning() : FamilyARoom(kSetup) {}

// --- Set-up ---------------------------------------------------------------------------------------

void PoolCleaning::buildScene() {
    buildMainView();
    // Each close-up layer has to exist before its build step runs, because buildChairCloseUp hands
    // chairPopup to addSprite as the parent of its sprites.
    chairPopup = addCloseUp(kCloseUpZ);
    buildChairCloseUp();
    tilePopup = addCloseUp(kCloseUpZ);
    buildTileCloseUp();
    buildEmitters();
    buildTools();
    addToolProbe();
}

void PoolCleaning::buildMainView() {
    poolChair = addSprite(kPoolChair);
    poolChairDirt = addSprite(kPoolChairDirt);
    poolEmpty = addSprite(kPoolEmpty);
    outsideCrack = addSprite(kOutsideCrack);
    insideDirt = addSprite(kInsideDirt);
    // A group of one that holds the same sprite, so a change to insideDirt shows through both
    // members.
    insideDirtAsGroup_.add(insideDirt);
    for (const Vec2 at : kSprayDrops) {
        engine::Sprite* drop = addSprite(kSprayDropPicture, at, 0);
        // The drops start out transparent, so opacity can't tell which are still to be sprayed;
        // the stage 6 hint goes by the done tag instead.
        drop->setOpacity(0);
        sprayDrops.add(drop);
    }
    greenStains = addSprite(kGreenStains);
    poolWater = addSprite(kPoolWater);
    poolWater->setOpacity(0);
    for (const Vec2 at : kMopDirts) {
        // count() is read before the add, so the first spot gets picture 1, while the seventh gets
        // min(7, 6) = 6.
        const int picture = std::min(mopDirts.count() + 1, kMopDirtPictures);  // 7 and 8 reuse 6
        mopDirts.add(addSprite(uikit::numbered(kMopDirtPicture, picture), at, 0));
    }
    addGroup(broomDirts, kBroomDirtPicture, kBroomDirts, 0);
    // Groups are numbered from 1, which is why the loop runs up to and including count(); only the
    // tail of the group, from kFirstLateBroomDirt on, swaps its picture.
    for (int n = kFirstLateBroomDirt; n <= broomDirts.count(); ++n) {
        broomDirts[n]->setTexture(kBroomDirtLatePicture);
    }
    addGroup(leaves, kLeafPicture, kLeaves, 0);
    addGroup(trashPieces, kTrashPicture, kTrashPieces, 0);
    // The shift is subtracted after design() has converted the point, so it is not scaled with it.
    // All the toys wait on this one spot, and toy n later belongs to kFloatPlaces[n - 1].
    const Vec2 toysWait = design(kFloatObjectsAt) - kFloatObjectShift;
    for (int n = 1; n <= static_cast<int>(std::size(kFloatPlaces)); ++n) {
        engine::Sprite* toy = addSprite(uikit::numbered(kFloatObjectPicture, n), kFloatObjectsAt, 0);
        toy->setPosition(toysWait);
        floatObjects.add(toy);
    }
}

void PoolCleaning::buildEmitters() {
    waterFlow = addEmitter(kWaterFlowFile, -1, kWaterFlowZ);
    waterFlow->setPosition(design(kWaterFlowAt));
    waterFlow->setRotation(kWaterFlowRotation);
    sprayMist = addEmitter(kSprayMistFile, kSprayMistSeconds, kSprayMistZ);
}

void PoolCleaning::buildTools() {
    binBack = addTool(kBinBack);
    binFront = addTool(kBinFront);
    netBack = addTool(kNetBack);
    netFront = addTool(kNetFront);
    broom = addTool(kBroom);
    mop = addTool(kMop);
    scrubTool = addTool(kScrubTool);
    sprayTool = addTool(kSprayTool);
    // One towel serves two jobs: it wipes the pool in stage 7, slides out in stage 8 and returns
    // over the chair close-up in stage 9.
    towel = addTool(kTowel);
    hammer = addTool(kHammer);
    hosePipe = addTool(kHosePipe);
}

void PoolCleaning::placeInRoom(engine::Node* node, Vec2 roomPoint) {
    // A direct child of the room, or a node with no parent, takes the point as it is. For a node
    // inside a close-up the point goes through world space into the parent's own space: if that
    // space starts at room point (100, 0) unscaled, (300, 50) becomes (200, 50). A parent at scale
    // 0 has no inverse transform, so its close-up must be open by then.
    engine::Node* parent = node->parent();
    node->setPosition(!parent || parent == this
                          ? roomPoint
                          : parent->convertToNodeSpace(convertToWorldSpace(roomPoint)));
}

// --- The stage switches ---------------------------------------------------------------------------

void PoolCleaning::playStage(int n) {
    // Each entry also clears away what the stage before left on screen. The bin is the exception:
    // it comes in for stage 1 and stays through stage 2, because the full net is emptied there, so
    // bin and net leave together in stage 3.
    switch (n) {
    case 1: bringBinAndNetIn(binBack, binFront, workPoint(kBinBack)); break;
    case 2: bringBinAndNetIn(netBack, netFront, workPoint(kNetBack)); break;
    case 3: takeBinAndNetAway(); bringIn(broom, workPoint(kBroom)); break;
    case 4: swapTools(broom, startPoint(kBroom), mop, workPoint(kMop)); break;
    case 5: swapTools(mop, startPoint(kMop), scrubTool, workPoint(kScrubTool)); break;
    case 6: swapTools(scrubTool, startPoint(kScrubTool), sprayTool, workPoint(kSprayTool)); break;
    case 7: swapTools(sprayTool, startPoint(kSprayTool), towel, workPoint(kTowel)); break;
    case 8: takeAway(towel, startPoint(kTowel)); break;
    case 9: openChairCloseUp(); break;
    case 10: bringHammerIn(); break;
    case 11: sendChairPartToBeCleaned(); break;
    case 12: closeChairCloseUp(); break;
    case 13: openTileCloseUp(); break;
    case 14: bringGlueTubeIn(); break;
    case 15: bringFirstPanelIn(); break;
    case 16: bringHoseIn(); break;
    case 17: bringFirstToyIn(); break;
    case 18: endRoom(); break;
    default: break;
    }
}

void PoolCleaning::showStageHints(int n) {
    const rooms::IsDirty dirty;
    const rooms::NotTagged notDone{rooms::kDoneTag};
    switch (n) {
    case 1: showBinOrTrashHints(); break;
    case 2: showBinOrLeafHints(); break;
    case 3: showToolOrTargets(broom, broomDirts, dirty); break;
    case 4: showToolOrTargets(mop, mopDirts, dirty); break;
    case 5:
        if (toolHeld) showToolOrTarget(scrubTool, greenStains, greenStains->opacity() > 0);
        else hintLayer->func_ShowRoundHint(0, design(kScrubRing));
        break;
    case 6: showToolOrTargets(sprayTool, sprayDrops, notDone); break;
    case 7: showToolOrTarget(towel, insideDirt, insideDirt->opacity() > 0); break;
    case 8: showRingOn(poolChair); break;
    case 9: showToolOrTarget(towel, chairRepairDirt, chairRepairDirt->opacity() > 0); break;
    // The target always counts as open, since knockChairPartOff moves to the next stage on the
    // first hit and leaves no half-done state to test.
    case 10: showToolOrTarget(hammer, chairPart, true); break;
    case 11:
        if (toolHeld) hintLayer->func_ShowMultiArrowHint(1, design(kChairPart.at));
        else showRingOn(chairPart);
        break;
    // The ring sits on the crack, but the tap itself is tested against the whole poolEmpty sprite.
    case 12: showRingOn(outsideCrack); break;
    case 13: showShovelHints(); break;
    case 14: showToolOrTarget(glueTube, tileGlue, true); break;
    case 15: showPanelHints(); break;
    case 16: hintLayer->func_ShowRoundHint(0, design(kHoseRing)); break;
    case 17: showToyHints(); break;
    default: break;  // 18: the room is over
    }
}

void PoolCleaning::touchBeganInStage(int n) {
    // Stages 8, 12 and 16 do their work right here on the touch, so touchMovedInStage has no case
    // for them. The others only pick something up and leave the work to the drag.
    switch (n) {
    case 1: pickUpFromGroup(trashPieces); break;
    case 2: pickUpTool(netBack); break;
    case 3: pickUpTool(broom); break;
    case 4: pickUpTool(mop); break;
    case 5: pickUpTool(scrubTool); break;
    case 6: pickUpTool(sprayTool); break;
    case 7: pickUpTool(towel); break;
    case 8: tapToAdvance(poolChair); break;
    case 9: pickUpTool(towel); break;
    case 10: pickUpTool(hammer); break;
    case 11: pickUpTool(chairPart); break;
    case 12: tapPoolWhenChairIsClosed(); break;
    case 13: pickUpTool(shovel); break;
    case 14: pickUpTool(glueTube); break;
    case 15: pickUpPanel(); break;
    case 16: turnHose(); break;
    case 17: pickUpToy(); break;
    default: break;
    }
}

void PoolCleaning::touchMovedInStage(int n) {
    // A stage can end in the middle of a drag: knockChairPartOff, for one, clears toolHeld and
    // calls nextStage as soon as the hammer's box meets the part's, without waiting for the finger
    // to lift.
    switch (n) {
    case 1: dragTrashPiece(); break;
    case 2: dragNet(); break;
    case 3: rubWithHeldTool(broomDirts); break;
    case 4: rubWithHeldTool(mopDirts); break;
    case 5: scrubGreenStains(); break;
    case 6: spraySoapDrops(); break;
    case 7: wipeSoapAndDirt(); break;
    case 9: wipeChair(); break;
    case 10: knockChairPartOff(); break;
    case 11: putChairPartBack(); break;
    case 13: dragShovel(); break;
    case 14: spreadGlue(); break;
    case 15: dragPanel(); break;
    case 17: dragToy(); break;
    default: break;
    }
}

void PoolCleaning::touchEndedInStage(int n) {
    switch (n) {
    case 1: releaseGroupItem(); break;
    case 2: releaseNet(); break;
    case 13: releaseShovel(); break;
    default: releaseHeld(); break;  // tools and toys fly home; a toy keeps its number
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void PoolCleaning::bringBinAndNetIn(engine::Node* back, engine::Node* front, Vec2 work) {
    // Both halves get the same target and timing, so whatever is drawn between back and front
    // stays enclosed while they move.
    slideTo(back, work);  // no wait
    slideTo(front, work);
}

void PoolCleaning::takeAway(engine::Node* tool, Vec2 start) {
    // Used for tools that leave as a new one enters; bringHammerIn and sendChairPartToBeCleaned
    // call slideTo themselves with a wait of 0, so this delay doesn't reach them.
    slideTo(tool, start, kLeaveWait, rooms::Slide::BackIn);
}

void PoolCleaning::swapTools(engine::Node* leaving, Vec2 leaveTo, engine::Node* entering, Vec2 work) {
    // The two slides overlap: in stage 4 the broom starts out after 0.5 s and the mop starts in at
    // 1 s, while the broom may still be moving.
    takeAway(leaving, leaveTo);
    bringIn(entering, work);  // enters after 1 s
}

void PoolCleaning::takeBinAndNetAway() {
    takeAway(binBack, startPoint(kBinBack));
    takeAway(binFront, startPoint(kBinFront));
    takeAway(netBack, startPoint(kNetBack));
    takeAway(netFront, startPoint(kNetFront));
}

void PoolCleaning::openCloseUp(engine::Layer* closeUp) {
    playEffect("popup_open.mp3");
    // Ends at scale 1 after a slight overshoot. closeChairCloseUp brings the scale back to 0, and
    // tapPoolWhenChairIsClosed relies on exactly 0 with no action running to know that the layer
    // is shut.
    closeUp->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 1.0f)));
}

// Runs as stage 18's entry; that stage has no hint, pick-up or drag case, so the room does nothing
// more of its own afterwards.
void PoolCleaning::endRoom() { hudLayer->func_OpenLevelcomplete(); }

// --- Hints -----------------------------------------------------------------------------------------

void PoolCleaning::showBinOrTrashHints() {
    if (toolHeld) {
        // Reads where the bin is now, not its work point, so the arrow suits a bin that is still
        // sliding in.
        showArrowAt(binBack->position() + kAboveBin);
    } else {
        showArrowsOn(trashPieces, rooms::NotTagged{rooms::kDoneTag});
    }
}

void PoolCleaning::showBinOrLeafHints() {
    if (!toolHeld) {
        showRingOn(netBack);
    } else if (netBack->tag() == rooms::kDoneTag) {
        showArrowAt(binBack->position() + kAboveBin);  // full: to the bin
    } else {
        showArrowsOn(leaves, rooms::NotTagged{rooms::kDoneTag});
    }
}

void PoolCleaning::showShovelHints() {
    if (!toolHeld) {
        showRingOn(shovel);
    } else if (crackOnShovel()) {
        hintLayer->func_ShowMultiArrowHint(1, design(kCrackBinTarget));
    } else {
        hintLayer->func_ShowMultiArrowHint(1, design(kShovelTarget));
    }
}

void PoolCleaning::showPanelHints() {
    // selectedIndex counts from 1 and the place table from 0, so panel 2 belongs to
    // kPanelPlaces[1]. The null check has to come before that subtraction, or index 0 would read
    // in front of the table.
    engine::Sprite* panel = tilePanels[selectedIndex];
    if (!panel) return;  // before the first is up, or once both are laid
    if (toolHeld) {
        hintLayer->func_ShowMultiArrowHint(1, design(kPanelPlaces[selectedIndex - 1]));
    } else {
        showRingOn(panel);
    }
}

void PoolCleaning::showToyHints() {
    // The same numbering as for the panels. Because a dropped toy keeps its number, the ring
    // returns to that toy and not to the next one.
    engine::Sprite* toy = floatObjects[selectedIndex];
    if (!toy) return;  // all three are on the water
    if (toolHeld) {
        hintLayer->func_ShowMultiArrowHint(1, design(kFloatPlaces[selectedIndex - 1]));
    } else {
        showRingOn(toy);
    }
}

// BathRoomCleaning: set-up, the stage switches and the main-view stages (1 to 8 and 14).
// The close-up stages are in BathRoomTub.cpp (9 to 13) and BathRoomToilet.cpp (15 to 19).
#include "rooms/BathRoomCleaning.h"

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/BathRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace bathroom;

namespace {
// Shared by the bin's slides and by the close-ups' opening and the tub's closing. Stages 1, 2 and
// 14 have a touch lock of 1 in kStages, so a longer move here would still be running when touches
// are accepted.
constexpr float kMoveSeconds = 1.0f;
constexpr int kEmitterZ = 50;
// Above the bin halves (5 and 15) and the main-view tools (10), below the close-up tools (25) and
// the towel (30), which must stay visible over an open close-up.
constexpr int kCloseUpZ = 20;
constexpr Vec2 kAboveBin{0, 50};
}  // namespace

engine::Scene* BathRoomCleaning::createScene() { return rooms::createRoomScene<BathRoomCleaning>(); }

BathRoomCleaning* BathRoomCleaning::create() {
    return engine::createAutoreleased<BathRoomCleaning>();
}

BathRoomCleaning::BathRoomCleaning() : FamilyARoom(kSetup) {}

// The exit offset is unscaled, unlike the point: at a design scale of 1 with no origin shift, this
// is (1955, 245).
Vec2 BathRoomCleaning::toolExit() const { return design(kToolExit, kToolExitOffset); }

// --- Set-up ---------------------------------------------------------------------------------------

void BathRoomCleaning::buildScene() {
    buildMainView();
    // The layer has to exist before its contents are built, because they are added as its
    // children; the same goes for toiletPopup below.
    tubPopup = addCloseUp(kCloseUpZ);
    buildTubCloseUp();
    toiletPopup = addCloseUp(kCloseUpZ);
    buildToiletCloseUp();
    binBack = addSprite(kBinBack);
    // Parks the bin 500 to the left, at x = 189 - 500 = -311 when the design scale is 1.
    // bringBinIn adds the same unscaled kBinShift, so the bin lands exactly on its design point.
    binBack->setPosition(design(kBinBack.at) - kBinShift);
    binFront = addSprite(kBinFront);
    binFront->setPosition(design(kBinFront.at) - kBinShift);
    buildTools();
    // With a duration of -1 the flow runs until it is stopped, as does the shower spray. The mist
    // lasts 0.5 s, so the spraying stages start it again for each target.
    waterFlow = addEmitter(kWaterFlowFile, -1, kEmitterZ);
    waterFlow->setPosition(design(kWaterFlowAt));
    sprayMist = addEmitter(kSprayMistFile, kSprayMistSeconds, kEmitterZ);
    showerSpray = addEmitter(kShowerSprayFile, -1, kEmitterZ);
    addToolProbe();
}

void BathRoomCleaning::buildMainView() {
    toiletSeat = addSprite(kToiletSeat);
    toiletSeatDirt = addSprite(kToiletSeatDirt);
    tubOutside = addSprite(kTubOutside);
    tubOutsideDirt = addSprite(kTubOutsideDirt);
    tubOutsideWater = addSprite(kTubOutsideWater);
    // Stays invisible until closeTubCloseUp shows the wet tub in place of the dirty one.
    tubOutsideWater->setOpacity(0);
    // n counts from 1 to match the picture numbers and the group indices, while the table counts
    // from 0: stain 1 stands at kWallStains[0]. Both groups must grow together, since stages 6 and
    // 7 use one n for a stain and its film.
    for (int n = 1; n <= static_cast<int>(std::size(kWallStains)); ++n) {
        const Vec2 at = kWallStains[n - 1];
        wallStains.add(addSprite(uikit::numbered(kWallStainPicture, n), at, 0));
        sprayDrops.add(addSprite(kSprayDropPicture, at, 0));  // right after its stain
        sprayDrops[n]->setOpacity(0);
    }
    addGroup(cobwebs, kCobwebPicture, kCobwebs, 0);
    addGroup(broomDirts, kBroomDirtPicture, kBroomDirts, 0);
    addGroup(mopDirts, kMopDirtPicture, kMopDirts, 0);
    addGroup(droppedItems, kDroppedItemPicture, kDroppedItems, 0);
    addGroup(trashPieces, kTrashPicture, kTrashPieces, 0);
}

void BathRoomCleaning::buildTools() {
    // Tools are kept after they leave. The towel works in stages 7 and 12 and the shower in 11 and
    // 18, so neither may be removed when its first job ends.
    broom = addTool(kBroom);
    mop = addTool(kMop);
    webTool = addTool(kWebTool);
    sprayTool = addTool(kSprayTool);
    towel = addTool(kTowel);
    liquidTool = addTool(kLiquidTool);
    sponge = addTool(kSponge);
    shower = addTool(kShower);
    toiletBrush = addTool(kToiletBrush);
    germsBottle = addTool(kGermsBottle);
    toiletLiquid = addTool(kToiletLiquid);
}

// --- The stage switches ---------------------------------------------------------------------------

void BathRoomCleaning::playStage(int n) {
    switch (n) {
    case 1: bringBinIn(); break;
    case 2: takeBinAway(); break;
    case 3: bringIn(broom, workPoint(kBroom)); break;
    case 4: swapTools(broom, toolExit(), mop, workPoint(kMop)); break;
    case 5: swapTools(mop, toolExit(), webTool, workPoint(kWebTool)); break;
    case 6: swapTools(webTool, toolExit(), sprayTool, workPoint(kSprayTool)); break;
    case 7: swapTools(sprayTool, toolExit(), towel, workPoint(kTowel)); break;
    // No tool enters here: stage 8 waits for a tap on the tub. The towel stays at the exit until
    // stage 12 brings it back.
    case 8: slideTo(towel, toolExit()); break;
    case 9: openCloseUp(tubPopup); bringIn(liquidTool, workPoint(kLiquidTool)); break;
    // Close-up tools return to their own start points instead of toolExit(), so the liquid tool
    // goes back out on the left, where it came from.
    case 10: swapTools(liquidTool, startPoint(kLiquidTool), sponge, workPoint(kSponge)); break;
    case 11: swapTools(sponge, startPoint(kSponge), shower, workPoint(kShower)); break;
    case 12: swapTools(shower, startPoint(kShower), towel, design(kTowelInTub)); break;
    // Borrows the shower's start offset of 500, so the towel leaves on the right although it
    // worked on the left.
    case 13: slideTo(towel, design(kTowelLeavesTub, kShower.startOffset)); break;
    case 14: closeTubCloseUp(); break;
    case 15: openToiletCloseUp(); break;
    case 16: swapTools(germsBottle, startPoint(kGermsBottle), toiletBrush, workPoint(kToiletBrush)); break;
    case 17: swapTools(toiletBrush, startPoint(kToiletBrush), toiletLiquid, workPoint(kToiletLiquid)); break;
    case 18: takeSeatDirtAway(); break;
    case 19: endRoom(); break;
    default: break;
    }
}

void BathRoomCleaning::showStageHints(int n) {
    const rooms::IsDirty dirty;
    const rooms::NotTagged notDone{rooms::kDoneTag};
    switch (n) {
    case 1: showBinOrTrashHints(); break;
    case 2: showPlaceOrItemHints(); break;
    case 3: showToolOrTargets(broom, broomDirts, dirty); break;
    case 4: showToolOrTargets(mop, mopDirts, dirty); break;
    case 5: showToolOrTargets(webTool, cobwebs, dirty); break;
    case 6: showToolOrTargets(sprayTool, wallStains, notDone); break;
    // The done tag cannot select targets here: all four stains already got it in stage 6, and
    // wiping replaces it with the second one. What is left to wipe is therefore judged by dirt.
    case 7: showToolOrTargets(towel, wallStains, dirty); break;
    case 8: showRingOn(tubOutside); break;
    case 9: showToolOrTargets(liquidTool, liquidDrops, notDone); break;
    // The foam sprite is the progress of two stages: lathering raises its opacity to 255, and
    // stage 11 rinses it back to 0, hence the opposite tests.
    case 10: showToolOrTarget(sponge, fullFoam, fullFoam->opacity() < 255); break;
    case 11: showToolOrTarget(shower, fullFoam, fullFoam->opacity() > 0); break;
    case 12: showToolOrTargets(towel, waterDrops, notDone); break;
    case 13: showRingOn(tap); break;
    case 14: showRingOn(toiletSeat); break;
    case 15: showToolOrTargets(germsBottle, germs, notDone); break;
    case 16: showToolOrTarget(toiletBrush, toiletDirtUpper, toiletDirtUpper->opacity() > 0); break;
    // Always a target: the spread is still at opacity 0 before the pour, so its opacity cannot
    // tell whether work remains.
    case 17: showToolOrTarget(toiletLiquid, liquidSpread, true); break;
    case 18: showToolOrTarget(shower, liquidSpread, liquidSpread->opacity() > 0); break;
    default: break;  // 19: the room is over
    }
}

void BathRoomCleaning::touchBeganInStage(int n) {
    switch (n) {
    case 1: pickUpFromGroup(trashPieces); break;
    case 2: pickUpFromGroup(droppedItems); break;
    case 3: pickUpTool(broom); break;
    case 4: pickUpTool(mop); break;
    case 5: pickUpTool(webTool); break;
    case 6: pickUpTool(sprayTool); break;
    case 7: pickUpTool(towel); break;
    case 8: tapToAdvance(tubOutside); break;
    case 9: pickUpSoapBottle(); break;
    case 10: pickUpTool(sponge); break;
    case 11: pickUpShower(); break;
    case 12: pickUpTool(towel); break;
    case 13: turnTap(); break;
    case 14: tapToAdvance(toiletSeat); break;
    case 15: pickUpTool(germsBottle); break;
    case 16: pickUpTool(toiletBrush); break;
    case 17: pickUpTool(toiletLiquid); break;
    case 18: pickUpShower(); break;
    default: break;
    }
}

void BathRoomCleaning::touchMovedInStage(int n) {
    // Stages 8, 13 and 14 are missing because they are played by taps alone and drag nothing.
    switch (n) {
    case 1: dragTrashPiece(); break;
    case 2: dragDroppedItem(); break;
    case 3: rubWithHeldTool(broomDirts); break;
    case 4: rubWithHeldTool(mopDirts); break;
    case 5: rubWithHeldTool(cobwebs); break;
    case 6: sprayWallStains(); break;
    case 7: wipeSprayedStains(); break;
    case 9: pourSoap(); break;
    case 10: latherTub(); break;
    case 11: rinseTub(); break;
    case 12: dryTub(); break;
    case 15: sprayGerms(); break;
    case 16: brushToilet(); break;
    case 17: pourToiletLiquid(); break;
    case 18: rinseToilet(); break;
    default: break;
    }
}

void BathRoomCleaning::touchEndedInStage(int n) {
    switch (n) {
    case 1:
    case 2: releaseGroupItem(); break;
    case 9: releaseSoapBottle(); break;
    case 11:
    case 18: releaseShower(); break;
    // Also reached in the tap stages, where no tool was picked up.
    default: releaseHeld(); break;
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void BathRoomCleaning::bringBinIn() {
    // Both halves get the same shift, time and easing, which keeps them aligned as one bin. MoveBy
    // is relative, so this must run once per takeBinAway; a second run would push the bin another
    // 500 to the right.
    for (engine::Node* half : {binBack, binFront}) {
        half->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kMoveSeconds, kBinShift)));
    }
}

void BathRoomCleaning::takeBinAway() {
    for (engine::Node* half : {binBack, binFront}) {
        half->runAction(engine::EaseBackIn::create(engine::MoveBy::create(kMoveSeconds, -kBinShift)));
    }
}

void BathRoomCleaning::swapTools(engine::Node* leaving, Vec2 leaveTo, engine::Node* entering, Vec2 work) {
    // The two moves overlap. The stages that swap tools have a touch lock of 2 in kStages, which
    // has to cover the 1 s wait and the entrance; lengthen either and the lock must grow too.
    slideTo(leaving, leaveTo);  // leaves at once
    bringIn(entering, work);    // enters after 1 s
}

void BathRoomCleaning::openCloseUp(engine::Layer* closeUp) {
    playEffect("popup_open.mp3");
    // Grows the layer from scale 0; the easing overshoots full size slightly before settling at 1.
    closeUp->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 1.0f)));
}

// --- Hints -----------------------------------------------------------------------------------------

void BathRoomCleaning::showBinOrTrashHints() {
    if (toolHeld) {
        showArrowAt(binBack->position() + kAboveBin);
    } else {
        showArrowsOn(trashPieces, rooms::NotTagged{rooms::kDoneTag});
    }
}

void BathRoomCleaning::showPlaceOrItemHints() {
    // Index 0 means no item is selected. The lookup must succeed before the table is read, or
    // selectedIndex - 1 would be -1. With item 2 in hand the arrow points at kItemPlaces[1],
    // (1060, 590).
    if (toolHeld && droppedItems[selectedIndex]) {
        showArrowAt(design(kItemPlaces[selectedIndex - 1]));
    } else {
        showArrowsOn(droppedItems, rooms::NotTagged{rooms::kDoneTag});
    }
}

// --- Stages 1 and 2: trash and dropped items -------------------------------------------------------

void BathRoomCleaning::dragTrashPiece() {
    dragHeld();
    // Thrown the moment it touches the bin's mouth, while the finger is still down.
    if (throwIntoBin(kBinMouth, binBack)) finishGroupItem(trashPieces);
}

void BathRoomCleaning::dragDroppedItem() {
    dragHeld();
    // Copied because the callback resets selectedIndex to 0 yet still needs the number for the
    // picture. The null test below must stay ahead of kItemPlaces[n - 1].
    const int n = selectedIndex;
    engine::Sprite* item = droppedItems[n];
    if (!item) return;
    const Vec2 place = design(kItemPlaces[n - 1]);
    const bool placed = placeAt(place, [this, item, n, place] {
        // Drops the item from its held z of 20 to the level of the scenery, so the tools at z 10
        // pass in front of it.
        item->setLocalZOrder(0);
        Show_ToolParticle(place);
        item->setTexture(uikit::numbered(kPlacedItemPicture, n));
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(droppedItems);
}

// --- Stages 3 to 7: broom, mop, cobwebs, spray, towel ----------------------------------------------

void BathRoomCleaning::rubWithHeldTool(const rooms::SpriteGroup& targets) {
    // Moves the tool first, so that the rub test sees its new position. One handler serves broom,
    // mop and cobweb tool; the probe offset and sound that differ come from kToolStages.
    dragHeld();
    if (rubTargets(targets)) finishToolStage();
}

void BathRoomCleaning::sprayWallStains() {
    dragHeld();
    // The mist follows the finger on every move, even while stopped, so that a start in the
    // callback below sprays from the current place.
    sprayMist->setPosition(touchPoint + kSprayMistOffset);
    const bool allSprayed = treatTargetsOnce(sprayTool, wallStains, rooms::ProbeHit::BoxesMeet, [this](int n) {
        sprayMist->start();
        // Runs once per stain as it is first hit. The fade takes 0.5 s, and stage 7's touch lock
        // gives it time to end before wiping sets the same opacity directly.
        sprayDrops[n]->runAction(engine::FadeTo::create(0.5f, 255));
    });
    if (!allSprayed) return;
    Show_ToolParticle(background->position());
    finishToolStage();
}

void BathRoomCleaning::wipeSprayedStains() {
    dragHeld();
    // The stain and its spray film go together; a wiped stain takes the second done tag.
    const bool allWiped = rubTargets(wallStains, rooms::kSecondDoneTag, [this](int n) {
        // Copies the stain's opacity instead of fading separately: a stain rubbed down to 120 has
        // its film at 120 too, and both reach 0 together.
        sprayDrops[n]->setOpacity(wallStains[n]->opacity());
    });
    if (allWiped) finishToolStage();
}

// --- Stage 14: the tub is clean, the close-up closes -----------------------------------------------

void BathRoomCleaning::closeTubCloseUp() {
    // The tub changes from dirty to wet at once, before the close-up has begun to shrink and
    // uncover it. The layer is scaled to 0, not removed, so its sprites remain valid.
    tubOutsideDirt->setOpacity(0);
    tubOutsideWater->setOpacity(255);
    tubPopup->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
}

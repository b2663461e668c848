// KitchenCleaning: set-up, the stage switches and the main-view stages (1 to 7, 9 and 14).
// The close-up stages are in KitchenPipe.cpp (8), KitchenSink.cpp (10 to 13) and
// KitchenFridge.cpp (15 to 18).
#include "rooms/KitchenCleaning.h"

#include <iterator>
#include <string>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/KitchenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace kitchen;

namespace {
// Builds the kitchen's main view and routes each stage number to that stage's work. Five switches
// share the number: one moves bins, tools and close-ups, one picks the hints, and three handle the
// start, movement and end of a touch. A dragged item is picked up at the start, tested against its
// goal on each move and released at the end, while a tap stage advances from the touch's start
// alone. Between these calls toolHeld, selectedIndex and heldIsDry describe the held item, and the
// hints read them too. Sprite groups count from 1 but the place tables from 0, hence the n - 1 in
// table look-ups.
constexpr float kMoveSeconds = 1.0f;
// The three close-ups can share one z because they take turns: the pipe closes in stage 9 before
// the sink opens in 10, and the sink closes in 14 before the fridge opens in 15.
constexpr int kCloseUpZ = 20;
constexpr int kItemRestZ = 1;  // a released piece or object, back where it was picked up
}  // namespace

engine::Scene* KitchenCleaning::createScene() { return rooms::createRoomScene<KitchenCleaning>(); }

KitchenCleaning* KitchenCleaning::create() { return engine::createAutoreleased<KitchenCleaning>(); }

KitchenCleaning::KitchenCleaning() : FamilyARoom(kSetup) {}

Vec2 KitchenCleaning::toolExit() const { return design(kToolExit, kToolExitOffset); }

// --- Set-up ---------------------------------------------------------------------------------------

void KitchenCleaning::buildScene() {
    buildMainView();
    // Each close-up layer must exist before its build method runs, since that method adds its
    // sprites as children of the layer.
    pipePopup = addCloseUp(kCloseUpZ);
    buildPipeCloseUp();
    sinkPopup = addCloseUp(kCloseUpZ);
    buildSinkCloseUp();
    fridgePopup = addCloseUp(kCloseUpZ);
    buildFridgeCloseUp();
    buildBins();
    buildTools();
    addToolProbe();
}

void KitchenCleaning::buildMainView() {
    sinkDirty = addSprite(kSinkDirty);
    addGroup(kitchenWebs, kWebPicture, kWebs, 0);
    addGroup(platformDirts, kPlatformDirtPicture, kPlatformDirts, 0);
    addGroup(kitchenBroomDirts, kBroomDirtPicture, kBroomDirts, 0);
    addGroup(kitchenMopDirts, kMopDirtPicture, kMopDirts, 0);
    // Each object gets two sprites under the same number: a hidden one on its shelf and a visible
    // one where it fell. Stage 2 swaps them by that number, so both must be added on every pass to
    // keep the two groups in step.
    for (int n = 1; n <= static_cast<int>(std::size(kShelfPlaces)); ++n) {
        const std::string shelfLook = uikit::numbered(kShelfObjectPicture, n);
        engine::Sprite* onShelf = addSprite(shelfLook, kShelfPlaces[n - 1], 0);
        onShelf->setVisible(false);
        shelfObjects.add(onShelf);
        engine::Sprite* dropped = addSprite(shelfLook, kDroppedPlaces[n - 1], 0);  // right after it
        // A fallen object normally has its own picture; the one excepted number keeps its shelf
        // picture lying down here as well.
        if (n != kObjectWithoutDroppedLook) dropped->setTexture(uikit::numbered(kDroppedObjectPicture, n));
        droppedObjects.add(dropped);
    }
    for (int n = 1; n <= kTrashPairs; ++n) {
        dryTrash.add(addSprite(uikit::numbered(kDryTrashPicture, n), kDryTrash[n - 1], 0));
        wetTrash.add(addSprite(uikit::numbered(kWetTrashPicture, n), kWetTrash[n - 1], 0));
        // The combined list holds the same sprites as the two groups, so a tag set through one is
        // seen through the other. Pair n lands at entries 2n - 1 (dry) and 2n (wet), for example
        // pair 3 at 5 and 6. pickUpTrash decodes exactly this order, so change both together.
        trashInPickOrder_.add(dryTrash[n]);  // within a pair the dry piece is tried first
        trashInPickOrder_.add(wetTrash[n]);
    }
}

void KitchenCleaning::buildBins() {
    binBack = addSprite(kBinBack);
    binFront = addSprite(kBinFront);
    blueBinBack = addSprite(kBlueBinBack);
    blueBinFront = addSprite(kBlueBinFront);
    // The halves are built at their table places and then shifted, so bringBinsIn can slide them
    // back to the same table values.
    for (engine::Node* half : {binBack, binFront, blueBinBack, blueBinFront}) {
        half->setPosition(half->position() - kBinShift);  // off screen to the left
    }
}

engine::Sprite* KitchenCleaning::addKitchenTool(const KitchenTool& tool) {
    engine::Sprite* sprite = addSprite(tool.picture, tool.start, tool.z);
    // Sets the position again because the tool's own start offset is not part of what addSprite
    // was given.
    sprite->setPosition(design(tool.start, tool.startOffset));
    return sprite;
}

void KitchenCleaning::buildTools() {
    broom = addKitchenTool(kBroom);
    mop = addKitchenTool(kMop);
    webTool = addKitchenTool(kWebTool);
    towel = addKitchenTool(kTowel);
    liquidTool = addKitchenTool(kLiquidTool);
    sponge = addKitchenTool(kSponge);
}

// --- The stage switches ---------------------------------------------------------------------------

void KitchenCleaning::playStage(int n) {
    // Recorded before the switch; tapCountsNow compares it with the current stage, so a tap made
    // before this call has run for the stage does nothing.
    playedStage = n;
    switch (n) {
    case 1: bringBinsIn(); break;
    case 2: takeBinsAway(); break;
    case 3: slideTo(broom, design(kBroom.work)); break;  // at once: nothing leaves before it
    case 4: swapTools(broom, mop, design(kMop.work)); break;
    case 5: swapTools(mop, webTool, design(kWebTool.work)); break;
    case 6: swapTools(webTool, towel, design(kTowel.work)); break;
    case 7: sendAway(towel); break;
    case 8: openPipeCloseUp(); break;
    case 9: closeCloseUp(pipePopup); break;
    case 10: openSinkCloseUp(); break;
    case 11: swapTools(towel, liquidTool, design(kLiquidTool.work)); break;
    case 12: swapTools(liquidTool, sponge, design(kSponge.work)); break;
    case 13: sendAway(sponge); break;
    case 14: closeCloseUp(sinkPopup); break;
    case 15: openFridgeCloseUp(); break;
    case 16: takeFridgeBinAway(); break;
    case 17: bringBasketOut(); break;
    case 18: endRoom(); break;
    default: break;
    }
}

void KitchenCleaning::showStageHints(int n) {
    // Stages 3 to 6 share this test for which patches still need a hint; the soap drops of stage
    // 11 go by the done tag instead.
    const rooms::IsDirty dirty;
    switch (n) {
    case 1: showBinOrTrashHints(); break;
    case 2: showShelfOrObjectHints(); break;
    case 3: showToolOrTargets(broom, kitchenBroomDirts, dirty); break;
    case 4: showToolOrTargets(mop, kitchenMopDirts, dirty); break;
    case 5: showToolOrTargets(webTool, kitchenWebs, dirty); break;
    case 6: showToolOrTargets(towel, platformDirts, dirty); break;
    case 7:
    // Stages 7 and 9 ask for the same tap on the cupboard, first to open the pipe close-up and
    // later to go on to the sink.
    case 9: hintLayer->func_ShowRoundHint(0, design(kSinkAreaRing)); break;
    case 8: break;  // the pipe puzzle shows no hint: the gaps have the pieces' shapes
    case 10: showSinkWipeHints(); break;
    case 11: showToolOrTargets(liquidTool, sinkDrops, rooms::NotTagged{rooms::kDoneTag}); break;
    case 12: showToolOrTarget(sponge, sinkFoam, true); break;
    case 13: showRingOn(sinkTap); break;
    case 14: hintLayer->func_ShowRoundHint(0, design(kTapAnywhereRing)); break;
    case 15: showFridgeBinOrTrashHints(); break;
    case 16: showToolOrTarget(towel, fridgeDirt, true); break;
    case 17: showShadowOrBasketHint(); break;
    default: break;  // 18: the room is over
    }
}

void KitchenCleaning::touchBeganInStage(int n) {
    switch (n) {
    case 1: pickUpTrash(); break;
    case 2: pickUpFromGroup(droppedObjects); break;
    case 3: pickUpTool(broom); break;
    case 4: pickUpTool(mop); break;
    case 5: pickUpTool(webTool); break;
    case 6: pickUpTool(towel); break;
    case 7:
    case 9: tapSinkArea(); break;
    case 8: pickUpFromGroup(pipePieces, rooms::DoneItems::StayPut); break;  // fitted pieces stay
    case 10: pickUpTool(towel); break;
    case 11: pickUpSoapBottle(); break;
    case 12: pickUpTool(sponge); break;
    case 13: turnSinkTap(); break;
    case 14: tapAnywhere(); break;
    case 15: pickUpFromGroup(fridgeTrash, rooms::DoneItems::StayPut); break;
    case 16: pickUpTool(towel); break;
    case 17: pickUpFromGroup(arrangeObjects, rooms::DoneItems::StayPut); break;  // placed ones stay
    default: break;
    }
}

// Stages 7, 9, 13 and 14 are taps and have no case here, so moving the finger does nothing in
// them.
void KitchenCleaning::touchMovedInStage(int n) {
    switch (n) {
    case 1: dragTrash(); break;
    case 2: dragDroppedObject(); break;
    case 3: rubOnePatchPerMove(kitchenBroomDirts); break;
    case 4: rubOnePatchPerMove(kitchenMopDirts); break;
    case 5: rubOnePatchPerMove(kitchenWebs); break;
    case 6: wipeWorktop(); break;
    case 8: dragPipePiece(); break;
    case 10: wipeSink(); break;
    case 11: pourSoap(); break;
    case 12: latherSink(); break;
    case 15: dragFridgeTrash(); break;
    case 16: wipeFridge(); break;
    case 17: dragArrangeObject(); break;
    default: break;
    }
}

// Group items get a resting z on release, and stage 17 needs its own because its objects lie in
// the fridge close-up. The default also covers the tap stages.
void KitchenCleaning::touchEndedInStage(int n) {
    switch (n) {
    case 1:
    case 2:
    case 8:
    case 15: releaseGroupItem(kItemRestZ); break;
    case 17: releaseGroupItem(kArrangeObjectRestZ); break;
    case 11: releaseSoapBottle(); break;
    default: releaseHeld(); break;  // tools keep z 20
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void KitchenCleaning::bringBinsIn() {
    slideTo(binBack, design(kBinBack.at));
    slideTo(binFront, design(kBinFront.at));
    slideTo(blueBinBack, design(kBlueBinBack.at));
    slideTo(blueBinFront, design(kBlueBinFront.at));
}

void KitchenCleaning::takeBinsAway() {
    for (engine::Node* half : {binBack, binFront, blueBinBack, blueBinFront}) {
        // The target is relative to where the half is now, so it returns to its starting place off
        // screen provided the slide of stage 1 has ended.
        slideTo(half, half->position() - kBinShift, 0, rooms::Slide::BackIn);
    }
}

void KitchenCleaning::sendAway(engine::Node* tool) { slideTo(tool, toolExit(), 0, rooms::Slide::BackIn); }

// Both moves are started here, so the caller needs no second step. Every leaving tool heads for
// the same exit point, whatever its own start was.
void KitchenCleaning::swapTools(engine::Node* leaving, engine::Node* entering, Vec2 work) {
    sendAway(leaving);        // leaves at once
    bringIn(entering, work);  // enters after 1 s
}

void KitchenCleaning::openCloseUp(engine::Layer* closeUp) {
    playEffect("popup_open.mp3");
    // Grows the layer from the scale 0 it waits at to full size, overshooting slightly before it
    // settles.
    closeUp->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 1.0f)));
}

void KitchenCleaning::closeCloseUp(engine::Layer* closeUp) {
    // The layer is shrunk to nothing but not removed, so the sprite pointers into it stay valid
    // after it closes.
    closeUp->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
}

// --- Hints -----------------------------------------------------------------------------------------

void KitchenCleaning::showBinOrTrashHints() {
    // While a piece is held the arrow depends on heldIsDry, which is why pickUpTrash refreshes the
    // hints once it has set that flag.
    if (toolHeld) {
        showArrowAt((heldIsDry ? binBack : blueBinBack)->position() + kAboveBin);
        return;
    }
    // Dry pieces are numbered 1..6, wet pieces 7..12.
    const rooms::NotTagged notThrown{rooms::kDoneTag};
    // The two number ranges keep the arrows of a pair apart: with six pairs, dry piece 4 uses
    // arrow 4 and wet piece 4 uses arrow 10.
    for (int n = 1; n <= kTrashPairs; ++n) {
        if (notThrown(dryTrash[n])) hintLayer->func_ShowMultiArrowHint(n, dryTrash[n]->position());
        if (notThrown(wetTrash[n])) hintLayer->func_ShowMultiArrowHint(kTrashPairs + n, wetTrash[n]->position());
    }
}

void KitchenCleaning::showShelfOrObjectHints() {
    // The index test keeps the look-up below from reading before the table: placing an object
    // resets selectedIndex to 0, and then the arrows on the remaining objects are shown instead.
    if (toolHeld && selectedIndex > 0) {
        showArrowAt(design(kShelfPlaces[selectedIndex - 1]));
    } else {
        showArrowsOn(droppedObjects, rooms::NotTagged{rooms::kDoneTag});
    }
}

// --- Taps: the cupboard (stages 7 and 9) and anywhere (stage 14) -----------------------------------

void KitchenCleaning::tapSinkArea() {
    // Both conditions must hold: the stage's own moves have been started, and the finger is inside
    // the cupboard area.
    if (tapCountsNow() && engine::contains(kSinkArea, touchPoint)) advanceOnTap();
}

void KitchenCleaning::tapAnywhere() {
    if (tapCountsNow()) advanceOnTap();
}

// --- Stage 1: trash into the two bins --------------------------------------------------------------

void KitchenCleaning::pickUpTrash() {
    const int picked = pickUpFromGroup(trashInPickOrder_);
    // Zero means that the touch met no piece, so the kind and index are left as they were.
    if (picked == 0) return;
    heldIsDry = picked % 2 == 1;  // odd entries are the dry pieces
    // Turns the list entry into a pair number by integer division: entry 5 is odd, so dry, and
    // gives 6 / 2 = 3; entry 6 is wet and gives 7 / 2 = 3 as well.
    selectedIndex = (picked + 1) / 2;
    HintFunc(0);  // the pick-up showed its hints before the kind was known: the right bin now
}

void KitchenCleaning::dragTrash() {
    dragHeld();
    // Thrown the moment it meets its own bin's mouth, while the finger is still down.
    const bool thrown = heldIsDry ? throwIntoBin(kDryBinMouth, binBack) : throwIntoBin(kWetBinMouth, blueBinBack);
    // The combined list is passed for either kind, so dry and wet trash count towards one and the
    // same stage.
    if (thrown) finishGroupItem(trashInPickOrder_);
}

// --- Stage 2: fallen objects back on their shelves --------------------------------------------------

void KitchenCleaning::dragDroppedObject() {
    dragHeld();
    // Copied before placing because the callback resets selectedIndex to 0. The same n picks both
    // the shelf place and the shelf sprite: object 3 goes to kShelfPlaces[2] and reveals
    // shelfObjects[3].
    const int n = selectedIndex;
    engine::Sprite* dropped = droppedObjects[n];
    // With nothing selected there is no sprite, and leaving here also keeps n - 1 from going below
    // zero.
    if (!dropped) return;
    const bool placed = placeAt(design(kShelfPlaces[n - 1]), [this, dropped, n] {
        // The fallen sprite is not moved into its final look; it vanishes and the shelf sprite
        // with the same number takes over. Hiding it leaves its position intact, so the particles
        // still appear in the right spot.
        dropped->setVisible(false);
        dropped->setScale(0);
        Show_ToolParticle(dropped->position());
        shelfObjects[n]->setVisible(true);
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(droppedObjects);
}

// --- Stages 3 to 6: broom, mop, cobwebs, worktop ----------------------------------------------------

void KitchenCleaning::rubOnePatchPerMove(const rooms::SpriteGroup& targets) {
    dragHeld();
    // The tool is moved first, so the rub test works with its new position; a true result ends the
    // whole stage, not just one patch.
    if (rubTargets(targets, rooms::kDoneTag, {}, rooms::RubScan::FirstRubbedOnly)) finishToolStage();
}

void KitchenCleaning::wipeWorktop() {
    dragHeld();
    // The same one-per-move scan; a wiped worktop dirt takes the second done tag.
    if (rubTargets(platformDirts, rooms::kSecondDoneTag, {}, rooms::RubScan::FirstRubbedOnly)) finishToolStage();
}

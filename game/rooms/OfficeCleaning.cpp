// OfficeCleaning: set-up, the stage switches and the operations several stages share (tool
// slides, close-ups opening and closing, hints, taps, throws, one-target rubs). The stages
// themselves are in OfficeMainView.cpp and the close-up sources (see OfficeCleaning.h).
#include "rooms/OfficeCleaning.h"

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "rooms/OfficeTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace office;

namespace {
// One second serves every slide, grow and shrink written out below. Stage timing adds up from it:
// closeCloseUp with a wait of 1 s has the close-up gone after 2 s.
constexpr float kMoveSeconds = 1.0f;
constexpr float kPulseHalfSeconds = 0.5f;
// Equal to kMoveSeconds, so a growIn started together with a shrinkAway begins at the moment the
// old sprite has reached scale 0. Change one without the other and the two overlap or leave a gap.
constexpr float kPartGrowWait = 1.0f;
}  // namespace

engine::Scene* OfficeCleaning::createScene() { return rooms::createRoomScene<OfficeCleaning>(); }

OfficeCleaning* OfficeCleaning::create() { return engine::createAutoreleased<OfficeCleaning>(); }

OfficeCleaning::OfficeCleaning() : FamilyARoom(kSetup) {}

bool OfficeCleaning::init() {
    if (!FamilyARoom::init()) return false;
    // Must follow the base init: the pulse reads iconAdFrame and uniformScale, which this class
    // does not set itself.
    pulseIconAdFrame();
    return true;
}

// --- Set-up ---------------------------------------------------------------------------------------

void OfficeCleaning::buildScene() {
    buildMainView();
    buildTools();
    // Each close-up layer is created just before its build step, because that step hangs its
    // sprites on the layer's field. Called the other way round, the builder would still find null
    // there.
    chairPopup = addCloseUp(kCloseUpZ);
    buildChairCloseUp();
    computerPopup = addCloseUp(kCloseUpZ);
    buildComputerCloseUp();
    mousePopup = addCloseUp(kCloseUpZ);
    buildMouseCloseUp();
    keyboardPopup = addCloseUp(kCloseUpZ);
    buildKeyboardCloseUp();
    casePopup = addCloseUp(kCloseUpZ);
    buildCaseCloseUp();
    wiringPopup = addCloseUp(kCloseUpZ);
    buildWiringCloseUp();
    addToolProbe();
}

// One sprite per tool for the whole room, and several come back: the towel works in stages 2, 13,
// 16, 18 and 28, the web tool in 4 and 27, the brush in 23 and 30, the screwdriver in 25 and 35.
// Whatever a stage leaves changed on one of these is still there at its next entrance.
void OfficeCleaning::buildTools() {
    towel = addTool(kTowel);
    webTool = addTool(kWebTool);
    needle = addTool(kNeedle);
    looseNeedle = addSprite(kLooseNeedle);
    looseNeedle->setPosition(kLooseNeedle.at);  // raw: far off screen until it sews
    scissors = addTool(kScissors);
    iron = addTool(kIron);
    bottle = addTool(kBottle);
    sponge = addTool(kSponge);
    brush = addTool(kBrush);
    screwdriver = addTool(kScrewdriver);
}

void OfficeCleaning::pulseIconAdFrame() {
    // The frame may be absent, in which case there is nothing to pulse.
    if (!iconAdFrame) return;
    // One beat lasts two halves of 0.5 s, so 1 s. Both targets are absolute scales, the second
    // being uniformScale itself, so the size cannot drift however long it repeats.
    iconAdFrame->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kPulseHalfSeconds, uniformScale * kIconAdPulse),
        engine::ScaleTo::create(kPulseHalfSeconds, uniformScale),
    })));
}

// --- The stage switches ---------------------------------------------------------------------------

void OfficeCleaning::playStage(int n) {
    // Recorded for every stage, even those without entry work, since stageEntered() compares this
    // number with the current stage. Without it the tap stages would never react.
    enteredStage_ = n;
    switch (n) {
    case 1: bringBinIn(); break;
    case 2: takeBinAway(); bringToolIn(towel, kMainToolSpot); break;
    case 3: sendToolOut(towel, kMainToolSpot); break;
    case 4: bringToolIn(webTool, kMainToolSpot); break;
    case 5: sendToolOut(webTool, kMainToolSpot); break;
    // Nothing to bring in or take out, but the call still matters: it marks stage 6 as entered,
    // which tapWhenEntered(brokenChair) waits for.
    case 6: break;
    case 7: openCloseUp(chairPopup); break;
    case 8: bringToolIn(needle, kChairToolSpot); break;
    case 9: swapTools(needle, scissors, kChairToolSpot); break;
    // The broken chair of the main view is hidden while the chair close-up is still open; stage 11
    // closes that close-up.
    case 10: brokenChair->setVisible(false); swapTools(scissors, iron, kChairToolSpot); break;
    // The iron starts leaving at once, while the close-up waits 1 s and then takes 1 s to shrink,
    // so the tool has a head start on the view it was used in.
    case 11: sendToolOut(iron, kChairToolSpot); closeCloseUp(chairPopup, 1.0f); break;
    case 12: enterScreenSpray(); break;
    case 13: swapTools(bottle, towel, kCloseUpToolSpot); break;
    case 14: sendToolOut(towel, kCloseUpToolSpot); break;
    // The main view's computer gets its clean picture before the close-up starts to shrink, so it
    // is already clean when it comes back into view.
    case 15: computer->setTexture(kComputerClean); closeCloseUp(computerPopup, 1.0f); break;
    case 16: openCloseUp(mousePopup); bringToolIn(towel, kCloseUpToolSpot); break;
    // The towel returns to the spot it left in stage 17, now for the dirt under the cover that was
    // tapped away in between.
    case 17: sendToolOut(towel, kCloseUpToolSpot); break;
    case 18: bringToolIn(towel, kCloseUpToolSpot); break;
    case 19: sendToolOut(towel, kCloseUpToolSpot); growIn(mouseBinBack); growIn(mouseBinFront); break;
    case 20: enterMouseRepair(); break;
    case 21: closeCloseUp(mousePopup, 0.0f); break;
    case 22: openCloseUp(keyboardPopup); bringToolIn(sponge, kCloseUpToolSpot); break;
    case 23: swapTools(sponge, brush, kCloseUpToolSpot); break;
    case 24: enterKeyboardRepair(); break;
    case 25: enterCaseUnscrewing(); break;
    case 26: sendToolOut(screwdriver, kMainToolSpot); break;
    case 27: openCloseUp(casePopup); bringToolIn(webTool, kCaseToolSpot); break;
    case 28: swapTools(webTool, towel, kCaseToolSpot); break;
    // The bin halves begin to grow only after growIn's wait of 1 s, which gives the towel time to
    // move off first.
    case 29: sendToolOut(towel, kCaseToolSpot); growIn(caseBinBack); growIn(caseBinFront); break;
    case 30: enterCaseCleaning(); break;
    case 31: sendToolOut(brush, kCaseToolSpot); growIn(newFan); break;
    case 32: closeCloseUp(casePopup, 0.0f); break;
    case 33: openCloseUp(wiringPopup); break;
    case 34: closeCloseUp(wiringPopup, 0.0f); break;
    case 35: bringToolIn(screwdriver, kMainToolSpot); break;
    case 36: endRoom(); break;
    default: break;
    }
}

void OfficeCleaning::showStageHints(int n) {
    const rooms::IsDirty dirty;
    switch (n) {
    case 1: showBinOrPieces(binBack, trashPieces); break;
    case 2: showToolOrTargets(towel, dirtSpots, dirty); break;
    case 3: showShelfOrBooks(); break;
    case 4: showToolOrTargets(webTool, cobwebs, dirty); break;
    case 5: showSilhouetteOrItems(); break;
    case 6: showRingOn(brokenChair); break;
    case 7: showRingOn(tornWool); break;
    case 8: showHandFrom(needle, positionInRoom(tornWool)); break;
    case 9: showHandFrom(scissors, positionInRoom(stitchBar)); break;
    case 10: showHandFrom(iron, positionInRoom(stitchBar)); break;
    case 11: showRingOn(computer); break;
    // The drops start at opacity 0 and fade to 255 once sprayed, so here zero opacity means still
    // to be treated. That is why this case brings its own test instead of the shared dirty one.
    case 12: showToolOrTargets(bottle, drops, [](const engine::Sprite* drop) { return drop->opacity() == 0; }); break;
    case 13: showArrowOnOrRing(towel, dirtyScreen); break;
    case 14: showRingOn(plug); break;
    case 15: showRingOn(mouse); break;
    case 16: showArrowOnOrRing(towel, coverDirt); break;
    case 17: showRingOn(mouseCover); break;
    case 18: showArrowOnOrRing(towel, insideDirt); break;
    case 19: showBinOrPieces(mouseBinBack, brokenParts); break;
    case 21: showRingOn(keyboard); break;
    case 22: showArrowOnOrRing(sponge, keyboardGrime); break;
    case 23: showArrowOnOrRing(brush, keyboardDust); break;
    case 25:
    case 35: showArrowOnOrRing(screwdriver, computerCase); break;
    case 26:
    case 32:
    case 34: showRingOn(computerCase); break;
    case 27: showToolOrTargets(webTool, caseCobwebs, dirty); break;
    case 28: showToolOrTarget(towel, boardDirt, true); break;
    case 29: showBinOrPieces(caseBinBack, fanPieces); break;
    case 30: showToolOrTarget(brush, caseDirt, true); break;
    // The fan's destination is a point from the table, not a sprite, so it goes through design()
    // where the other hand hints ask positionInRoom().
    case 31: showHandFrom(newFan, design(kFanPlace)); break;
    case 33: showWireHints(); break;
    default: break;  // 20 and 24 show nothing (the parts and their places are the hint); 36 ends
    }
}

void OfficeCleaning::touchBeganInStage(int n) {
    switch (n) {
    case 1: pickUpFromGroup(trashPieces); break;
    case 2: pickUpTool(towel); break;
    case 3: pickUpFromGroup(floorBooks); break;
    case 4: pickUpTool(webTool); break;
    case 5: pickUpFromGroup(items); break;
    case 6: tapWhenEntered(brokenChair); break;
    // Stages 7, 14, 17 and 34 have their own tap methods instead of tapWhenEntered. tapPlug shows
    // the pattern: it checks stageEntered() itself, then does extra work once the tap has counted.
    case 7: tapTornWool(); break;
    case 8: pickUpNeedle(); break;
    case 9: pickUpShowing(scissors, kScissorsOpen); break;
    case 10: pickUpShowing(iron, kIronHeld); break;
    case 11: tapWhenEntered(computer); break;
    case 12: pickUpShowing(bottle, kBottleHeld); break;
    case 13: pickUpTool(towel); break;
    case 14: tapPlug(); break;
    case 15: tapWhenEntered(mouse); break;
    case 16: pickUpTool(towel); break;
    case 17: tapMouseCover(); break;
    case 18: pickUpTool(towel); break;
    case 19: pickUpFromGroup(brokenParts); break;
    case 20: pickUpFromGroup(newParts); break;
    case 21: tapWhenEntered(keyboard); break;
    case 22: pickUpTool(sponge); break;
    case 23: pickUpTool(brush); break;
    case 24: pickUpFromGroup(keyParts); break;
    case 25:
    case 35: pickUpTool(screwdriver); break;
    case 26:
    case 32: tapWhenEntered(computerCase); break;
    case 27: pickUpTool(webTool); break;
    case 28: pickUpTool(towel); break;
    case 29: pickUpFromGroup(fanPieces); break;
    case 30: pickUpTool(brush); break;
    case 31: pickUpTool(newFan); break;
    case 33: takeWireEnd(); break;
    case 34: tapCaseShut(); break;
    default: break;
    }
}

// Only dragging stages appear here. Tap stages such as 6, 11 and 21 fall to the default, so moving
// the finger does nothing in them.
void OfficeCleaning::touchMovedInStage(int n) {
    switch (n) {
    case 1: throwPiece(trashPieces, kBinMouth, binBack); break;
    case 2: wipeDirtSpots(); break;
    case 3: shelveBook(); break;
    case 4: sweepCobwebs(cobwebs); break;
    case 5: placeItem(); break;
    case 8: sewSeat(); break;
    case 9: cutThread(); break;
    case 10: ironSeat(); break;
    case 12: sprayScreen(); break;
    case 13: wipeScreen(); break;
    case 16: rubAwayOne(coverDirt); break;
    case 18: rubAwayOne(insideDirt); break;
    case 19: throwPiece(brokenParts, kMouseBinMouth, mouseBinBack); break;
    case 20: fitNewPart(); break;
    case 22: rubAwayOne(keyboardGrime); break;
    case 23: rubAwayOne(keyboardDust); break;
    case 24: fitKeyPart(); break;
    case 25:
    case 35: useScrewdriver(); break;
    case 27: sweepCobwebs(caseCobwebs); break;
    case 28: rubAwayOne(boardDirt); break;
    case 29: throwPiece(fanPieces, kCaseBinMouth, caseBinBack); break;
    case 30: rubAwayOne(caseDirt); break;
    case 31: fitNewFan(); break;
    case 33: drawWire(); break;
    default: break;
    }
}

void OfficeCleaning::touchEndedInStage(int n) {
    switch (n) {
    // These stages pick up through pickUpFromGroup, so they must let go through the group release.
    // A new group stage needs its number in this list, or it would get the plain tool release of
    // the default.
    case 1:
    case 3:
    case 19:
    case 20:
    case 24:
    case 29: releaseGroupItem(); break;
    // Also a group stage, but the silhouette blinking under the held item has to be stopped and
    // hidden first; releaseItem does that and then calls releaseGroupItem.
    case 5: releaseItem(); break;
    case 8: releaseNeedle(); break;
    // Stages 9, 10 and 12 swapped the tool's picture on pick-up, so the release is given the
    // resting picture to put back.
    case 9: releaseShowing(scissors, kScissors.picture); break;
    case 10: releaseShowing(iron, kIron.picture); break;
    case 12: releaseShowing(bottle, kBottle.picture); break;
    case 33: releaseWire(); break;
    default: releaseHeld(); break;
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void OfficeCleaning::bringToolIn(engine::Node* tool, Vec2 spot) { bringIn(tool, design(spot)); }

void OfficeCleaning::sendToolOut(engine::Node* tool, Vec2 spot) {
    // From wherever the finger left it: a tool that finished its task is not sent home first.
    slideTo(tool, design(spot, kLeaveOffset), 0.0f, rooms::Slide::BackIn);
}

void OfficeCleaning::swapTools(engine::Node* leaving, engine::Node* entering, Vec2 spot) {
    sendToolOut(leaving, spot);  // at once
    bringToolIn(entering, spot);  // after 1 s
}

void OfficeCleaning::openCloseUp(engine::Layer* closeUp) {
    playEffect("popup_open.mp3");
    // A close-up's full size is 1, not uniformScale: the sprites on it carry their own scale, and
    // the layer's is multiplied with theirs. The easing overshoots a little before settling.
    closeUp->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 1.0f)));
}

// Shrinks the layer to scale 0 without removing it, so the sprite fields pointing at its children
// stay valid. Unlike opening, it plays no sound.
void OfficeCleaning::closeCloseUp(engine::Layer* closeUp, float wait) {
    closeUp->runAction(engine::Sequence::create({
        engine::DelayTime::create(wait),
        engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)),
    }));
}

// ScaleTo starts from the node's current scale, so a node must already be at 0 to be seen growing;
// buildKeyboardCloseUp sets the key parts to 0 for this. Full size is reached after 1 + 1 = 2 s.
void OfficeCleaning::growIn(engine::Node* node) {
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPartGrowWait),
        engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, uniformScale)),
    }));
}

void OfficeCleaning::growIn(const rooms::SpriteGroup& group) {
    // Groups count from 1. The members all start in the same call and so grow together, not one
    // after another; an empty group does nothing.
    for (int k = 1; k <= group.count(); ++k) growIn(group[k]);
}

// No wait, unlike growIn: the node is gone after 1 s. It stays a child of its layer at scale 0.
void OfficeCleaning::shrinkAway(engine::Node* node) {
    node->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
}

void OfficeCleaning::bringBinIn() {
    // The bin is two sprites, back and front, and each needs an action of its own. Same length,
    // same easing and same call keep them starting and stopping together.
    for (engine::Node* half : {binBack, binFront}) {
        half->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kMoveSeconds, design(kBinBack.at))));
    }
}

void OfficeCleaning::takeBinAway() {
    for (engine::Node* half : {binBack, binFront}) {
        // Back to the kBinWaits offset at which buildMainView first parked the bin. The mouse and
        // case bins go differently, by shrinkAway.
        half->runAction(engine::EaseBackIn::create(engine::MoveTo::create(kMoveSeconds, design(kBinBack.at, kBinWaits))));
    }
}

void OfficeCleaning::enterScreenSpray() {
    openCloseUp(computerPopup);
    // The bottle comes in after 1 s, which is as long as the close-up takes to open, so it arrives
    // over a finished view.
    bringToolIn(bottle, kCloseUpToolSpot);
}

void OfficeCleaning::enterMouseRepair() {
    // The main view's mouse is changed while the mouse close-up is open; stage 21 closes it and
    // shows the clean one.
    mouse->setTexture(kMouseClean);
    shrinkAway(mouseBinBack);
    shrinkAway(mouseBinFront);
    // The bin halves shrink from 0 to 1 s and the new parts grow from 1 to 2 s, so the two are not
    // shown over each other.
    growIn(newParts);
}

void OfficeCleaning::enterKeyboardRepair() {
    keyboard->setTexture(kKeyboardClean);
    sendToolOut(brush, kCloseUpToolSpot);
    // The key parts have had scale 0 since set-up, which kept them out of sight through the sponge
    // and brush stages.
    growIn(keyParts);
}

void OfficeCleaning::enterCaseUnscrewing() {
    closeCloseUp(keyboardPopup, 0.0f);
    // Uses the main view's spot, since the keyboard close-up shrinks during the second before the
    // screwdriver comes in.
    bringToolIn(screwdriver, kMainToolSpot);
}

void OfficeCleaning::enterCaseCleaning() {
    shrinkAway(caseBinBack);
    shrinkAway(caseBinFront);
    bringToolIn(brush, kCaseToolSpot);
}

void OfficeCleaning::endRoom() {
    // Written out instead of using sendToolOut because something must follow the slide: as the
    // last step of the sequence, the panel opens only once the screwdriver has finished moving.
    screwdriver->runAction(engine::Sequence::create({
        engine::EaseBackIn::create(engine::MoveTo::create(kMoveSeconds, design(kMainToolSpot, kLeaveOffset))),
        engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }),
    }));
}

// --- Hints -----------------------------------------------------------------------------------------

void OfficeCleaning::showBinOrPieces(const engine::Node* bin, const rooms::SpriteGroup& pieces) {
    if (toolHeld) {
        // With a piece in the finger the arrow shows where to drop it, raised by kAboveBin from
        // the bin's position.
        showArrowAt(positionInRoom(bin) + kAboveBin);
    } else {
        // Pieces already thrown carry kDoneTag and get no arrow, so the arrows thin out as the
        // stage goes on.
        showArrowsOn(pieces, rooms::NotTagged{rooms::kDoneTag});
    }
}

// Two phases of one hint: an idle tool gets the ring that says what to pick up, a held one an
// arrow at the place to use it.
void OfficeCleaning::showArrowOnOrRing(const engine::Node* tool, const engine::Node* target) {
    if (toolHeld) {
        showArrowAt(positionInRoom(target));
    } else {
        showRingOn(tool);
    }
}

void OfficeCleaning::showHandFrom(const engine::Node* tool, Vec2 to) {
    if (toolHeld) return;  // nothing while the tool is in the finger
    hintLayer->func_ShowHandHint(0, positionInRoom(tool), to);
}

// --- Shared stage operations ----------------------------------------------------------------------

void OfficeCleaning::tapWhenEntered(engine::Node* target) {
    // Without a touch lock a tap could come while the stage's PlayFunc is still pending; the tap's
    // own PlayFunc would then be dropped (one pending PlayFunc at a time) and this stage's entry
    // (a tool leaving, a close-up closing) would run in its place, leaving that tool or close-up
    // on screen for good. So a tap stage listens only once it has been entered.
    if (stageEntered()) tapToAdvance(target);
}

bool OfficeCleaning::pickUpShowing(engine::Sprite* tool, const char* heldPicture) {
    // The picture changes only after a successful pick-up, so a touch that misses the tool leaves
    // it looking at rest.
    if (!pickUpTool(tool)) return false;
    tool->setTexture(heldPicture);
    return true;
}

void OfficeCleaning::releaseShowing(engine::Sprite* tool, const char* restPicture) {
    // The finger may lift with no tool held, for example after a touch that missed it; then there
    // is no picture to restore.
    if (!toolHeld) return;
    // The lambda copies both pointers, so it can run after this call has returned. The text behind
    // restPicture is not copied and must outlive it; the callers pass pictures from the room's
    // tables.
    releaseHeld([tool, restPicture] { tool->setTexture(restPicture); });
}

void OfficeCleaning::throwPiece(const rooms::SpriteGroup& pieces, engine::Rect mouth, const engine::Node* bin) {
    dragHeld();
    // Thrown the moment it meets the bin's mouth, while the finger is still down.
    if (throwIntoBin(mouth, bin)) finishGroupItem(pieces);
}

// Rubs a single sprite until it is clean. The optional callback lets something else follow the
// rubbing: wipeScreen uses it to give the four drops the dust's current opacity, so they fade
// along with it.
void OfficeCleaning::rubAwayOne(engine::Sprite* dirt, const std::function<void()>& rubbed) {
    dragHeld();
    const bool clean = rubOneTarget(dirt, 0, rubbed);
    // Set after the rub and before the early return, so the bar follows each move and also gets
    // the final value on the move that finishes.
    SetProgressValue(percentClean(dirt));
    if (!clean) return;
    // Reached only on the move that completes the cleaning. Hints and sound are stopped before
    // finishToolStage ends the stage.
    hintLayer->func_HideAllHints();
    StopAllSound(0);
    finishToolStage();
}

// Shared by stage 4 in the main view and stage 27 inside the case; only the group differs. Unlike
// rubAwayOne it sets no progress value here.
void OfficeCleaning::sweepCobwebs(const rooms::SpriteGroup& webs) {
    dragHeld();
    if (rubTargets(webs)) finishToolStage();
}

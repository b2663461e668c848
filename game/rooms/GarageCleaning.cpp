// GarageCleaning: set-up, the stage switches and the main-view stages (1, 2 and 10 to 15).
// The close-ups are in GarageToolBoard.cpp (3 to 5) and GarageHelmet.cpp (5 to 10), the car in
// GarageCar.cpp (16 to 25).
#include "rooms/GarageCleaning.h"

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/GarageTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace garage;

namespace {
// Shared by the opening and closing of both close-ups and by the growth of stage 8's screw and
// stage 9's screwdriver, so changing it retimes them all.
constexpr float kMoveSeconds = 1.0f;
constexpr float kDropGrowSeconds = 0.5f;
constexpr float kFilmSeconds = 0.5f;
constexpr int kCloseUpZ = 50;
constexpr int kRestZ = 1;  // a released trash piece or object lies here
// The silhouette of the held object blinks between these opacities, 1 s each way.
constexpr int kBlinkHigh = 150;
constexpr int kBlinkLow = 50;
constexpr float kBlinkSeconds = 1.0f;
}  // namespace

engine::Scene* GarageCleaning::createScene() { return rooms::createRoomScene<GarageCleaning>(); }

GarageCleaning* GarageCleaning::create() { return engine::createAutoreleased<GarageCleaning>(); }

GarageCleaning::GarageCleaning() : FamilyARoom(kSetup) {}

bool GarageCleaning::init() {
    if (!FamilyARoom::init()) return false;
    scheduleUpdate();  // the room keeps an (empty) per-frame update
    return true;
}

// --- Set-up ---------------------------------------------------------------------------------------

void GarageCleaning::buildScene() {
    buildMainView();
    buildCar();
    // The layer is assigned before its builder runs, because the builder's sprites need it as
    // their parent. The same holds for the helmet close-up two lines down.
    toolBoardPopup = addCloseUp(kCloseUpZ);
    buildToolBoardCloseUp();
    helmetPopup = addCloseUp(kCloseUpZ);
    buildHelmetCloseUp();
    buildEmittersAndBin();
    buildTools();
    addToolProbe();
}

void GarageCleaning::buildMainView() {
    looseTools = addSprite(kLooseTools);
    toolBoard = addSprite(kToolBoard);
    helmet = addSprite(kHelmet);
    // Groups count from 1 and the tables from 0, so spot n takes picture n and table entry n - 1:
    // spot 1 sits at kWallDirts[0].
    for (int n = 1; n <= static_cast<int>(std::size(kWallDirts)); ++n) {
        const Vec2 at = kWallDirts[n - 1];
        wallDirts.add(addSprite(uikit::numbered(kWallDirtPicture, n), at, 0));
        sprayFilms.add(addSprite(kSprayFilmPicture, at, 0));  // right after its spot
        // The film was added in this same pass, so index n already finds it. It stays invisible
        // until stage 14 fades it in.
        sprayFilms[n]->setOpacity(0);
    }
    addGroup(cobwebs, kCobwebPicture, kCobwebs, 0);
    buildOilStains();
    buildObjects();
    addGroup(trashPieces, kTrashPicture, kTrashPieces, 0);
}

void GarageCleaning::buildOilStains() {
    addGroup(oilStains, kOilStainPicture, kOilStains, 0);
    for (int n = 1; n <= oilStains.count(); ++n) {
        engine::Sprite* stain = oilStains[n];
        const engine::Size size = stain->contentSize();
        // The drop and bubbles are children of the stain, so they are placed in its own
        // coordinates, measured from its corner. A stain of 80 by 60 has its centre at (40, 30).
        const Vec2 centre{size.width * 0.5f, size.height * 0.5f};
        const int colour = engine::randomInt(1, 2);  // each drop pink or green, even odds
        engine::Sprite* drop = engine::Sprite::create(uikit::numbered(kSoapDropPicture, colour));
        drop->setPosition(centre);
        // Scale 0 hides the drop until soapOilStains grows it to uniformScale in stage 10.
        drop->setScale(0);
        stain->addChild(drop);
        // One drop per stain, added in stain order, keeps stainDrops[n] and oilStains[n] a pair.
        // Stages 10 and 11 rely on that shared number.
        stainDrops.add(drop);
        for (int b = 0; b < kFoamBubblesPerStain; ++b) {
            engine::Sprite* bubble = engine::Sprite::create(kFoamBubblePicture);
            // x and y are drawn separately, so the bubbles scatter over a square reaching
            // kFoamSpread to either side of the centre.
            const float x = engine::randomReal(centre.x - kFoamSpread, centre.x + kFoamSpread);
            const float y = engine::randomReal(centre.y - kFoamSpread, centre.y + kFoamSpread);
            bubble->setPosition(x, y);
            bubble->setScale(uniformScale);
            bubble->setOpacity(0);
            stain->addChild(bubble);
            // stainFoam is indexed by the stain's own number, leaving entry 0 empty. Its seven
            // entries therefore hold stains 1 to 6; a longer kOilStains table needs a larger array
            // as well.
            stainFoam[static_cast<std::size_t>(n)].add(bubble);
        }
    }
}

void GarageCleaning::buildObjects() {
    for (int n = 1; n <= static_cast<int>(std::size(kObjects)); ++n) {
        engine::Sprite* target = addSprite(uikit::numbered(kObjectTargetPicture, n), kObjectTargets[n - 1], 0);
        // Black tint turns the object's picture into a silhouette. It starts fully transparent and
        // shows when the stage-2 hint blinks it or the object is placed on it.
        target->setColor(engine::Color3B::Black);
        target->setOpacity(0);
        objectTargets.add(target);
        // Object and silhouette are added in the same pass, so number n means the same thing in
        // both groups. dragObject uses that to find where the held object belongs.
        objects.add(addSprite(uikit::numbered(kObjectPicture, n), kObjects[n - 1], 0));
    }
}

void GarageCleaning::buildEmittersAndBin() {
    sprayMist = addEmitter(kSprayMistFile, kSprayMistSeconds, kSprayMistZ);
    waterFlow = addEmitter(kWaterFlowFile, -1, kWaterFlowZ);
    waterFlow->setPosition(design(kWaterFlowAt));
    waterFlow->setRotation(kWaterFlowRotation);
    blowerAir = addEmitter(kBlowerAirFile, -1, kBlowerAirZ);
    binBack = addSprite(kBinBack);
    // Both halves wait at the same offset from their working places, so they stay aligned while
    // stage 1 slides them in and stage 2 slides them out.
    binBack->setPosition(design(kBinBack.at, kBinWaitsOffset));
    binFront = addSprite(kBinFront);
    binFront->setPosition(design(kBinFront.at, kBinWaitsOffset));
}

void GarageCleaning::buildTools() {
    webTool = addTool(kWebTool);
    sprayTool = addTool(kSprayTool);
    towel = addTool(kTowel);
    soapTool = addTool(kSoapTool);
    sponge = addTool(kSponge);
    blower = addTool(kBlower);
    screw = addTool(kScrew);
    screwdriver = addTool(kScrewdriver);
    weldingTool = addTool(kWeldingTool);
    // The flame is a child of the welding tool and moves with it, so the tool has to be created
    // first.
    weldingFlame = addSprite(kWeldingFlame, weldingTool);
    weldingFlame->setVisible(false);
    hose = addTool(kHose);
}

// --- The stage switches ---------------------------------------------------------------------------

void GarageCleaning::playStage(int n) {
    // tapHelmet compares this with 5 to tell whether stage 5 has really been set up, or the stage
    // number has merely moved on.
    playedStage = n;
    // Something picked up between the last stage's end and this PlayFunc (a stage-2 object in
    // the second after the last trash piece is thrown) keeps its number while it is held.
    if (!toolHeld) selectedIndex = 0;
    // From stage 11 on, most cases send the previous stage's tool home and bring in the next. A
    // new stage in between must therefore take over the tool its predecessor leaves out and hand
    // on the one its successor expects to remove.
    switch (n) {
    case 1: bringBinIn(); break;
    case 2: takeBinAway(); break;
    case 3: break;  // the board waits for its tap
    case 4: openToolBoard(); break;
    case 5: closeToolBoard(); break;
    case 6: openHelmet(); break;
    case 7: bringNewVisorIn(); break;
    case 8: looseScrew->runAction(engine::ScaleTo::create(kMoveSeconds, uniformScale)); break;
    case 9: helmetScrewdriver->runAction(engine::ScaleTo::create(kMoveSeconds, uniformScale)); break;
    case 10: closeHelmet(); bringToolIn(soapTool, kSoapTool); break;
    case 11: swapTools(soapTool, kSoapTool, sponge, kSponge); break;
    case 12: swapTools(sponge, kSponge, towel, kTowel); break;
    case 13: swapTools(towel, kTowel, webTool, kWebTool); break;
    // Stages 12, 15 and 21 all bring in the same towel sprite, so it has to be sent home after
    // each use, as cases 13, 16 and 22 do.
    case 14: swapTools(webTool, kWebTool, sprayTool, kSprayTool); break;
    case 15: swapTools(sprayTool, kSprayTool, towel, kTowel); break;
    case 16: takeToolAway(towel, kTowel); driveCarIn(); break;
    case 17: carHasArrived(); break;
    case 18: swapTools(blower, kBlower, soapTool, kSoapTool); break;
    case 19: swapTools(soapTool, kSoapTool, sponge, kSponge); break;
    case 20: swapTools(sponge, kSponge, hose, kHose); break;
    case 21: swapTools(hose, kHose, towel, kTowel); break;
    case 22: swapTools(towel, kTowel, screw, kScrew); break;
    case 23: bringToolIn(screwdriver, kScrewdriver); break;
    case 24: swapTools(screwdriver, kScrewdriver, weldingTool, kWeldingTool); break;
    case 25: endRoom(); break;
    default: break;
    }
}

namespace {
// The three tests below are passed to showStainHints. Soaping is recorded on the drop, scrubbing
// and wiping on the stain itself, which is why the first one looks at a different group.
bool stainNotSoaped(const GarageCleaning& room, int n) { return room.stainDrops[n]->tag() != rooms::kDoneTag; }
bool stainNotScrubbed(const GarageCleaning& room, int n) { return room.oilStains[n]->tag() != rooms::kDoneTag; }
bool stainNotWiped(const GarageCleaning& room, int n) { return room.oilStains[n]->tag() != rooms::kSecondDoneTag; }
}  // namespace

// Most tool stages have two hints: with empty hands the tool is pointed out, and with the tool
// held the targets still to be treated. Stages with a single draggable piece hint only while
// nothing is held.
void GarageCleaning::showStageHints(int n) {
    const rooms::IsDirty dirty;
    const rooms::NotTagged notDone{rooms::kDoneTag};
    switch (n) {
    case 1: showBinOrTrashHints(); break;
    case 2: showSilhouetteOrObjectHints(); break;
    case 3: if (!toolHeld) showRingOn(toolBoard); break;
    // selectedIndex is 0 when nothing is chosen, so the lookup is tested before a ring is put on
    // the result.
    case 4: if (!toolHeld && boardTools[selectedIndex]) showRingOn(boardTools[selectedIndex]); break;
    case 5: if (!toolHeld) showRingOn(helmet); break;
    case 6: showPopupBinOrPieceHints(); break;
    case 7: if (!toolHeld) hintLayer->func_ShowHandHint(0, positionInRoom(newVisor), design(kVisorPlace)); break;
    case 8: if (!toolHeld) showHandTo(looseScrew, screwInPlace); break;
    case 9: if (!toolHeld) showHandTo(helmetScrewdriver, screwInPlace); break;
    case 10: if (toolHeld) showStainHints(stainNotSoaped); else showRingOn(soapTool); break;
    case 11: if (toolHeld) showStainHints(stainNotScrubbed); else showRingOn(sponge); break;
    case 12: if (toolHeld) showStainHints(stainNotWiped); else showRingOn(towel); break;
    case 13: showToolOrTargets(webTool, cobwebs, dirty); break;
    case 14: showToolOrTargets(sprayTool, wallDirts, notDone); break;
    // After stage 14 the spots already carry the first done tag, so notDone would find none of
    // them here. The towel's targets are chosen by IsDirty instead.
    case 15: showToolOrTargets(towel, wallDirts, dirty); break;
    case 17: showToolOrTargets(blower, looseParts, notDone); break;
    case 18: showToolOrTargets(soapTool, carSoapDrops, notDone); break;
    // Foam opacity measures progress in both directions: scrubbing is hinted until it reaches 255,
    // and rinsing in stage 20 until it is back at 0.
    case 19: if (toolHeld) showCarHint(carFoam->opacity() < 255); else showRingOn(sponge); break;
    case 20: if (toolHeld) showCarHint(carFoam->opacity() > 0); else hintLayer->func_ShowRoundHint(0, design(kHoseRing)); break;
    case 21: if (toolHeld) showCarHint(true); else showRingOn(towel); break;
    case 22: if (!toolHeld) showHandTo(screw, carScrew); break;
    case 23: if (!toolHeld) showHandTo(screwdriver, carScrew); break;
    case 24: showToolOrTargets(weldingTool, scratches, notDone); break;
    default: break;  // 16: the car drives in; 25: the room is over
    }
}

// Stages 3 and 5 advance on a tap; the others here pick something up, which the matching case in
// touchMovedInStage then drags.
void GarageCleaning::touchBeganInStage(int n) {
    switch (n) {
    case 1: pickUpFromGroup(trashPieces); break;
    case 2: pickUpFromGroup(objects); break;
    case 3: tapToAdvance(toolBoard); break;
    case 4: pickUpBoardTool(); break;
    case 5: tapHelmet(); break;
    case 6: pickUpFromGroup(visorPieces); break;
    case 7: pickUpTool(newVisor); break;
    case 8: pickUpTool(looseScrew); break;
    case 9: pickUpTool(helmetScrewdriver); break;
    case 10: pickUpSoapTool(); break;
    case 11: pickUpTool(sponge); break;
    case 12: pickUpTool(towel); break;
    case 13: pickUpTool(webTool); break;
    case 14: pickUpTool(sprayTool); break;
    case 15: pickUpTool(towel); break;
    case 17: pickUpBlower(); break;
    case 18: pickUpSoapTool(); break;
    case 19: pickUpTool(sponge); break;
    case 20: pickUpHose(); break;
    case 21: pickUpTool(towel); break;
    case 22: pickUpTool(screw); break;
    case 23: pickUpTool(screwdriver); break;
    case 24: pickUpWeldingTool(); break;
    default: break;  // 16: the car drives in; 25: the room is over
    }
}

void GarageCleaning::touchMovedInStage(int n) {
    // Stages 3 and 5 are finished by a tap, so a move has nothing to do in them.
    switch (n) {
    case 1: dragTrashPiece(); break;
    case 2: dragObject(); break;
    case 4: hangBoardTool(); break;
    case 6: dragVisorPiece(); break;
    case 7: placeNewVisor(); break;
    case 8: putScrewIn(); break;
    case 9: tightenHelmetScrew(); break;
    case 10: soapOilStains(); break;
    case 11: scrubOilStains(); break;
    case 12: wipeOilStains(); break;
    case 13: cleanCobwebs(); break;
    case 14: sprayWallDirt(); break;
    case 15: wipeWallDirt(); break;
    case 17: blowLooseParts(); break;
    case 18: soapCar(); break;
    case 19: scrubCar(); break;
    case 20: rinseCar(); break;
    case 21: dryCar(); break;
    case 22: putCarScrewIn(); break;
    case 23: tightenCarScrew(); break;
    case 24: weldScratches(); break;
    default: break;
    }
}

void GarageCleaning::touchEndedInStage(int n) {
    // A stage needs its own case when its pick-up changed something that must be undone, such as
    // the soap tool's picture, or when a group item needs a z to rest at. The rest share the plain
    // release.
    switch (n) {
    case 1: releaseGroupItem(kRestZ); break;
    case 2: releaseObject(); break;
    case 6: releaseGroupItem(toolStage().pickZ); break;  // a released piece keeps its z
    case 10:
    case 18: releaseSoapTool(); break;
    case 17: releaseBlower(); break;
    case 20: releaseHose(); break;
    case 24: releaseWeldingTool(); break;
    default: releaseHeld(); break;
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void GarageCleaning::bringBinIn() {
    slideTo(binBack, design(kBinBack.at));
    slideTo(binFront, design(kBinFront.at));
}

void GarageCleaning::takeBinAway() {
    // The target is the waiting place set in buildEmittersAndBin, so the bin ends where it stood
    // before stage 1.
    slideTo(binBack, design(kBinBack.at, kBinWaitsOffset), 0, rooms::Slide::BackIn);
    slideTo(binFront, design(kBinFront.at, kBinWaitsOffset), 0, rooms::Slide::BackIn);
}

void GarageCleaning::bringToolIn(engine::Node* tool, const rooms::ToolSprite& row) {
    // A tool's table row supplies both ends of its journey: workPoint here and startPoint in
    // takeToolAway. Both calls must be given the row that belongs to the sprite.
    bringIn(tool, workPoint(row));
}

void GarageCleaning::takeToolAway(engine::Node* tool, const rooms::ToolSprite& row) {
    slideTo(tool, startPoint(row), 0, rooms::Slide::BackIn);  // from wherever it was left
}

void GarageCleaning::swapTools(engine::Node* leaving, const rooms::ToolSprite& leavingRow,
                               engine::Node* entering, const rooms::ToolSprite& enteringRow) {
    // Both movements are started in the same call. The two sprites must differ, since one sprite
    // would be sent to two places at once.
    takeToolAway(leaving, leavingRow);
    bringToolIn(entering, enteringRow);
}

void GarageCleaning::openCloseUp(engine::Layer* closeUp) {
    playEffect("popup_open.mp3");
    // The layer grows from scale 0, overshoots full size a little and settles at 1.
    closeUp->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 1.0f)));
}

// `wait` is in seconds and comes before the one-second shrink: with 0.5 the close-up is gone after
// 1.5 s. Zero or less starts shrinking at once.
void GarageCleaning::closeCloseUp(engine::Layer* closeUp, float wait) {
    engine::FiniteTimeAction* shrink = engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, 0.0f));
    if (wait > 0) {
        closeUp->runAction(engine::Sequence::create({engine::DelayTime::create(wait), shrink}));
    } else {
        closeUp->runAction(shrink);
    }
}

// --- Hints -----------------------------------------------------------------------------------------

void GarageCleaning::showBinOrTrashHints() {
    if (toolHeld) {
        showArrowAt(binBack->position() + kAboveBin);
    } else {
        showArrowsOn(trashPieces, rooms::NotTagged{rooms::kDoneTag});
    }
}

void GarageCleaning::showSilhouetteOrObjectHints() {
    // An object that is held but has no silhouette gets no hint, since neither branch applies.
    if (toolHeld && objectTargets[selectedIndex]) {
        blinkSilhouette(selectedIndex);  // no arrow: the place itself shows
    } else if (!toolHeld) {
        showArrowsOn(objects, rooms::NotTagged{rooms::kDoneTag});
    }
}

void GarageCleaning::blinkSilhouette(int n) {
    engine::Sprite* target = objectTargets[n];
    target->stopAllActions();  // HintFunc may come again while the same object is held
    // From opacity 0 the first fade climbs to 150, after which the place swings between 50 and 150
    // in a two-second cycle. The loop does not end or return to 0 by itself, so dragObject and
    // releaseObject have to stop it.
    target->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeTo::create(kBlinkSeconds, kBlinkHigh),
        engine::FadeTo::create(kBlinkSeconds, kBlinkLow),
    })));
}

void GarageCleaning::showStainHints(bool (*wanted)(const GarageCleaning&, int)) {
    for (int n = 1; n <= oilStains.count(); ++n) {
        // n also numbers the arrow, so several stains can be pointed out at the same time.
        if (wanted(*this, n)) hintLayer->func_ShowMultiArrowHint(n, positionInRoom(oilStains[n]));
    }
}

void GarageCleaning::showHandTo(const engine::Node* from, const engine::Node* to) {
    // The two sprites may have different parents, so both positions are converted to room
    // coordinates before the hand is drawn between them.
    hintLayer->func_ShowHandHint(0, positionInRoom(from), positionInRoom(to));
}

// --- Stage 1: trash into the bin --------------------------------------------------------------------

void GarageCleaning::dragTrashPiece() {
    dragHeld();
    // dragHeld comes first so that the bin test sees the piece where this move has put it.
    if (throwIntoBin(kBinMouth, binBack)) finishGroupItem(trashPieces);
}

// --- Stage 2: objects onto their silhouettes ---------------------------------------------------------

void GarageCleaning::dragObject() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* object = objects[n];
    engine::Sprite* target = objectTargets[n];
    // With selectedIndex at 0, as after a successful placement, there is no pair to work on and
    // the move ends here.
    if (!object || !target) return;
    const Vec2 place = target->position();
    // The callback captures the sprites and the place by value, so it depends neither on this
    // function's locals nor on selectedIndex, which it clears itself.
    const bool placed = placeAt(place, [this, object, target, place] {
        object->setVisible(false);
        object->setScale(0);
        // The blinking must stop before the opacity is set, or the next fade step would overwrite
        // the 255. White tint then brings back the picture's own colours, so the silhouette takes
        // the place of the hidden object.
        target->stopAllActions();
        target->setOpacity(255);
        target->setColor(engine::Color3B::White);
        target->setVisible(true);
        Show_ToolParticle(place);
        // The hint and releaseObject both act on objectTargets[selectedIndex]; clearing the index
        // keeps them from blinking or hiding the place just filled.
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(objects);
}

void GarageCleaning::releaseObject() {
    if (!toolHeld) return;
    // The silhouette is looked up before the release, while selectedIndex still names the held
    // object.
    if (engine::Sprite* target = objectTargets[selectedIndex]) {
        target->stopAllActions();  // the blinking stops and the place hides again
        target->setOpacity(0);
    }
    releaseGroupItem(kRestZ);
}

// --- Stage 5: the helmet, once the board has closed --------------------------------------------------

void GarageCleaning::tapHelmet() {
    // Before stage 5's PlayFunc the board is still open over the helmet: a tap on the hidden
    // helmet would open its close-up under the board, and the board would never close.
    if (playedStage != 5) return;
    tapToAdvance(helmet);
}

// --- Stage 10: soap on the oil stains, one per half second ------------------------------------------

void GarageCleaning::pickUpSoapTool() {
    // The held picture is set only when the touch really picked the tool up. Stages 10 and 18
    // share this method and its counterpart releaseSoapTool.
    if (pickUpTool(soapTool)) soapTool->setTexture(kSoapToolHeld);
}

void GarageCleaning::releaseSoapTool() {
    releaseHeld([this] { soapTool->setTexture(kSoapTool.picture); });
}

void GarageCleaning::soapOilStains() {
    dragHeld();
    // A drop sits at its stain's centre, so the drop's position is the stain's.
    const bool allSoaped = treatTargetsOnce(soapTool, stainDrops, rooms::ProbeHit::PositionInside, [this](int n) {
        stainDrops[n]->runAction(engine::ScaleTo::create(kDropGrowSeconds, uniformScale));
        Show_ToolParticle(positionInRoom(oilStains[n]));
    });
    if (allSoaped) finishToolStage();
}

// --- Stage 11: the sponge empties each drop into foam ------------------------------------------------

void GarageCleaning::scrubOilStains() {
    dragHeld();
    rooms::RubRule rule;
    rule.hit = rooms::ProbeHit::ProbeInside;  // the finger on the stain
    rule.marks = &oilStains;                  // the stain counts as scrubbed when its drop is gone
    const bool allScrubbed = rubTargets(stainDrops, rule, [this](int n) {
        // Foam appears as the drop fades: at drop opacity 200 the bubbles are at 55, and at 0 they
        // are at 255.
        const int foam = 255 - stainDrops[n]->opacity();
        const rooms::SpriteGroup& bubbles = stainFoam[static_cast<std::size_t>(n)];
        for (int b = 1; b <= bubbles.count(); ++b) bubbles[b]->setOpacity(foam);
    });
    if (allScrubbed) finishToolStage();
}

// --- Stage 12: the towel wipes stain and foam away together -----------------------------------------

void GarageCleaning::wipeOilStains() {
    dragHeld();
    rooms::RubRule rule;
    // The stains already carry the first done tag from scrubbing. Wiping needs the second one, or
    // they would count as finished before the towel touched them.
    rule.doneTag = rooms::kSecondDoneTag;
    rule.hit = rooms::ProbeHit::ProbeInside;
    const bool allWiped = rubTargets(oilStains, rule, [this](int n) {
        const rooms::SpriteGroup& bubbles = stainFoam[static_cast<std::size_t>(n)];
        // The bubbles are separate sprites, so the stain's opacity is copied to them at each step:
        // a stain at 100 has its foam at 100.
        for (int b = 1; b <= bubbles.count(); ++b) bubbles[b]->setOpacity(oilStains[n]->opacity());
    });
    if (allWiped) finishToolStage();
}

// --- Stages 13 to 15: cobwebs, spray and towel on the walls ------------------------------------------

void GarageCleaning::cleanCobwebs() {
    dragHeld();
    if (rubTargets(cobwebs)) finishToolStage();
}

void GarageCleaning::sprayWallDirt() {
    dragHeld();
    // The mist follows the finger on every move, even with no spot in reach, so it is already in
    // position when a hit starts it.
    sprayMist->setPosition(touchPoint + kSprayMistOffset);
    const bool allSprayed = treatTargetsOnce(sprayTool, wallDirts, rooms::ProbeHit::BoxesMeet, [this](int n) {
        sprayMist->start();
        // The dirt keeps its opacity here and is only covered by the film; stage 15 removes both.
        sprayFilms[n]->runAction(engine::FadeTo::create(kFilmSeconds, 255));
    });
    if (allSprayed) finishToolStage();
}

void GarageCleaning::wipeWallDirt() {
    dragHeld();
    // As with the oil stains, the second tag separates wiped from sprayed. The film copies its
    // spot's opacity, so the two vanish together.
    const bool allWiped = rubTargets(wallDirts, rooms::kSecondDoneTag, [this](int n) {
        sprayFilms[n]->setOpacity(wallDirts[n]->opacity());
    });
    if (allWiped) finishToolStage();
}

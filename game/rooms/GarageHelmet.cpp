// GarageCleaning: the helmet close-up (helmetPopup) and its stages 6 to 10: the broken visor's
// pieces into a small bin, the new visor, its screw and the screwdriver; then the close-up
// closes on the room's mended helmet. The screwdriver turn is shared with the car's stage 23.
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/GarageCleaning.h"
#include "rooms/GarageTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace garage;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kBinWait = 1.0f;
constexpr float kVisorWait = 1.0f;
constexpr float kTurnStepSeconds = 0.5f;

// One loop is two frames of 0.25 s, so four loops last 2 s. The parameter accepts exactly two
// names; a different frame count needs another signature and changes the total that stages 9 and
// 23 wait for.
engine::FiniteTimeAction* turning(const char* const (&frames)[2]) {
    const std::vector<std::string> names{frames[0], frames[1]};
    return engine::Repeat::create(engine::Animate::create(names, kTurnFrameSeconds), kTurnLoops);
}
}  // namespace

void GarageCleaning::buildHelmetCloseUp() {
    engine::Sprite* backdrop = addSprite(kHelmetBackdrop, helmetPopup);
    backdrop->setPosition(kHelmetBackdrop.at);  // raw: centred
    brokenHelmet = addSprite(kBrokenHelmet, helmetPopup);
    newVisor = addSprite(kNewVisor, helmetPopup);
    newVisor->setPosition(design(kNewVisor.at, kToolWaits));
    newVisor->setScale(0);
    addGroup(visorPieces, kVisorPiecePicture, kVisorPieces, 0, helmetPopup);
    popupBinBack = addSprite(kPopupBinBack, helmetPopup);
    popupBinFront = addSprite(kPopupBinFront, helmetPopup);
    looseScrew = addSprite(kLooseScrew, helmetPopup);
    screwInPlace = addSprite(kScrewInPlace, helmetPopup);
    helmetScrewdriver = addSprite(kHelmetScrewdriver, helmetPopup);
    // These come into play later in the close-up, so they are built now but kept at scale 0.
    // screwInPlace already stands at its final position, which lets putScrewIn aim at it.
    for (engine::Sprite* hidden : {popupBinBack, popupBinFront, looseScrew, screwInPlace, helmetScrewdriver}) {
        hidden->setScale(0);
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void GarageCleaning::openHelmet() {
    openCloseUp(helmetPopup);
    // Both halves run the same sequence, so they grow as one bin. 1 s of waiting and 1 s of
    // growing add up to the 2 s touch lock of stage 6.
    for (engine::Sprite* half : {popupBinBack, popupBinFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kBinWait),
            engine::ScaleTo::create(kMoveSeconds, uniformScale),
        }));
    }
}

// The bin shrinks for 1 s while the visor waits 1 s, so the visor enters only after the bin is
// gone. Together that is 2 s, the touch lock of stage 7; lengthen either part and the lock in
// kStages must follow.
void GarageCleaning::bringNewVisorIn() {
    for (engine::Sprite* half : {popupBinBack, popupBinFront}) {
        half->runAction(engine::ScaleTo::create(kMoveSeconds, 0));
    }
    newVisor->runAction(engine::Sequence::create({
        engine::DelayTime::create(kVisorWait),
        engine::Spawn::create({
            engine::EaseBackInOut::create(engine::MoveTo::create(kMoveSeconds, design(kNewVisor.at))),
            engine::ScaleTo::create(kMoveSeconds, uniformScale),
        }),
    }));
}

void GarageCleaning::closeHelmet() {
    helmet->setTexture(kHelmetFixed);
    closeCloseUp(helmetPopup, 0);
}

// --- Hints -----------------------------------------------------------------------------------------

void GarageCleaning::showPopupBinOrPieceHints() {
    if (toolHeld) {
        showArrowAt(positionInRoom(popupBinBack) + kAboveBin);
    } else {
        showArrowsOn(visorPieces, rooms::NotTagged{rooms::kDoneTag});
    }
}

// --- Stage 6: the broken pieces into the small bin ---------------------------------------------------

void GarageCleaning::dragVisorPiece() {
    dragHeld();
    if (throwIntoBin(kPopupBinMouth, popupBinBack, rooms::BinDrop::ShrinkWhileTurn)) finishGroupItem(visorPieces);
}

// --- Stages 7 and 8: the new visor and its screw -----------------------------------------------------

void GarageCleaning::placeNewVisor() {
    dragHeld();
    const bool placed = placeAt(design(kVisorPlace), [this] { playEffect("ObjectPutSnd.mp3"); });
    if (placed) nextStage();
}

void GarageCleaning::putScrewIn() {
    dragHeld();
    // The target is the unseen screw's own position, so picture and target cannot drift apart.
    // Landing swaps one sprite for the other: the loose screw is hidden and the fitted one gets
    // full scale.
    const bool placed = placeAt(screwInPlace->position(), [this] {
        looseScrew->setVisible(false);
        playEffect("ObjectPutSnd.mp3");
        screwInPlace->setScale(uniformScale);
    });
    if (placed) nextStage();
}

// --- Stage 9: the screwdriver tightens it ------------------------------------------------------------

void GarageCleaning::tightenHelmetScrew() {
    dragHeld();
    // The screwdriver's box must contain the screw's position; touching the screw's edge is not
    // enough. On a miss the tool stays held and the drag goes on.
    if (!engine::contains(boxInRoom(helmetScrewdriver), positionInRoom(screwInPlace))) return;
    toolHeld = false;
    turnScrew(helmetScrewdriver, design(kHelmetScrewdriverAt), kHelmetScrewdriverFrames, screwInPlace,
              kHelmetScrewFrames);
    // The stage moves on at once, but row 9 delays the next PlayFunc by 4 s, enough for the 3.5 s
    // of turnScrew: 0.5 in, 2 turning, 0.5 back, 0.5 shrinking.
    nextStage();
}

// Driver and screw run separate sequences that are matched only by the shared 0.5 s start.
// toolHome is read while the sequence is built, so it must already hold this driver's start.
void GarageCleaning::turnScrew(engine::Sprite* driver, Vec2 at, const char* const (&driverFrames)[2],
                               engine::Sprite* turned, const char* const (&screwFrames)[2]) {
    driver->runAction(engine::Sequence::create({
        engine::MoveTo::create(kTurnStepSeconds, at),
        engine::CallFunc::create([this] { playEffect("ScrewDriverGarage.mp3"); }),
        turning(driverFrames),
        engine::MoveTo::create(kTurnStepSeconds, toolHome),
        engine::ScaleTo::create(kTurnStepSeconds, 0),
    }));
    turned->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTurnStepSeconds),
        engine::Show::create(),
        turning(screwFrames),
    }));
}

// OfficeCleaning: the chair close-up (chairPopup) and its stages 7 to 10: the tap on the torn
// wool, the needle that sews the seat (its thread fills the stitch bar), the scissors that cut
// the thread and the iron that presses the seam flat.
#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"

using engine::Vec2;
using namespace office;

namespace {
constexpr float kStepSeconds = 0.5f;
constexpr float kSewSeconds = 2.0f;
constexpr int kLooseNeedleZ = 30;
}  // namespace

void OfficeCleaning::buildChairCloseUp() {
    engine::Sprite* backdrop = addSprite(kChairBackdrop, chairPopup);
    backdrop->setPosition(kChairBackdrop.at);  // raw: centred
    tornWool = addSprite(kTornWool, chairPopup);
    stitchBar = engine::ProgressBar::create(kStitchBar.picture);
    stitchBar->setType(engine::ProgressBar::Type::Bar);
    stitchBar->setMidpoint(Vec2(1, 1));
    stitchBar->setBarChangeRate(Vec2(1, 0));  // grows from the right, as the needle goes
    stitchBar->setPercentage(0);
    stitchBar->setPosition(design(kStitchBar.at));
    stitchBar->setScale(uniformScale);
    chairPopup->addChild(stitchBar, 0);
}

// --- Stage 7: the torn wool ---------------------------------------------------------------------

void OfficeCleaning::tapTornWool() {
    if (!stageEntered() || !tapToAdvance(tornWool)) return;
    tornWool->setTexture(kWoolPushedBack);
    playEffect("WoolTap.mp3");
}

// --- Stage 8: the needle ------------------------------------------------------------------------

void OfficeCleaning::pickUpNeedle() {
    // The tray holds a needle again only once the last one has flown back to it.
    if (looseNeedle->numberOfRunningActions() > 0 || !pickUpTool(needle)) return;
    needle->setTexture(kReel);  // the needle leaves its reel in the tray
    looseNeedle->setPosition(touchPoint);
    looseNeedle->setLocalZOrder(kLooseNeedleZ);
    holdInstead(looseNeedle);
}

void OfficeCleaning::sewSeat() {
    dragHeld();
    if (!engine::intersects(boxInRoom(looseNeedle), boxInRoom(tornWool))) return;
    toolHeld = false;
    const Vec2 reel = toolHome;
    looseNeedle->runAction(engine::Sequence::create({
        engine::MoveTo::create(kStepSeconds, design(kSewFrom)),
        // Looping until the seam is done; also stopped if the room is left before.
        engine::CallFunc::create([this] { playEffect(kNeedleSound, true); }),
        engine::MoveTo::create(kSewSeconds, design(kSewTo)),
        engine::CallFunc::create([this] {
            StopAllSound(0);
            tornWool->setVisible(false);
        }),
        engine::MoveTo::create(kStepSeconds, reel),
        engine::Place::create(kNeedleParked),
    }));
    stitchBar->runAction(engine::Sequence::create({
        engine::DelayTime::create(kStepSeconds),
        engine::ProgressTo::create(kSewSeconds, 0, 100),
    }));
    nextStage();
}

void OfficeCleaning::releaseNeedle() {
    if (!toolHeld) return;
    releaseHeld([this] {
        looseNeedle->setPosition(kNeedleParkedAfterMiss);
        needle->setTexture(kNeedleWithThread);
    });
}

// --- Stage 9: the scissors ----------------------------------------------------------------------

void OfficeCleaning::cutThread() {
    dragHeld();
    const Vec2 cut = design(kCutPoint);
    if (!engine::contains(boxInRoom(scissors), cut)) return;
    toolHeld = false;
    const Vec2 home = toolHome;
    scissors->runAction(engine::Sequence::create({
        engine::MoveTo::create(kStepSeconds, cut),
        engine::CallFunc::create([this] { scissors->setTexture(kScissorsClosed); }),
        engine::DelayTime::create(kStepSeconds),
        engine::CallFunc::create([this] {
            scissors->setTexture(kScissorsOpen);
            playEffect(kScissorSound);
            // The stitches, now cut, replace the bar's picture (a new bar: same place and fill).
            engine::ProgressBar* cutBar = engine::ProgressBar::create(kCutStitches);
            cutBar->setType(engine::ProgressBar::Type::Bar);
            cutBar->setMidpoint(stitchBar->midpoint());
            cutBar->setBarChangeRate(stitchBar->barChangeRate());
            cutBar->setPercentage(stitchBar->percentage());
            cutBar->setPosition(stitchBar->position());
            cutBar->setScale(stitchBar->scale());
            cutBar->setOpacity(stitchBar->opacity());
            chairPopup->addChild(cutBar, stitchBar->localZOrder());
            stitchBar->removeFromParent();
            stitchBar = cutBar;
        }),
        engine::DelayTime::create(kStepSeconds),
        engine::MoveTo::create(kStepSeconds, home),
        engine::CallFunc::create([this] { scissors->setTexture(kScissors.picture); }),
    }));
    nextStage();
}

// --- Stage 10: the iron -------------------------------------------------------------------------

void OfficeCleaning::ironSeat() {
    dragHeld();
    // The seam is pressed flat: the rub rule on the stitch bar, whose arrow is parked at the end
    // (the hint shown is the hand); the steam sound is left to end by itself.
    const bool pressed = rubOneTarget(stitchBar, 0);
    SetProgressValue(percentClean(stitchBar));
    if (pressed) finishToolStage();
}

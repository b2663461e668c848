// BedRoomCleaning: the window close-up (windowPopup) and task 4 in it: the spray bottle wets
// the glass (the water drops grow in 50 moves), the napkin dries it (the dirt and the drops go in
// steps of 2), then the close-up closes. windowStep: 0 closed, 1 spray, 2 napkin, 3 closing.
#include <algorithm>

#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/BedRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bedroom;

namespace {
// Used for the tools' slides and also for the shrinking of the close-up at the end.
constexpr float kSlideSeconds = 0.5f;
constexpr float kOpenWait = 0.3f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kOpenedWait = 0.4f;
constexpr float kFirstEntryDelay = 0.9f;
constexpr float kStepEntryDelay = 0.5f;
constexpr float kSprayLeaveWait = 0.2f;
// Matches kSlideSeconds, so the hint is not due before a released tool has finished sliding home.
constexpr float kHintAfterRelease = 0.5f;
constexpr int kHeldWindowToolZ = 10;
}  // namespace

// Apart from the mist, the children share z 0 and draw in the order added: the drops lie over the
// dirt and the bottle, and the napkin over the drops. The mist stays stopped until the bottle is
// picked.
void BedRoomCleaning::buildWindowCloseUp() {
    addSprite(kWindowBackdrop, windowPopup);
    glassDirt = addSprite(kGlassDirt, windowPopup);
    sprayBottle = addToolSprite(kSprayBottle, windowPopup);
    sprayMist = engine::ParticleEmitter::create(kSprayMistFile);
    sprayMist->setPosition(design(kSprayMistAt));
    sprayMist->stop();
    windowPopup->addChild(sprayMist, kSprayMistZ);
    waterDrops = addSprite(kWaterDrops, windowPopup);
    waterDrops->setOpacity(0);
    napkin = addToolSprite(kNapkin, windowPopup);
}

// --- Opening and the steps' entries ---------------------------------------------------------------

void BedRoomCleaning::openWindowCloseUp() {
    // windowStep stays 0 through the 1.2 s opening (0.3 + 0.5 + 0.4), so touches routed to the
    // close-up do nothing until windowOpened sets it to 1.
    if (!pickable(windowDirt)) return;
    hudLayer->func_HideBtns();
    ToolTapSound();
    hintLayer->func_HideAllHints();
    playEffect("popup_open.mp3");
    windowPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kOpenWait),
        engine::ScaleTo::create(kOpenSeconds, 1.0f),
        engine::DelayTime::create(kOpenedWait),
        engine::CallFunc::create([this] { windowOpened(); }),
    }));
}

void BedRoomCleaning::windowOpened() {
    // spray() adds to whatever the bar shows, so the bar has to start from zero here.
    setBar(0);
    // The dirt in the main view goes while the close-up is open, so the window is already clean
    // when the close-up shrinks away.
    windowDirt->setScale(0);
    windowDirt->setVisible(false);
    windowStep = 1;
    sprayBottle->runAction(engine::MoveTo::create(kSlideSeconds, workPoint(kSprayBottle)));
    scheduleToolEntry(kFirstEntryDelay);
}

// Dispatches on windowStep, so whoever schedules an entry sets the step first; with the old value
// the finished tool would be brought in again.
void BedRoomCleaning::enterWindowStep() {
    switch (windowStep) {
    case 1: enterSprayBottle(); break;
    case 2: enterNapkin(); break;
    case 3: closeWindowCloseUp(); break;
    default: break;
    }
}

// On the first entry the bottle has already slid home from windowOpened, so this move covers no
// distance and just delays the moment it goes live. Opacity 255 is what lets pickSprayBottle
// accept it.
void BedRoomCleaning::enterSprayBottle() {
    sprayBottle->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, workPoint(kSprayBottle)),
        engine::CallFunc::create([this] {
            sprayBottle->setOpacity(255);
            scheduleShowHint(0);
        }),
    }));
}

void BedRoomCleaning::enterNapkin() {
    // finishSpraying leaves the full bar on screen; it goes away here, as the napkin comes in.
    hudLayer->HideProgressBar();
    napkin->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(kSlideSeconds, workPoint(kNapkin)),
            engine::FadeTo::create(kSlideSeconds, 255),
        }),
        engine::CallFunc::create([this] {
            napkin->setOpacity(255);
            scheduleShowHint(0.1f);
        }),
    }));
}

void BedRoomCleaning::closeWindowCloseUp() {
    windowPopup->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kSlideSeconds, 0.0f),
        engine::CallFunc::create([this] {
            // Task 5 begins only once the close-up has shrunk to nothing, so the hint scheduled
            // next is the one for the wall photo.
            toolNumber = 5;
            scheduleShowHint(0.2f);
        }),
    }));
}

void BedRoomCleaning::showWindowHint() {
    if (windowToolHeld) return;  // a stale call during a stroke
    switch (windowStep) {
    case 1:
        hintLayer->func_ShowHandHint(kSprayHandDelay, design(kSprayBottle.work), positionInRoom(glassDirt));
        break;
    case 2:
        hintLayer->func_ShowHandHint(kNapkinHandDelay, design(kNapkin.work), positionInRoom(glassDirt));
        break;
    default: break;
    }
}

// --- Touches inside the close-up ------------------------------------------------------------------

void BedRoomCleaning::touchBeganInWindow() {
    switch (windowStep) {
    case 1: pickSprayBottle(); break;
    case 2: pickNapkin(); break;
    default: break;
    }
}

void BedRoomCleaning::touchMovedInWindow() {
    if (!windowToolHeld) return;
    switch (windowStep) {
    case 1: spray(); break;
    case 2: dryGlass(); break;
    default: break;
    }
}

void BedRoomCleaning::touchEndedInWindow() {
    // A finished step has already cleared windowToolHeld, so lifting the finger afterwards stops
    // here and does not send the leaving bottle or the used napkin home.
    if (!windowToolHeld) return;
    windowToolHeld = false;
    switch (windowStep) {
    case 1:
        sprayMist->stop();
        sprayBottle->runAction(engine::MoveTo::create(kSlideSeconds, workPoint(kSprayBottle)));
        break;
    case 2: napkin->runAction(engine::MoveTo::create(kSlideSeconds, workPoint(kNapkin))); break;
    default: break;
    }
    scheduleShowHint(kHintAfterRelease);  // the hand again, once the tool is home
}

// --- Step 1: spraying ------------------------------------------------------------------------------

void BedRoomCleaning::pickSprayBottle() {
    if (!pickable(sprayBottle)) return;
    hudLayer->func_HideBtns();
    ToolTapSound();
    windowToolHeld = true;
    sprayBottle->setLocalZOrder(kHeldWindowToolZ);  // over the drops it makes (built under them)
    // Runs from pick to release or finish, whether or not the spray is over the glass.
    sprayMist->start();
    hintLayer->func_HideAllHints();
    hudLayer->ShowProgressBar(design(kProgressAt));
}

// Progress counts touch moves that hit the glass, not time. Each adds 5 to the drops' opacity and
// 1.96 to the bar: after 50 hits the drops are at 250 and the bar at 98, and hit 51 finishes the
// step. Releasing midway loses nothing, since both values stay where they are.
void BedRoomCleaning::spray() {
    // The close-up is open at scale 1 over the whole room: its points are the room's.
    sprayBottle->setPosition(touchPoint);
    toolProbe->setPosition(touchPoint + kSprayProbeOffset);
    sprayMist->setPosition(touchPoint + kSprayProbeOffset);
    // The drops serve as the target from the first move, while still at opacity 0: the test
    // compares boxes, not what is visible.
    if (!engine::intersects(boxInRoom(toolProbe), boxInRoom(waterDrops))) return;
    timedSound(kSpraySound);
    if (waterDrops->opacity() < kDropsFull) {
        setBar(hudLayer->progressBar->percentage() + kSprayProgressStep);
        waterDrops->setOpacity(waterDrops->opacity() + kSprayStep);
    } else {
        finishSpraying();
    }
}

void BedRoomCleaning::finishSpraying() {
    hudLayer->func_ShowBtns();
    waterDrops->setOpacity(255);
    windowToolHeld = false;
    // Below 255 the bottle can't be picked again.
    sprayBottle->setOpacity(250);
    Show_ToolParticle(positionInRoom(glassDirt));
    sprayMist->stop();
    // The bottle leaves from wherever the finger had it, 1000 raw units to the right. It is gone
    // after 0.7 s, while the napkin's entry is due at 0.5 s, so the two overlap briefly.
    sprayBottle->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSprayLeaveWait),
        engine::MoveTo::create(kSlideSeconds, sprayBottle->position() + kWindowToolLeaves),
    }));
    Show_ToolParticle(positionInRoom(glassDirt));
    windowStep = 2;
    scheduleToolEntry(kStepEntryDelay);
}

// --- Step 2: drying ---------------------------------------------------------------------------------

void BedRoomCleaning::pickNapkin() {
    if (!pickable(napkin)) return;
    ToolTapSound();
    windowToolHeld = true;
    hintLayer->func_HideAllHints();
    hudLayer->ShowProgressBar(design(kProgressAt));
    hudLayer->func_HideBtns();
}

// Dirt and drops fade together by 2 per hit. From 255, 127 hits bring them to 1, which is below
// kGlassClean, so hit 128 finishes. The odd start means the dirt never lands on 0 by itself;
// finishDrying sets it.
void BedRoomCleaning::dryGlass() {
    napkin->setPosition(touchPoint);
    toolProbe->setPosition(touchPoint + kNapkinProbeOffset);
    if (!engine::intersects(boxInRoom(toolProbe), boxInRoom(glassDirt))) return;
    timedSound(kNapkinSound);
    if (glassDirt->opacity() < kGlassClean) {
        finishDrying();
    } else {
        glassDirt->setOpacity(glassDirt->opacity() - kNapkinStep);
        waterDrops->setOpacity(std::max(0, waterDrops->opacity() - kNapkinStep));
    }
    // Derived from the drops rather than accumulated: 253 gives about 0.8, 1 gives about 99.6, and
    // after finishDrying has zeroed them, 100.
    setBar(100.0f - 100.0f * static_cast<float>(waterDrops->opacity()) / 255.0f);
}

// The napkin gets no leaving move: it stays where it was let go and shrinks with the close-up, its
// parent. Step 3 ignores touches, and its scheduled entry does the closing.
void BedRoomCleaning::finishDrying() {
    glassDirt->setOpacity(0);
    waterDrops->setOpacity(0);
    windowToolHeld = false;
    Show_ToolParticle(positionInRoom(glassDirt));
    napkin->setOpacity(250);
    hudLayer->func_ShowBtns();
    hudLayer->HideProgressBar();
    windowStep = 3;
    scheduleToolEntry(kStepEntryDelay);
}

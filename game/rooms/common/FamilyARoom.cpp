// FamilyARoom: the stage skeleton, touch gate and lock, progress bar and sounds of the
// stage-driven rooms (see FamilyARoom.h). The tool and item rules are in FamilyAToolRules.cpp.
#include "rooms/common/FamilyARoom.h"

#include <algorithm>

#include "state/Globals.h"
#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/runner.h"
#include "engine/sprite.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
constexpr float kFirstPlayDelay = 1.0f;  // the first stage starts 1 s after the room opens
constexpr int kProgressZ = 50;
constexpr float kBarSlideSeconds = 0.5f;
constexpr int kProbeZ = 50;
constexpr Vec2 kProbeStart{1223, 456};  // plus 1000 unscaled: off screen to the right
}  // namespace

// The setup is copied, but its stage and tool tables are spans that own nothing, so the arrays
// behind them must outlive the room.
FamilyARoom::FamilyARoom(const rooms::FamilyASetup& setup)
    : RoomLayer(setup.room, kArrowParking), setup_(setup) {}

// --- Set-up steps of family A ---------------------------------------------------------------------

void FamilyARoom::startFirstTask() {
    stage = 1;
    schedulePlayFunc(kFirstPlayDelay);
}

void FamilyARoom::addFamilyProgressBar() {
    progressFrame = engine::Sprite::create("ProgressBack.png");
    progressFrame->setPosition(kProgressParking);
    addChild(progressFrame, kProgressZ);
    progressBar = engine::ProgressBar::create("ProgressFront.png");
    progressBar->setType(engine::ProgressBar::Type::Bar);
    progressBar->setMidpoint(Vec2(0, 0));
    progressBar->setBarChangeRate(Vec2(1, 0));  // fills from the left
    progressBar->setPercentage(0);
    const engine::Size frame = progressFrame->contentSize();
    // The bar is a child of the frame, so this centres it in the frame's own coordinates, and
    // moving the frame carries the bar along.
    progressBar->setPosition(frame.width * 0.5f, frame.height * 0.5f);
    progressFrame->addChild(progressBar);
}

void FamilyARoom::addFamilyKeyListener() {
    if (!setup_.hasKeyListener) return;
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyPressed = [this](engine::KeyCode key, engine::Event* e) { onKeyStart(key, e); };
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { onKeyEnd(key, e); };
    engine::Runner::instance()->dispatcher().addEventListenerWithSceneGraphPriority(keyListener, this);
}

void FamilyARoom::addToolProbe() {
    toolProbe = addSprite("BathTubPop_LiquidForm.png", kProbeStart, kProbeZ);
    toolProbe->setPosition(design(kProbeStart, Vec2(1000, 0)));
    if (setup_.hidesProbe) {
        toolProbe->setVisible(false);
    } else {
        toolProbe->setOpacity(0);
    }
}

void FamilyARoom::onKeyStart(engine::KeyCode, engine::Event*) {}

void FamilyARoom::onKeyEnd(engine::KeyCode, engine::Event*) {}

// --- Stage skeleton ------------------------------------------------------------------------------

const rooms::StageRow* FamilyARoom::stageRow(int n) const {
    for (const rooms::StageRow& row : setup_.stages) {
        if (row.stage == n) return &row;
    }
    return nullptr;
}

const rooms::ToolStage& FamilyARoom::toolStage() const {
    for (const rooms::ToolStage& row : setup_.toolStages) {
        if (row.stage == stage) return row;
    }
    // Static because a reference is returned. Stages without a tool row get the defaults: z 20, no
    // bar, no offsets, no sound.
    static const rooms::ToolStage kPlain{0};
    return kPlain;
}

void FamilyARoom::PlayFunc(float) {
    playStage(stage);
    const rooms::StageRow* row = stageRow(stage);
    // A row with a lock of 2 s runs the touch lock for 2 s and brings the hints as it ends; with
    // no row or a lock of 0 nothing is put on the background and HintFunc is scheduled with no
    // delay.
    const float lock = row ? row->lockSeconds : 0.0f;
    if (lock > 0) TouchDelay(lock);
    scheduleHintFunc(lock);
}

void FamilyARoom::HintFunc(float) {
    hintLayer->func_HideAllHints();
    showStageHints(stage);
}

void FamilyARoom::schedulePlayFunc(float seconds) {
    scheduleOnce([this](float dt) { PlayFunc(dt); }, seconds, "PlayFunc");
}

void FamilyARoom::scheduleHintFunc(float seconds) {
    scheduleOnce([this](float dt) { HintFunc(dt); }, seconds, "HintFunc");
}

void FamilyARoom::nextStage() {
    // The row is read before stage goes up, as the delay belongs to the finished stage. With
    // nextAfter 1.5 on stage 3, stage is 4 at once but its PlayFunc runs 1.5 s later; touches let
    // through in between already go to the handlers as stage 4.
    const rooms::StageRow* row = stageRow(stage);
    const float after = row ? row->nextAfter : 0.0f;
    ++stage;
    // A HintFunc still pending from the finished stage would show the next stage's hints
    // before its PlayFunc has brought anything in (a hand from a tool still off screen).
    unschedule("HintFunc");
    schedulePlayFunc(after);
}

void FamilyARoom::finishToolStage() {
    // toolStage() looks up the current stage, so the bar must be dealt with before nextStage()
    // moves on.
    if (toolStage().progress.shown) HideProgressBar();
    toolHeld = false;
    nextStage();
}

void FamilyARoom::finishGroupItem(const rooms::SpriteGroup& group, float hintAfter) {
    if (group.allTagged(rooms::kDoneTag)) {
        toolHeld = false;
        nextStage();
    } else {
        scheduleHintFunc(hintAfter);
    }
}

void FamilyARoom::slideTo(engine::Node* node, Vec2 to, float wait, rooms::Slide ease) {
    // BackOut runs a little past `to` and settles; BackIn first draws back, then leaves. The node
    // arrives wait + 1 s after the call.
    engine::FiniteTimeAction* move = engine::MoveTo::create(kSlideSeconds, to);
    engine::FiniteTimeAction* eased = ease == rooms::Slide::BackOut
                                          ? static_cast<engine::FiniteTimeAction*>(engine::EaseBackOut::create(move))
                                          : engine::EaseBackIn::create(move);
    if (wait > 0) {
        node->runAction(engine::Sequence::create({engine::DelayTime::create(wait), eased}));
    } else {
        node->runAction(eased);
    }
}

// --- Touch gate ----------------------------------------------------------------------------------

bool FamilyARoom::isTouchLocked() const { return background->numberOfRunningActions() > 0; }

float FamilyARoom::longestStageLock() const {
    float longest = 0;
    for (const rooms::StageRow& row : setup_.stages) longest = std::max(longest, row.lockSeconds);
    return longest;
}

void FamilyARoom::TouchDelay(float seconds) {
    // The delay changes nothing on screen; isTouchLocked() just counts running actions. Calls
    // overlap rather than add up: 3 s, then 2 s asked for one second later, both end at 3 s. Any
    // other action on the background would lock touches too.
    background->runAction(engine::DelayTime::create(seconds));
}

bool FamilyARoom::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Every path returns true, so the moves and the end of this touch still arrive. A second
    // finger during a drag stops here, before storeTouch, and so cannot shift the stored touch
    // point.
    if (anotherFingerDrags()) return true;
    storeTouch(touch);
    if (isRectAdopen) return true;
    if (setup_.lock.began && isTouchLocked()) return true;  // tools may still be sliding
    touchBeganInStage(stage);
    noteDragStart(touch);
    return true;
}

void FamilyARoom::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (isOtherFinger(touch)) return;
    storeTouch(touch);
    if (isRectAdopen || !toolHeld) return;
    if (setup_.lock.moved && isTouchLocked()) return;
    touchMovedInStage(stage);
}

void FamilyARoom::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isOtherFinger(touch)) return;
    // Comes before the exits below, so the lift is noted even under the popup or the lock.
    noteFingerUp(touch);
    storeTouch(touch);
    if (isRectAdopen) return;
    if (setup_.lock.ended && isTouchLocked()) {
        if (setup_.lock.endedShowsBtns) hudLayer->func_ShowBtns();
        return;  // whatever is held stays held
    }
    if (setup_.showsBtnsBeforeRelease) hudLayer->func_ShowBtns();
    touchEndedInStage(stage);
    // Cleared after the handler, so heldNode() still gives the held sprite while the release is
    // worked out.
    toolHeld = false;
    hudLayer->func_ShowBtns();
}

void FamilyARoom::touchEndedInStage(int) { releaseHeld(); }

// --- Progress bar --------------------------------------------------------------------------------

void FamilyARoom::ShowProgressBar(Vec2 at) {
    progressFrame->runAction(engine::MoveTo::create(kBarSlideSeconds, at));
}

void FamilyARoom::HideProgressBar() {
    // A slide still bringing the frame in would otherwise pull against the one taking it away. The
    // bar is emptied at the end of the way out, so it does not drop to 0 in view.
    progressFrame->stopAllActions();
    progressFrame->runAction(engine::Sequence::create({
        engine::MoveTo::create(kBarSlideSeconds, kProgressParking),
        engine::CallFunc::create([this] { progressBar->setPercentage(0); }),
    }));
}

void FamilyARoom::SetProgressValue(float percent) { progressBar->setPercentage(percent); }

float FamilyARoom::percentClean(const engine::Node* target) {
    // Opacity 255 gives 0, opacity 0 gives 100, and 51 gives 100 - 20 = 80.
    return 100.0f - static_cast<float>(target->opacity()) / 255.0f * 100.0f;
}

float FamilyARoom::percentFilled(const engine::Node* target) {
    return static_cast<float>(target->opacity()) / 255.0f * 100.0f;
}

// --- Sound ---------------------------------------------------------------------------------------

void FamilyARoom::SoundPlay(const std::string& name) { playEffect(name); }

void FamilyARoom::SoundPlay(const std::string& name, float seconds) { SoundPlay(name, false, seconds); }

void FamilyARoom::SoundPlay(const std::string& name, bool loop, float seconds) {
    // A rub may call this on every move; with 1 s given, the calls of that second are dropped,
    // whatever sound they name.
    if (soundBusy) return;
    soundBusy = true;
    soundId = playEffect(name, loop);
    // Ends looping sounds too, and reopens the throttle.
    scheduleOnce([this](float dt) { SoundOff(dt); }, seconds, "SoundOff");
}

void FamilyARoom::SoundOff(float) {
    stopEffect(soundId);
    soundBusy = false;
}

void FamilyARoom::StopAllSound(float) {
    // Also reaches effects soundId does not know, such as the looping hose sound of PoolCleaning,
    // which is started with playEffect and ended by this call.
    stopAllEffects();
    soundBusy = false;
    // Left pending, the old SoundOff would end the next throttled sound early and let a third
    // one start within the second.
    unschedule("SoundOff");
}

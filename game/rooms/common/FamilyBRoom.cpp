// FamilyBRoom: the task skeleton, touch gate, sound timer and rub rule of the task-driven rooms
// (see FamilyBRoom.h).
#include "rooms/common/FamilyBRoom.h"

#include <string>

#include "state/Globals.h"
#include "engine/actions.h"
#include "engine/runner.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
// Runs a room as a numbered chain of tasks: toolNumber is handed to each room handler, and tool
// entries and hints arrive through one-shot schedules. A touch passes the drag-finger test and the
// popup test before it reaches the handler of the current tool. Rubbing goes through rubTargets,
// which lowers opacities and plays its sound through timedSound. There the delay on soundTimer and
// the loops tracked by RoomLayer decide together whether a sound may start.
constexpr float kBackKeyDelay = 1.0f;
constexpr Vec2 kProbeAt{683, 384};
}  // namespace

FamilyBRoom::FamilyBRoom(const rooms::FamilyBSetup& setup)
    : RoomLayer(setup.room, kArrowParking), setup_(setup) {}

// A close-up still growing, at scale 0.6 for instance, counts as closed, and so does a null
// pointer.
bool FamilyBRoom::isOpen(const engine::Node* closeUp) {
    return closeUp && closeUp->scaleX() == 1.0f && closeUp->scaleY() == 1.0f;
}

void FamilyBRoom::addFamilyFirstListeners() {
    keyListener = uikit::listenToKeysAfter(this, kBackKeyDelay);
}

void FamilyBRoom::startFirstTask() {
    toolNumber = 1;
    scheduleToolEntry(setup_.firstToolEntryDelay);
}

void FamilyBRoom::addToolProbe(int z) { toolProbe = addSprite("DummyDot.png", kProbeAt, z); }

void FamilyBRoom::EnabledKeyBack() { keyListener->setEnabled(true); }

void FamilyBRoom::onKeyReleased(engine::KeyCode, engine::Event*) {}

void FamilyBRoom::ToolTapSound() { playEffect("ToolTapSnd.mp3"); }

// --- Task skeleton -------------------------------------------------------------------------------

void FamilyBRoom::Func_ToolEntry() { enterTool(toolNumber); }

void FamilyBRoom::Func_ShowHint() { showToolHints(toolNumber); }

void FamilyBRoom::scheduleShowHint(float seconds) {
    scheduleOnce([this](float) { Func_ShowHint(); }, seconds, "Func_ShowHint");
}

void FamilyBRoom::scheduleToolEntry(float seconds) {
    scheduleOnce([this](float) { Func_ToolEntry(); }, seconds, "Func_ToolEntry");
}

// The number rises at once and only the entry waits: after nextTool(0.7f) on tool 1, touches
// during those 0.7 s already reach the handlers with 2.
void FamilyBRoom::nextTool(float delay) {
    ++toolNumber;
    scheduleToolEntry(delay);
}

// --- Touch gate ----------------------------------------------------------------------------------

bool FamilyBRoom::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (anotherFingerDrags()) return true;
    storeTouch(touch);
    if (isRectAdopen) return true;
    touchBeganForTool(toolNumber);
    // Has to follow the handler, because noteDragStart asks isDragging(), which the handler may
    // just have changed by picking up a tool.
    noteDragStart(touch);
    return true;
}

void FamilyBRoom::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (isOtherFinger(touch)) return;
    storeTouch(touch);
    if (setup_.movesIgnoredWhilePopup && isRectAdopen) return;
    touchMovedForTool(toolNumber);
}

void FamilyBRoom::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isOtherFinger(touch)) return;
    // Done before the popup returns below, so the drag's finger is released even when the room's
    // handler is skipped.
    noteFingerUp(touch);
    storeTouch(touch);
    if (setup_.stopsEffectsOnTouchEnd) stopAllEffects();
    if (setup_.touchEndOrder == rooms::TouchEndOrder::ShowButtonsFirst) {
        hudLayer->func_ShowBtns();
        if (isRectAdopen) return;
    } else {
        if (isRectAdopen) return;
        hudLayer->func_ShowBtns();
    }
    touchEndedForTool(toolNumber);
}

// --- Sound timer and rub rule ----------------------------------------------------------------------

bool FamilyBRoom::timedSound(const rooms::TimedSound& sound) {
    // With a 0.91 s sound, moves at 0, 0.3 and 0.6 s start it once. Without a soundTimer the rub
    // stays silent.
    if (!soundTimer || soundTimer->numberOfRunningActions() > 0) return false;
    soundTimer->runAction(engine::DelayTime::create(sound.seconds));
    // A loop whose timer is shorter than the stroke would otherwise pile copies of itself up
    // (the bedroom's spray loops a 6 s sound on a 0.94 s timer).
    const bool sameLoopPlays = sound.loop && timedLoopName_ && std::string(timedLoopName_) == sound.name &&
                               isLoopPlaying(timedLoopId_);
    // The delay was restarted above, so a held loop is looked at once per timer length and not on
    // every move.
    if (sameLoopPlays) return false;
    const unsigned id = playEffect(sound.name, sound.loop);
    if (sound.loop) {
        timedLoopId_ = id;
        timedLoopName_ = sound.name;
    }
    return true;
}

int FamilyBRoom::rubTargets(const rooms::SpriteGroup& targets, engine::Rect box,
                            const rooms::RubRuleB& rule, int& doneCounter,
                            const std::function<void(int)>& finished) {
    int finishedNow = 0;
    for (int n = 1; n <= targets.count(); ++n) {
        engine::Sprite* target = targets[n];
        // Finished targets stay in the group at opacity 0; skipping them keeps doneCounter from
        // counting one twice.
        if (target->opacity() == 0 || !engine::intersects(box, boxInRoom(target))) continue;
        if (rule.sound) timedSound(*rule.sound);
        // From 255 with step 5, fifty moves leave 5 and the fifty-first finishes the target. The
        // subtraction below therefore never goes under 1.
        if (target->opacity() < rule.step + 1) {
            target->setOpacity(0);
            Show_ToolParticle(positionInRoom(target));
            parkArrow(n);
            ++doneCounter;
            ++finishedNow;
            // Called last, so the callback already sees the raised doneCounter.
            if (finished) finished(n);
        } else {
            target->setOpacity(target->opacity() - rule.step);
        }
    }
    return finishedNow;
}

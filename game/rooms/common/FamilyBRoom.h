// FamilyBRoom: the room frame of the task-driven rooms (bedroom, playroom, garden), written
// once. Owns `toolNumber` and its skeleton (Func_ToolEntry, Func_ShowHint), the key listener
// that waits 1 s, the touch gate, the family B rub rule with its step and the sound timer
// (a delay on a named sprite instead of soundBusy), and the arrow parking at (2000, 2000).
// Uses the HUD's progress bar (hudLayer->ShowProgressBar / SetProgressValue / HideProgressBar).
// Does not know any room: a room gives it a setup and a switch per handler.
//
// How to build a room on it (the bedroom is the first):
//   1. Tables first (constexpr, in the order the description lists them), and one
//      `rooms::FamilyBSetup` with the differences: background, hint z (99), icon-ad frame,
//      the first tool entry's delay (0.7 s bedroom and playroom, 0.5 s garden), whether moves
//      are ignored while the exit popup is open (not in the garden), and the order of the
//      touch-end steps (effects stopped first, menu button before the popup test).
//   2. Derive from FamilyBRoom, keep the room's sprites as public fields; in buildScene() set
//      `soundTimer` to the sprite the room names (the bed pillow, toolProbe, ...) and create
//      toolProbe with addToolProbe(z).
//   3. Override the stage handlers, each one `switch (toolNumber)` whose cases call named
//      functions: enterTool (Func_ToolEntry's work; schedule Func_ShowHint with
//      scheduleShowHint), showToolHints (Func_ShowHint's), touchBeganForTool,
//      touchMovedForTool and touchEndedForTool. Close-ups are tested first by the room itself;
//      a close-up drag kept in a flag of its own (the bedroom's spray, a jigsaw piece) goes into
//      isDragging(), so that the one-finger rule holds for it too.
//   4. Rub with rubTargets(targets, box, rule, counter) and timedSound(sound); a task's end
//      calls nextTool(delay).
//   5. A room that listens for rewarded videos calls listenForRewardedAds(this): the frame
//      removes it when the room leaves the scene. Play every effect through playEffect or
//      timedSound, so that the looping ones stop when the child leaves the room.
#pragma once

#include <functional>

#include "rooms/common/RoomLayer.h"

namespace rooms {

/// A rub sound and the length of the sound timer's delay for it.
struct TimedSound {
    const char* name;
    float seconds;      ///< the sound's own length (0.91 s for "BroomSound.mp3")
    bool loop = false;  ///< the bedroom's cobweb sound loops until the touch ends
};

/// How a family B task rubs.
struct RubRuleB {
    int step = 5;  ///< opacity removed per move; a target at step or less is finished
    /// Played through the sound timer when a move touches a target (null: the room plays its
    /// sound itself, for example once per move before the target test).
    const TimedSound* sound = nullptr;
};

/// The order of the first steps of a touch end.
enum class TouchEndOrder {
    /// Effects stopped (if so), menu button shown, then nothing more while the popup is open
    /// (bedroom).
    ShowButtonsFirst,
    /// Effects stopped (if so), then nothing while the popup is open; else menu button shown
    /// (playroom, garden).
    PopupTestFirst,
};

/// Everything a family B room tells the frame besides its handlers.
struct FamilyBSetup {
    RoomSetup room;
    float firstToolEntryDelay = 0.7f;       ///< 0.5 s in the garden
    bool movesIgnoredWhilePopup = true;     ///< false in the garden
    bool stopsEffectsOnTouchEnd = true;     ///< bedroom, playroom
    TouchEndOrder touchEndOrder = TouchEndOrder::ShowButtonsFirst;
};

}  // namespace rooms

class FamilyBRoom : public RoomLayer {
public:
    /// Where finished targets' numbered arrows are parked.
    static constexpr engine::Vec2 kArrowParking{2000, 2000};
    /// Whether a close-up (or a board that opens like one) is open: its scale is exactly 1.
    static bool isOpen(const engine::Node* closeUp);

    /// Brings the current tool or task on screen (the room's enterTool).
    void Func_ToolEntry();
    /// Shows the hints of the current tool (the room's showToolHints).
    void Func_ShowHint();
    /// "ToolTapSnd.mp3" once (bedroom and playroom picks).
    void ToolTapSound();
    /// Enables keyListener (1 s after the room opens).
    void EnabledKeyBack();
    /// The room's key handler: does nothing (the HUD answers the back key).
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    /// {"toolNumber", toolNumber}.
    rooms::RoomProgress progress() const override { return {"toolNumber", toolNumber}; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) final;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) final;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) final;

    /// Current tool or task, 1 = first.
    int toolNumber = 0;
    /// The sprite whose running delay throttles the rub sounds (set by the room).
    engine::Node* soundTimer = nullptr;

protected:
    explicit FamilyBRoom(const rooms::FamilyBSetup& setup);

    // --- The room's handlers (one switch (toolNumber) each) -------------------------------------
    virtual void enterTool(int toolNumber) = 0;
    virtual void showToolHints(int toolNumber) = 0;
    virtual void touchBeganForTool(int toolNumber) = 0;
    virtual void touchMovedForTool(int toolNumber) = 0;
    virtual void touchEndedForTool(int toolNumber) = 0;

    /// toolProbe: "DummyDot.png" at (683, 384) at `z` (behind the background).
    void addToolProbe(int z);
    void scheduleShowHint(float seconds);
    void scheduleToolEntry(float seconds);
    /// The task is done: toolNumber + 1 and Func_ToolEntry after `delay`.
    void nextTool(float delay);

    /// The sound timer: when `soundTimer` runs no action, a delay of the sound's length is run
    /// on it and the sound is played once; while the delay runs nothing plays. A looping sound
    /// that this timer started and that still plays (no touch end stopped it) is left to go on
    /// rather than started a second time over itself. Returns whether it started the sound.
    bool timedSound(const rooms::TimedSound& sound);
    /// The family B rub rule over `targets` hit by `box` (room space: the probe's box, or a
    /// tool's own): each touched target above 0 loses the step, or, at step or less, is set to 0
    /// and finished (sparkles, its arrow parked, `doneCounter` + 1, then `finished(n)`).
    /// Returns how many were finished by this move.
    int rubTargets(const rooms::SpriteGroup& targets, engine::Rect box, const rooms::RubRuleB& rule,
                   int& doneCounter, const std::function<void(int)>& finished = {});

private:
    void addFamilyFirstListeners() override;
    void startFirstTask() override;

    rooms::FamilyBSetup setup_;
    unsigned timedLoopId_ = 0;           // the looping rub sound the timer started last
    const char* timedLoopName_ = nullptr;
};

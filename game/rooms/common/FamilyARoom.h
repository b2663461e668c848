// FamilyARoom: the room frame of the stage-driven rooms (bathroom, office, kitchen, swimming
// pool, garage), written once. Owns `stage` and its skeleton (PlayFunc, HintFunc, the touch
// gate and lock), the pick-up order, the drag, the rub rule, the item stages (throw into a bin,
// put in place), the release, the room's own progress bar and its sound operations.
// Does not know any room: a room gives it tables and a switch per handler.
//
// How to build a room on it (BathRoomCleaning is the worked example):
//   1. Tables first, as constexpr arrays in the order the room's description lists them:
//      scene sprites and positions, tools (start and work points), the stage table
//      (`rooms::StageRow`: lock seconds after PlayFunc, delay to the next stage) and the tool
//      table (`rooms::ToolStage`: z while held, progress bar spot, tool and probe offsets from
//      the finger, the stage's sound). Put them with the differences from the usual frame in
//      one `rooms::FamilyASetup` (hint z, search folders, icon-ad frame, which handlers the
//      touch lock silences, whether pick-ups hide the icon ad, hidden or transparent probe,
//      empty key handlers, the menu button shown before the release too).
//   2. Derive: `class KitchenCleaning : public FamilyARoom`, construct with the setup, keep the
//      room's sprites as public fields (groups as rooms::SpriteGroup, numbered from 1).
//   3. Override buildScene() (the room's scene; call addToolProbe() where the room lists the
//      probe) and the four stage handlers, each one `switch (stage)` whose cases call named
//      functions: playStage (tool moves, close-ups, the end), showStageHints (HintFunc after
//      the hints are hidden), touchBeganInStage (pickUpTool / pickUpFromGroup / tapToAdvance),
//      touchMovedInStage (dragHeld, then rubTargets / rubOneTarget / treatTargetsOnce /
//      throwIntoBin / placeAt), and touchEndedInStage when a stage's release differs from
//      releaseHeld() (releaseGroupItem for items, a callback, effects stopped first).
//   4. A completed stage calls finishToolStage() (rub stages) or finishGroupItem() (groups) or
//      nextStage(): the stage table's delay then brings PlayFunc, which locks touches and
//      schedules HintFunc for that stage's lock seconds.
//   Second done tags (200), the one-per-half-second spray, single-target rubs and throttled or
//   looping sounds are parameters of these operations, not copies. Something that must happen
//   after the set-up steps (the office's pulsing icon-ad frame): override init() and call
//   FamilyARoom::init() first. Play every effect through playEffect / SoundPlay, so that the
//   looping ones stop when the child leaves the room.
#pragma once

#include <functional>
#include <span>

#include "rooms/common/RoomLayer.h"

namespace engine {
class ProgressBar;
}

namespace rooms {

/// One row of a family A room's stage table.
struct StageRow {
    int stage;           ///< 1, 2, 3, ... in order
    const char* task;    ///< what the child does (read by people and test messages)
    float lockSeconds;   ///< after PlayFunc: touches locked and HintFunc delayed this long
    float nextAfter;     ///< once done: the next stage's PlayFunc runs this long after
};

/// Where the room's progress bar goes at a pick-up (unscaled point), if it shows at all.
struct ProgressSpot {
    bool shown = false;
    engine::Vec2 at{};
};
constexpr ProgressSpot kNoProgressBar{};
constexpr ProgressSpot progressAt(float x, float y) { return {true, {x, y}}; }

/// How the tool or item of a stage is held and where it works.
struct ToolStage {
    int stage;
    int pickZ = 20;                 ///< z from the pick-up on
    ProgressSpot progress{};        ///< the bar's place at pick-up
    engine::Vec2 toolOffset{};      ///< held sprite = finger + this (a shower hangs below)
    engine::Vec2 probeOffset{};     ///< toolProbe = finger + this: the tool's working end
    const char* sound = nullptr;    ///< the stage's rub or spray sound
};

/// Which handlers ignore touches while the lock (an action on `background`) runs.
struct TouchLock {
    bool began = true;   ///< every room but the office
    bool moved = false;  ///< the garage
    bool ended = false;  ///< the kitchen, the garage
    /// With `ended`: a release in the lock still shows the menu button (the garage), so that a
    /// finger lifted while tools slide does not leave it hidden.
    bool endedShowsBtns = false;
};

/// Everything a family A room tells the frame besides its handlers.
struct FamilyASetup {
    RoomSetup room;
    std::span<const StageRow> stages;
    std::span<const ToolStage> toolStages;
    TouchLock lock{};
    bool hidesIconAdOnTouch = false;      ///< bathroom, kitchen, office: at pick-ups and taps
    bool hidesProbe = false;              ///< office, garage hide it; others make it transparent
    bool hasKeyListener = false;          ///< office, kitchen, pool, garage (both handlers empty)
    bool showsBtnsBeforeRelease = false;  ///< the bathroom shows the menu button before and after
};

/// How a target is hit by the probe (treatTargetsOnce, RubRule).
enum class ProbeHit {
    BoxesMeet,       ///< the target's box meets the probe's box
    PositionInside,  ///< the target's position lies in the probe's box
    ProbeInside,     ///< the probe's position lies in the target's box
};

/// How a thrown piece vanishes into the bin.
enum class BinDrop {
    ShrinkAfterTurn,  ///< it turns once onto the bin, then is gone at once
    ShrinkWhileTurn,  ///< it shrinks to nothing while it turns (a close-up's small bin)
};

/// Easing of the tool slides.
enum class Slide { BackOut, BackIn };

/// Whether pickUpFromGroup may take an item that carries the done tag.
enum class DoneItems {
    MayBeTaken,  ///< the usual rule: a placed item can be taken again
    StayPut,     ///< a fitted piece or placed object stays where it went
};

/// How far one move of rubTargets goes through the targets.
enum class RubScan {
    EveryTarget,     ///< every target under the probe is rubbed in the same move
    FirstRubbedOnly, ///< the scan stops at the first target rubbed: one target per move
};

/// How rubTargets reads a group. The defaults are the usual rub rule: the probe's box meets
/// the target's, the target itself takes the done tag and bursts where it is.
struct RubRule {
    int doneTag = kDoneTag;
    ProbeHit hit = ProbeHit::BoxesMeet;
    /// Sprites, numbered like the targets, that are hit and take the tag while the targets'
    /// opacities are rubbed (a stain scrubbed by emptying the soap drop on it); null = the
    /// targets themselves.
    const SpriteGroup* marks = nullptr;
    /// Where a finished target bursts (a scratch welded bursts on its car); null = the mark.
    const engine::Node* burstOn = nullptr;
    RubScan scan = RubScan::EveryTarget;
};

}  // namespace rooms

class FamilyARoom : public RoomLayer {
public:
    /// Tool slides take 1 s; an entering tool waits 1 s first.
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kEntryWait = 1.0f;
    /// Released tools and items fly home in 0.5 s.
    static constexpr float kReturnSeconds = 0.5f;
    /// Where the room's bar waits, above the top edge (unscaled).
    static constexpr engine::Vec2 kProgressParking{683, 1000};
    /// Where a finished target's numbered arrow is parked.
    static constexpr engine::Vec2 kArrowParking{10001, 10000};

    /// Advances the scene to the current stage (the room's playStage), then locks touches and
    /// schedules HintFunc for the stage's lock seconds. The argument is ignored.
    void PlayFunc(float unused);
    /// Hides all hints and shows the current stage's (the room's showStageHints).
    void HintFunc(float unused);

    /// Slides the room's bar to `at` in 0.5 s.
    void ShowProgressBar(engine::Vec2 at);
    /// Stops the bar, slides it to (683, 1000) in 0.5 s, then empties it.
    void HideProgressBar();
    /// Sets the bar's percentage.
    void SetProgressValue(float percent);

    /// Plays `name` once, untracked.
    void SoundPlay(const std::string& name);
    /// Throttled: nothing while soundBusy; else plays once, keeps its id in soundId and turns
    /// it off after `seconds`.
    void SoundPlay(const std::string& name, float seconds);
    /// As the throttled form, with the loop flag.
    void SoundPlay(const std::string& name, bool loop, float seconds);
    /// Stops effect soundId and clears soundBusy.
    void SoundOff(float unused);
    /// Stops every effect and clears soundBusy (a pending SoundOff has nothing left to do).
    void StopAllSound(float unused);
    /// The touch lock: a delay of `seconds` on `background`.
    void TouchDelay(float seconds);
    /// Whether the touch lock runs.
    bool isTouchLocked() const;

    /// The room's key handlers (office, kitchen, pool, garage): every key is ignored here; the
    /// HUD answers the back key.
    void onKeyStart(engine::KeyCode key, engine::Event* event);
    void onKeyEnd(engine::KeyCode key, engine::Event* event);

    /// The gate (exit popup, touch lock, nothing held), then the room's stage handler.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) final;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) final;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) final;

    /// The stage table's row for `n`, or null.
    const rooms::StageRow* stageRow(int n) const;
    /// The tool table's row for the current stage (a default row when it has none).
    const rooms::ToolStage& toolStage() const;
    /// {"stage", stage}.
    rooms::RoomProgress progress() const override { return {"stage", stage}; }
    /// The sprite in the finger (null when nothing is held).
    engine::Node* heldNode() const { return toolHeld ? held_ : nullptr; }

    // --- Family A fields --------------------------------------------------------------------------
    /// Current stage, 1 = first; 0 before init.
    int stage = 0;
    /// Opacity removed (or added) per move by the rub rule.
    float rubStep = 5.0f;
    /// A throttled sound is playing.
    bool soundBusy = false;
    /// Effect id of the throttled sound.
    unsigned soundId = 0;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressBar* progressBar = nullptr;

protected:
    explicit FamilyARoom(const rooms::FamilyASetup& setup);

    // --- The room's stage handlers (one switch (stage) each) ------------------------------------
    /// PlayFunc's work for `stage`: tools in and out, close-ups, the end of the room.
    virtual void playStage(int stage) = 0;
    /// HintFunc's hints for `stage` (all hints are hidden before).
    virtual void showStageHints(int stage) = 0;
    /// A touch began (past the gate).
    virtual void touchBeganInStage(int stage) = 0;
    /// The finger moved with something held.
    virtual void touchMovedInStage(int stage) = 0;
    /// The finger lifted (past the gate); the usual release by default.
    virtual void touchEndedInStage(int stage);

    // --- Set-up ---------------------------------------------------------------------------------
    /// toolProbe: "BathTubPop_LiquidForm.png", invisible, z 50, off screen at
    /// (1223 + 1000, 456); rooms call it where their scene lists it.
    void addToolProbe();

    // --- Stage flow -----------------------------------------------------------------------------
    void schedulePlayFunc(float seconds);
    void scheduleHintFunc(float seconds);
    /// The current stage is done: stage + 1 and its PlayFunc after the table's delay.
    void nextStage();
    /// A rub or tool stage is done: the bar leaves (if it showed), nothing is held, nextStage.
    void finishToolStage();
    /// After a throw or a placement: all of `group` done -> nextStage; else HintFunc later.
    void finishGroupItem(const rooms::SpriteGroup& group, float hintAfter = 1.0f);

    /// Moves `node` to `to` in 1 s with back easing after `wait` seconds.
    void slideTo(engine::Node* node, engine::Vec2 to, float wait = 0.0f,
                 rooms::Slide ease = rooms::Slide::BackOut);
    /// A tool enters: it waits 1 s, then slides to its work point.
    void bringIn(engine::Node* tool, engine::Vec2 work) { slideTo(tool, work, kEntryWait); }

    // --- Pick-up and taps -----------------------------------------------------------------------
    /// Picks `tool` when the touch is on it and it runs no action (tap sound, icon ad, menu
    /// button hidden, toolHome, z, toolHeld, progress bar, HintFunc). Returns whether it did.
    bool pickUpTool(engine::Sprite* tool);
    /// Picks the first item of the group under the touch that runs no action, when nothing is
    /// picked yet (with DoneItems::StayPut, none carrying the done tag); sets selectedIndex.
    /// Returns its number or 0.
    int pickUpFromGroup(const rooms::SpriteGroup& group, rooms::DoneItems done = rooms::DoneItems::MayBeTaken);
    /// A tap on `target` (touch on it, no action): advanceOnTap(). Returns whether it was tapped.
    bool tapToAdvance(engine::Node* target);
    /// A tap task is done (the room has tested where the touch was): hints hidden, icon ad,
    /// menu button hidden, the next stage after the table's delay.
    void advanceOnTap();
    /// From now on the finger holds `node` instead of what was picked (a part the tool lets go
    /// of, such as a needle off its reel); null: nothing follows the finger but toolProbe. Sets
    /// toolHeld; toolHome stays where it was.
    void holdInstead(engine::Node* node);

    // --- Drag and rub ---------------------------------------------------------------------------
    /// The held sprite and toolProbe follow the finger with the stage's offsets.
    void dragHeld();
    /// The rub rule over a group: every target under the probe with opacity above 0 loses
    /// rubStep (the stage's sound, throttled to 1 s; then `rubbed(n)`); a target at 0 without
    /// `doneTag` bursts sparkles, takes the tag and loses its arrow (on the first move after it
    /// reached 0, wherever the probe is). The bar shows the cleaned share. Returns whether
    /// every target carries `doneTag`. With RubScan::FirstRubbedOnly the scan ends at the first
    /// target rubbed, so the targets after it are neither rubbed nor finished in that move.
    bool rubTargets(const rooms::SpriteGroup& targets, int doneTag = rooms::kDoneTag,
                    const std::function<void(int)>& rubbed = {},
                    rooms::RubScan scan = rooms::RubScan::EveryTarget);
    /// The same rule read through `rule` (another hit test, marks that take the tag, another
    /// burst point, the scan). Returns whether every mark carries the rule's tag.
    bool rubTargets(const rooms::SpriteGroup& targets, const rooms::RubRule& rule,
                    const std::function<void(int)>& rubbed = {});
    /// Whether the probe hits `target` the way `hit` says.
    bool probeHits(const engine::Node* target, rooms::ProbeHit hit) const;
    /// One target rubbed toward `goal` (0 = clean it, 255 = build it up) while the probe's
    /// position is on it (on `area`'s box when given: the car a film covers); `rubbed()`
    /// follows each step. Once it is at `goal` (on a move that does not rub) it bursts
    /// sparkles, arrow 1 is parked and this returns true.
    bool rubOneTarget(engine::Node* target, int goal, const std::function<void()>& rubbed = {},
                      const engine::Node* area = nullptr);
    /// The spray pattern: a target hit by the probe that is not done is treated once (the
    /// stage's sound, a 0.5 s delay on `tool` so at most one target per 0.5 s, the done tag,
    /// its arrow parked, then `treat(n)`). With a null `tool` there is no pause: a blower
    /// takes every target it reaches in one move. Returns whether every target is done.
    bool treatTargetsOnce(engine::Node* tool, const rooms::SpriteGroup& targets, rooms::ProbeHit hit,
                          const std::function<void(int)>& treat);

    // --- Item stages ----------------------------------------------------------------------------
    /// When the held piece's box meets `binMouth` (room space): it is done and flies into the
    /// bin (up above it, between the bin's halves with sparkles and "TrashSound.mp3", down
    /// turning once, gone as `drop` says). Returns whether it was thrown.
    bool throwIntoBin(engine::Rect binMouth, const engine::Node* binBack,
                      rooms::BinDrop drop = rooms::BinDrop::ShrinkAfterTurn);
    /// When the held item's box holds `place`: it is done and moves there in 0.5 s, then
    /// `arrived()`. Returns whether it was placed.
    bool placeAt(engine::Vec2 place, const std::function<void()>& arrived);

    // --- Release --------------------------------------------------------------------------------
    /// The held sprite flies home in 0.5 s (then `arrived()`), HintFunc 0.5 s later.
    void releaseHeld(const std::function<void()>& arrived = {});
    /// The held item flies home, then goes back to z `restZ` and selectedIndex to 0.
    void releaseGroupItem(int restZ = 1);

    // --- Hints ----------------------------------------------------------------------------------
    /// Held: numbered arrows on the group's targets that `wanted` keeps; else the ring on `tool`.
    template <class Wanted>
    void showToolOrTargets(const engine::Node* tool, const rooms::SpriteGroup& targets, Wanted wanted) {
        if (toolHeld) showArrowsOn(targets, wanted);
        else showRingOn(tool);
    }
    /// Held: numbered arrow 1 on `target` when `needed`; else the ring on `tool`.
    void showToolOrTarget(const engine::Node* tool, const engine::Node* target, bool needed);

    /// The cleaned share of one target: 100 - opacity / 255 x 100.
    static float percentClean(const engine::Node* target);
    /// The built-up share of one target: opacity / 255 x 100.
    static float percentFilled(const engine::Node* target);

private:
    void startFirstTask() override;
    void addFamilyProgressBar() override;
    void addFamilyKeyListener() override;
    void takeUp(engine::Node* node);
    void placeAtRoomPoint(engine::Node* node, engine::Vec2 roomPoint);

    rooms::FamilyASetup setup_;
    engine::Node* held_ = nullptr;  // valid while toolHeld: a child of the room or a close-up
};

// ChildPlayer: plays the office the way a child would, by what the screen shows: press the
// ringed thing (a tool is picked, anything else is a tap), follow the hand from where it starts
// to where it goes and keep working there, take a thing marked by a numbered arrow to where
// the single arrow then points, rub the held tool's working end over each numbered arrow (or
// the single arrow) until it goes away. Where nothing is hinted, the curious child takes a
// thing that has appeared during the stage, or keeps what it holds, and moves it all over the
// picture until it snaps in. It reads the hint overlay, the stage number and toolHeld, where
// the held tool's working end is (its probe offset, which a child sees in the picture) and the
// boxes of the scene's sprites; it knows nothing of the office's stages. It watches the stage at
// every frame and stops at the first stage skipped or out of order.
#pragma once

#include <string>
#include <vector>

#include "OfficeRun.h"
#include "roomkit/StageOrder.h"

class ChildPlayer {
public:
    explicit ChildPlayer(OfficeRun& run)
        : run_(run), order_(run.game(), run.room(), [&run] { return run.room().stage; }) {}

    /// Plays turns until the room's stage is `stage` or more; false (with failure() set) when
    /// nothing can be done for 10 s, `maxSeconds` of game time pass, or a stage was skipped or
    /// came out of order (since the player was made).
    bool playUntilStage(int stage, double maxSeconds = 1200.0);
    /// Why the last playUntilStage stopped short.
    const std::string& failure() const { return failure_; }

private:
    bool waitForSomethingToDo(double maxSeconds);
    void playTurn();
    void pressRinged(engine::Vec2 at);
    void followHand();
    void carry(const ShownArrow& item);
    void workHeldTool();
    void goAndWork(engine::Vec2 tip);
    void sweepHeld();
    bool tryAppearedThing();
    void noteHiddenThings();
    engine::Vec2 fingerFor(engine::Vec2 workPoint) const;

    OfficeRun& run_;
    roomkit::StageOrder order_;
    std::string failure_;
    int stageSeen_ = 0;
    std::vector<const engine::Node*> hiddenAtStageStart_;  // sprites with no size when it began
};

/// Plays the office as a child up to `stage`, then waits until that stage's PlayFunc has run and
/// its hints are due (its tools are in place). False (with a test failure) if it never gets there.
bool reachStage(OfficeRun& run, int stage);

// PlayroomPlayer: plays the playroom task by task as a child who looks at the screen would:
// before each step the hint for it must be on screen, and the finger goes where that hint
// points (the tip of a numbered arrow, the ring, the start of the hand, the single arrow on a
// tool or a thing). Where the room shows no hint on purpose (the wall drops once both wall
// stains are clean, the mirror pieces after the first), it goes for what the picture shows:
// the drops that are still to be seen, the pieces still outside their gaps. It takes from the
// room only what a child sees in the pictures: where a held tool's working end is (its probe
// offset) and where the mirror's gaps are. A task skipped or out of order (toolNumber watched at
// every frame) fails the task being played.
#pragma once

#include <functional>
#include <string>

#include "PlayroomRun.h"
#include "roomkit/StageOrder.h"

class PlayroomPlayer {
public:
    PlayroomPlayer(PlayroomRun& run, KidsRoomCleaning& room)
        : run_(run), room_(room), order_(run.game(), room, [&room] { return room.toolNumber; }, "toolNumber") {}

    /// Plays the current task to its end (toolNumber moves on, or for the last task the panel
    /// opens); false, with `failure()` set, when a hint does not come or does not lead on.
    bool playTask();
    /// Plays tasks until toolNumber is `task`.
    bool playUntil(int task);
    const std::string& failure() const { return failure_; }

    // The single moves, for tests that stop half-way.
    /// Waits (up to 4 s) for a hint that `shown` accepts.
    bool waitForHint(const std::function<bool(const PlayroomHints&)>& shown);
    /// Presses the thing under numbered arrow n; if it is held, carries it to where the single
    /// arrow then points. Whether it left the finger there (or was a tap).
    bool pressOrCarry(int n);
    /// Presses the single arrow's tip and keeps the finger down; whether a tool is held.
    bool pressArrowedTool();
    /// With a tool held by its grip, rubs its working end over each numbered arrow until it goes
    /// (at most `movesPerArrow` moves each; arrows that stay are left).
    void rubArrowedTargets(engine::Vec2 probeOffset, int movesPerArrow);

private:
    bool fail(const std::string& why);
    bool carryAll(const std::function<bool()>& done);
    bool rubWithArrowedTool();
    bool sprayWall();
    bool wipeWall();
    bool packBag();
    bool mendMirror();
    bool tapRing();
    bool tapArrowedThing();
    bool followHand();
    bool carryPieceToGap(int k);
    engine::Vec2 arrowTip(int n) const;

    /// playTask() without the check of the toolNumber order.
    bool playTaskSteps();

    PlayroomRun& run_;
    KidsRoomCleaning& room_;
    roomkit::StageOrder order_;
    std::string failure_;
};

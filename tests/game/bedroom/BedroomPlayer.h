// BedroomPlayer: plays the bedroom task by task as a child who looks at the hints would: before
// each step the hint for it must be on screen, and the finger goes where that hint points (the
// tip of a numbered arrow, the ring, the start of the hand, the single arrow on a tool). The
// one thing it takes from the room is where a held tool's working end is (its probe offset),
// which a child sees in the picture; and the dress-up panels, which show no hint, it plays as a
// child who sees them: the first style, then Done. A task skipped or out of order (toolNumber
// watched at every frame) fails the task being played.
#pragma once

#include <functional>
#include <string>

#include "BedroomRun.h"
#include "roomkit/StageOrder.h"

class BedroomPlayer {
public:
    BedroomPlayer(BedroomRun& run, BedRoomCleaning& room)
        : run_(run), room_(room), order_(run.game(), room, [&room] { return room.toolNumber; }, "toolNumber") {}

    /// Plays the current task to its end (toolNumber moves on, or for the last task the panel
    /// opens); false, with `failure()` set, when a hint does not come or does not lead on.
    bool playTask();
    /// Plays tasks until toolNumber is `task`.
    bool playUntil(int task);
    const std::string& failure() const { return failure_; }

    // The single moves, for tests that stop half-way.
    /// Waits (up to 4 s) for a hint that `shown` accepts.
    bool waitForHint(const std::function<bool(const BedroomHints&)>& shown);
    /// Presses the item under numbered arrow n and carries it to where the single arrow then
    /// points; whether it was dropped there.
    bool carryArrowedItem(int n);
    /// Presses the ring and lifts.
    bool tapRing();
    /// Presses the single arrow's tip (a tool) and keeps the finger down; whether it is held.
    bool pressArrowedTool();
    /// With a tool held by its grip, rubs its working end over each numbered arrow until it goes.
    bool rubArrowedTargets(engine::Vec2 probeOffset);
    /// Drags along the hand from its start to its end, then small strokes there until `done`.
    bool followHand(const std::function<bool()>& done, bool lift = true);

private:
    bool fail(const std::string& why);
    bool carryAll();
    bool rubWithArrowedTool(engine::Vec2 probeOffset);
    bool cleanWindow();
    bool solveJigsaw();
    bool dressUp();
    engine::Vec2 arrowTip(int n) const;

    /// playTask() without the check of the toolNumber order.
    bool playTaskSteps();

    BedroomRun& run_;
    BedRoomCleaning& room_;
    roomkit::StageOrder order_;
    std::string failure_;
};

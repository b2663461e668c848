// GardenPlayer: plays the garden task by task as a child who looks at the screen would: where a
// hint shows, it must be on screen first and the finger goes where it points (the tip of an
// arrow, the start and end of the hand); where the room shows none (the watering can, the
// hammer for the screws, the paint pots, the pipe pieces after the first) the finger goes to the
// thing the picture shows: the tool that came in, the pot, the gap shaped like the piece. Where
// a tool works at an offset from the finger (the shovel's blade, the can's spout) it holds the
// tool so that the working end is on the spot, as a child sees in the picture. A task skipped
// or out of order (toolNumber watched at every frame) fails the task being played.
#pragma once

#include <functional>
#include <string>

#include "GardenRun.h"
#include "roomkit/StageOrder.h"

class GardenPlayer {
public:
    GardenPlayer(GardenRun& run, GardenCleaning& room)
        : run_(run), room_(room), order_(run.game(), room, [&room] { return room.toolNumber; }, "toolNumber") {}

    /// Plays the current task to its end (toolNumber moves on; for the last task the panel
    /// opens); false, with failure() set, when a hint does not come or does not lead on.
    bool playTask();
    /// Plays tasks until toolNumber is `task`.
    bool playUntil(int task);
    const std::string& failure() const { return failure_; }

    // The single steps, for tests that stop half-way. Each starts when its close-up step is on.
    bool openFlowerBed();
    bool dig();
    bool sow();
    bool water();
    bool sortLitter();
    bool openBench();
    bool blowLeaves();
    bool knockOutPlank();
    bool fitPlank();
    bool dropScrews();
    bool hammerScrews();
    bool paint(int colour);
    bool wipeFence();
    bool openFountain();
    bool clearGarbage();
    bool openPipeBoard();
    /// Lays every pipe: the first along the hand, the others onto the gap of their shape.
    bool layPipes();

    /// Steps until `done` or fails with `what` after `seconds`.
    bool waitFor(const std::function<bool()>& done, double seconds, const std::string& what);

private:
    bool fail(const std::string& why);
    bool tapUnderArrow(engine::Vec2 arrowAbove, const std::string& what);
    bool waitForHand(const std::string& what);

    /// playTask() without the check of the toolNumber order.
    bool playTaskSteps();

    GardenRun& run_;
    GardenCleaning& room_;
    roomkit::StageOrder order_;
    std::string failure_;
};

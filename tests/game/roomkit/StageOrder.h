// StageOrder: watches a room's progress number (its stage, or a family B room's toolNumber)
// at every frame and touch of the fixture, and keeps the first change that is not one step on:
// a stage skipped, or one that comes back or out of order. The test players stop there, so a
// room that jumps over a stage fails at that stage, not somewhere past it. Reads the room only
// while it is the running scene's (it stops for good once the room has left: a test may leave
// the room while its player lives on).
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "testkit/game_fixture.h"

namespace roomkit {

class StageOrder {
public:
    /// Watches `progress()` of `room` on `game` from now on; `field` names it in the fault.
    StageOrder(testkit::GameFixture& game, const engine::Node& room, std::function<int()> progress,
               std::string field = "stage");
    StageOrder(const StageOrder&) = delete;
    StageOrder& operator=(const StageOrder&) = delete;
    ~StageOrder();

    /// "" while every change so far went one step on; else the first that did not
    /// ("stage 3 was followed by stage 5 at 41.2 s").
    const std::string& fault() const { return fault_; }
    bool inOrder() const { return fault_.empty(); }

private:
    void look();
    bool roomRuns() const;

    testkit::GameFixture& game_;
    const engine::Node* room_;  // compared, read through progress_ only while it runs
    std::function<int()> progress_;
    std::string field_;
    int last_;
    bool seen_ = false;
    bool left_ = false;
    std::string fault_;
    int watchId_;
};

}  // namespace roomkit

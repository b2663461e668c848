// PoolPlayer: plays the pool the way a child would, by following only what the hint overlay
// shows: press the ringed thing (a tool or a toy is taken, a tap is a tap) or the first thing
// numbered arrows mark; then, while something is held, carry its working end to the arrow
// shown (the single arrow, else the first numbered one) and rub there until that arrow goes
// away or moves, following the next arrow in the same stroke. The one thing it takes from the
// room is where the held tool's working end is (its probe offset), which a child sees in the
// picture. It watches the room's stage at every frame and stops at the first stage skipped or
// out of order.
#pragma once

#include <string>

#include "PoolRun.h"
#include "roomkit/StageOrder.h"

class PoolPlayer {
public:
    explicit PoolPlayer(PoolRun& run)
        : run_(run), order_(run.game(), *run.room(), [&run] { return run.room()->stage; }) {}

    /// Plays turns until the room's stage is `stage` or more; false (with `failure` set) when
    /// no hint shows up for 10 s, `maxSeconds` of game time pass, or a stage was skipped or
    /// came out of order (since the player was made).
    bool playUntilStage(int stage, double maxSeconds);
    /// Why the last playUntilStage stopped short.
    const std::string& failure() const { return failure_; }

private:
    void playTurn();
    void followHeldHints();
    bool stillPointsAt(int arrowNumber, engine::Vec2 tip) const;

    PoolRun& run_;
    roomkit::StageOrder order_;
    std::string failure_;
};

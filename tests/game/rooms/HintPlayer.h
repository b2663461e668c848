// HintPlayer: plays a family A room the way a child would, by following only what the hint
// overlay shows: press the ringed thing (a tool is picked, a tap is a tap), drag a marked item
// to where the single arrow then points, rub the working end of the held tool over each
// numbered arrow until that arrow goes away. The one thing it takes from the room is where the
// held tool's working end is (its probe offset), which a child sees in the picture. It watches
// the room's stage at every frame and stops at the first stage skipped or out of order.
#pragma once

#include <string>

#include "RoomRun.h"
#include "roomkit/StageOrder.h"
#include "rooms/common/FamilyARoom.h"

class HintPlayer {
public:
    HintPlayer(RoomRun& run, FamilyARoom& room)
        : run_(run), room_(room), order_(run.game(), room, [&room] { return room.stage; }) {}

    /// Plays turns until the room's stage is `stage` or more; false (with `failure` set) when
    /// no hint shows up for 10 s, `maxSeconds` of game time pass, or a stage was skipped or
    /// came out of order (since the player was made).
    bool playUntilStage(int stage, double maxSeconds);
    /// Why the last playUntilStage stopped short.
    const std::string& failure() const { return failure_; }

private:
    bool waitForHints(double maxSeconds);
    void playTurn();
    void carryItem(const ShownArrow& item);
    void pressRingedThing(engine::Vec2 ringAt);
    void rubArrows();
    engine::Vec2 fingerFor(engine::Vec2 arrowTip) const;

    RoomRun& run_;
    FamilyARoom& room_;
    roomkit::StageOrder order_;
    std::string failure_;
};

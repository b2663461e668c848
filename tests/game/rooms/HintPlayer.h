// HintPlayer: plays a family A room the way a child would, by following only what the hint
// overlay shows: press the ringed thing (a tool is picked, a tap is a tap), drag a marked item
// to where the single arrow then points, rub the working end of the held tool over each
// numbered arrow until that arrow goes away. The one thing it takes from the room is where the
// held tool's working end is (its probe offset), which a child sees in the picture.
#pragma once

#include <string>

#include "RoomRun.h"
#include "rooms/common/FamilyARoom.h"

class HintPlayer {
public:
    HintPlayer(RoomRun& run, FamilyARoom& room) : run_(run), room_(room) {}

    /// Plays turns until the room's stage is `stage` or more; false (with `failure` set) when
    /// no hint shows up for 10 s or `maxSeconds` of game time pass.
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
    std::string failure_;
};

// BathroomAt: opens the bathroom at a chosen stage, for the tests of one rule: the room's first
// PlayFunc plays that stage instead of stage 1 (a close-up stage opens its close-up first), and
// the wait ends when the stage's hints show, that is when its touch lock is over. What the
// skipped stages would have left behind (a poured liquid, a foam) is the test's to set.
#pragma once

#include "RoomRun.h"
#include "rooms/BathRoomCleaning.h"

/// The bathroom, playing `stage` with its hints shown; null (and a test failure) if they never
/// show.
BathRoomCleaning* openBathroomAt(RoomRun& run, int stage);
/// The centre of a node in room space.
engine::Vec2 centreOf(const BathRoomCleaning& room, const engine::Node* node);

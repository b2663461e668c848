// KitchenAt: opens the kitchen at a chosen stage, for the tests of one rule: the room's first
// PlayFunc plays that stage instead of stage 1 (a close-up stage opens its close-up first and
// plays the PlayFuncs of the close-up's earlier stages on the way), and
// the wait ends when the stage's touch lock is over and its HintFunc has run (stage 8 shows no
// hint, so the wait cannot be for one). What the skipped stages would have left behind is the
// test's to set.
#pragma once

#include "rooms/RoomRun.h"
#include "rooms/KitchenCleaning.h"

/// The kitchen, playing `stage` and ready for touches; null (and a test failure) if it never
/// gets there.
KitchenCleaning* openKitchenAt(RoomRun& run, int stage);
/// Leaves the room as the stages before `stage` would have: trash thrown, objects on their
/// shelves, dirt rubbed away, pipe pieces fitted, soap poured and washed off (for pictures).
void tidyEarlierStages(KitchenCleaning& room, int stage);
/// Waits until the current stage's PlayFunc has run, its lock is over and its hints are shown.
bool waitUntilReady(RoomRun& run, const KitchenCleaning& room, double maxSeconds = 10.0);
/// The centre of a node in room space.
engine::Vec2 centreOf(const KitchenCleaning& room, const engine::Node* node);
/// A node's bounding box in room space.
engine::Rect boxOf(const KitchenCleaning& room, const engine::Node* node);

// BathroomAt (see BathroomAt.h).
#include "BathroomAt.h"

#include <gtest/gtest.h>

#include "uikit/UiKit.h"

namespace {

// Gives up after 10 s of game time; the result tells whether any hint came up.
bool waitForHints(RoomRun& run, const BathRoomCleaning& room) {
    return run.advanceUntil([&] { return RoomRun::read(*room.hintLayer).any(); }, 10.0);
}

}  // namespace

BathRoomCleaning* openBathroomAt(RoomRun& run, int stage) {
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    if (!room) {
        ADD_FAILURE() << "no bathroom layer";
        return nullptr;
    }
    // Only 9 and 15 open a close-up, so a later stage of either group starts from there: 13 plays
    // 9 first, 17 plays 15 first, and 6 is played directly.
    const int closeUpStart = stage >= 15 ? 15 : stage >= 9 ? 9 : stage;
    room->stage = closeUpStart;  // the PlayFunc scheduled by init() plays it
    if (!waitForHints(run, *room)) {
        ADD_FAILURE() << "no hints in stage " << closeUpStart;
        return nullptr;
    }
    if (stage != closeUpStart) {
        room->hintLayer->func_HideAllHints();  // so that the wait sees this stage's hints
        room->stage = stage;
        // The scheduled call has been spent on the close-up's first stage, so this one is made by
        // hand.
        room->PlayFunc(0);
        if (!waitForHints(run, *room)) {
            ADD_FAILURE() << "no hints in stage " << stage;
            return nullptr;
        }
    }
    return room;
}

engine::Vec2 centreOf(const BathRoomCleaning& room, const engine::Node* node) {
    const engine::Rect box = uikit::boxIn(&room, node);
    return {box.midX(), box.midY()};
}

// KitchenAt (see KitchenAt.h).
#include "KitchenAt.h"

#include <gtest/gtest.h>

#include "rooms/common/RoomKit.h"

namespace {

// The first stage of the close-up a stage is played in (its PlayFunc opens that close-up).
int closeUpStart(int stage) {
    if (stage >= 15) return 15;
    if (stage >= 10 && stage <= 13) return 10;
    return stage;
}

}  // namespace

bool waitUntilReady(RoomRun& run, const KitchenCleaning& room, double maxSeconds) {
    const bool ready = run.advanceUntil(
        [&] {
            return room.playedStage == room.stage && !room.isTouchLocked() && !room.isScheduled("PlayFunc") &&
                   !room.isScheduled("HintFunc");
        },
        maxSeconds);
    if (ready) run.game().step();  // the hints HintFunc started take their places in the next frame
    return ready;
}

KitchenCleaning* openKitchenAt(RoomRun& run, int stage) {
    run.open(KitchenCleaning::createScene());
    auto* room = run.layer<KitchenCleaning>();
    if (!room) {
        ADD_FAILURE() << "no kitchen layer";
        return nullptr;
    }
    const int first = closeUpStart(stage);
    room->stage = first;  // the PlayFunc scheduled by init() plays it
    if (!waitUntilReady(run, *room)) {
        ADD_FAILURE() << "stage " << first << " never got ready";
        return nullptr;
    }
    if (stage != first) {
        room->stage = stage;
        room->PlayFunc(0);
        if (!waitUntilReady(run, *room)) {
            ADD_FAILURE() << "stage " << stage << " never got ready";
            return nullptr;
        }
    }
    return room;
}

engine::Vec2 centreOf(const KitchenCleaning& room, const engine::Node* node) {
    const engine::Rect box = boxOf(room, node);
    return {box.midX(), box.midY()};
}

engine::Rect boxOf(const KitchenCleaning& room, const engine::Node* node) { return rooms::boxIn(&room, node); }

// KitchenAt (see KitchenAt.h).
#include "KitchenAt.h"

#include <gtest/gtest.h>

#include "rooms/KitchenTables.h"
#include "uikit/UiKit.h"

namespace {

// The first stage of the close-up a stage is played in (its PlayFunc opens that close-up).
int closeUpStart(int stage) {
    // Stages 10 to 13 share one close-up and 15 upwards another, so 12 gives 10 and 17 gives 15,
    // while 14 gives itself.
    if (stage >= 15) return 15;
    if (stage >= 10 && stage <= 13) return 10;
    return stage;
}

}  // namespace

bool waitUntilReady(RoomRun& run, const KitchenCleaning& room, double maxSeconds) {
    // A stage just written differs from playedStage until it has been played, which keeps the wait
    // from ending on the previous stage's idle state.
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
        // ADD_FAILURE marks the test failed but does not stop it, so callers still have to check
        // for null.
        ADD_FAILURE() << "no kitchen layer";
        return nullptr;
    }
    const int first = closeUpStart(stage);
    room->stage = first;  // the PlayFunc scheduled by init() plays it
    if (!waitUntilReady(run, *room)) {
        ADD_FAILURE() << "stage " << first << " never got ready";
        return nullptr;
    }
    // The later stages of a close-up follow one by one, so the tools come and go as in play.
    for (int next = first + 1; next <= stage; ++next) {
        // For stage 12 the opening plays 10, then this loop plays 11 and 12, each waiting until
        // the one before is ready; for stage 14 it does not run.
        room->stage = next;
        room->PlayFunc(0);
        if (!waitUntilReady(run, *room)) {
            ADD_FAILURE() << "stage " << next << " never got ready";
            return nullptr;
        }
    }
    return room;
}

namespace {

// Sprite groups count from 1, hence the inclusive upper bound.
void markAll(const rooms::SpriteGroup& group, int tag, int opacity) {
    for (int n = 1; n <= group.count(); ++n) {
        group[n]->setTag(tag);
        group[n]->setOpacity(opacity);
    }
}

void throwAway(const rooms::SpriteGroup& group) {
    for (int n = 1; n <= group.count(); ++n) {
        group[n]->setTag(rooms::kDoneTag);
        group[n]->setScale(0);
    }
}

}  // namespace

// Sets the sprites as the finished stages would leave them. Each test is a strict "greater than",
// so the blocks add up and the given stage's own work stays undone: stage 3 clears the trash and
// the dropped objects but keeps the broom dirt.
void tidyEarlierStages(KitchenCleaning& room, int stage) {
    if (stage > 1) {
        throwAway(room.dryTrash);
        throwAway(room.wetTrash);
    }
    if (stage > 2) {
        throwAway(room.droppedObjects);
        for (int n = 1; n <= room.shelfObjects.count(); ++n) room.shelfObjects[n]->setVisible(true);
    }
    if (stage > 3) markAll(room.kitchenBroomDirts, rooms::kDoneTag, 0);
    if (stage > 4) markAll(room.kitchenMopDirts, rooms::kDoneTag, 0);
    if (stage > 5) markAll(room.kitchenWebs, rooms::kDoneTag, 0);
    // These dirts take the second done tag, unlike the groups above.
    if (stage > 6) markAll(room.platformDirts, rooms::kSecondDoneTag, 0);
    if (stage > 8) {
        for (int n = 1; n <= room.pipePieces.count(); ++n) {
            room.pipePieces[n]->setTag(rooms::kDoneTag);
            // The target table counts from 0 and the group from 1, so piece 1 goes to
            // kPipeTargets[0]; the table needs an entry for every piece.
            room.pipePieces[n]->setPosition(kitchen::kPipeTargets[n - 1]);
            room.pipePieces[n]->setScale(room.uniformScale);
        }
    }
    if (stage > 10) room.sinkTowelDirt->setOpacity(0);
    if (stage > 11) {
        for (int n = 1; n <= room.sinkDrops.count(); ++n) {
            room.sinkDrops[n]->setTag(rooms::kDoneTag);
            room.sinkDrops[n]->setScale(room.uniformScale);
        }
    }
    if (stage > 12) room.sinkFoam->setOpacity(255);
    // Has to follow the two blocks above, since it hides the drops and foam they show: at stage 13
    // the foam stands at opacity 255, from 14 on at 0.
    if (stage > 13) {
        markAll(room.sinkDrops, rooms::kDoneTag, 0);
        room.sinkFoam->setOpacity(0);
        room.sinkSpongeDirt->setOpacity(0);
    }
    if (stage > 15) throwAway(room.fridgeTrash);
    if (stage > 16) room.fridgeDirt->setOpacity(0);
}

// Takes the middle of the box in room space, not the node's position.
engine::Vec2 centreOf(const KitchenCleaning& room, const engine::Node* node) {
    const engine::Rect box = boxOf(room, node);
    return {box.midX(), box.midY()};
}

engine::Rect boxOf(const KitchenCleaning& room, const engine::Node* node) { return uikit::boxIn(&room, node); }

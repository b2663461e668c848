// The cupboard taps of stages 7 and 9 count only once that stage's PlayFunc has run: a tap in
// the 0.5 s after the last worktop wipe, or in the second after the last pipe fit, would open
// the next close-up while the towel or the pipe close-up still waits to leave, and it would
// never leave (the pending PlayFunc keeps its time and plays the later stage instead).
#include <gtest/gtest.h>

#include "KitchenAt.h"
#include "rooms/KitchenTables.h"

namespace {

using engine::Vec2;

TEST(KitchenTapTiming, TapRightAfterTheLastWorktopWipeIsIgnoredAndTheTowelLeaves) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 6);
    ASSERT_NE(room, nullptr);
    // Dirt 1 wiped already; dirt 2 is one move from clean.
    room->platformDirts[1]->setOpacity(0);
    room->platformDirts[1]->setTag(rooms::kSecondDoneTag);
    room->platformDirts[2]->setOpacity(5);
    const Vec2 dirt = room->platformDirts[2]->position();
    run.game().touchDown(centreOf(*room, room->towel));
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    run.game().touchMove(dirt);
    run.game().step();
    run.game().touchMove(dirt + Vec2(1, 0));  // done on the move after it reached 0
    run.game().step();
    ASSERT_EQ(room->stage, 7);
    run.game().touchUp(dirt);

    run.game().tap(kitchen::kSinkAreaRing);  // before stage 7's PlayFunc
    EXPECT_EQ(room->stage, 7) << "the tap came before stage 7 had started";
    ASSERT_TRUE(waitUntilReady(run, *room));
    run.game().advance(1.0);
    EXPECT_GT(room->towel->position().x, 1366.0f) << "the towel has left";
    EXPECT_EQ(room->pipePopup->scale(), 0.0f);

    run.game().tap(kitchen::kSinkAreaRing);
    EXPECT_EQ(room->stage, 8);
    run.game().advance(1.1);
    EXPECT_EQ(room->pipePopup->scale(), 1.0f);
}

TEST(KitchenTapTiming, TapInTheSecondAfterTheLastPipeFitIsIgnoredAndThePipeCloses) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 8);
    ASSERT_NE(room, nullptr);
    // Five pieces fitted already; piece 1 is the last, waiting in its slot.
    for (int n = 2; n <= 6; ++n) {
        room->pipePieces[n]->setTag(rooms::kDoneTag);
        room->pipePieces[n]->setScale(1);
    }
    engine::Sprite* last = room->pipePieces[1];
    ASSERT_TRUE(run.advanceUntil([&] { return last->numberOfRunningActions() == 0; }, 3.0));
    run.slideFinger(centreOf(*room, last), kitchen::kPipeTargets[0], 12);
    ASSERT_EQ(room->stage, 9);
    run.game().touchUp(kitchen::kPipeTargets[0]);

    for (double wait : {0.1, 0.8}) {  // both inside the second before stage 9's PlayFunc
        run.game().advance(wait);
        run.game().tap(kitchen::kSinkAreaRing);
        EXPECT_EQ(room->stage, 9) << "tap " << wait << " s after the last fit";
    }
    ASSERT_TRUE(waitUntilReady(run, *room));
    EXPECT_EQ(room->pipePopup->scale(), 0.0f) << "the pipe close-up has closed";

    run.game().tap(kitchen::kSinkAreaRing);
    EXPECT_EQ(room->stage, 10);
    ASSERT_TRUE(waitUntilReady(run, *room));
    EXPECT_EQ(room->sinkPopup->scale(), 1.0f);
    EXPECT_EQ(room->pipePopup->scale(), 0.0f);
}

TEST(KitchenTapTiming, TapOutsideTheCupboardDoesNothing) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 7);
    ASSERT_NE(room, nullptr);
    const engine::Rect area = kitchen::kSinkArea;
    for (const Vec2 outside : {Vec2(area.minX() - 2, area.midY()), Vec2(area.midX(), area.maxY() + 2),
                               Vec2(area.midX(), area.minY() - 2), Vec2(area.maxX() + 2, area.midY())}) {
        run.game().tap(outside);
        run.game().step();
        EXPECT_EQ(room->stage, 7);
    }
    run.game().tap(Vec2(area.minX() + 2, area.minY() + 2));
    EXPECT_EQ(room->stage, 8);
}

}  // namespace

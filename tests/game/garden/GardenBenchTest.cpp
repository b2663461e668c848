// The bench close-up: its tools are refused while the busy timer runs (1.1 s after it opens,
// 1.0 s after a release); screw 1 dropped into hole 2 lands screw 2 there and can still go into
// hole 1; spraying an empty paint layer takes 128 moves, and a second colour starts from 0 only
// if it was never sprayed.
#include <gtest/gtest.h>

#include "GardenRun.h"
#include "rooms/GardenTables.h"
#include "uikit/UiKit.h"

namespace {

using engine::Vec2;

TEST(GardenBench, ToolsAreRefusedWhileTheBusyTimerRuns) {
    GardenRun run;
    GardenCleaning* room = run.open(3);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 2.0));
    run.tap(run.at(room->bench));
    ASSERT_TRUE(run.advanceUntil([&] { return room->benchStep == 1; }, 1.0));
    const double opened = run.game().now();
    const Vec2 blower = run.at(room->blower);
    // Presses at these times after the bench opened (then after a release): refused until the
    // busy time is over.
    struct Press {
        double after;
        bool taken;
    };
    for (Press p : {Press{0.5, false}, Press{1.05, false}, Press{1.15, true}}) {
        run.advanceUntil([&] { return run.game().now() - opened >= p.after; }, 2.0);
        run.press(blower);
        EXPECT_EQ(room->toolHeld, p.taken) << p.after << " s after opening";
        run.glide(blower + Vec2(0, 200), 4);
        run.lift();
    }
    const double released = run.game().now();
    EXPECT_TRUE(room->isBusy());
    for (Press p : {Press{0.7, false}, Press{0.95, false}, Press{1.05, true}}) {
        run.advanceUntil([&] { return run.game().now() - released >= p.after; }, 2.0);
        run.press(blower);
        EXPECT_EQ(room->toolHeld, p.taken) << p.after << " s after the release";
        if (!p.taken) run.lift();
    }
    run.lift();
}

TEST(GardenBench, ScrewOneDroppedIntoHoleTwoLandsScrewTwoThere) {
    GardenRun run;
    GardenCleaning* room = run.openBenchAt(4);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.waitIdle(room->screws[2]));
    ASSERT_TRUE(run.advanceUntil([&] { return !room->isBusy(); }, 2.0));
    engine::Sprite* one = room->screws[1];
    engine::Sprite* two = room->screws[2];
    run.press(run.at(one));
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(room->screwIndex, 1);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2}));
    // Over hole 2 (the left one), from above, clear of hole 1.
    const Vec2 hole2 = run.at(room->holeMarkers[2]);
    run.glide(Vec2(run.at(one).x, 600), 6);
    run.glide(Vec2(hole2.x, 600), 12);
    run.glide(hole2, 6);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_EQ(room->holeMarkers[2]->scale(), 0.0f);
    const Vec2 letGo = run.at(one);
    run.lift();
    ASSERT_TRUE(run.waitIdle(two));
    EXPECT_EQ(two->opacity(), garden::kBinnedOpacity);
    EXPECT_LT(engine::distance(run.at(two), Vec2(375, 383)), 0.5f) << "screw 2 sits in hole 2";
    EXPECT_EQ(one->opacity(), 255);
    EXPECT_LT(engine::distance(run.at(one), letGo), 0.5f) << "screw 1 stays where it was let go";
    EXPECT_EQ(room->benchStep, 4);
    // Screw 1 still goes into hole 1.
    run.press(run.at(one));
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1}));
    const Vec2 hole1 = run.at(room->holeMarkers[1]);
    run.glide(Vec2(hole1.x, 600), 12);
    run.glide(hole1, 6);
    run.lift();
    ASSERT_TRUE(run.waitIdle(one));
    EXPECT_EQ(one->opacity(), garden::kBinnedOpacity);
    EXPECT_LT(engine::distance(run.at(one), Vec2(1014, 379)), 0.5f);
    ASSERT_TRUE(run.advanceUntil([&] { return room->benchStep == 5; }, 1.0));
}

class GardenPaint : public testing::Test {
protected:
    void SetUp() override {
        room = run.openBenchAt(6);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(run.waitIdle(room->paintPots[3]));
    }
    // Takes pot `k` (once the busy time is over) and brings its nozzle just under the layer.
    void takePot(int k) {
        ASSERT_TRUE(run.advanceUntil([&] { return !room->isBusy() && room->paintPots[k]->numberOfRunningActions() == 0; }, 3.0));
        run.press(run.at(room->paintPots[k]));
        ASSERT_TRUE(room->toolHeld);
        ASSERT_EQ(room->paintIndex, k);
        run.glide(Vec2(600, 150), 6);
        ASSERT_FALSE(engine::intersects(uikit::boxIn(room, room->toolProbe), uikit::boxIn(room, room->paintLayer)));
    }
    // Moves that each spray the layer.
    void spray(int moves) {
        for (int i = 0; i < moves; ++i) {
            run.game().step();
            run.game().touchMove(Vec2(600.0f + static_cast<float>(i % 2) * 4.0f, 346));
        }
    }
    GardenRun run;
    GardenCleaning* room = nullptr;
};

TEST_F(GardenPaint, AnEmptyLayerIsFullAfter128SprayingMoves) {
    takePot(1);
    EXPECT_EQ(room->paintLayer->opacity(), 0);
    spray(127);
    EXPECT_EQ(room->paintLayer->opacity(), 254);
    EXPECT_EQ(room->benchStep, 6);
    EXPECT_TRUE(room->toolHeld);
    spray(1);
    EXPECT_EQ(room->paintLayer->opacity(), 255);
    EXPECT_EQ(room->benchStep, 7);
    EXPECT_FALSE(room->toolHeld);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 4; }, 2.0));
    EXPECT_EQ(room->benchPaint->pictureName(), "Garden_Branch_Color_1.png");
    EXPECT_EQ(room->benchPaint->opacity(), 255);
}

TEST_F(GardenPaint, ASecondColourStartsFromZeroOnlyIfNeverSprayed) {
    struct Turn {
        int pot;
        int moves;
        int opacityWhenTaken;
        int opacityAfter;
    };
    const Turn turns[] = {
        {1, 10, 0, 20},   // first colour, from empty
        {2, 5, 0, 10},    // a new colour: the layer starts again from empty
        {1, 5, 10, 20},   // sprayed before: it keeps what is on the layer
        {2, 1, 20, 22},
        {3, 0, 0, 0},     // taken, never sprayed: empty again
        {2, 1, 0, 2},     // ...and colour 2, sprayed before, keeps that
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.pot);
        takePot(t.pot);
        EXPECT_EQ(room->paintLayer->opacity(), t.opacityWhenTaken);
        EXPECT_EQ(room->paintLayer->pictureName(), "Garden_Popup_Branch_Color_" + std::to_string(t.pot) + ".png");
        spray(t.moves);
        EXPECT_EQ(room->paintLayer->opacity(), t.opacityAfter);
        run.lift();
    }
    EXPECT_EQ(room->paintUsed, (std::array<bool, 4>{false, true, true, false}));
}

}  // namespace

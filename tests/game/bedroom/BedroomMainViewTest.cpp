// The bedroom's main view: litter that is dropped or binned, and the family B rub rule with its
// sound timer (the bed pillow) as the broom, the mop and the cobweb brush use them.
#include <gtest/gtest.h>

#include "BedroomRun.h"
#include "engine/engine.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

// The bedroom at `task`, once that task's tool (if any) is live and its first hint shows.
BedRoomCleaning* openAt(BedroomRun& run, int task) {
    BedRoomCleaning* room = run.open(task);
    if (!room) return nullptr;
    const bool ready = run.advanceUntil([&] { return run.hints().any(); }, 4.0);
    EXPECT_TRUE(ready) << "no hint in task " << task;
    return ready ? room : nullptr;
}

TEST(BedroomLitter, ADroppedPieceGoesBackAndABinnedOneCannotBeTakenAgain) {
    BedroomRun run;
    BedRoomCleaning* room = openAt(run, 1);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(run.hints().arrows.size(), 10u);

    // Dry piece 1 dropped on the floor: back to where it was, hint again 0.5 s later.
    engine::Sprite* dry = room->dryLitter[1];
    const Vec2 home = dry->position();
    run.carry(home, Vec2(700, 500));
    EXPECT_EQ(room->trashKind, 2);
    EXPECT_EQ(room->dryIndex, 1);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_TRUE(run.hints().arrows.empty());
    run.game().advance(0.55);
    EXPECT_EQ(dry->position(), home);
    EXPECT_EQ(dry->localZOrder(), 1);
    EXPECT_EQ(run.hints().arrows.size(), 10u);

    // Into the blue bin: it jumps between the bin halves and is never live again.
    run.carry(home, room->blueBinTarget->position() + Vec2(0, 30));
    EXPECT_EQ(dry->opacity(), 250);
    EXPECT_EQ(dry->localZOrder(), 6);
    ASSERT_TRUE(run.advanceUntil([&] { return room->binnedCount == 1; }, 1.0));
    run.game().step();  // the arrows start bobbing at the next frame
    EXPECT_EQ(dry->position(), room->blueBinTarget->position());
    EXPECT_EQ(room->hintLayer->multiArrow(1)->position(), FamilyBRoom::kArrowParking);
    EXPECT_EQ(run.hints().arrows.size(), 9u);
    run.carry(dry->position(), Vec2(700, 500));
    EXPECT_EQ(dry->position(), room->blueBinTarget->position()) << "a binned piece stays in its bin";

    // A wet piece does not go into the blue bin.
    engine::Sprite* wet = room->wetLitter[3];
    run.slide(wet->position(), room->blueBinTarget->position(), 12);
    EXPECT_TRUE(room->toolHeld);
    EXPECT_EQ(wet->opacity(), 255);
    run.lift();
}

TEST(BedroomRub, AStainTakesFiftyOneMovesAndTheBarFollowsTheOpacities) {
    BedroomRun run;
    BedRoomCleaning* room = openAt(run, 6);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->broom->opacity(), 255);
    run.game().touchDown(room->broom->position());
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(room->hudLayer->menuButton->isVisible());

    engine::Sprite* stain = room->floorStains[1];
    const Vec2 grip = stain->position() - Vec2(0, -108);  // the bristles 108 below the grip
    run.game().touchMove(grip);
    for (int move = 2; move <= 50; ++move) {
        run.game().step();
        run.game().touchMove(grip + Vec2(static_cast<float>(move % 2), 0));
    }
    EXPECT_EQ(stain->opacity(), 5);
    EXPECT_EQ(room->floorStainCount, 0);
    EXPECT_NEAR(room->hudLayer->progressBar->percentage(), 100.0f - 100.0f * (5 + 255 + 255) / 765.0f, 1e-3f);
    const int sparkles = run.sparkleCount();

    run.game().step();
    run.game().touchMove(grip);  // the 51st finds it at 5: clean at once
    EXPECT_EQ(stain->opacity(), 0);
    EXPECT_EQ(room->floorStainCount, 1);
    EXPECT_EQ(run.sparkleCount(), sparkles + 1);
    EXPECT_EQ(room->hintLayer->multiArrow(1)->position(), FamilyBRoom::kArrowParking);
    EXPECT_TRUE(room->hudLayer->menuButton->isVisible()) << "a cleaned stain shows the menu button";

    // Released mid-task the broom stays; the arrow moves onto it, and it can be taken again.
    const Vec2 leftAt(700, 400);
    run.game().step();
    run.game().touchMove(leftAt);
    run.lift();
    EXPECT_FALSE(room->toolHeld);
    run.game().advance(0.6);
    EXPECT_EQ(room->broom->position(), leftAt);
    ASSERT_TRUE(run.hints().arrow);
    EXPECT_NEAR(run.hints().arrowTip.x, leftAt.x, 0.01f);
    EXPECT_GE(run.hints().arrowTip.y, leftAt.y + 70 - 0.01f);
    run.game().touchDown(leftAt);
    run.game().step();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{2, 3}));

    // The other two: the bar reads 100 % and the broom leaves to the right for the mop.
    for (int n : {2, 3}) {
        const Vec2 at = room->floorStains[n]->position() - Vec2(0, -108);
        run.glide(at, 4);
        run.wiggle(at, 51, 3);
    }
    EXPECT_EQ(room->floorStainCount, 3);
    EXPECT_FLOAT_EQ(room->hudLayer->progressBar->percentage(), 100.0f);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_EQ(room->broom->opacity(), 250);
    EXPECT_EQ(room->toolNumber, 7);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->mop->opacity() == 255; }, 2.0));
    EXPECT_GT(room->broom->position().x, 1366);
}

TEST(BedroomRub, TheBroomSoundPlaysOnlyOverAStainAndAtMostOncePerItsLength) {
    BedroomRun run;
    BedRoomCleaning* room = openAt(run, 6);
    ASSERT_NE(room, nullptr);
    run.game().touchDown(room->broom->position());
    const double start = run.game().now();
    run.wiggle(Vec2(700, 500), 60);  // the bristles on the clean floor
    EXPECT_EQ(run.effectCount("BroomSound.mp3", start), 0);

    // Slow strokes, one move in four over stain 2, for three seconds.
    const Vec2 onStain = room->floorStains[2]->position() - Vec2(0, -108);
    const double rubbing = run.game().now();
    for (int frame = 0; frame < 180; ++frame) {
        run.game().step();
        run.game().touchMove(frame % 4 == 0 ? onStain : Vec2(700, 500));
    }
    run.lift();
    const std::vector<double> times = run.effectTimes("BroomSound.mp3", rubbing);
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.91 - 1e-6);
    EXPECT_GT(room->bedPillow->numberOfRunningActions(), 0u) << "the timer is a delay on the bed pillow";
}

TEST(BedroomRub, TheCobwebSoundLoopsFromTheFirstMoveAndStopsAtEveryTouchEnd) {
    BedroomRun run;
    BedRoomCleaning* room = openAt(run, 3);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.hints().arrow);
    run.game().touchDown(room->cobwebBrush->position());
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    run.game().touchMove(Vec2(1000, 150));  // no cobweb near the brush's head
    EXPECT_TRUE(run.game().isLoopingEffectPlaying("CleanWebSound.mp3"));
    run.wiggle(Vec2(1000, 150), 30);
    EXPECT_EQ(run.game().loopingEffectsPlaying().size(), 1u);
    run.lift();
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    EXPECT_TRUE(room->hudLayer->menuButton->isVisible());

    // The brush flies home and the arrow comes back on it.
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 1.5));
    EXPECT_EQ(room->cobwebBrush->position(), Vec2(86, 171));

    // Its head is 123 above the finger.
    const Vec2 web = room->cobwebs[3]->position();
    run.slide(room->cobwebBrush->position(), web - Vec2(0, 123), 6);
    run.wiggle(web - Vec2(0, 123), 51, 3);
    EXPECT_EQ(room->cobwebs[3]->opacity(), 0);
    EXPECT_EQ(room->webCount, 1);
    EXPECT_EQ(room->cobwebs[1]->opacity(), 255);
    run.lift();
}

}  // namespace

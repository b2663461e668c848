// The garden played from its first task to the open level-complete panel, each step where its
// hint points (or, where the room shows none, where the picture shows the thing); then what the
// finished garden looks like and that it is quiet.
#include <gtest/gtest.h>

#include "GardenPlayer.h"
#include "GardenRun.h"
#include "rooms/GardenTables.h"
#include "rooms/common/Setting.h"

namespace {

TEST(GardenPlay, FromTheFirstTaskToTheOpenPanel) {
    GardenRun run;
    GardenCleaning* room = run.open();
    ASSERT_NE(room, nullptr);
    GardenPlayer player(run, *room);
    for (int task = 1; task < garden::kLastTask; ++task) {
        ASSERT_TRUE(player.playTask()) << player.failure() << " (" << GardenCleaning::taskName(task) << ")";
    }
    ASSERT_TRUE(player.openFountain() && player.clearGarbage() && player.openPipeBoard() && player.layPipes())
        << player.failure();

    // The sixth pipe has landed (its jump ended this frame): the board and the close-up close by
    // themselves and the panel is asked for about 3.5 s later.
    const double landed = run.game().now();
    EXPECT_FALSE(room->wholePipe->isVisible());
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->numberOfRunningActions() > 0; }, 6.0));
    EXPECT_NEAR(run.game().now() - landed, 3.5, 0.05);
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 2.0));

    // What the child has done, as the room sees it.
    EXPECT_TRUE(room->grownFlowers->isVisible());
    for (int k = 1; k <= garden::kPotCount; ++k) EXPECT_EQ(room->flowers[k]->opacity(), 255) << k;
    EXPECT_EQ(room->binnedCount, 12);
    EXPECT_EQ(room->benchPaint->opacity(), 255);
    EXPECT_EQ(room->benchPaint->pictureName(), "Garden_Branch_Color_2.png");
    EXPECT_EQ(room->benchCrack->opacity(), 0);
    EXPECT_EQ(room->benchDust->opacity(), 0);
    EXPECT_EQ(room->fenceStains.opacitySum(), 0);
    EXPECT_EQ(room->fenceCount, 4);
    EXPECT_EQ(room->laidCount, 6);
    for (const engine::Sprite* leak : {room->fountainCrack, room->leakingWater, room->fountainWater}) {
        EXPECT_FALSE(leak->isVisible()) << leak->pictureName();
    }
    for (int k = 1; k <= room->fountainDirt.count(); ++k) EXPECT_FALSE(room->fountainDirt[k]->isVisible()) << k;
    for (const engine::Node* closeUp : {room->flowerPopup, room->benchPopup, room->fountainPopup}) {
        EXPECT_EQ(closeUp->scale(), 0.0f);
    }
    EXPECT_EQ(room->toolNumber, garden::kLastTask);

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

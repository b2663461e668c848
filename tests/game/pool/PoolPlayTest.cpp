// The swimming pool played from its first stage to the open level-complete panel by following
// the hints only, as a child would; then what the finished room looks like.
#include <gtest/gtest.h>

#include <cstdio>

#include "PoolPlayer.h"
#include "PoolRun.h"
#include "rooms/PoolTables.h"
#include "rooms/common/Setting.h"

namespace {

TEST(PoolPlay, FollowingTheHintsCleansEveryStageAndOpensThePanel) {
    PoolRun run;
    PoolCleaning* room = run.openAt(1);
    ASSERT_NE(room, nullptr);

    PoolPlayer player(run);
    // Stage by stage, so that a failure names the stage where the child got stuck; the game
    // time each stage took is printed for people comparing players.
    double stageStart = run.game().now();
    for (int stage = 2; stage <= pool::kLastStage; ++stage) {
        ASSERT_TRUE(player.playUntilStage(stage, 120.0))
            << player.failure() << " (" << room->stageRow(room->stage)->task << ")";
        std::printf("stage %2d: %5.1f s  %s\n", stage - 1, run.game().now() - stageStart,
                    room->stageRow(stage - 1)->task);
        stageStart = run.game().now();
    }
    // Nothing more to touch: the panel opens by itself.
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 4.0));

    // What the child has done, as the room sees it.
    EXPECT_TRUE(room->trashPieces.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room->leaves.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->netBack->tag(), rooms::kDoneTag);
    for (const rooms::SpriteGroup* dirt : {&room->broomDirts, &room->mopDirts}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
        EXPECT_TRUE(dirt->allTagged(rooms::kDoneTag));
    }
    EXPECT_EQ(room->greenStains->opacity(), 0);
    EXPECT_TRUE(room->sprayDrops.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->sprayDrops.opacitySum(), 0);
    EXPECT_EQ(room->insideDirt->tag(), rooms::kSecondDoneTag);
    EXPECT_EQ(room->chairRepairDirt->opacity(), 0);
    EXPECT_EQ(room->chairPart->pictureName(), "Pool_Chair-Part_Clean.png");
    EXPECT_FALSE(room->poolChairDirt->isVisible());
    EXPECT_TRUE(room->tileCracks.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->tileGlue->opacity(), 255);
    EXPECT_TRUE(room->tilePanels.allTagged(rooms::kDoneTag));
    EXPECT_FALSE(room->outsideCrack->isVisible());
    EXPECT_EQ(room->poolWater->opacity(), 255);
    EXPECT_EQ(room->hosePipe->tag(), rooms::kDoneTag);
    EXPECT_EQ(room->selectedIndex, 4);
    EXPECT_EQ(room->chairPopup->scale(), 0.0f);
    EXPECT_EQ(room->tilePopup->scale(), 0.0f);

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

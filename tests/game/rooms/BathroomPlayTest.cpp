// The bathroom played from its first stage to the open level-complete panel by following the
// hints only, as a child would; then what the finished room looks like.
#include <gtest/gtest.h>

#include "HintPlayer.h"
#include "RoomRun.h"
#include "engine/engine.h"
#include "rooms/BathRoomCleaning.h"

namespace {

TEST(BathroomPlay, FollowingTheHintsCleansEveryStageAndOpensThePanel) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);

    HintPlayer player(run, *room);
    // Stage by stage, so that a failure names the stage where the child got stuck.
    for (int stage = 2; stage <= 19; ++stage) {
        ASSERT_TRUE(player.playUntilStage(stage, 240.0))
            << player.failure() << " (" << room->stageRow(room->stage)->task << ")";
    }
    // Nothing more to touch: the close-up closes and the panel opens by itself.
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));

    // What the child has done, as the room sees it.
    EXPECT_TRUE(room->trashPieces.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room->droppedItems.allTagged(rooms::kDoneTag));
    for (int n = 1; n <= room->droppedItems.count(); ++n) {
        EXPECT_EQ(room->droppedItems[n]->pictureName(), "BR_Items_" + std::to_string(n) + ".png");
    }
    for (const rooms::SpriteGroup* dirt : {&room->broomDirts, &room->mopDirts, &room->cobwebs}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
        EXPECT_TRUE(dirt->allTagged(rooms::kDoneTag));
    }
    EXPECT_TRUE(room->wallStains.allTagged(rooms::kSecondDoneTag));
    EXPECT_EQ(room->sprayDrops.opacitySum(), 0);
    EXPECT_TRUE(room->waterDrops.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room->germs.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->tubOutsideDirt->opacity(), 0);
    EXPECT_EQ(room->tubOutsideWater->opacity(), 255);
    EXPECT_EQ(room->toiletSeatDirt->opacity(), 0);
    EXPECT_EQ(room->toiletDirtLower->opacity(), 0);
    EXPECT_EQ(room->tubPopup->scale(), 0.0f);
    EXPECT_EQ(room->toiletPopup->scale(), 0.0f);

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFilesExceptFonts()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

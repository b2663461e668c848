// The bathroom played from its first stage to the open level-complete panel by following the
// hints only, as a child would; then what the finished room looks like.
#include <gtest/gtest.h>

#include <algorithm>

#include "HintPlayer.h"
#include "RoomRun.h"
#include "engine/engine.h"
#include "rooms/BathRoomCleaning.h"
#include "uikit/UiKit.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace {

engine::Vec2 centreIn(const engine::Node* space, const engine::Node* node) {
    const engine::Rect box = uikit::boxIn(space, node);
    return {box.midX(), box.midY()};
}

TEST(BathroomPlay, FromTheLevelSelectionToTheOpenPanelByFollowingTheHints) {
    RoomRun run(false);  // the app sets its own search folders
    run.ads().setAnswer("isLoadinterstitialAd", "YES");
    run.startApp();
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<MainScreen>() != nullptr; }, 30.0));
    run.game().advance(3.0);  // the play button has grown in
    MainScreen* title = run.layer<MainScreen>();
    run.game().tap(centreIn(title, title->playButton));
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<LevelScreen>() != nullptr; }, 3.0));
    run.game().advance(1.0);
    LevelScreen* levels = run.layer<LevelScreen>();
    const std::size_t before = run.ads().calls().size();
    run.game().tap(centreIn(levels, levels->houses[1]));
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<BathRoomCleaning>() != nullptr; }, 3.0));
    const std::vector<std::string> dispatch = run.adCalls(before);
    EXPECT_NE(std::find(dispatch.begin(), dispatch.end(), "interstitialAd"), dispatch.end());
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

    // Quiet at the end but for the music, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    EXPECT_TRUE(run.game().isMusicPlaying());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

// The garage played from the level selection through its 25 stages to the open level-complete
// panel, then what the finished room looks like.
#include <gtest/gtest.h>

#include "GarageScript.h"
#include "rooms/RoomRun.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "rooms/GarageTables.h"
#include "uikit/UiKit.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace {

TEST(GaragePlay, FromTheLevelSelectionToTheOpenPanel) {
    RoomRun run(false);  // the app sets its own search folders
    run.ads().setAnswer("isLoadinterstitialAd", "YES");
    run.startApp();
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<MainScreen>() != nullptr; }, 30.0));
    run.game().advance(3.0);  // the play button has grown in
    MainScreen* title = run.layer<MainScreen>();
    const engine::Rect play = uikit::boxIn(title, title->playButton);
    run.game().tap({play.midX(), play.midY()});
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<LevelScreen>() != nullptr; }, 3.0));
    run.game().advance(1.0);
    LevelScreen* levels = run.layer<LevelScreen>();
    const engine::Rect arrow = uikit::boxIn(levels, levels->rightArrow);
    run.game().tap({arrow.midX(), arrow.midY()});  // the second page: rooms 5 to 8
    run.game().advance(1.1);
    const engine::Rect house = uikit::boxIn(levels, levels->houses[8]);
    run.game().tap({house.midX(), house.midY()});
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<GarageCleaning>() != nullptr; }, 3.0));
    EXPECT_EQ(WhichLevel, 8);
    auto* room = run.layer<GarageCleaning>();
    ASSERT_NE(room, nullptr);

    GarageScript script(run, *room);
    // Stage by stage, so that a failure names the stage where it stalled.
    for (int stage = 1; stage <= garage::kLastStage; ++stage) {
        ASSERT_EQ(room->stage, stage);
        ASSERT_TRUE(script.playStage()) << script.failure() << " (" << room->stageRow(room->stage)->task << ")";
    }
    EXPECT_EQ(room->hudLayer->levelCompleteLayer->scale(), 1.0f);

    // What was done, as the room sees it.
    EXPECT_TRUE(room->trashPieces.allTagged(rooms::kDoneTag));
    for (int n = 1; n <= room->objects.count(); ++n) {
        EXPECT_FALSE(room->objects[n]->isVisible());
        EXPECT_EQ(room->objectTargets[n]->opacity(), 255);
    }
    EXPECT_TRUE(room->boardTools.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->toolBoard->pictureName(), garage::kToolBoardSet);
    EXPECT_FALSE(room->looseTools->isVisible());
    EXPECT_EQ(room->helmet->pictureName(), garage::kHelmetFixed);
    EXPECT_TRUE(room->visorPieces.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->toolBoardPopup->scale(), 0.0f);
    EXPECT_EQ(room->helmetPopup->scale(), 0.0f);
    EXPECT_TRUE(room->oilStains.allTagged(rooms::kSecondDoneTag));
    EXPECT_EQ(room->oilStains.opacitySum(), 0);
    EXPECT_EQ(room->cobwebs.opacitySum(), 0);
    EXPECT_TRUE(room->wallDirts.allTagged(rooms::kSecondDoneTag));
    EXPECT_EQ(room->sprayFilms.opacitySum(), 0);
    EXPECT_TRUE(room->looseParts.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->carDirt->opacity(), 0);
    EXPECT_EQ(room->carFoam->opacity(), 0);
    EXPECT_EQ(room->carSoapDrops.opacitySum(), 0);
    EXPECT_EQ(room->waterDrops.opacitySum(), 0);
    EXPECT_TRUE(room->carScrew->isVisible());
    EXPECT_EQ(room->scratches.opacitySum(), 0);

    // Quiet at the end but for the music, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    EXPECT_TRUE(run.game().isMusicPlaying());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

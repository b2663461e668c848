// The playroom played from the level selection to the open level-complete panel, as a child who
// looks at the hints would: before each step the hint for it must be on screen, and the finger
// goes where that hint points. What the room looks like at the end is then read from its fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "PlayroomPlayer.h"
#include "PlayroomRun.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace {

TEST(PlayroomPlay, FromTheLevelSelectionToTheOpenPanelByFollowingTheHints) {
    PlayroomRun run(false);  // the app sets its own search folders
    run.ads().setAnswer("isLoadinterstitialAd", "YES");
    roomkit::startAppWithInstalledCaller(run.game());
    ASSERT_TRUE(run.advanceUntil([&] { return run.game().runningLayer<MainScreen>() != nullptr; }, 30.0));
    run.game().advance(3.0);  // the play button has grown in
    MainScreen* title = run.game().runningLayer<MainScreen>();
    run.tapAt(title->playButton->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.game().runningLayer<LevelScreen>() != nullptr; }, 3.0));
    run.game().advance(1.0);
    LevelScreen* levels = run.game().runningLayer<LevelScreen>();
    run.tapAt(levels->rightArrow->position());  // houses 5 to 8
    run.game().advance(1.5);
    run.tapAt(levels->houses[6]->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.room() != nullptr; }, 3.0));
    EXPECT_EQ(WhichLevel, 6);
    KidsRoomCleaning* room = run.room();

    PlayroomPlayer child(run, *room);
    // Task by task, so that a failure names the task where the child got stuck.
    for (int task = 1; task <= 9; ++task) {
        ASSERT_EQ(room->toolNumber, task);
        ASSERT_TRUE(child.playTask()) << child.failure();
    }

    std::printf("playroom: played to the panel in %.1f s of game time (the app start included)\n", run.game().now());
    // What the child has done, as the room sees it.
    for (const rooms::SpriteGroup* litter : {&room->dryLitter, &room->wetLitter}) {
        for (int n = 1; n <= litter->count(); ++n) EXPECT_EQ((*litter)[n]->opacity(), 250);
    }
    EXPECT_EQ(room->binnedCount, 12);
    EXPECT_EQ(room->placedCount, 4);
    EXPECT_EQ(room->misplacedToys.opacitySum(), 0);
    EXPECT_EQ(room->toyPlaces.opacitySum(), 4 * 255);
    EXPECT_EQ(room->packedCount, 5);
    EXPECT_EQ(room->bagPopup->scale(), 0.0f);
    EXPECT_EQ(room->bagFront->pictureName(), "KidsRoom_BagShadow_close.png");
    for (const rooms::SpriteGroup* dirt : {&room->floorStains, &room->wetStains, &room->wallStains,
                                           &room->waterDrops, &room->bedStains}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
    }
    EXPECT_EQ(room->floorStainCount, 4);
    EXPECT_EQ(room->wetStainCount, 5);
    EXPECT_EQ(room->dropCount, 13);
    EXPECT_GE(room->wipeCount, 13);
    EXPECT_EQ(room->bedStainCount, 6);
    EXPECT_EQ(room->mendedCount, 4);
    EXPECT_EQ(room->brokenMirror->pictureName(), "KidsRoom_Mirrpopup_NewMirror.png");
    EXPECT_EQ(room->mirrorCrack->opacity(), 0);
    EXPECT_EQ(room->mirrorPopup->scale(), 0.0f);
    EXPECT_EQ(room->toolNumber, 9);

    // Quiet at the end but for the music, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    EXPECT_TRUE(run.game().isMusicPlaying());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

// The bedroom played from its first task to the open level-complete panel, as a child who looks
// at the hints would: before each step the hint for it must be on screen, and the finger goes
// where that hint points (the tip of an arrow, the ring, the start of the hand). What the room
// looks like at the end is then read from its fields.
#include <gtest/gtest.h>

#include "BedroomPlayer.h"
#include "BedroomRun.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

TEST(BedroomPlay, FollowingTheHintsFinishesEveryTaskAndOpensThePanel) {
    BedroomRun run;
    BedRoomCleaning* room = run.open();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(WhichLevel, 2);
    BedroomPlayer child(run, *room);
    // Task by task, so that a failure names the task where the child got stuck.
    for (int task = 1; task <= 10; ++task) {
        ASSERT_EQ(room->toolNumber, task);
        ASSERT_TRUE(child.playTask()) << child.failure();
    }
    EXPECT_EQ(room->binnedCount, 10);
    EXPECT_EQ(room->placedCount, 7);

    // What the child has done, as the room sees it.
    for (const rooms::SpriteGroup* litter : {&room->dryLitter, &room->wetLitter}) {
        for (int n = 1; n <= litter->count(); ++n) EXPECT_EQ((*litter)[n]->opacity(), 250);
    }
    EXPECT_EQ(room->misplacedObjects.opacitySum(), 0);
    EXPECT_EQ(room->objectPlaces.opacitySum(), 7 * 255);
    for (const rooms::SpriteGroup* dirt : {&room->cobwebs, &room->floorStains, &room->wetStains}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
    }
    EXPECT_EQ(room->webCount + room->floorStainCount + room->wetStainCount, 10);
    EXPECT_EQ(room->clothesCount, 4);
    EXPECT_EQ(room->shelfPlaces.opacitySum(), 4 * 255);
    EXPECT_EQ(room->glassDirt->opacity(), 0);
    EXPECT_EQ(room->waterDrops->opacity(), 0);
    EXPECT_FALSE(room->windowDirt->isVisible());
    EXPECT_EQ(room->jigsawCount, 3);
    EXPECT_EQ(room->brokenPhoto->pictureName(), "BedRoom_PF_Photo_New.png");
    EXPECT_EQ(room->wallPhotoFrame->pictureName(), "BedRoom_PhotFrame_set.png");
    EXPECT_EQ(room->windowPopup->scale(), 0.0f);
    EXPECT_EQ(room->photoPopup->scale(), 0.0f);
    EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_1.png");
    EXPECT_EQ(room->bedSheet->pictureName(), "Bedroom_Bedsheet_1.png");
    EXPECT_EQ(room->toolNumber, 10);

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

// The office played from its first stage to the open level-complete panel as a child would (by
// the hints, and by curiosity where there are none); each close-up is closed again once the next
// stage has entered; then what the finished room looks like.
#include <gtest/gtest.h>

#include "ChildPlayer.h"
#include "OfficeRun.h"
#include "rooms/common/Setting.h"
#include "rooms/common/SpriteGroup.h"

namespace {

// Close-ups and the first stage after them, whose entry closes them.
struct CloseUpSpan {
    const char* name;
    engine::Layer* OfficeCleaning::*popup;
    int opensAt;
    int closedAfter;
};
constexpr CloseUpSpan kCloseUps[] = {
    {"chair", &OfficeCleaning::chairPopup, 7, 11},
    {"computer", &OfficeCleaning::computerPopup, 12, 15},
    {"mouse", &OfficeCleaning::mousePopup, 16, 21},
    {"keyboard", &OfficeCleaning::keyboardPopup, 22, 25},
    {"case inside", &OfficeCleaning::casePopup, 27, 32},
    {"wiring", &OfficeCleaning::wiringPopup, 33, 34},
};

TEST(OfficePlay, AChildFinishesEveryStageAndThePanelOpens) {
    OfficeRun run;
    ASSERT_TRUE(run.opened());
    OfficeCleaning& room = run.room();
    ChildPlayer child(run);

    for (int stage = 2; stage <= 36; ++stage) {
        ASSERT_TRUE(child.playUntilStage(stage))
            << child.failure() << " (" << room.stageRow(room.stage)->task << ")";
        // Once a stage's entry has run and its moves are over (a close-up may wait 1 s before it
        // closes in 1 s), only that stage's close-up is open.
        ASSERT_TRUE(run.advanceUntil([&] { return room.stageEntered(); }, 4.0)) << "stage " << stage;
        run.game().advance(2.05);
        for (const CloseUpSpan& span : kCloseUps) {
            const bool open = stage >= span.opensAt && stage < span.closedAfter;
            EXPECT_EQ((room.*span.popup)->scale(), open ? 1.0f : 0.0f) << span.name << " in stage " << stage;
        }
        // The case is open from the first unscrewing to the stage-34 tap, shut before and after.
        const bool caseOpen = stage >= 26 && stage <= 34;
        EXPECT_EQ(room.computerCase->pictureName(),
                  caseOpen ? "OfficeView_Play_CPU_Open.png" : "OfficeView_Play_CPU_Clean.png") << "stage " << stage;
        if (stage >= 18) {
            EXPECT_FLOAT_EQ(room.mouseCover->position().x, 741 - 350) << "the cover stays slid off";
        }
    }
    // Nothing more to touch: the screwdriver leaves and the panel opens.
    ASSERT_TRUE(run.advanceUntil([&] { return room.hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    for (const CloseUpSpan& span : kCloseUps) EXPECT_EQ((room.*span.popup)->scale(), 0.0f) << span.name;

    // What the child has done, as the room sees it.
    EXPECT_TRUE(room.trashPieces.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room.dirtSpots.allTagged(rooms::kSecondDoneTag));
    EXPECT_EQ(room.dirtSpots.opacitySum(), 0);
    EXPECT_TRUE(room.floorBooks.allTagged(rooms::kDoneTag));
    for (int n = 1; n <= room.shelfPlaces.count(); ++n) EXPECT_TRUE(room.shelfPlaces[n]->isVisible()) << "shelf " << n;
    EXPECT_EQ(room.cobwebs.opacitySum(), 0);
    for (int n = 1; n <= room.itemPlaces.count(); ++n) {
        EXPECT_EQ(room.itemPlaces[n]->opacity(), 255) << "item " << n;
        EXPECT_FALSE(room.items[n]->isVisible()) << "item " << n;
    }
    EXPECT_FALSE(room.brokenChair->isVisible());
    EXPECT_EQ(room.computer->pictureName(), "OfficeView_Play_Computer_Clean.png");
    EXPECT_EQ(room.mouse->pictureName(), "OfficeView_Play_Mouse_Clean.png");
    EXPECT_EQ(room.keyboard->pictureName(), "OfficeView_Play_Keyboard_Clean.png");
    EXPECT_EQ(room.computerCase->pictureName(), "OfficeView_Play_CPU_Clean.png");
    EXPECT_EQ(room.plug->pictureName(), "Computer_Pop_Plug_Set.png");
    EXPECT_EQ(room.dirtyScreen->opacity(), 0);
    EXPECT_EQ(room.drops.opacitySum(), 0);
    EXPECT_TRUE(room.brokenParts.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room.newParts.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room.keyParts.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room.keyParts[3]->pictureName(), "OfficeKeyboard_Parts_ (3).png");
    EXPECT_TRUE(room.fanPieces.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room.caseCobwebs.opacitySum(), 0);
    EXPECT_EQ(room.boardDirt->opacity() + room.caseDirt->opacity() + room.insideDirt->opacity() +
                  room.coverDirt->opacity() + room.keyboardGrime->opacity() + room.keyboardDust->opacity(),
              0);
    EXPECT_TRUE(room.wires.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room.wires[1]->pictureName(), "Office_Wire_Red_Joint.png");

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

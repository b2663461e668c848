// The bedroom's dress-up panels and the rewarded-video unlock, with the desktop ad network
// behind the bridge: Done only after a style is on, the two pages, the video offer and its one-
// second debounce, the reward that unlocks a whole category for good (read back by a new run of
// the app), and a reward that arrives after the child has left the bedroom.
#include <gtest/gtest.h>

#include "BedroomRun.h"
#include "state/Globals.h"
#include "bridge/RewardCallbacks.h"
#include "engine/engine.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;
constexpr int kPillows = 1;
constexpr int kBedsheets = 2;

// The bedroom with the panel of `task` (9 pillows, 10 bedsheets) in place and live.
BedRoomCleaning* openPanel(BedroomRun& run, int task) {
    BedRoomCleaning* room = run.open(task);
    if (!room) return nullptr;
    const BedRoomCleaning::DressUpSet& set = room->dressUp[static_cast<std::size_t>(task - 8)];
    const bool ready = run.advanceUntil(
        [&] {
            return set.thumbnails[1]->position().x > 0 && set.thumbnails[1]->opacity() == 255 &&
                   set.thumbnails[1]->numberOfRunningActions() == 0 && set.upButton->numberOfRunningActions() == 0;
        },
        3.0);
    return ready ? room : nullptr;
}

Vec2 thumbnail(const BedRoomCleaning& room, int category, int style) {
    return room.dressUp[static_cast<std::size_t>(category)].thumbnails[style]->position();
}

// Taps a point and lets one frame pass.
void tapAt(BedroomRun& run, Vec2 at) {
    run.game().tap(at);
    run.game().step();
}

// Where a video-offer button is on screen now (the popup scales from the origin).
Vec2 onScreen(const engine::Node* button) { return button->parent()->convertToWorldSpace(button->position()); }

bool offerOpen(const BedRoomCleaning& room) {
    return room.videoPopup->scale() == room.uniformScale && room.videoDimmer->opacity() == 255;
}

// The badges of a category that still lock their style (visible or not).
std::vector<int> lockedStyles(const BedRoomCleaning& room, int category) {
    std::vector<int> locked;
    const rooms::SpriteGroup& badges = room.dressUp[static_cast<std::size_t>(category)].badges;
    for (int n = 1; n <= badges.count(); ++n) {
        if (badges[n]->opacity() != 0) locked.push_back(n);
    }
    return locked;
}

const std::vector<int> kAllButTheFirst{2, 3, 4, 5, 6, 7};

TEST(BedroomDressUp, DoneCannotBePressedBeforeAStyleIsOn) {
    BedroomRun run;
    BedRoomCleaning* room = openPanel(run, 9);
    ASSERT_NE(room, nullptr);
    const BedRoomCleaning::DressUpSet& pillows = room->dressUp[kPillows];
    EXPECT_FALSE(run.hints().any()) << "the panel shows no hint";
    const Vec2 panelHome = pillows.panel->position();
    tapAt(run, pillows.doneButton->position());
    run.game().advance(1.0);
    EXPECT_EQ(room->toolNumber, 9);
    EXPECT_EQ(pillows.panel->position(), panelHome);

    tapAt(run, thumbnail(*room, kPillows, 1));
    EXPECT_EQ(pillows.doneButton->opacity(), 255);
    EXPECT_EQ(room->dressCategory, kPillows);
    EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_1.png");
    tapAt(run, pillows.doneButton->position());
    EXPECT_EQ(room->toolNumber, 10);
    EXPECT_EQ(pillows.doneButton->opacity(), 0);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(pillows.badges[n]->isVisible());
    ASSERT_TRUE(run.advanceUntil([&] { return room->dressUp[kBedsheets].panel->position() == panelHome; }, 2.0));
    EXPECT_LT(pillows.panel->position().x, 0);
}

TEST(BedroomDressUp, TheTwoPagesShowTheirOwnStylesAndBadges) {
    BedroomRun run;
    BedRoomCleaning* room = openPanel(run, 10);
    ASSERT_NE(room, nullptr);
    const BedRoomCleaning::DressUpSet& sheets = room->dressUp[kBedsheets];
    EXPECT_EQ(sheets.upButton->opacity(), 150);
    tapAt(run, sheets.upButton->position());  // dimmed: nothing
    EXPECT_EQ(sheets.thumbnails[5]->scale(), 0.0f);

    tapAt(run, sheets.downButton->position());
    EXPECT_EQ(sheets.upButton->opacity(), 255);
    EXPECT_EQ(sheets.downButton->opacity(), 150);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sheets.thumbnails[n]->scale(), n > 4 ? 1.0f : 0.0f);
        EXPECT_EQ(sheets.badges[n]->isVisible(), n > 4);
    }
    tapAt(run, sheets.upButton->position());
    EXPECT_EQ(sheets.thumbnails[1]->scale(), 1.0f);
    EXPECT_EQ(sheets.thumbnails[6]->scale(), 0.0f);
    EXPECT_TRUE(sheets.badges[2]->isVisible());
    EXPECT_FALSE(sheets.badges[6]->isVisible());
}

TEST(BedroomReward, AVideoForPillowsUnlocksEveryPillowForGoodAndNoBedsheet) {
    TemporaryFolder settingsFolder;
    BedroomOptions options;
    options.settingsFolder = settingsFolder.path();
    options.startApp = true;
    {
        BedroomRun run(options);
        BedRoomCleaning* room = openPanel(run, 9);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(lockedStyles(*room, kPillows), kAllButTheFirst);

        // A locked pillow: the offer opens and the pillow stays as it was.
        tapAt(run, thumbnail(*room, kPillows, 3));
        ASSERT_TRUE(run.advanceUntil([&] { return offerOpen(*room); }, 1.0));
        EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_1.png");
        EXPECT_EQ(room->dressUp[kPillows].doneButton->opacity(), 0);
        tapAt(run, thumbnail(*room, kPillows, 1));  // the dimmer swallows touches to the room
        EXPECT_EQ(room->dressUp[kPillows].doneButton->opacity(), 0);

        tapAt(run, onScreen(room->watchButton));
        EXPECT_EQ(room->buttonTag, 1);
        EXPECT_EQ(run.adCallCount("RewardVideoAD"), 1);
        EXPECT_EQ(adHarborRewardListener, static_cast<AdHarborRewardListener*>(room));
        ASSERT_TRUE(run.advanceUntil([&] { return lockedStyles(*room, kPillows).empty(); }, 4.0));
        EXPECT_EQ(adHarborRewardListener, nullptr) << "it stops listening after the reward";
        EXPECT_EQ(lockedStyles(*room, kBedsheets), kAllButTheFirst);
        EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_1.png") << "the child taps it again";
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(run.settings().getInt(BedRoomCleaning::unlockKey(kPillows, n)), 1);
            EXPECT_FALSE(run.settings().has(BedRoomCleaning::unlockKey(kBedsheets, n)));
        }

        // Page 2's badges show nothing now; its styles go straight on.
        run.game().advance(1.0);
        tapAt(run, room->dressUp[kPillows].downButton->position());
        EXPECT_TRUE(room->dressUp[kPillows].badges[6]->isVisible());
        tapAt(run, thumbnail(*room, kPillows, 6));
        EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_6.png");
        EXPECT_EQ(room->videoDimmer->opacity(), 0);
    }
    {
        // The program started again on the same settings.
        BedroomRun run(options);
        BedRoomCleaning* room = openPanel(run, 9);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(lockedStyles(*room, kPillows).empty());
        EXPECT_EQ(lockedStyles(*room, kBedsheets), kAllButTheFirst);
        tapAt(run, thumbnail(*room, kPillows, 4));
        EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_4.png");
        EXPECT_EQ(run.adCallCount("RewardVideoAD"), 0);
    }
}

TEST(BedroomReward, TapsOnTheOfferButtonsWithinASecondAreIgnored) {
    BedroomRun run;
    BedRoomCleaning* room = openPanel(run, 10);
    ASSERT_NE(room, nullptr);
    tapAt(run, thumbnail(*room, kBedsheets, 2));
    ASSERT_TRUE(run.advanceUntil([&] { return offerOpen(*room); }, 1.0));

    tapAt(run, onScreen(room->closeButton));
    EXPECT_EQ(room->buttonTag, 2);
    EXPECT_EQ(run.effectCount("button_sound.mp3"), 1);
    tapAt(run, onScreen(room->watchButton));  // the popup is still shrinking
    EXPECT_EQ(room->buttonTag, 1);
    EXPECT_EQ(run.effectCount("button_sound.mp3"), 1);
    EXPECT_EQ(run.adCallCount("RewardVideoAD"), 0);
    ASSERT_TRUE(run.advanceUntil([&] { return room->videoPopup->scale() == 0.0f; }, 1.0));
    EXPECT_EQ(room->videoPopup->position(), Vec2(2000, 2000));

    // A second later the offer works again.
    run.game().advance(1.0);
    tapAt(run, thumbnail(*room, kBedsheets, 2));
    ASSERT_TRUE(run.advanceUntil([&] { return offerOpen(*room); }, 1.0));
    tapAt(run, onScreen(room->watchButton));
    EXPECT_EQ(run.adCallCount("RewardVideoAD"), 1);
    ASSERT_TRUE(run.advanceUntil([&] { return lockedStyles(*room, kBedsheets).empty(); }, 4.0));
    EXPECT_EQ(lockedStyles(*room, kPillows), kAllButTheFirst) << "a bedsheet video unlocks bedsheets only";
}

TEST(BedroomReward, WithNoVideoTheOfferClosesAndNothingUnlocks) {
    BedroomOptions options;
    options.rewardedVideoSeconds = std::nullopt;
    BedroomRun run(options);
    BedRoomCleaning* room = openPanel(run, 9);
    ASSERT_NE(room, nullptr);
    tapAt(run, thumbnail(*room, kPillows, 2));
    ASSERT_TRUE(run.advanceUntil([&] { return offerOpen(*room); }, 1.0));
    tapAt(run, onScreen(room->watchButton));
    EXPECT_EQ(run.adCallCount("RewardVideoAD"), 1);
    run.game().advance(3.0);
    EXPECT_EQ(lockedStyles(*room, kPillows), kAllButTheFirst);
    EXPECT_FALSE(run.settings().has(BedRoomCleaning::unlockKey(kPillows, 2)));
    // The child can still finish with the free style.
    tapAt(run, thumbnail(*room, kPillows, 1));
    tapAt(run, room->dressUp[kPillows].doneButton->position());
    EXPECT_EQ(room->toolNumber, 10);
}

TEST(BedroomReward, ARewardAfterTheBedroomWasLeftChangesNothing) {
    BedroomRun run;
    BedRoomCleaning* room = openPanel(run, 9);
    ASSERT_NE(room, nullptr);
    tapAt(run, thumbnail(*room, kPillows, 3));
    ASSERT_TRUE(run.advanceUntil([&] { return offerOpen(*room); }, 1.0));
    tapAt(run, onScreen(room->watchButton));
    ASSERT_EQ(adHarborRewardListener, static_cast<AdHarborRewardListener*>(room));

    // The child leaves before the video ends (the room and its listener go with the scene).
    run.game().runner().replaceScene(engine::Scene::create());
    run.game().step();
    EXPECT_EQ(run.room(), nullptr);
    EXPECT_EQ(adHarborRewardListener, nullptr);
    run.game().advance(3.0);  // the network's reward arrives now
    bridge::AdHarborOnUserEarnedReward();  // and one more, straight from the SDK's callback
    run.game().step();
    EXPECT_EQ(bridge::pendingRewardTasks(), 0u);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(run.settings().has(BedRoomCleaning::unlockKey(kPillows, n)));
}

}  // namespace

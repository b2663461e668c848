// The bedroom's close-ups: the window (spray the glass in 50 moves, dry it with the napkin until
// the dirt is below opacity 3) and the photo (a jigsaw piece fits only its own slot).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BedroomRun.h"
#include "engine/engine.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

constexpr Vec2 kSprayHome{1232, 197};
constexpr Vec2 kNapkinHome{1226, 187};
constexpr Vec2 kOnTheGlass{700, 300};   // the spray's nozzle (-40, +90) is over the drops from here
constexpr Vec2 kOffTheGlass{1300, 700};

// The bedroom in task 4 with the window close-up open and the spray bottle live.
BedRoomCleaning* openWindow(BedroomRun& run) {
    BedRoomCleaning* room = run.open(4);
    if (!room || !run.advanceUntil([&] { return run.hints().ring; }, 2.0)) return nullptr;
    run.game().tap(room->windowDirt->position());
    run.lift();
    const bool ready = run.advanceUntil([&] { return room->sprayBottle->opacity() == 255 && run.hints().hand; }, 4.0);
    return ready ? room : nullptr;
}

TEST(BedroomWindow, OpeningHidesTheMainWindowDirtAndTheHandShowsTheSpray) {
    BedroomRun run;
    BedRoomCleaning* room = openWindow(run);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(BedRoomCleaning::isOpen(room->windowPopup));
    EXPECT_EQ(room->windowStep, 1);
    EXPECT_FALSE(room->windowDirt->isVisible());
    EXPECT_EQ(room->sprayBottle->position(), kSprayHome);
    EXPECT_EQ(run.effectCount("popup_open.mp3"), 1);
}

// The spray bottle is built under the drops it makes; the hand that takes it holds it in front of
// the glass, as every tool in hand is: from the pick-up on it is drawn over the drops (and the
// napkin, built after them, is over them anyway).
TEST(BedroomWindow, TheSprayInHandIsDrawnOverTheDropsItMakes) {
    BedroomRun run;
    BedRoomCleaning* room = openWindow(run);
    ASSERT_NE(room, nullptr);
    const auto drawnAfterTheDrops = [&](const engine::Node* tool) {
        const std::vector<engine::Node*>& order = room->windowPopup->children();  // draw order
        const auto at = [&](const engine::Node* node) { return std::find(order.begin(), order.end(), node) - order.begin(); };
        return at(tool) > at(room->waterDrops);
    };
    EXPECT_FALSE(drawnAfterTheDrops(room->sprayBottle)) << "at rest, as built";
    run.slide(kSprayHome, kOnTheGlass, 4);
    ASSERT_TRUE(room->windowToolHeld);
    EXPECT_TRUE(drawnAfterTheDrops(room->sprayBottle));
    EXPECT_TRUE(drawnAfterTheDrops(room->napkin));
    run.lift();
}

TEST(BedroomWindow, SprayingTakesFiftyMovesOverTheDropsAndEndsOnTheNext) {
    BedroomRun run;
    BedRoomCleaning* room = openWindow(run);
    ASSERT_NE(room, nullptr);
    run.slide(kSprayHome, kOffTheGlass, 2);
    ASSERT_TRUE(room->windowToolHeld);
    EXPECT_EQ(room->waterDrops->opacity(), 0) << "moves off the glass do nothing";
    // Slow strokes (one move in four over the glass), so that the 0.94 s sound timer runs out
    // several times during the step.
    for (int move = 1; move <= 50; ++move) {
        for (int off = 0; off < 3; ++off) {
            run.game().step();
            run.game().touchMove(kOffTheGlass);
        }
        run.game().step();
        run.game().touchMove(kOnTheGlass + Vec2(static_cast<float>(move % 3), 0));
    }
    EXPECT_EQ(room->waterDrops->opacity(), 250);
    EXPECT_NEAR(room->hudLayer->progressBar->percentage(), 98.0f, 1e-3f);
    EXPECT_EQ(room->windowStep, 1);
    EXPECT_EQ(run.game().loopingEffectsPlaying().size(), 1u) << "one spray loop, never piled up";
    EXPECT_EQ(run.effectCount("CleanWebSound.mp3"), 1);

    run.game().step();
    run.game().touchMove(kOnTheGlass);
    EXPECT_EQ(room->windowStep, 2);
    EXPECT_EQ(room->waterDrops->opacity(), 255);
    EXPECT_FALSE(room->windowToolHeld);
    EXPECT_EQ(room->sprayBottle->opacity(), 250);
    run.lift();
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    ASSERT_TRUE(run.advanceUntil([&] { return room->napkin->opacity() == 255 && run.hints().hand; }, 3.0));
    EXPECT_GT(room->sprayBottle->position().x, 1366);
}

TEST(BedroomWindow, AReleasedSprayGoesHomeAndTheNextMoveDoesNotMoveIt) {
    BedroomRun run;
    BedRoomCleaning* room = openWindow(run);
    ASSERT_NE(room, nullptr);
    run.slide(kSprayHome, kOnTheGlass, 10);
    const int sprayed = room->waterDrops->opacity();
    EXPECT_GT(sprayed, 0);
    run.lift();
    EXPECT_FALSE(room->windowToolHeld);
    run.game().advance(0.6);
    EXPECT_EQ(room->sprayBottle->position(), kSprayHome);
    EXPECT_TRUE(run.hints().hand) << "the hand shows the way again";

    run.slide(Vec2(600, 600), kOnTheGlass, 6);  // not on the bottle
    EXPECT_EQ(room->sprayBottle->position(), kSprayHome);
    EXPECT_EQ(room->waterDrops->opacity(), sprayed);
    run.lift();
}

TEST(BedroomWindow, TheNapkinStepEndsOnTheFirstMoveThatFindsTheDirtBelowThree) {
    BedroomRun run;
    BedRoomCleaning* room = openWindow(run);
    ASSERT_NE(room, nullptr);
    run.slide(kSprayHome, kOnTheGlass, 4);
    run.wiggle(kOnTheGlass, 60);
    run.lift();
    ASSERT_TRUE(run.advanceUntil(
        [&] { return room->napkin->opacity() == 255 && room->napkin->numberOfRunningActions() == 0; }, 3.0));

    // The napkin's cloth is 136 above the finger: 126 moves take the dirt from 255 to 3.
    const Vec2 grip = room->glassDirt->position() - Vec2(0, 136);
    run.slide(kNapkinHome, grip, 1);
    ASSERT_TRUE(room->windowToolHeld);
    for (int move = 2; move <= 126; ++move) {
        run.game().step();
        run.game().touchMove(grip + Vec2(static_cast<float>(move % 3), 0));
    }
    EXPECT_EQ(room->glassDirt->opacity(), 3);
    EXPECT_EQ(room->waterDrops->opacity(), 3);
    run.game().step();
    run.game().touchMove(grip);  // 3 is not below 3: one more step of 2
    EXPECT_EQ(room->glassDirt->opacity(), 1);
    EXPECT_EQ(room->windowStep, 2);
    run.game().step();
    run.game().touchMove(grip);
    EXPECT_EQ(room->windowStep, 3);
    EXPECT_EQ(room->glassDirt->opacity(), 0);
    EXPECT_EQ(room->waterDrops->opacity(), 0);
    EXPECT_FLOAT_EQ(room->hudLayer->progressBar->percentage(), 100.0f);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 5; }, 2.0));
    EXPECT_EQ(room->windowPopup->scale(), 0.0f);
    EXPECT_TRUE(run.advanceUntil([&] { return run.hints().ring; }, 1.5)) << "the ring on the photo frame";
}

// The bedroom in task 5 with the photo close-up open.
BedRoomCleaning* openPhoto(BedroomRun& run) {
    BedRoomCleaning* room = run.open(5);
    if (!room || !run.advanceUntil([&] { return run.hints().ring; }, 2.0)) return nullptr;
    run.game().tap(room->wallPhotoFrame->position());
    run.lift();
    return run.advanceUntil([&] { return run.hints().hand; }, 4.0) ? room : nullptr;
}

TEST(BedroomPhoto, APieceFitsOnlyItsOwnSlotAndGoesBackWhenDroppedElsewhere) {
    BedroomRun run;
    BedRoomCleaning* room = openPhoto(run);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->wallPhotoFrame->opacity(), 254) << "one tap opens it";
    const Vec2 start1 = room->pieceStarts[1];
    EXPECT_EQ(room->loosePieces[1]->position(), start1);

    // Piece 1 over the slots of pieces 2 and 3: nothing.
    run.slide(start1, Vec2(1000, 700), 4);  // round its own slot
    run.glide(room->slotMarkers[2]->position(), 10);
    run.glide(room->slotMarkers[3]->position(), 10);
    EXPECT_TRUE(room->pieceHeld);
    EXPECT_EQ(room->slotMarkers[2]->opacity(), 255);
    EXPECT_EQ(room->slotMarkers[3]->opacity(), 255);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->loosePieces[1]->position() == start1; }, 1.0));
    EXPECT_EQ(room->jigsawCount, 0);

    // Its own slot: it flies in, the placed piece shows and sparkles.
    run.carry(start1, room->slotMarkers[1]->position());
    EXPECT_EQ(room->slotMarkers[1]->opacity(), 0);
    ASSERT_TRUE(run.advanceUntil([&] { return room->jigsawCount == 1; }, 2.0));
    EXPECT_TRUE(room->placedPieces[1]->isVisible());
    EXPECT_FALSE(room->loosePieces[1]->isVisible());
    EXPECT_EQ(run.sparkleCount(), 1);

    // The hand now shows only pieces still loose, whatever the draw.
    for (int look = 0; look < 6; ++look) {
        room->Func_ShowHint();
        run.game().advance(0.6);
        const Vec2 hand = room->hintLayer->handHint->position();
        EXPECT_GT(engine::distance(hand, start1), 1.0f) << "look " << look;
    }

    for (int k : {2, 3}) run.carry(room->pieceStarts[static_cast<std::size_t>(k)], room->slotMarkers[k]->position());
    ASSERT_TRUE(run.advanceUntil([&] { return room->jigsawCount == 3; }, 2.0));
    EXPECT_EQ(room->brokenPhoto->pictureName(), "BedRoom_PF_Photo_New.png");
    EXPECT_EQ(room->wallPhotoFrame->pictureName(), "BedRoom_PhotFrame_set.png");
    EXPECT_EQ(room->toolNumber, 6);
    ASSERT_TRUE(run.advanceUntil([&] { return room->broom->opacity() == 255; }, 3.0));
    EXPECT_EQ(room->photoPopup->scale(), 0.0f);
}

}  // namespace

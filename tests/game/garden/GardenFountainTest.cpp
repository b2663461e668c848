// The fountain close-up and its pipe board: the tray as each of the four draws deals it; a
// piece fits only its own place and otherwise goes back to where it was picked up; no piece is
// taken within 1.3 s of a lay, by which time the held-back piece fills the freed slot; garbage
// let go away from the bin goes back to its own place.
#include <gtest/gtest.h>

#include <set>

#include "GardenRun.h"
#include "rooms/GardenTables.h"

namespace {

using engine::Vec2;

constexpr Vec2 kSlots[] = {{1157, 530}, {1154, 387}, {1160, 250}, {1154, 126}};

TEST(GardenPipeBoard, TheTrayAsEachDrawDealsIt) {
    struct Deal {
        int heldBack[2];
        int slotPiece[4];
        int pipeHintIndex;
    };
    const Deal deals[] = {
        {{1, 2}, {3, 4, 5, 6}, 3},
        {{3, 4}, {1, 2, 5, 6}, 1},
        {{5, 6}, {4, 3, 1, 2}, 4},
        {{2, 4}, {6, 5, 3, 1}, 1},
    };
    std::set<int> drawsSeen;
    for (std::uint32_t seed = 1; seed <= 40 && drawsSeen.size() < 4; ++seed) {
        GardenRun run(seed);
        GardenCleaning* room = run.open();
        ASSERT_NE(room, nullptr);
        const int r = room->trayDeal;
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 4);
        if (!drawsSeen.insert(r).second) continue;
        SCOPED_TRACE("draw " + std::to_string(r));
        const Deal& deal = deals[r - 1];
        EXPECT_EQ(room->pipeHintIndex, deal.pipeHintIndex);
        for (int k : deal.heldBack) EXPECT_EQ(room->pipePieces[k]->opacity(), 0) << "piece " << k;
        for (int slot = 0; slot < 4; ++slot) {
            const engine::Sprite* piece = room->pipePieces[deal.slotPiece[slot]];
            EXPECT_EQ(piece->opacity(), 255) << "slot " << slot + 1;
            EXPECT_EQ(piece->position(), kSlots[slot]) << "slot " << slot + 1;
        }
    }
    EXPECT_EQ(drawsSeen.size(), 4u) << "every draw seen within 40 seeds";
}

class GardenPipes : public testing::Test {
protected:
    void SetUp() override {
        room = run.openFountainAt(2);
        ASSERT_NE(room, nullptr);
        // The arrow on the crack (the fountain's own arrow stays until then).
        const Vec2 crackArrow = run.at(room->pipeCrack) + Vec2(0, 40);
        ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow && engine::distance(run.hints().arrowTip, crackArrow) < 25; }, 2.0));
        run.tap(run.hints().arrowTip - Vec2(0, 40));
        ASSERT_TRUE(run.advanceUntil([&] { return room->fountainStep == 3 && run.hints().hand; }, 2.0));
    }
    GardenRun run;
    GardenCleaning* room = nullptr;
};

TEST_F(GardenPipes, APieceFitsOnlyItsOwnPlaceAndTheHeldBackPieceFillsTheSlotBeforeTheNextPick) {
    const int k = room->pipeHintIndex;
    const GardenHints hand = run.hints();
    EXPECT_EQ(hand.handFrom, run.at(room->pipePieces[k]));
    EXPECT_EQ(hand.handTo, run.at(room->laidPipes[k]));
    const Vec2 slot = run.at(room->pipePieces[k]);
    // Onto every other piece's place: back to its slot each time, nothing laid.
    for (int other = 1; other <= garden::kPipeCount; ++other) {
        if (other == k) continue;
        SCOPED_TRACE("onto place " + std::to_string(other));
        ASSERT_TRUE(run.advanceUntil([&] { return !room->isBusy(); }, 2.0));
        run.carry(slot, run.at(room->laidPipes[other]), 12);
        EXPECT_EQ(room->trayPoint, slot);
        ASSERT_TRUE(run.waitIdle(room->pipePieces[k]));
        EXPECT_EQ(run.at(room->pipePieces[k]), slot);
        EXPECT_EQ(room->laidCount, 0);
        EXPECT_EQ(room->laidPipes[other]->opacity(), 0);
    }
    // Onto its own place: laid.
    ASSERT_TRUE(run.advanceUntil([&] { return !room->isBusy(); }, 2.0));
    run.carry(slot, run.at(room->laidPipes[k]), 12);
    const double laidAt = run.game().now();
    EXPECT_EQ(room->pipePieces[k]->opacity(), 254);
    // A press on the freed slot every frame: nothing is taken for 1.3 s, and the first piece
    // taken is the held-back one, already in that slot.
    const int heldBack = room->trayDeal == 1 ? 1 : room->trayDeal == 2 ? 3 : room->trayDeal == 3 ? 5 : 2;
    while (!room->toolHeld && run.game().now() - laidAt < 2.0) {
        run.game().touchDown(slot);
        run.game().step();
        if (!room->toolHeld) run.lift();
    }
    ASSERT_TRUE(room->toolHeld);
    EXPECT_NEAR(run.game().now() - laidAt, 1.3, 0.05);
    EXPECT_EQ(room->pipeIndex, heldBack);
    EXPECT_EQ(room->pipePieces[heldBack]->opacity(), 255);
    EXPECT_EQ(room->laidCount, 1);
    EXPECT_EQ(room->laidPipes[k]->opacity(), 255);
    EXPECT_EQ(room->pipePieces[k]->scale(), 0.0f);
    run.lift();
}

TEST(GardenFountain, GarbageLetGoAwayFromTheBinGoesBackToItsOwnPlace) {
    GardenRun run;
    GardenCleaning* room = run.openFountainAt(1);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrows.size() == 6; }, 2.0));
    engine::Sprite* can = room->garbage[4];
    const Vec2 home = run.at(can);
    run.press(home);
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(room->garbageIndex, 4);
    EXPECT_TRUE(run.hints().arrow) << "the arrow on the bin";
    run.glide(Vec2(1000, 600), 10);
    run.lift();
    ASSERT_TRUE(run.waitIdle(can));
    EXPECT_EQ(run.at(can), home);
    EXPECT_EQ(room->clearedCount, 0);
    run.game().advance(0.1);
    EXPECT_EQ(run.hints().arrows.size(), 6u) << "the arrows again";
    run.carry(home, run.at(room->fountainBinTarget), 12);
    ASSERT_TRUE(run.advanceUntil([&] { return room->clearedCount == 1; }, 1.0));
    EXPECT_EQ(can->opacity(), garden::kBinnedOpacity);
    EXPECT_EQ(can->scale(), 0.5f);
}

}  // namespace

// The kitchen's close-ups: the pipe panel refilled slot by slot until six pieces have been
// shown (a wide piece waits shrunk to 115 and is fitted at its own size), the sink tap's
// running water and its refused second tap, and the fridge basket that lets out one object at
// a time, whose place is marked by its pulsing shadow only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "KitchenAt.h"
#include "rooms/KitchenTables.h"

namespace {

using engine::Vec2;

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= 0.5f && std::fabs(a.y - b.y) <= 0.5f; }

// Down on `from`, a quick stroke to `to`, up there.
void dragAlong(RoomRun& run, Vec2 from, Vec2 to) {
    run.slideFinger(from, to, 12);
    run.game().step();
    run.game().touchUp(to);
    run.game().step();
}

// --- Pipe --------------------------------------------------------------------------------------------

TEST(KitchenPipe, PanelRefillsTheFreedSlotUntilSixHaveBeenShownAndWidePiecesWaitAt115) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 8);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(RoomRun::read(*room->hintLayer).any()) << "the pipe puzzle shows no hint";
    run.game().advance(2.0);  // the three waiting pieces have grown in
    EXPECT_EQ(room->piecesShown, 3);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(near(room->pipePieces[n]->position(), kitchen::kPanelSlots[n - 1]));
    for (int n = 4; n <= 6; ++n) EXPECT_EQ(room->pipePieces[n]->scale(), 0.0f);

    // Nothing unshown can be taken: piece 4 lies in its gap at scale 0.
    run.game().tap(kitchen::kPipeTargets[3]);
    run.game().step();
    EXPECT_FALSE(room->toolHeld);

    // The art gives the puzzle a wide piece (shrunk in the panel) and a narrow one (never).
    int wide = 0, narrow = 0;
    for (int n = 1; n <= 6; ++n) {
        const float width = room->pipePieces[n]->contentSize().width;
        if (width > kitchen::kWidePiece && wide == 0) wide = n;
        if (width <= kitchen::kWidePiece && narrow == 0) narrow = n;
    }
    ASSERT_NE(wide, 0) << "no pipe piece wider than 150";
    ASSERT_NE(narrow, 0) << "no pipe piece of 150 or less";

    auto fit = [&](int n) {
        engine::Sprite* piece = room->pipePieces[n];
        ASSERT_TRUE(run.advanceUntil([&] { return piece->numberOfRunningActions() == 0 && piece->scale() > 0; }, 3.0));
        if (n == wide) {
            EXPECT_NEAR(boxOf(*room, piece).size.width, kitchen::kPanelWidth, 0.5f) << "waiting";
        }
        if (n == narrow) {
            EXPECT_EQ(piece->scale(), 1.0f) << "waiting";
        }
        dragAlong(run, centreOf(*room, piece), kitchen::kPipeTargets[n - 1]);
        ASSERT_EQ(piece->tag(), rooms::kDoneTag) << "piece " << n;
        run.game().advance(0.6);
        EXPECT_TRUE(near(piece->position(), kitchen::kPipeTargets[n - 1]));
        EXPECT_EQ(piece->scale(), 1.0f) << "fitted at its own size";
        // A fitted piece stays in its gap.
        run.game().tap(kitchen::kPipeTargets[n - 1]);
        run.game().step();
        EXPECT_FALSE(room->toolHeld) << "piece " << n << " picked again";
    };

    // The first three fits each bring the next unseen piece into the slot they freed.
    for (int n = 1; n <= 3; ++n) {
        const Vec2 freed = room->pipePieces[n]->position();
        fit(n);
        EXPECT_EQ(room->piecesShown, 3 + n);
        engine::Sprite* next = room->pipePieces[3 + n];
        EXPECT_TRUE(near(next->position(), freed)) << "piece " << 3 + n << " waits in slot " << n;
    }
    // Every piece has been shown: the last three fits bring nothing new into the panel.
    for (int n = 4; n <= 6; ++n) {
        std::vector<Vec2> before;
        for (int m = 1; m <= 6; ++m) before.push_back(room->pipePieces[m]->position());
        fit(n);
        for (int m = 1; m <= 6; ++m) {
            if (m != n) {
                EXPECT_TRUE(near(room->pipePieces[m]->position(), before[m - 1])) << "piece " << m;
            }
        }
    }
    EXPECT_EQ(room->piecesShown, 9);
    EXPECT_EQ(room->stage, 9);
}

// --- Sink tap ----------------------------------------------------------------------------------------

TEST(KitchenSink, WaterRunsFromTheFirstTapToTheSecondWhichIsRefusedForThreeSeconds) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 13);
    ASSERT_NE(room, nullptr);
    const Vec2 tap = centreOf(*room, room->sinkTap);
    run.game().tap(tap);
    ASSERT_TRUE(room->sinkWater->isVisible());
    std::set<std::string> frames;
    for (int i = 0; i < 60; ++i) {
        run.game().step();
        frames.insert(room->sinkWater->pictureName());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"Sink_Water_01.png", "Sink_Water_02.png"}));
    run.game().tap(tap);  // 1 s in: refused
    EXPECT_TRUE(room->sinkWater->isVisible());
    EXPECT_EQ(room->stage, 13);

    run.game().advance(2.1);
    EXPECT_EQ(room->sinkFoam->opacity(), 0);
    EXPECT_EQ(room->sinkSpongeDirt->opacity(), 0);
    const HintsShown shown = RoomRun::read(*room->hintLayer);
    EXPECT_TRUE(shown.ring) << "the ring is back on the tap";
    run.game().tap(tap);
    EXPECT_FALSE(room->sinkWater->isVisible());
    EXPECT_EQ(room->sinkWater->numberOfRunningActions(), 0);
    EXPECT_EQ(room->stage, 14);
    EXPECT_TRUE(room->isTouchLocked());
}

// --- Fridge trash -------------------------------------------------------------------------------------

TEST(KitchenFridge, ThrownTrashIsNeverTakenOutOfTheBinAgain) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 15);
    ASSERT_NE(room, nullptr);
    engine::Sprite* piece = room->fridgeTrash[1];
    const engine::Rect mouth = kitchen::kFridgeBinMouth;
    dragAlong(run, centreOf(*room, piece), Vec2(mouth.midX(), mouth.midY()));
    ASSERT_EQ(piece->tag(), rooms::kDoneTag);
    run.game().advance(1.2);
    ASSERT_EQ(piece->scale(), 0.0f) << "inside the bin";
    // The piece lies, shrunk to nothing, right on the bin's centre; a touch there takes nothing.
    run.game().touchDown(piece->position());
    run.game().step();
    EXPECT_FALSE(room->toolHeld);
    EXPECT_EQ(room->selectedIndex, 0);
    run.game().touchUp(piece->position());
}

// --- Fridge basket -------------------------------------------------------------------------------------

TEST(KitchenFridge, OnlyTheObjectOutOfTheBasketCanBeTakenAndItsShadowAloneMarksItsPlace) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 17);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.advanceUntil([&] { return room->arrangeObjects[1]->numberOfRunningActions() == 0; }, 2.0));
    const HintsShown idle = RoomRun::read(*room->hintLayer);
    ASSERT_TRUE(idle.ring);
    EXPECT_TRUE(near(idle.ringAt, room->basketBack->position()));
    for (int n = 2; n <= 13; ++n) EXPECT_EQ(room->arrangeObjects[n]->scale(), 0.0f);

    // The ring lies right on the waiting objects; only object 1 is out, so only it is taken.
    run.game().touchDown(idle.ringAt);
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(room->selectedIndex, 1);
    EXPECT_EQ(room->heldNode(), room->arrangeObjects[1]);
    EXPECT_FALSE(RoomRun::read(*room->hintLayer).any()) << "no overlay hint: the shadow marks the place";
    engine::Sprite* shadow = room->arrangeShadows[1];
    int lowest = 255, highest = 0;
    for (int i = 0; i < 150; ++i) {
        run.game().step();
        if (i < 60) continue;  // the first second it rises from 0
        lowest = std::min(lowest, static_cast<int>(shadow->opacity()));
        highest = std::max(highest, static_cast<int>(shadow->opacity()));
    }
    EXPECT_NEAR(highest, 150, 3);
    EXPECT_NEAR(lowest, 50, 3);
    for (int n = 2; n <= 13; ++n) EXPECT_EQ(room->arrangeShadows[n]->opacity(), 0);

    // Released away from its place: home to the basket, the pulse goes on.
    run.game().touchUp(run.game().fingerPoint());
    run.game().advance(0.6);
    EXPECT_EQ(room->arrangeObjects[1]->localZOrder(), 6);
    EXPECT_GT(shadow->numberOfRunningActions(), 0u);

    const Vec2 place = kitchen::kArrangePlaces[0];
    dragAlong(run, idle.ringAt, place);
    ASSERT_EQ(room->arrangeObjects[1]->tag(), rooms::kDoneTag);
    EXPECT_EQ(room->objectsShown, 2);
    run.game().advance(0.6);
    EXPECT_EQ(shadow->opacity(), 255);
    EXPECT_EQ(shadow->color(), engine::Color3B::White);
    EXPECT_EQ(shadow->numberOfRunningActions(), 0u);
    EXPECT_FALSE(room->arrangeObjects[1]->isVisible());

    // The placed object is not taken again, and object 2 only once it is out of the basket.
    run.game().tap(place);
    EXPECT_FALSE(room->toolHeld);
    run.game().tap(idle.ringAt);
    EXPECT_FALSE(room->toolHeld) << "object 2 is still coming out";
    run.game().advance(1.0);
    run.game().touchDown(idle.ringAt);
    run.game().step();
    EXPECT_EQ(room->heldNode(), room->arrangeObjects[2]);
    run.game().touchUp(run.game().fingerPoint());

    // Past the last object there is no shadow to pulse: the held hint touches none.
    run.game().advance(1.0);
    room->objectsShown = 14;
    room->toolHeld = true;
    room->HintFunc(0);
    room->toolHeld = false;
    for (int n = 3; n <= 13; ++n) EXPECT_EQ(room->arrangeShadows[n]->numberOfRunningActions(), 0u);
}

}  // namespace

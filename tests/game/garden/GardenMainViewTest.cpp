// The garden's main view: the openers (each opens its close-up once, and never again while the
// finished close-up shrinks away), the litter (each kind into its own bin only, the last hit
// winning where pieces overlap), and the fence (a stain clean after 51 moves of the cloth's own
// box, counted once).
#include <gtest/gtest.h>

#include "GardenRun.h"
#include "state/Globals.h"
#include "rooms/GardenTables.h"
#include "uikit/UiKit.h"

namespace {

using engine::Vec2;

TEST(GardenOpeners, AnOpenerTakesOneTapAndNoneWhileItsFinishedCloseUpShrinksAway) {
    struct Case {
        const char* name;
        int task;
        engine::Node* (*opener)(GardenCleaning&);
        engine::Node* (*closeUp)(GardenCleaning&);
        int GardenCleaning::*step;
        int lastStep;
    };
    const Case cases[] = {
        {"flower bed", 1, [](GardenCleaning& g) -> engine::Node* { return g.flowerBed; },
         [](GardenCleaning& g) -> engine::Node* { return g.flowerPopup; }, &GardenCleaning::flowerStep, 4},
        {"bench", 3, [](GardenCleaning& g) -> engine::Node* { return g.bench; },
         [](GardenCleaning& g) -> engine::Node* { return g.benchPopup; }, &GardenCleaning::benchStep, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GardenRun run;
        GardenCleaning* room = run.open(c.task);
        ASSERT_NE(room, nullptr);
        run.game().advance(0.6);
        engine::Node* opener = c.opener(*room);
        engine::Node* closeUp = c.closeUp(*room);
        // A second tap while it grows does not start it again.
        run.tap(run.at(opener));
        run.game().advance(0.2);
        run.tap(run.at(opener));
        ASSERT_TRUE(run.advanceUntil([&] { return room->*(c.step) == 1; }, 1.0));
        EXPECT_EQ(run.effectCount("popup_open.mp3"), 1);
        // Finished: it shrinks away with toolNumber still on its task. A tap on the opener then
        // must not open it again at step 1 (nothing would be left to do in it).
        room->*(c.step) = c.lastStep;
        room->paintIndex = 2;  // the bench shows the colour chosen
        ASSERT_TRUE(run.advanceUntil([&] { return closeUp->scale() > 0.0f && closeUp->scale() < 0.9f; }, 4.0));
        run.tap(run.at(opener));
        ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == c.task + 1; }, 2.0));
        run.game().advance(1.0);
        EXPECT_EQ(closeUp->scale(), 0.0f);
        EXPECT_EQ(room->*(c.step), c.lastStep);
        EXPECT_EQ(room->toolNumber, c.task + 1);
        EXPECT_EQ(run.effectCount("popup_open.mp3"), 1);
    }
}

class GardenLitter : public testing::Test {
protected:
    void SetUp() override {
        room = run.open(2);
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(run.advanceUntil([&] { return !run.hints().arrows.empty(); }, 2.0));
        run.game().advance(0.5);  // the bins have arrived
    }
    GardenRun run;
    GardenCleaning* room = nullptr;
};

TEST_F(GardenLitter, DryOnlyIntoTheBlueBinWetOnlyIntoTheGreen) {
    struct Case {
        const char* what;
        bool wet;
        bool toGreen;
        bool binned;
    };
    const Case cases[] = {
        {"dry into green", false, true, false},
        {"wet into blue", true, false, false},
        {"dry into blue", false, false, true},
        {"wet into green", true, true, true},
    };
    int binned = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sprite* piece = c.wet ? room->wetLitter[1] : room->dryLitter[1];
        const Vec2 home = run.at(piece);
        run.press(home);
        ASSERT_TRUE(room->toolHeld);
        // The arrow marks the piece's own bin, whichever bin the child carries it to.
        const Vec2 ownBin = run.at(c.wet ? room->greenBinBack : room->blueBinBack) + Vec2(0, 100);
        EXPECT_LT(engine::distance(run.hints().arrowTip, ownBin), 1.0f);
        // Up and over to the bin, so that the piece meets no other bin on its way.
        const Vec2 bin = run.at(c.toGreen ? room->greenBinTarget : room->blueBinTarget);
        run.glide(Vec2(bin.x, 420), 12);
        run.glide(bin, 8);
        run.lift();
        run.game().advance(0.7);
        if (c.binned) ++binned;
        EXPECT_EQ(piece->opacity(), c.binned ? garden::kBinnedOpacity : 255);
        EXPECT_EQ(room->binnedCount, binned);
        if (!c.binned) {
            EXPECT_LT(engine::distance(run.at(piece), home), 0.5f) << "back where it was built";
        }
    }
    // The arrows of binned pieces are gone: dry 1 is arrow 1, wet 1 arrow 7.
    const GardenHints shown = run.hints();
    EXPECT_FALSE(shown.shows(1));
    EXPECT_FALSE(shown.shows(7));
    EXPECT_EQ(shown.arrows.size(), 10u);
}

TEST_F(GardenLitter, WherePiecesOverlapTheLastOneTestedIsTaken) {
    // Wet k is tested before dry k, for k = 1..6: the later number wins, and at a number dry wins.
    struct Case {
        Vec2 at;
        const char* what;
        int kind;  // 1 wet, 2 dry
        int index;
    };
    const Case cases[] = {
        {{210, 370}, "dry 1 over wet 3", 1, 3},
        {{496, 150}, "wet 2 and wet 6", 1, 6},
        {{1050, 250}, "dry 5 alone", 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run.press(c.at);
        ASSERT_TRUE(room->toolHeld);
        EXPECT_EQ(room->trashKind, c.kind);
        EXPECT_EQ(c.kind == 1 ? room->wetIndex : room->dryIndex, c.index);
        run.lift();
        run.game().advance(1.1);
    }
}

TEST_F(GardenLitter, AHeldPieceStillFollowsTheFingerWhileTheExitPopupIsOpen) {
    engine::Sprite* piece = room->dryLitter[2];
    run.press(run.at(piece));
    ASSERT_TRUE(room->toolHeld);
    isRectAdopen = true;  // the exit confirmation came up over the room
    run.glide(Vec2(500, 500), 6);
    EXPECT_EQ(run.at(piece), Vec2(500, 500));
    // Its end is not handled while the popup is open: the piece stays held where it is.
    run.lift();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_FALSE(room->isBusy());
    isRectAdopen = false;
}

TEST(GardenFence, AStainIsCleanAfterFiftyOneMovesOfTheClothsOwnBoxAndCountsOnce) {
    GardenRun run;
    GardenCleaning* room = run.open(4);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 2.0));
    engine::Sprite* stain = room->fenceStains[4];
    run.press(run.at(room->cloth));
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(run.hints().arrows.size(), 4u);
    // The finger 100 above the stain: the cloth's picture covers it, the probe (136 above the
    // finger) does not.
    const Vec2 finger = run.at(stain) + Vec2(0, 100);
    run.glide(finger, 10);
    ASSERT_FALSE(engine::intersects(uikit::boxIn(room, room->toolProbe), uikit::boxIn(room, stain)));
    stain->setOpacity(255);
    ASSERT_TRUE(run.waitIdle(room->toolProbe, 1.0));  // the sound timer of the moves on the way
    const double since = run.game().now();
    run.wiggle(finger, 50, 2);
    EXPECT_EQ(stain->opacity(), 5);
    EXPECT_EQ(room->fenceCount, 0);
    EXPECT_TRUE(run.hints().shows(4));
    const int sparkles = run.sparkleCount();
    run.wiggle(finger, 1, 2);
    EXPECT_EQ(stain->opacity(), 0);
    EXPECT_EQ(room->fenceCount, 1);
    EXPECT_EQ(run.sparkleCount(), sparkles + 1);
    EXPECT_FALSE(run.hints().shows(4));
    run.wiggle(finger, 30, 2);
    EXPECT_EQ(room->fenceCount, 1) << "counted once";
    // 51 moves in 0.85 s: the rub sound at the first and once more after its 0.61 s timer.
    EXPECT_EQ(run.effectCount("TowelRubSound.mp3", since), 2);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(room->fenceStains[k]->opacity(), 255) << k;
    run.lift();
}

}  // namespace

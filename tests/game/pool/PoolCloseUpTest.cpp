// The pool's close-up rules: the shovel takes a cracked tile only by its blade (35 left of the
// finger), a release puts the tile back and the next pick-up starts empty, an empty release
// leaves the shovel and its arrow; a thrown tile is not taken again; a tap during the glue
// stroke, or on the pool while the chair close-up is still open, changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "PoolRun.h"
#include "rooms/PoolTables.h"

namespace {

using engine::Vec2;

bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// --- Stage 13: the shovel ---------------------------------------------------------------------------

struct BladeCase {
    const char* name;
    Vec2 finger;      // one jump of the held shovel's finger
    int takenCrack;   // 0 = none
};
void PrintTo(const BladeCase& c, std::ostream* out) { *out << c.name; }

class ShovelBlade : public testing::TestWithParam<BladeCase> {};

TEST_P(ShovelBlade, TakesACrackOnlyWhenThePoint35LeftOfTheFingerLiesInIt) {
    const BladeCase& c = GetParam();
    PoolRun run;
    PoolCleaning* room = run.openAt(13);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    game.touchDown(room->shovel->position());
    game.step();
    ASSERT_TRUE(room->toolHeld);

    game.touchMove(c.finger);
    game.step();
    EXPECT_EQ(room->selectedIndex, c.takenCrack);
    game.touchMove(c.finger);  // a taken crack rides on the blade from the next move on
    game.step();
    for (int n = 1; n <= 2; ++n) {
        const bool onBlade = n == c.takenCrack;
        EXPECT_EQ(near(room->tileCracks[n]->position(), c.finger + Vec2(-35, 0)), onBlade) << "crack " << n;
        if (!onBlade) {
            EXPECT_TRUE(near(room->tileCracks[n]->position(), pool::kTileCracks[n - 1])) << "crack " << n;
        }
    }
    const HintsShown shown = run.hints();
    ASSERT_EQ(shown.arrows.size(), 1u);
    EXPECT_TRUE(near(shown.arrows[0].tip, c.takenCrack ? pool::kCrackBinTarget : pool::kShovelTarget, 21));
}

// The boxes meet at x 828: the left crack (743, 227) ends at 827, the right one (965, 246)
// starts at 829.
INSTANTIATE_TEST_SUITE_P(Pool, ShovelBlade,
                         testing::Values(BladeCase{"BladeOnTheRightCrack", {1000, 246}, 1},
                                         BladeCase{"BladeOnTheLeftCrack", {743 + 35, 227}, 2},
                                         BladeCase{"FingerOnTheLeftCrackBladeBesideIt", {680, 227}, 0},
                                         BladeCase{"BladeBelowTheShovelArrowRight", {827 + 35 + 6, 337}, 1},
                                         BladeCase{"BladeBelowTheShovelArrowLeft", {827 + 35 - 6, 337}, 2}),
                         [](const testing::TestParamInfo<BladeCase>& row) { return row.param.name; });

TEST(PoolShovel, ReleasePutsTheCrackBackAndTheNextPickUpStartsEmpty) {
    PoolRun run;
    PoolCleaning* room = run.openAt(13);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    const Vec2 home = room->shovel->position();
    game.touchDown(home);
    game.step();
    game.touchMove(Vec2(1000, 246));  // crack 1 on the blade
    game.step();
    ASSERT_EQ(room->selectedIndex, 1);
    run.moveFinger(Vec2(500, 300), 10);
    game.touchUp(game.fingerPoint());
    EXPECT_TRUE(near(room->tileCracks[1]->position(), pool::kTileCracks[0])) << "back at once";
    EXPECT_EQ(room->selectedIndex, 0);
    game.advance(0.55);
    EXPECT_TRUE(near(room->shovel->position(), home)) << "the shovel flies home in 0.5 s";
    ASSERT_TRUE(run.hints().ring);

    // Taken again, the blade carries nothing until it finds a crack.
    game.touchDown(home);
    game.step();
    game.touchMove(Vec2(500, 300));
    game.step();
    EXPECT_EQ(room->selectedIndex, 0);
    EXPECT_TRUE(near(room->tileCracks[1]->position(), pool::kTileCracks[0]));

    // Let go empty: the shovel stays where it is and its arrow stays, with no ring.
    game.touchUp(game.fingerPoint());
    game.advance(1.0);
    EXPECT_TRUE(near(room->shovel->position(), Vec2(500, 300)));
    const HintsShown shown = run.hints();
    EXPECT_FALSE(shown.ring);
    ASSERT_EQ(shown.arrows.size(), 1u);
    EXPECT_TRUE(near(shown.arrows[0].tip, pool::kShovelTarget, 21));
}

TEST(PoolShovel, AThrownCrackIsNotTakenAgainAndBothThrownEndTheStage) {
    PoolRun run;
    PoolCleaning* room = run.openAt(13);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    const Vec2 overBin = Vec2(pool::kTileBinMouth.midX(), pool::kTileBinMouth.midY()) + Vec2(35, 0);
    game.touchDown(room->shovel->position());
    game.step();
    game.touchMove(Vec2(1000, 246));
    game.step();
    run.moveFinger(overBin, 12);
    ASSERT_FALSE(room->toolHeld) << "thrown over the bin's mouth";
    EXPECT_EQ(room->tileCracks[1]->tag(), rooms::kDoneTag);
    game.touchUp(game.fingerPoint());

    // The shovel taken at once and put where crack 1 was, while it is still on its way in.
    const Vec2 shovelAt = room->shovel->position();
    game.touchDown(shovelAt);
    game.step();
    ASSERT_TRUE(room->toolHeld);
    const Vec2 onCrackOne{1060, 200};  // the blade inside crack 1's old box
    game.touchMove(onCrackOne);
    game.step();
    EXPECT_FALSE(near(room->tileCracks[1]->position(), onCrackOne + Vec2(-35, 0), 20)) << "not on the blade";
    run.wiggle(onCrackOne, 60);  // 1 s: the crack is in the bin, with no size
    EXPECT_EQ(room->selectedIndex, 0);
    EXPECT_EQ(room->tileCracks[1]->scale(), 0.0f);
    EXPECT_EQ(room->stage, 13);

    run.moveFinger(Vec2(743 + 35, 227), 10);
    ASSERT_EQ(room->selectedIndex, 2);
    run.moveFinger(overBin, 12);
    EXPECT_EQ(room->stage, 14);
    game.touchUp(game.fingerPoint());
}

// --- Stages 14 and 15: the glue stroke, then the new tiles ----------------------------------------------

TEST(PoolGlue, ATapDuringTheStrokeChangesNothingAndTheTilesComeAfterTheLock) {
    PoolRun run;
    PoolCleaning* room = run.openAt(14);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    const Vec2 home = room->glueTube->position();
    run.slideFinger(home, room->tileGlue->position(), 10);
    ASSERT_EQ(room->stage, 15) << "the stroke has begun";
    game.touchUp(game.fingerPoint());
    EXPECT_EQ(room->glueTube->pictureName(), "Pool_Glue-open.png");

    // Taps everywhere during the 4 s before stage 15's PlayFunc: on the panels' spot, on the
    // moving tube, on the glue.
    const double dropped = game.now();
    for (int i = 0; i < 7; ++i) {
        game.advance(0.45);
        for (Vec2 at : {pool::kTilePanelsAt, room->glueTube->position(), room->tileGlue->position()}) {
            game.tap(at);
            EXPECT_FALSE(room->toolHeld);
            EXPECT_EQ(room->selectedIndex, 0);
        }
    }
    EXPECT_EQ(room->tilePanels[1]->scale(), 0.0f);
    EXPECT_EQ(room->stage, 15);

    // Stage 15's PlayFunc brings tile 1 up; touches wait for its lock.
    ASSERT_TRUE(run.advanceUntil([&] { return room->selectedIndex == 1; }, 1.0));
    EXPECT_NEAR(game.now() - dropped, 4.0, 2.0 / 60);
    EXPECT_FALSE(room->soundBusy) << "the stroke's sound is over";
    EXPECT_TRUE(near(room->glueTube->position(), home)) << "the tube is back where it was taken";
    EXPECT_EQ(room->glueTube->scale(), 0.0f);
    EXPECT_EQ(room->tileGlue->opacity(), 255);
    ASSERT_TRUE(run.waitForHints(1.5));
    game.touchDown(pool::kTilePanelsAt);
    game.step();
    EXPECT_TRUE(room->toolHeld);
    run.moveFinger(pool::kPanelPlaces[0], 10);
    EXPECT_FALSE(room->toolHeld) << "laid";
    EXPECT_EQ(room->selectedIndex, 2);
    game.touchUp(game.fingerPoint());
}

// --- Stage 12: the pool, only once the chair close-up has closed -----------------------------------------

TEST(PoolChair, ATapOnThePoolWhileTheChairCloseUpIsOpenChangesNothing) {
    PoolRun run;
    PoolCleaning* room = run.openAt(11);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    run.slideFinger(room->chairPart->position(), pool::kChairPart.at, 10);
    game.touchUp(game.fingerPoint());
    ASSERT_EQ(room->stage, 12);
    const Vec2 pool = room->outsideCrack->position();  // the ring's spot, on the pool's box

    // The 1.5 s before the close-up closes, and the closing itself.
    for (int i = 0; i < 10; ++i) {
        game.tap(pool);
        EXPECT_EQ(room->stage, 12) << i;
        game.advance(0.25);
    }
    EXPECT_EQ(room->tilePopup->scale(), 0.0f);
    ASSERT_TRUE(run.waitForHints(3.0));
    EXPECT_EQ(room->chairPopup->scale(), 0.0f);
    EXPECT_EQ(room->chairPopup->numberOfRunningActions(), 0);
    game.tap(pool);
    EXPECT_EQ(room->stage, 13);
    game.advance(2.5);
    EXPECT_EQ(room->tilePopup->scale(), 1.0f);
    EXPECT_EQ(room->chairPopup->scale(), 0.0f);
}

}  // namespace

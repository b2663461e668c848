// The pool's main-view rules: the net (any order, the bin arrow at the eleventh leaf, released
// away from the bin it stays with its leaves), one rubbed target per move for the mop, the
// spray's one drop per half second, the hose's 3 s refusal, and the panel 3 s after the last
// toy; and where the tools and targets stand against their hints.
#include <gtest/gtest.h>

#include <cmath>

#include "PoolRun.h"
#include "engine/particle_emitter.h"
#include "rooms/PoolTables.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;
constexpr double kFrame = 1.0 / 60.0;

bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// --- The net ------------------------------------------------------------------------------------

TEST(PoolNet, CatchesInAnyOrderShowsTheBinAtOnceStaysWhereReleasedAndEmptiesIntoTheBin) {
    PoolRun run;
    PoolCleaning* room = run.openAt(2);
    ASSERT_NE(room, nullptr);
    room->binBack->setPosition(pool::kBinBack.work);  // stage 1 brought the bin in
    room->binFront->setPosition(pool::kBinFront.work);
    testkit::GameFixture& game = run.game();
    const Vec2 probeOffset = pool::kToolStages[1].probeOffset;

    game.touchDown(room->netBack->position());
    game.step();
    ASSERT_TRUE(room->toolHeld);
    // An order unlike the numbers; each visit is one jump of the finger (a leaf near the one
    // visited may come along).
    const int order[] = {9, 2, 11, 5, 7, 1, 10, 4, 8, 3, 6};
    for (int visit = 0; visit < 11; ++visit) {
        const int n = order[visit];
        if (room->leaves[n]->tag() != rooms::kDoneTag) {
            EXPECT_FALSE(run.arrowParked(n)) << "leaf " << n << " keeps its arrow until caught";
            game.touchMove(room->leaves[n]->position() - probeOffset);
            game.step();
        }
        EXPECT_EQ(room->leaves[n]->tag(), rooms::kDoneTag) << "leaf " << n;
        EXPECT_TRUE(run.arrowParked(n)) << "leaf " << n;
        if (!room->leaves.allTagged(rooms::kDoneTag)) {
            EXPECT_FALSE(run.hints().arrow) << "no bin arrow before the last leaf";
            EXPECT_NE(room->netBack->tag(), rooms::kDoneTag);
        }
    }
    // The eleventh is in the net and the finger is still down: the arrow points at the bin.
    EXPECT_EQ(room->netBack->tag(), rooms::kDoneTag);
    const HintsShown full = run.hints();
    ASSERT_TRUE(full.arrow);
    EXPECT_TRUE(near(full.arrowTip, room->binBack->position() + Vec2(0, 50), 21));
    EXPECT_TRUE(full.arrows.empty());

    // Let go away from the bin: the net and its leaves stay put, the ring comes back.
    const Vec2 leftAt = game.fingerPoint() + Vec2(-100, 0);
    game.touchMove(leftAt);
    game.step();
    game.touchUp(leftAt);
    game.advance(1.0);
    EXPECT_TRUE(near(room->netBack->position(), leftAt));
    EXPECT_TRUE(near(room->netFront->position(), leftAt));
    for (int n = 1; n <= room->leaves.count(); ++n) {
        EXPECT_TRUE(near(room->leaves[n]->position(), leftAt + probeOffset)) << "leaf " << n;
    }
    const HintsShown idle = run.hints();
    ASSERT_TRUE(idle.ring);
    EXPECT_TRUE(near(idle.ringAt, leftAt));
    EXPECT_EQ(room->stage, 2);

    // Taken again, it goes on: over the bin's mouth the leaves go into the bin.
    game.touchDown(leftAt);
    game.step();
    ASSERT_TRUE(room->toolHeld);
    const Vec2 overBin = Vec2(pool::kBinMouth.midX(), pool::kBinMouth.midY()) - probeOffset;
    run.moveFinger(overBin, 10);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_EQ(room->stage, 3);
    const double emptied = game.now();
    game.touchUp(game.fingerPoint());
    ASSERT_TRUE(run.advanceUntil([&] { return run.effectCount("TrashSound.mp3") == 1; }, 1.0));
    EXPECT_NEAR(game.now() - emptied, 0.5, 2 * kFrame);
    game.advance(1.0);
    for (int n = 1; n <= room->leaves.count(); ++n) EXPECT_EQ(room->leaves[n]->scale(), 0.0f) << "leaf " << n;
}

// --- The mop rubs one target per move ---------------------------------------------------------------

TEST(PoolDeck, MopRubsOnlyTheFirstTargetUnderItOnEachMove) {
    PoolRun run;
    PoolCleaning* room = run.openAt(4);
    ASSERT_NE(room, nullptr);
    // Two puddles under the mop at once (moved together for this test).
    engine::Sprite* first = room->mopDirts[1];
    engine::Sprite* second = room->mopDirts[2];
    second->setPosition(first->position());
    const Vec2 finger = first->position() - pool::kToolStages[3].probeOffset;

    testkit::GameFixture& game = run.game();
    game.touchDown(room->mop->position());
    game.step();
    ASSERT_TRUE(room->toolHeld);
    for (int move = 1; move <= 51; ++move) {
        game.touchMove(finger + Vec2(static_cast<float>(move % 2), 0));
        game.step();
    }
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_EQ(second->opacity(), 255) << "the walk stops at the first puddle rubbed";
    game.touchMove(finger);
    game.step();
    EXPECT_EQ(first->tag(), rooms::kDoneTag) << "done on the move after it reached 0";
    EXPECT_EQ(second->opacity(), 250) << "then the next one under the mop";
}

// --- The spray: one drop per half second ----------------------------------------------------------

TEST(PoolSoap, SprayColoursAtMostOneDropPerHalfSecondHoweverManyItCrosses) {
    PoolRun run;
    PoolCleaning* room = run.openAt(6);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    const Vec2 probeOffset = pool::kToolStages[5].probeOffset;
    game.touchDown(room->sprayTool->position());
    game.step();
    ASSERT_TRUE(room->toolHeld);

    // 2 s of fast strokes over all ten drops, one drop a frame.
    auto sprayed = [&] {
        int tagged = 0;
        for (int k = 1; k <= room->sprayDrops.count(); ++k) tagged += room->sprayDrops[k]->tag() == rooms::kDoneTag;
        return tagged;
    };
    std::vector<double> sprayedAt;
    for (int move = 0; move < 120; ++move) {
        const int before = sprayed();
        game.touchMove(room->sprayDrops[move % room->sprayDrops.count() + 1]->position() - probeOffset);
        for (int k = before; k < sprayed(); ++k) sprayedAt.push_back(game.now());
        game.step();
    }
    ASSERT_GE(sprayedAt.size(), 3u);
    EXPECT_LE(sprayedAt.size(), 5u) << "2 s hold at most five half-second sprays";
    for (std::size_t i = 1; i < sprayedAt.size(); ++i) {
        EXPECT_GE(sprayedAt[i] - sprayedAt[i - 1], 0.5 - kFrame / 2) << "spray " << i + 1;
    }
    EXPECT_EQ(run.effectCount("SpraySound.mp3"), static_cast<int>(sprayedAt.size()));
}

// --- The hose --------------------------------------------------------------------------------------

TEST(PoolHose, RefusesTheSecondTapForThreeSecondsThenStopsTheWater) {
    PoolRun run;
    PoolCleaning* room = run.openAt(16);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    const HintsShown ringed = run.hints();
    ASSERT_TRUE(ringed.ring);
    EXPECT_TRUE(near(ringed.ringAt, pool::kHoseRing));

    game.tap(pool::kHoseRing);
    const double opened = game.now();
    EXPECT_EQ(room->hosePipe->tag(), rooms::kDoneTag);
    EXPECT_TRUE(room->waterFlow->isActive());
    EXPECT_TRUE(game.isLoopingEffectPlaying("WaterHose.mp3"));
    const int taps = run.effectCount("ToolTapSnd.mp3");
    for (double at : {0.5, 2.9}) {
        game.advance(at - (game.now() - opened));
        game.tap(pool::kHoseRing);
        EXPECT_EQ(room->stage, 16) << "tap " << at << " s after the first";
        EXPECT_TRUE(room->waterFlow->isActive());
        EXPECT_TRUE(game.isLoopingEffectPlaying("WaterHose.mp3")) << "the hose runs until it is closed";
    }
    EXPECT_EQ(run.effectCount("ToolTapSnd.mp3"), taps) << "a refused tap makes no sound";

    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().ring; }, 0.5)) << "the ring again after 3 s";
    EXPECT_NEAR(game.now() - opened, 3.0, 2 * kFrame);
    EXPECT_EQ(room->poolWater->opacity(), 255);
    game.tap(pool::kHoseRing);
    EXPECT_EQ(room->stage, 17);
    EXPECT_FALSE(room->waterFlow->isActive());
    EXPECT_FALSE(game.isLoopingEffectPlaying("WaterHose.mp3"));
    EXPECT_FALSE(room->soundBusy);
    EXPECT_TRUE(room->isTouchLocked());
}

// --- The toys and the end ----------------------------------------------------------------------------

TEST(PoolToys, EachToyBringsTheNextAndThePanelIsOpenThreeSecondsAfterTheThird) {
    PoolRun run;
    PoolCleaning* room = run.openAt(17);
    ASSERT_NE(room, nullptr);
    testkit::GameFixture& game = run.game();
    double placedLast = 0;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        engine::Sprite* toy = room->floatObjects[n];
        ASSERT_EQ(room->selectedIndex, n);
        ASSERT_TRUE(run.waitForHints());
        const HintsShown idle = run.hints();
        ASSERT_TRUE(idle.ring);
        EXPECT_TRUE(near(idle.ringAt, toy->position()));
        EXPECT_TRUE(near(toy->position(), pool::kFloatObjectsAt)) << "it came in from the left";
        run.slideFinger(toy->position(), pool::kFloatPlaces[n - 1], 12);
        EXPECT_FALSE(room->toolHeld);
        placedLast = game.now();
        run.lift();
        if (n < 3) {
            EXPECT_GT(room->floatObjects[n + 1]->numberOfRunningActions(), 0) << "the next is on its way";
        }
        game.advance(0.6);
        EXPECT_TRUE(near(toy->position(), pool::kFloatPlaces[n - 1], 1.5f));
        EXPECT_GT(toy->numberOfRunningActions(), 0) << "it bobs on the water";
    }
    EXPECT_EQ(room->selectedIndex, 4);
    EXPECT_EQ(room->stage, 18);
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 4.0));
    EXPECT_NEAR(game.now() - placedLast, 3.0, 2 * kFrame);
}

// --- Tools and targets against their hints -------------------------------------------------------------

TEST(PoolFit, RingedToolsCoverTheirRingAndTheHammerWaitsClearOfThePart) {
    {
        PoolRun run;
        PoolCleaning* room = run.openAt(5);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(engine::contains(run.boxOf(room->scrubTool), run.hints().ringAt)) << "scrub brush";
    }
    {
        PoolRun run;
        PoolCleaning* room = run.openAt(16);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(engine::contains(run.boxOf(room->hosePipe), run.hints().ringAt)) << "hose";
    }
    {
        PoolRun run;
        PoolCleaning* room = run.openAt(12);
        ASSERT_NE(room, nullptr);
        const HintsShown shown = run.hints();
        ASSERT_TRUE(shown.ring);
        EXPECT_TRUE(near(shown.ringAt, room->outsideCrack->position()));
        EXPECT_TRUE(engine::contains(run.boxOf(room->poolEmpty), shown.ringAt)) << "the pool under the ring";
    }
    {
        PoolRun run;
        PoolCleaning* room = run.openAt(10);
        ASSERT_NE(room, nullptr);
        EXPECT_TRUE(near(room->hammer->position(), pool::kHammer.work));
        EXPECT_FALSE(engine::intersects(run.boxOf(room->hammer), run.boxOf(room->chairPart)));
    }
}

}  // namespace

// The playroom's main-view rules that hurt when wrong: litter binned on meeting its own bin,
// the pick of overlapping pieces, toy 3 by a tap, a swipe with nothing held, the 25 spraying
// moves of a drop, and where the wall task ends.
#include <gtest/gtest.h>

#include <vector>

#include "PlayroomRun.h"
#include "engine/engine.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KidsRoomTables.h"
#include "uikit/UiKit.h"

namespace {

using engine::Vec2;

// --- Task 1 -----------------------------------------------------------------------------------------

TEST(PlayroomLitter, IsBinnedTheMomentItMeetsItsOwnBinFingerStillDownAndTheOtherBinIsNoTarget) {
    struct Case {
        const char* piece;
        int kind;  // 1 wet, 2 dry
        int index;
    };
    for (const Case c : {Case{"dry 1", 2, 1}, Case{"wet 6", 1, 6}}) {
        SCOPED_TRACE(c.piece);
        PlayroomRun run;
        KidsRoomCleaning* room = run.openAtTask(1);
        ASSERT_NE(room, nullptr);
        const bool wet = c.kind == 1;
        engine::Sprite* piece = wet ? room->wetLitter[c.index] : room->dryLitter[c.index];
        const Vec2 own = (wet ? room->greenBinTarget : room->blueBinTarget)->position();
        const Vec2 other = (wet ? room->blueBinTarget : room->greenBinTarget)->position();

        // Over the other bin's target (from above, clear of its own): it follows the finger and
        // stays out of the bin.
        run.slide(piece->position(), Vec2(other.x, 400), 20);
        run.glide(other, 10);
        run.wiggle(other, 10, 4);
        ASSERT_TRUE(room->toolHeld);
        EXPECT_EQ(room->trashKind, c.kind);
        EXPECT_EQ(piece->opacity(), 255);
        EXPECT_EQ(run.effectCount("TrashSound.mp3"), 0);

        // On to its own: binned on the move that meets it, while the finger is still down.
        const double since = run.game().now();
        run.glide(own, 20);
        EXPECT_FALSE(room->toolHeld);
        EXPECT_EQ(piece->opacity(), 250);
        EXPECT_EQ(piece->localZOrder(), playroom::kBinnedZ);
        EXPECT_EQ(run.effectCount("TrashSound.mp3", since), 1);
        run.glide(Vec2(600, 600), 10);  // the finger goes on: the piece does not follow
        run.lift();
        run.game().advance(0.6);
        EXPECT_EQ(piece->position(), own);
        EXPECT_NE(piece->position(), Vec2(600, 600));
        EXPECT_EQ(room->binnedCount, 1);

        // Binned for good: never picked or counted again (touched below the pieces beside the bin).
        run.slide(own + Vec2(0, -30), own + Vec2(-300, 200), 15);
        EXPECT_FALSE(room->toolHeld);
        run.lift();
        run.game().advance(1.0);
        EXPECT_EQ(piece->position(), own);
        EXPECT_EQ(room->binnedCount, 1);
    }
}

TEST(PlayroomLitter, ATouchOnTwoOverlappingPiecesTakesTheLastInTheTestOrder) {
    // Tested wet k then dry k for k = 1..6.
    struct Case {
        Vec2 at;
        int kind;
        int index;
    };
    const Case cases[] = {
        {{485, 150}, 1, 3},  // dry 1 and wet 3: wet 3 comes later
        {{640, 306}, 2, 3},  // wet 1 and dry 3: dry 3 comes later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PlayroomRun run;
        KidsRoomCleaning* room = run.openAtTask(1);
        ASSERT_NE(room, nullptr);
        run.game().touchDown(c.at);
        run.game().step();
        ASSERT_TRUE(room->toolHeld);
        EXPECT_EQ(room->trashKind, c.kind);
        EXPECT_EQ(c.kind == 1 ? room->wetIndex : room->dryIndex, c.index);
        EXPECT_EQ(run.effectCount("ToolTapSnd.mp3"), 1);  // one piece taken, one tap sound
        run.glide(c.at + Vec2(0, 60), 6);
        const engine::Sprite* taken = c.kind == 1 ? room->wetLitter[c.index] : room->dryLitter[c.index];
        EXPECT_EQ(taken->position(), c.at + Vec2(0, 60));
        run.lift();
    }
}

// --- Task 2 -----------------------------------------------------------------------------------------

TEST(PlayroomToys, ToyThreeIsPutRightByATapAloneWithNoSoundAndNoSparkle) {
    PlayroomRun run;
    KidsRoomCleaning* room = run.openAtTask(2);
    ASSERT_NE(room, nullptr);
    engine::Sprite* toy = room->misplacedToys[3];
    engine::Sprite* ghost = room->toyPlaces[3];
    const double since = run.game().now();
    const int sparkles = run.sparkleCount();
    run.tapAt(toy->position());
    EXPECT_EQ(room->placedCount, 1);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_FALSE(toy->isVisible());
    run.game().advance(0.6);
    EXPECT_EQ(toy->opacity(), 0);
    EXPECT_EQ(ghost->opacity(), 255);
    EXPECT_TRUE(run.game().effectsPlayedSince(since).empty());
    EXPECT_EQ(run.sparkleCount(), sparkles);
    EXPECT_FALSE(run.hints().shows(3));  // the arrows left are on toys 1, 2 and 4
    EXPECT_TRUE(run.hints().shows(1));

    run.tapAt(toy->position());  // once only
    run.game().advance(0.6);
    EXPECT_EQ(room->placedCount, 1);
}

TEST(PlayroomToys, AToyLetGoAwayFromItsPlaceHidesThePlaceUntilItIsPickedAgain) {
    PlayroomRun run;
    KidsRoomCleaning* room = run.openAtTask(2);
    ASSERT_NE(room, nullptr);
    engine::Sprite* toy = room->misplacedToys[1];
    engine::Sprite* ghost = room->toyPlaces[1];
    const Vec2 home = toy->position();
    run.slide(home, Vec2(700, 600), 10);
    run.lift();
    EXPECT_FALSE(ghost->isVisible());
    run.game().advance(0.6);
    EXPECT_EQ(toy->position(), home);
    run.game().touchDown(home);
    run.game().step();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_TRUE(ghost->isVisible());
    run.glide(ghost->position(), 12);
    EXPECT_FALSE(room->toolHeld);
    run.lift();
    run.game().advance(1.2);
    EXPECT_EQ(room->placedCount, 1);
    EXPECT_EQ(ghost->opacity(), 255);
}

// --- Every task with a held thing: a swipe with nothing held ----------------------------------------

TEST(PlayroomMoves, ASwipeWithNothingHeldChangesNothing) {
    struct Snapshot {
        std::vector<Vec2> positions;
        std::vector<int> opacities;
        std::vector<int> counters;
        bool operator==(const Snapshot&) const = default;
    };
    auto snap = [](const KidsRoomCleaning& r) {
        Snapshot s;
        for (const rooms::SpriteGroup* g : {&r.dryLitter, &r.wetLitter, &r.misplacedToys, &r.floorStains,
                                            &r.wetStains, &r.wallStains, &r.waterDrops, &r.bedStains}) {
            for (int n = 1; n <= g->count(); ++n) {
                s.positions.push_back((*g)[n]->position());
                s.opacities.push_back((*g)[n]->opacity());
            }
        }
        for (const engine::Sprite* n : {r.broom, r.mop, r.sprayBottle, r.wallTowel, r.bedTowel, r.toolProbe}) {
            s.positions.push_back(n->position());
        }
        s.counters = {r.binnedCount, r.placedCount, r.floorStainCount, r.wetStainCount,
                      r.dropCount,   r.wipeCount,   r.bedStainCount};
        return s;
    };
    // From the empty wall over everything a task could touch.
    const std::vector<Vec2> sweep = {{700, 740}, {60, 60}, {400, 500}, {1300, 160}, {1150, 560},
                                     {200, 400}, {900, 300}, {1250, 100}};
    for (int task : {1, 2, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(task);
        PlayroomRun run;
        KidsRoomCleaning* room = run.openAtTask(task);
        ASSERT_NE(room, nullptr);
        if (task == 7) {
            for (int n = 1; n <= room->waterDrops.count(); ++n) room->waterDrops[n]->setOpacity(255);
        }
        if (task == 1) {
            // One piece binned first: the indices still name it.
            run.slide(room->dryLitter[6]->position(), room->blueBinTarget->position(), 6);
            run.lift();
            run.game().advance(0.6);
            ASSERT_EQ(room->binnedCount, 1);
        }
        const Snapshot before = snap(*room);
        run.game().touchDown(sweep.front());
        run.game().step();
        ASSERT_FALSE(room->toolHeld);
        for (std::size_t i = 1; i < sweep.size(); ++i) run.glide(sweep[i], 15);
        run.lift();
        EXPECT_TRUE(snap(*room) == before);
        EXPECT_EQ(room->toolNumber, task);
    }
}

// --- Tasks 4 to 8: a tool let go ---------------------------------------------------------------------

TEST(PlayroomTools, AToolLetGoFliesHomeAndItsArrowComesBackInsteadOfTheTargets) {
    for (int task = 4; task <= 8; ++task) {
        SCOPED_TRACE(task);
        PlayroomRun run;
        KidsRoomCleaning* room = run.openAtTask(task);
        ASSERT_NE(room, nullptr);
        const engine::Sprite* tool = task == 4   ? room->broom
                                     : task == 5 ? room->mop
                                     : task == 6 ? room->sprayBottle
                                     : task == 7 ? room->wallTowel
                                                 : room->bedTowel;
        const Vec2 home = tool->position();
        run.slide(home, Vec2(700, 300), 10);
        ASSERT_TRUE(room->toolHeld);
        EXPECT_FALSE(run.hints().arrows.empty());  // the targets while it is held
        run.lift();
        run.game().advance(0.25);
        EXPECT_TRUE(run.hints().arrows.empty());
        EXPECT_TRUE(run.hints().arrow);
        run.game().advance(0.4);
        EXPECT_EQ(tool->position(), home);
        const PlayroomHints shown = run.hints();
        ASSERT_TRUE(shown.arrow);
        EXPECT_TRUE(engine::contains(uikit::boxIn(room, tool), shown.arrowTip + Vec2(0, -1)))
            << "the arrow points at the tool";
        EXPECT_FALSE(room->sprayMist->isActive());
    }
}

// --- Task 6 -----------------------------------------------------------------------------------------

TEST(PlayroomSpray, ADropCountsAfterTwentyFiveSprayingMoves) {
    PlayroomRun run;
    KidsRoomCleaning* room = run.openAtTask(6);
    ASSERT_NE(room, nullptr);
    engine::Sprite* drop = room->waterDrops[11];  // alone at the left end of the wall
    const Vec2 finger = drop->position() - KidsRoomCleaning::probeOffset(6);
    run.game().touchDown(room->sprayBottle->position());
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    // Below the wall first, then up under the drop: no other drop is touched on the way.
    run.game().touchMove(Vec2(finger.x, 120));
    run.game().step();
    ASSERT_EQ(room->waterDrops.opacitySum(), 0);
    for (int move = 1; move <= 25; ++move) {
        run.game().touchMove(finger + Vec2(static_cast<float>(move % 2) * 3, 0));
        run.game().step();
        if (move < 25) {
            EXPECT_EQ(drop->opacity(), 10 * move) << "move " << move;
            EXPECT_EQ(room->dropCount, 0);
        }
    }
    EXPECT_EQ(drop->opacity(), 255);
    EXPECT_EQ(room->dropCount, 1);
    EXPECT_EQ(room->waterDrops.opacitySum(), 255);  // the others were never touched
    EXPECT_FALSE(run.hints().shows(2 + 11));  // drop n's arrow is n + 2: drop 11's went
    EXPECT_TRUE(run.hints().shows(2 + 10));
    run.lift();
}

// --- Task 7 -----------------------------------------------------------------------------------------

TEST(PlayroomWall, EndsAtTheFirstDropWipedWithThirteenWipesAfterNoneOneOrBothWallStains) {
    struct Case {
        const char* name;
        int stainsFirst;          // wall stains wiped before any drop
        bool stainsAfterTwelve;   // both wall stains wiped after twelve drops
        int dropsWiped;           // drops wiped when the task ends
        int wipeCount;
    };
    const Case cases[] = {
        {"no wall stain", 0, false, 13, 13},
        {"one wall stain first", 1, false, 12, 13},
        {"both wall stains first", 2, false, 11, 13},
        {"both wall stains after twelve drops", 0, true, 13, 15},
    };
    // Where the towel's working end wipes one thing and nothing else (a drop beside drop 7 and 13
    // is taken from the side).
    const Vec2 stainSpots[] = {{880, 470}, {152, 290}};
    std::vector<Vec2> dropSpots(std::begin(playroom::kWaterDrops), std::end(playroom::kWaterDrops));
    dropSpots[6] = {480, 574};
    dropSpots[12] = {600, 470};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayroomRun run;
        KidsRoomCleaning* room = run.openAtTask(7);
        ASSERT_NE(room, nullptr);
        for (int n = 1; n <= room->waterDrops.count(); ++n) room->waterDrops[n]->setOpacity(255);  // sprayed
        const Vec2 probe = KidsRoomCleaning::probeOffset(7);
        run.game().touchDown(room->wallTowel->position());
        run.game().step();
        ASSERT_TRUE(room->toolHeld);
        auto wipeStain = [&](int k) {
            room->wallStains[k]->setOpacity(3);  // nearly clean after 84 strokes
            run.glide(stainSpots[k - 1] - probe, 4);
            ASSERT_EQ(room->wallStains[k]->opacity(), 0);
        };
        for (int k = 1; k <= c.stainsFirst; ++k) wipeStain(k);
        int wiped = 0;
        for (int k = 1; k <= 13 && room->toolNumber == 7; ++k) {
            if (k == 13 && c.stainsAfterTwelve) {
                wipeStain(1);
                wipeStain(2);
                EXPECT_EQ(room->wipeCount, 14);
                EXPECT_EQ(room->toolNumber, 7);  // no drop wiped since: the task goes on
            }
            run.glide(dropSpots[k - 1] - probe, 4);
            for (int i = 0; i < 12 && room->waterDrops[k]->opacity() > 0; ++i) run.wiggle(dropSpots[k - 1] - probe, 1, 3);
            ASSERT_EQ(room->waterDrops[k]->opacity(), 0) << "drop " << k;
            ++wiped;
            if (room->toolNumber == 7) {
                EXPECT_TRUE(room->toolHeld);
            }
        }
        EXPECT_EQ(wiped, c.dropsWiped);
        EXPECT_EQ(room->wipeCount, c.wipeCount);
        EXPECT_EQ(room->toolNumber, 8);
        EXPECT_FALSE(room->toolHeld);
        EXPECT_EQ(room->waterDrops.opacitySum() + room->wallStains.opacitySum(), 0);
        EXPECT_EQ(room->wallTowel->opacity(), 250);
        run.lift();
    }
}

}  // namespace

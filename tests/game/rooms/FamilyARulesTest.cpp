// The family A frame's rules, played on the bathroom: the touch lock, the rub rule and its
// throttled sound, the release, the throw into the bin, one piece at a time, the spray pattern,
// the tap's refusal, the end of the room, and the looping tap stopped when the room is left.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "BathroomAt.h"
#include "state/Globals.h"
#include "RoomRun.h"
#include "rooms/BathRoomTables.h"
#include "uikit/UiKit.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"

namespace {

using engine::Vec2;
// One frame of the virtual clock. Events fall on frames, so the timing checks below allow a
// fraction or a small number of frames.
constexpr double kFrame = 1.0 / 60.0;

// Compares each axis on its own, so the tolerance is a square and not a circle. Half a unit by
// default absorbs the rounding of a finished flight.
bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// A hidden arrow is moved off the screen and not made invisible, so its position is what tells.
bool parked(const CommonHint& hints, int arrow) { return !RoomRun::onScreen(hints.multiArrow(arrow)->position()); }

// --- Touch lock -------------------------------------------------------------------------------------

TEST(FamilyARules, TouchDuringLockIsIgnored) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 13);
    ASSERT_NE(room, nullptr);
    const Vec2 tap = centreOf(*room, room->tap);
    run.game().tap(tap);       // open
    // Past the three seconds in which the open tap refuses a touch; a tap sent earlier would leave
    // the room in stage 13.
    run.game().advance(3.1);
    run.game().tap(tap);       // close: stage 14, touches locked for 2 s
    ASSERT_EQ(room->stage, 14);
    ASSERT_TRUE(room->isTouchLocked());

    // The toilet seat stands still, yet touches on it are ignored while the lock runs.
    const Vec2 seat = centreOf(*room, room->toiletSeat);
    run.game().advance(0.5);
    // An accepted tap on the seat would move the room to stage 15, so an unchanged stage proves
    // that the touch was dropped.
    run.game().tap(seat);
    EXPECT_EQ(room->stage, 14) << "touch 0.5 s into the lock";
    run.game().advance(1.0);
    run.game().tap(seat);
    EXPECT_EQ(room->stage, 14) << "touch 1.5 s into the lock (PlayFunc has locked again)";
    // Waits on the lock itself and not for a fixed time, because PlayFunc has renewed it since the
    // tap was closed. If it were still locked after 2 s, the next tap would fail the check below.
    run.advanceUntil([&] { return !room->isTouchLocked(); }, 2.0);
    run.game().tap(seat);
    EXPECT_EQ(room->stage, 15) << "the first touch after the lock";
}

// --- Rub rule ----------------------------------------------------------------------------------------

struct RubCase {
    const char* name;
    // True keeps the finger on the patch for the 52nd move, false takes it away to bare wall; the
    // patch must be done either way.
    bool probeStaysOnTarget;  // for the move after the 51st
};
// googletest finds this by its name and signature, and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const RubCase& c, std::ostream* out) { *out << c.name; }


class RubRule : public testing::TestWithParam<RubCase> {};

// Each rubbing move takes 5 from the opacity: 255 - 50 * 5 = 5 after move 50, and 0 after move 51.
// The patch is marked done only when the next move finds it empty, which is why a 52nd move
// follows the loop.
TEST_P(RubRule, FiftyOneMovesFrom255ToZeroThenDoneOnTheNextMove) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    engine::Sprite* dirt = room->broomDirts[1];
    // The room judges a rub by the tool's probe point, which is the finger plus probeOffset, so
    // the offset is taken off to find where the finger must go.
    const Vec2 fingerOnDirt = dirt->position() - room->toolStage().probeOffset;  // the bristles on it

    run.game().touchDown(room->broom->position());
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    ASSERT_FALSE(parked(*room->hintLayer, 1)) << "the dirt's arrow shows while the broom is held";
    for (int move = 1; move <= 51; ++move) {
        // Odd moves land one unit to the right of even ones, so two moves in a row never have the
        // same point while the probe stays on the patch.
        run.game().touchMove(fingerOnDirt + Vec2(static_cast<float>(move % 2), 0));
        run.game().step();
        if (move == 50) {
            EXPECT_EQ(dirt->opacity(), 5);
        }
    }
    EXPECT_EQ(dirt->opacity(), 0);
    EXPECT_NE(dirt->tag(), rooms::kDoneTag) << "not done on the move that empties it";
    // Counted before the finishing move, so that the burst checked below can only come from that
    // move.
    const int sparkles = run.sparkleCount();

    run.game().touchMove(GetParam().probeStaysOnTarget ? fingerOnDirt : Vec2(600, 650));
    run.game().step();
    EXPECT_EQ(dirt->tag(), rooms::kDoneTag);
    EXPECT_EQ(run.sparkleCount(), sparkles + 1);
    EXPECT_TRUE(parked(*room->hintLayer, 1));
    EXPECT_TRUE(near(room->hintLayer->multiArrow(1)->position(), FamilyARoom::kArrowParking));
    EXPECT_EQ(room->stage, 3) << "two dirt patches are left";
    run.game().touchUp(run.game().fingerPoint());
}

// The last argument names each run after its case, so a failure shows ProbeStays or ProbeLeaves
// instead of an index.
INSTANTIATE_TEST_SUITE_P(CoveredOrNot, RubRule,
                         testing::Values(RubCase{"ProbeStays", true}, RubCase{"ProbeLeaves", false}),
                         [](const testing::TestParamInfo<RubCase>& param) { return param.param.name; });

// A rub on every fifth of 240 frames makes 48 rubs, which take 48 * 5 = 240 of the patch's 255, so
// it is never emptied and the sound always has something to answer. Four sounds fit in the four
// seconds even if each comes one rub late, at frames 0, 65, 130 and 195.
TEST(FamilyARules, RubSoundPlaysAtMostOnceASecond) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 4);  // the mop: five patches to rub for long
    ASSERT_NE(room, nullptr);
    const double start = run.game().now();
    run.game().touchDown(room->mop->position());
    // A move every frame for four seconds; every fifth one rubs a patch (so that it lasts).
    const Vec2 probe = room->toolStage().probeOffset;
    const Vec2 bareWall(700, 600);
    for (int frame = 0; frame < 60 * 4; ++frame) {
        run.game().step();
        run.game().touchMove((frame % 5 == 0 ? room->mopDirts[2]->position() : bareWall) - probe);
    }
    // An emptied patch would end the rubbing early, and the count of sounds would then say nothing
    // about the throttle.
    ASSERT_GT(room->mopDirts[2]->opacity(), 0) << "the patch must last the whole four seconds";
    run.game().touchUp(run.game().fingerPoint());
    const std::vector<double> times = run.effectTimes("MopSound.mp3", start);
    // With the next check this asks for exactly four. This half stops the test, as too few sounds
    // would leave the gaps below unproven.
    ASSERT_GE(times.size(), 4u);
    EXPECT_LE(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Half a frame of slack covers rounding in the clock, yet a sound one whole frame too
        // early still fails.
        EXPECT_GE(times[i] - times[i - 1], 1.0 - kFrame / 2) << "sound " << i;
    }
}

// --- Release ---------------------------------------------------------------------------------------

TEST(FamilyARules, ReleaseSendsTheToolHomeAndTheRingBackHalfASecondLater) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    // Read before the broom is picked up; once it is dragged, its position is the finger's and no
    // longer its home.
    const Vec2 home = room->broom->position();
    run.slideFinger(home, Vec2(600, 500), 10);
    ASSERT_TRUE(room->toolHeld);
    // No frame is stepped before the two checks that follow: the room must let go of the tool and
    // show the menu button within the touch call itself.
    run.game().touchUp(Vec2(600, 500));
    EXPECT_FALSE(room->toolHeld);
    EXPECT_TRUE(room->hudLayer->menuButton->isVisible());

    // The two waits bracket the half second: at 0.45 s the broom is still in flight without a
    // ring, and at 0.55 s it is home with the ring on it.
    run.game().advance(0.45);
    EXPECT_FALSE(RoomRun::read(*room->hintLayer).ring) << "no ring while the broom flies home";
    EXPECT_FALSE(near(room->broom->position(), home));
    run.game().advance(0.1);
    EXPECT_TRUE(near(room->broom->position(), home));
    const HintsShown shown = RoomRun::read(*room->hintLayer);
    ASSERT_TRUE(shown.ring);
    EXPECT_TRUE(near(shown.ringAt, home));
    EXPECT_TRUE(shown.arrows.empty());
}

// --- Stage 1: trash --------------------------------------------------------------------------------

TEST(FamilyARules, TrashPieceIsThrownTheMomentItTouchesTheBinMouth) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 1);
    ASSERT_NE(room, nullptr);
    engine::Sprite* piece = room->trashPieces[3];  // (167, 413), straight above the bin
    const Vec2 from = piece->position();
    run.game().touchDown(from);
    run.game().step();
    ASSERT_EQ(room->selectedIndex, 3);

    int movesToThrow = 0;
    // Lowers the finger 5 units a move. The loop ends when the room lets go of the piece, or at
    // the bottom of the screen if it never does, which the assertion after the loop catches.
    for (float y = from.y; y > 0 && room->toolHeld; y -= 5) {
        // Taken before the move, so that the throw can be pinned to the first move on which the
        // boxes meet.
        const bool touchingBefore = engine::intersects(uikit::boxIn(room, piece), bathroom::kBinMouth);
        run.game().touchMove(Vec2(from.x, y));  // the room answers the move at once
        ++movesToThrow;
        if (!room->toolHeld) {
            // Thrown by this very move, where the finger put it: its box meets the mouth (its
            // flight to the bin has not run a frame yet), and the move before did not.
            EXPECT_TRUE(engine::intersects(uikit::boxIn(room, piece), bathroom::kBinMouth)) << "thrown short of the mouth";
            EXPECT_FALSE(touchingBefore) << "it met the mouth a move earlier and was not thrown then";
            EXPECT_GT(piece->numberOfRunningActions(), 0u) << "it does not fly to the bin";
        }
        run.game().step();
    }
    ASSERT_FALSE(room->toolHeld) << "thrown while the finger is still down";
    EXPECT_EQ(piece->tag(), rooms::kDoneTag);
    // The first move stays at from.y, so after n moves the finger is at from.y - 5(n - 1), and the
    // left side is one step below that. From y = 413 the check needs at least 38 moves, which puts
    // the finger at 228 or lower.
    EXPECT_LE(from.y - 5.0f * static_cast<float>(movesToThrow), 163 + 55 + 5) << "not before it reached the mouth";
    // The finger goes on moving: the piece no longer follows it.
    run.game().touchMove(Vec2(700, 600));
    run.game().step();
    // The finger is now far from the bin, so a piece that still followed it would be at distance
    // 0.
    EXPECT_GT(engine::distance(piece->position(), Vec2(700, 600)), 100);
    run.game().touchUp(Vec2(700, 600));

    // Long enough for the flight into the bin to end; only then is the piece shrunk to nothing and
    // the selection cleared.
    run.game().advance(1.05);
    EXPECT_EQ(piece->scale(), 0.0f) << "gone into the bin";
    // Zero means that no piece is selected, as the pieces are numbered from 1.
    EXPECT_EQ(room->selectedIndex, 0);
    EXPECT_EQ(run.effectCount("TrashSound.mp3"), 1);
    EXPECT_EQ(room->stage, 1);
}

TEST(FamilyARules, APieceFlyingHomeCannotBePicked) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 1);
    ASSERT_NE(room, nullptr);
    engine::Sprite* piece = room->trashPieces[1];
    const Vec2 home = piece->position();
    run.slideFinger(home, Vec2(700, 420), 10);
    run.game().touchUp(Vec2(700, 420));  // dropped away from the bin: flies home

    // Well inside the half-second flight, so the piece is touched while it moves.
    run.game().advance(0.2);
    run.game().touchDown(piece->position());  // on the flying piece
    run.game().step();
    EXPECT_FALSE(room->toolHeld);
    run.game().touchUp(piece->position());
    // This piece is at rest and could be picked by itself; it is refused only because the first
    // one is still flying.
    run.game().touchDown(room->trashPieces[4]->position());  // another piece, at rest
    run.game().step();
    EXPECT_FALSE(room->toolHeld) << "one piece at a time: the first has not arrived";
    run.game().touchUp(run.game().fingerPoint());

    // Together with the 0.2 s above this passes the half second, so the piece has landed and is
    // back at its resting depth.
    run.game().advance(0.4);
    EXPECT_TRUE(near(piece->position(), home));
    EXPECT_EQ(piece->localZOrder(), 1);
    // The refusal must end with the flight: the same piece can now be picked again.
    run.game().touchDown(home);
    run.game().step();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_EQ(room->selectedIndex, 1);
    run.game().touchUp(home);
}

// --- Stage 6: spray -------------------------------------------------------------------------------

TEST(FamilyARules, SprayTreatsEachStainOnceAndAtMostOneEveryHalfSecond) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 6);
    ASSERT_NE(room, nullptr);
    // A probe placed where stains 2 and 4 overlap meets both at once.
    const Vec2 probe = (room->wallStains[2]->position() + room->wallStains[4]->position()) * 0.5f;
    const Vec2 finger = probe - room->toolStage().probeOffset;
    // The whole test rests on this overlap. If the stains stood apart, one probe could not meet
    // both, and the spray count would fail for the wrong reason.
    ASSERT_TRUE(engine::intersects(uikit::boxIn(room, room->wallStains[2]), uikit::boxIn(room, room->wallStains[4])));

    const double start = run.game().now();
    run.slideFinger(room->sprayTool->position(), finger, 6);
    ASSERT_TRUE(room->toolHeld);
    // Two seconds at one spray per half second leave room for at least four sprays, so a count of
    // two shows that a treated stain is not sprayed again.
    run.wiggle(finger, 120, 4);  // two seconds over both stains
    run.game().touchUp(run.game().fingerPoint());

    const std::vector<double> sprays = run.effectTimes("SpraySound.mp3", start);
    ASSERT_EQ(sprays.size(), 2u) << "one spray per stain, however long the nozzle stays";
    EXPECT_GE(sprays[1] - sprays[0], 0.5 - kFrame / 2);
    EXPECT_EQ(room->wallStains[2]->tag(), rooms::kDoneTag);
    EXPECT_EQ(room->wallStains[4]->tag(), rooms::kDoneTag);
    // Stain 1 was out of the nozzle's reach. It stays untreated, which also keeps the room in
    // stage 6 at the end.
    EXPECT_NE(room->wallStains[1]->tag(), rooms::kDoneTag);
    // Gives the drops of the second spray time to show fully. Drops go by the number of their
    // stain: 2 was sprayed, 1 was not.
    run.game().advance(0.6);
    EXPECT_EQ(room->sprayDrops[2]->opacity(), 255);
    EXPECT_EQ(room->sprayDrops[1]->opacity(), 0);
    EXPECT_EQ(room->stage, 6);
}

// --- Stage 13: the tap ----------------------------------------------------------------------------

TEST(FamilyARules, TapRefusesASecondTouchForThreeSeconds) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 13);
    ASSERT_NE(room, nullptr);
    const Vec2 tap = centreOf(*room, room->tap);
    run.game().tap(tap);
    ASSERT_TRUE(room->tapOpen->isVisible());
    EXPECT_TRUE(run.game().isLoopingEffectPlaying("WaterHose.mp3"));
    const double opened = run.game().now();

    for (double at : {1.0, 2.9}) {
        // Advances to a moment counted from the opening and not by a fixed step, so the time the
        // earlier taps take does not add up.
        run.game().advance(opened + at - run.game().now());
        run.game().tap(tap);
        EXPECT_TRUE(room->tapOpen->isVisible()) << "tap at " << at << " s";
        EXPECT_EQ(room->stage, 13);
    }
    // The tap refuses touches for as long as it has an action running, so the end of that action
    // is the moment to measure.
    run.advanceUntil([&] { return room->tap->numberOfRunningActions() == 0; }, 1.0);
    // Counted from the opening, so this also shows that the refused touches at 1.0 s and 2.9 s did
    // not start the three seconds again.
    EXPECT_NEAR(run.game().now() - opened, 3.0, 2 * kFrame);
    EXPECT_EQ(room->tubWater->opacity(), 255);
    run.game().tap(tap);
    EXPECT_FALSE(room->tapOpen->isVisible());
    EXPECT_TRUE(room->tapClosed->isVisible());
    EXPECT_EQ(room->stage, 14);
    EXPECT_FALSE(run.game().isLoopingEffectPlaying("WaterHose.mp3"));
}

// --- The end of the room ----------------------------------------------------------------------------

TEST(FamilyARules, PanelOpensThreeAndAHalfSecondsAfterTheLastRinseWithoutATouch) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 18);
    ASSERT_NE(room, nullptr);
    room->liquidSpread->setOpacity(255);  // as the pour of stage 17 leaves it
    const Vec2 finger = room->liquidSpread->position() - room->toolStage().probeOffset;
    run.slideFinger(room->shower->position(), finger, 8);
    ASSERT_TRUE(room->toolHeld);
    const double rinsing = run.game().now();
    // One move at a time, so that the loop stops on the move that ends the stage and the time
    // taken after it is exact. The limit of 120 moves keeps a rinse that never finishes from
    // hanging the test.
    for (int i = 0; i < 120 && room->stage == 18; ++i) run.wiggle(finger, 1, 6);
    ASSERT_EQ(room->stage, 19);
    const double rinsed = run.game().now();
    run.game().touchUp(run.game().fingerPoint());
    EXPECT_FALSE(run.game().isLoopingEffectPlaying("WaterHose.mp3"));
    // The shower stops every sound as it ends: before the sparkle, so that its chime is heard.
    EXPECT_EQ(run.effectCount("DressupSound.mp3", rinsing), 1);
    EXPECT_TRUE(roomkit::effectsCutAtOnce(run.game(), "DressupSound.mp3", rinsing).empty()) << "the chime is cut at once";

    engine::Layer* panel = room->hudLayer->levelCompleteLayer;
    // The panel's first running action marks the start of its opening; its scale alone would show
    // that only later.
    ASSERT_TRUE(run.advanceUntil([&] { return panel->numberOfRunningActions() > 0; }, 5.0));
    EXPECT_NEAR(run.game().now() - rinsed, 3.5, 2 * kFrame);
    EXPECT_EQ(room->toiletPopup->scale(), 0.0f);
    // Opening takes one more second: it starts 3.5 s after the rinse and reaches full size at 4.5
    // s.
    ASSERT_TRUE(run.advanceUntil([&] { return panel->scale() == 1.0f; }, 2.0));
    EXPECT_NEAR(run.game().now() - rinsed, 4.5, 2 * kFrame);
}

// --- Leaving the room while the tap runs -------------------------------------------------------------

TEST(FamilyARules, LeavingThroughTheExitPopupStopsTheRunningTap) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 13);
    ASSERT_NE(room, nullptr);
    run.game().tap(centreOf(*room, room->tap));
    // Without the sound running here, the silence checked after leaving would prove nothing.
    ASSERT_TRUE(run.game().isLoopingEffectPlaying("WaterHose.mp3"));

    run.game().pressBack();
    run.game().step();
    auto* popup = run.layer<Exitpopup>();
    ASSERT_NE(popup, nullptr);
    run.game().tap(popup->yesButton->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<LevelScreen>() != nullptr; }, 2.0));
    // A looping sound does not end by itself, so leaving the room has to stop it or it would play
    // on over the level screen.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    // A global outlives the room's scene, so it has to be cleared by the time the level screen
    // shows.
    EXPECT_FALSE(isRectAdopen);
}

}  // namespace

// --- Strange touch sequences ---------------------------------------------------------------------

namespace {

// The runner takes touches with y counted down from the top, while the room counts up from the
// bottom on a screen 768 high: (200, 200) becomes (200, 568).
Vec2 view(Vec2 design) { return Vec2(design.x, 768 - design.y); }

TEST(FamilyARules, ASecondFingerWhileDraggingIsIgnored) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    const Vec2 home = room->broom->position();
    run.slideFinger(home, Vec2(600, 450), 6);
    ASSERT_TRUE(room->toolHeld);
    engine::Runner& runner = run.game().runner();

    // A second finger lands on the broom, moves and lifts: the broom stays with the first.
    runner.touchBegan(1, view(room->broom->position()));
    run.game().step();
    runner.touchMoved(1, view(Vec2(200, 200)));
    run.game().step();
    EXPECT_EQ(room->broom->position(), Vec2(600, 450));
    // Had the second finger counted as a new pick, the home would now be (600, 450), and the
    // release would leave the broom in the middle of the room.
    EXPECT_EQ(room->toolHome, home) << "the home is still where the broom was first picked";
    runner.touchEnded(1, view(Vec2(200, 200)));
    run.game().step();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_FALSE(room->hudLayer->menuButton->isVisible());

    run.game().touchMove(Vec2(610, 450));
    run.game().step();
    EXPECT_EQ(room->broom->position(), Vec2(610, 450)) << "the first finger still drags";
    run.game().touchUp(Vec2(610, 450));
    // Longer than the half-second flight, so the broom has landed at its first home.
    run.game().advance(0.6);
    EXPECT_TRUE(near(room->broom->position(), home));
}

TEST(FamilyARules, ACancelledTouchSendsTheToolHomeLikeARelease) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    const Vec2 home = room->broom->position();
    run.slideFinger(home, Vec2(600, 450), 6);
    ASSERT_TRUE(room->toolHeld);
    // The system can take a touch away without a release, so a cancel has to do the same work:
    // free the tool, bring back the menu button, fly home and show the ring again.
    run.game().touchCancel(Vec2(600, 450));
    EXPECT_FALSE(room->toolHeld);
    EXPECT_TRUE(room->hudLayer->menuButton->isVisible());
    run.game().advance(0.6);
    EXPECT_TRUE(near(room->broom->position(), home));
    EXPECT_TRUE(RoomRun::read(*room->hintLayer).ring);
}

}  // namespace

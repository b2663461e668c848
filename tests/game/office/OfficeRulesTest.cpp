// The office's own rules, each reached by playing the room as a child up to its stage: the
// spray's one drop per half second, one piece at a time while a piece flies into a bin, the
// releases that put a tool back in its resting picture, and the screwdriver's two screws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "ChildPlayer.h"
#include "OfficeRun.h"
#include "engine/draw_node.h"
#include "rooms/OfficeTables.h"

namespace {

using engine::Vec2;
// One step of the game clock, so counts of frames below turn into seconds: 72 frames are 1.2 s,
// 185 frames about 3.08 s.
constexpr double kFrame = 1.0 / 60.0;

// Compares each axis on its own, so the tolerance is half the side of a square, not a radius: with
// 0.5, an offset of (0.5, 0.5) still passes.
bool near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// --- Stage 12: the spray ---------------------------------------------------------------------------

TEST(OfficeRules, SprayTreatsOneDropPerHalfSecondHoweverFastTheStrokes) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 12));
    OfficeCleaning& room = run.room();
    // Index 8 is a place in the table, not a stage number. The assertion after it ties that row to
    // stage 12, so a row inserted above it fails here instead of lending the test another tool's
    // offset.
    const Vec2 nozzle = office::kToolStages[8].probeOffset;  // the bottle's row
    ASSERT_EQ(office::kToolStages[8].stage, 12);

    const double start = run.game().now();
    run.game().touchDown(room.bottle->position());
    run.game().step();
    ASSERT_TRUE(room.toolHeld);
    EXPECT_EQ(room.bottle->pictureName(), office::kBottleHeld);
    // Every frame the nozzle jumps to the next drop: four drops a frame apart, for 1.2 s.
    for (int frame = 0; frame < 72; ++frame) {
        // The finger goes to the drop minus the probe offset, which puts the nozzle on the drop.
        // The remainder runs 0 to 3 and the group counts from 1: frame 0 gives drop 1, frame 3
        // drop 4, frame 5 drop 2.
        run.game().touchMove(room.drops[1 + frame % 4]->position() - nozzle);
        run.game().step();
    }
    const std::vector<double> sprays = run.effectTimes("SpraySound.mp3", start);
    // The strokes last 1.2 s, so a fourth spray, due at 1.5 s, cannot fall inside them. One spray
    // per stroke would give dozens, and a pause restarted by every move would give one.
    ASSERT_EQ(sprays.size(), 3u) << "at 0, 0.5 and 1.0 s";
    // Half a frame of slack absorbs rounding in the frame times, yet a spray that came a whole
    // frame early would still fail.
    for (std::size_t i = 1; i < sprays.size(); ++i) EXPECT_GE(sprays[i] - sprays[i - 1], 0.5 - kFrame / 2);
    int sprayed = 0;
    // Counts the treated drops without naming them, since which drop gets a spray depends on where
    // the nozzle is when the pause ends. Each one must also have lost its numbered arrow.
    for (int n = 1; n <= room.drops.count(); ++n) {
        if (room.drops[n]->tag() == 100) {
            ++sprayed;
            EXPECT_TRUE(run.arrowParked(n)) << "drop " << n;
        }
    }
    EXPECT_EQ(sprayed, 3);
    // One drop is still untreated, and the strokes that follow work on drop 4 alone, so it has to
    // be that one. With sprays at frames 0 and 30 the nozzle is on drops 1 and 3; at frame 60 it
    // is back on drop 1, already treated, and frame 61 brings drop 2.
    EXPECT_EQ(room.stage, 12);

    // The fourth drop, then the stage is over and the drops are at full opacity.
    for (int frame = 0; frame < 60 && room.stage == 12; ++frame) run.wiggle(room.drops[4]->position() - nozzle, 1);
    EXPECT_EQ(room.stage, 13);
    run.game().touchUp(run.game().fingerPoint());
    run.game().advance(0.6);
    // Full opacity is 255, so the sum reaches 1020 only when none of the four drops is even
    // slightly faded.
    EXPECT_EQ(room.drops.opacitySum(), 4 * 255);
}

// --- One piece at a time while a piece flies into a bin -------------------------------------------

struct BinCase {
    const char* name;
    int stage;
    // A pointer to member, because the parameters are built before any room exists; each test
    // applies it to the room it has opened itself.
    rooms::SpriteGroup OfficeCleaning::*pieces;
};
// googletest finds this by argument type and prints the case's name in its messages; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BinCase& c, std::ostream* out) { *out << c.name; }

class SecondPiece : public testing::TestWithParam<BinCase> {};

TEST_P(SecondPiece, IsNotTakenUntilTheFirstPiecesCallbackClearsTheSelection) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, GetParam().stage));
    OfficeCleaning& room = run.room();
    const rooms::SpriteGroup& pieces = room.*GetParam().pieces;
    engine::Sprite* first = pieces[1];
    engine::Sprite* second = pieces[2];

    run.game().touchDown(run.positionOf(first));
    run.game().step();
    ASSERT_EQ(room.selectedIndex, 1);
    // Read after the piece is picked up, because this single arrow tells where the held thing
    // goes.
    const HintsShown held = run.hints();
    ASSERT_TRUE(held.arrow) << "the bin's arrow";
    run.moveFinger(held.arrowTip, 12);  // carried to the arrow's tip, it meets the mouth
    // The finger is still down here: the throw happens on meeting the bin's mouth, not on release.
    ASSERT_FALSE(room.toolHeld) << "thrown";
    EXPECT_EQ(first->tag(), rooms::kDoneTag);
    run.game().touchUp(run.game().fingerPoint());

    run.game().advance(0.3);  // still rising above the bin
    run.game().touchDown(run.positionOf(second));
    run.game().step();
    EXPECT_FALSE(room.toolHeld) << "taken while the first piece flies";
    // The index still names the first piece although nothing is held. This is what refuses the
    // second piece, so toolHeld alone does not tell whether a new one can be taken.
    EXPECT_EQ(room.selectedIndex, 1);
    run.game().touchUp(run.game().fingerPoint());

    ASSERT_TRUE(run.advanceUntil([&] { return room.selectedIndex == 0; }, 0.5));
    EXPECT_EQ(first->localZOrder(), 6) << "the callback put it between the bin's halves";
    run.game().touchDown(run.positionOf(second));
    run.game().step();
    // The same touch that was refused above now succeeds, which shows that the selection blocked
    // it and not a wrong position.
    EXPECT_TRUE(room.toolHeld);
    EXPECT_EQ(room.selectedIndex, 2);
    run.game().touchUp(run.game().fingerPoint());
}

INSTANTIATE_TEST_SUITE_P(EveryBin, SecondPiece,
                         testing::Values(BinCase{"Trash", 1, &OfficeCleaning::trashPieces},
                                         BinCase{"MouseParts", 19, &OfficeCleaning::brokenParts},
                                         BinCase{"FanPieces", 29, &OfficeCleaning::fanPieces}),
                         [](const testing::TestParamInfo<BinCase>& param) { return param.param.name; });

// --- Releases that miss -----------------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    int stage;
    // These take the run as an argument because the sprites they look at exist only once the test
    // has opened the room and reached the stage.
    std::function<Vec2(OfficeRun&)> grab;           // where the finger goes down
    std::function<void(OfficeRun&)> whileHeld;      // what must show while held
    std::function<void(OfficeRun&)> afterRelease;   // what must show once it is back
};
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

class FailedRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(FailedRelease, PutsEverythingBackAsItWas) {
    const ReleaseCase& c = GetParam();
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, c.stage));
    OfficeCleaning& room = run.room();
    run.game().touchDown(c.grab(run));
    run.game().step();
    ASSERT_TRUE(room.toolHeld);
    run.moveFinger(Vec2(1250, 700), 10);  // top right: nothing's target is there
    // A second at rest far from any target must neither drop nor use up the tool, and it gives
    // whatever shows during holding, such as the blinking silhouette, time to appear.
    run.game().advance(1.0);
    ASSERT_TRUE(room.toolHeld);
    c.whileHeld(run);
    run.game().touchUp(run.game().fingerPoint());
    // Checked before any further step: the hold ends within the release itself, while the way back
    // is given 0.6 s.
    EXPECT_FALSE(room.toolHeld);
    run.game().advance(0.6);
    c.afterRelease(run);
    EXPECT_EQ(room.stage, c.stage);
    // A selection left over from the miss would keep the next piece from being taken, as in the
    // bin tests above.
    EXPECT_EQ(room.selectedIndex, 0);
}

void expectPicture(const engine::Sprite* sprite, const char* picture) { EXPECT_EQ(sprite->pictureName(), picture); }

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FailedRelease,
    testing::Values(
        ReleaseCase{"ItemSilhouette", 5, [](OfficeRun& r) { return r.positionOf(r.room().items[1]); },
                    [](OfficeRun& r) {
                        EXPECT_GT(r.room().itemPlaces[1]->opacity(), 0) << "blinking";
                        EXPECT_GT(r.room().itemPlaces[1]->numberOfRunningActions(), 0u);
                    },
                    [](OfficeRun& r) {
                        EXPECT_EQ(r.room().itemPlaces[1]->opacity(), 0);
                        // Opacity 0 alone could be the low point of a blink still running, so the
                        // actions must have ended too. Groups count from 1 and tables from 0,
                        // hence items[1] beside kItems[0].
                        EXPECT_EQ(r.room().itemPlaces[1]->numberOfRunningActions(), 0u);
                        EXPECT_TRUE(near(r.positionOf(r.room().items[1]), office::kItems[0]));
                        EXPECT_EQ(r.room().items[1]->localZOrder(), 1);
                    }},
        ReleaseCase{"NeedleAndReel", 8, [](OfficeRun& r) { return r.room().needle->position(); },
                    [](OfficeRun& r) {
                        expectPicture(r.room().needle, office::kReel);
                        // Two sprites share this hold: the one that was grabbed turns into the
                        // reel, while the loose needle is what follows the finger, with no offset
                        // from it.
                        EXPECT_TRUE(near(r.room().looseNeedle->position(), Vec2(1250, 700)));
                    },
                    [](OfficeRun& r) {
                        expectPicture(r.room().needle, office::kNeedleWithThread);
                        // The loose needle has a parking spot of its own after a miss, so it is
                        // checked apart from the picture of the needle with thread.
                        EXPECT_TRUE(near(r.room().looseNeedle->position(), office::kNeedleParkedAfterMiss));
                    }},
        ReleaseCase{"Scissors", 9, [](OfficeRun& r) { return r.room().scissors->position(); },
                    [](OfficeRun& r) { expectPicture(r.room().scissors, office::kScissorsOpen); },
                    [](OfficeRun& r) {
                        expectPicture(r.room().scissors, office::kScissors.picture);
                        EXPECT_TRUE(near(r.room().scissors->position(), office::kChairToolSpot));
                    }},
        ReleaseCase{"Iron", 10, [](OfficeRun& r) { return r.room().iron->position(); },
                    [](OfficeRun& r) { expectPicture(r.room().iron, office::kIronHeld); },
                    [](OfficeRun& r) { expectPicture(r.room().iron, office::kIron.picture); }},
        ReleaseCase{"Bottle", 12, [](OfficeRun& r) { return r.room().bottle->position(); },
                    [](OfficeRun& r) { expectPicture(r.room().bottle, office::kBottleHeld); },
                    [](OfficeRun& r) {
                        expectPicture(r.room().bottle, office::kBottle.picture);
                        EXPECT_TRUE(near(r.room().bottle->position(), office::kCloseUpToolSpot));
                    }},
        ReleaseCase{"Wire", 33, [](OfficeRun&) { return office::kWires[0].firstEnd; },
                    [](OfficeRun& r) {
                        // The tag remembers which end was grabbed, and one line is drawn while the
                        // wire is held. After a miss both must be reset, or a stray line would
                        // stay on the picture.
                        EXPECT_EQ(r.room().wires[1]->tag(), office::kFromFirstEnd);
                        EXPECT_EQ(r.room().lineDrawers[1]->lineCount(), 1u);
                    },
                    [](OfficeRun& r) {
                        EXPECT_EQ(r.room().wires[1]->tag(), office::kWireAtRest);
                        EXPECT_EQ(r.room().lineDrawers[1]->lineCount(), 0u);
                        expectPicture(r.room().wires[1], office::kWires[0].cutPicture);
                    }}),
    [](const testing::TestParamInfo<ReleaseCase>& param) { return param.param.name; });

// --- Stages 25 and 35: the screwdriver --------------------------------------------------------------

struct ScrewCase {
    const char* name;
    Vec2 fromCase;  // where the screwdriver is when it meets the case, from the case's position
};
void PrintTo(const ScrewCase& c, std::ostream* out) { *out << c.name; }

class Screwdriver : public testing::TestWithParam<ScrewCase> {};

TEST_P(Screwdriver, VisitsBothScrewsWhereverItMetTheCaseAndOpensIt) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 25));
    OfficeCleaning& room = run.room();
    // Taken before the touch, since the screwdriver moves with the finger and this spot is needed
    // later to recognise its return.
    const Vec2 home = room.screwdriver->position();
    const Vec2 meet = run.positionOf(room.computerCase) + GetParam().fromCase;

    run.game().touchDown(home);
    run.game().step();
    ASSERT_TRUE(room.toolHeld);
    const HintsShown held = run.hints();
    ASSERT_TRUE(held.arrow);
    EXPECT_TRUE(near(held.arrowTip, run.positionOf(room.computerCase), 21)) << "the arrow marks the case";
    run.moveFinger(meet, 15);
    ASSERT_FALSE(room.toolHeld) << "it met the case";
    // The stage moves on at the moment of contact, before the screws are visited; the animation
    // then plays out during stage 26.
    EXPECT_EQ(room.stage, 26);
    run.game().touchUp(run.game().fingerPoint());

    // Its three seconds: both screws in turn, the case opens, then it flies home (and stage 26's
    // entry sends it away).
    float nearFirst = 1e9f, nearSecond = 1e9f;
    // Both flags need the open picture in the same frame, so lying at home while the case is still
    // shut does not count as having returned.
    bool openedBeforeHome = false, homeAfterOpening = false;
    for (int frame = 0; frame < 185; ++frame) {
        run.game().step();
        const Vec2 at = room.screwdriver->position();
        // The screwdriver only passes through each point, so the closest approach over all frames
        // is kept; a single look at the end would miss both visits.
        nearFirst = std::min(nearFirst, engine::distance(at, office::kScrewPoints[0]));
        nearSecond = std::min(nearSecond, engine::distance(at, office::kScrewPoints[1]));
        const bool open = room.computerCase->pictureName() == office::kCaseOpen;
        if (open && !near(at, home)) openedBeforeHome = true;
        if (open && near(at, home, 1)) homeAfterOpening = true;
    }
    EXPECT_LT(nearFirst, 0.5f);
    EXPECT_LT(nearSecond, 0.5f);
    EXPECT_TRUE(openedBeforeHome) << "the case opens before the screwdriver is back";
    EXPECT_TRUE(homeAfterOpening) << "then it is back home";
    // One sound for each screw, so a screw passed over silently or worked twice would show here.
    EXPECT_EQ(run.effectCount("ScrewDriverGarage.mp3"), 2);
    ASSERT_TRUE(run.advanceUntil([&] { return room.screwdriver->position().x > 1366; }, 2.0)) << "stage 26 sends it away";
}

// Offsets from the case's position, with y pointing up: the centre, a point above it and one below
// left. The path to the screws must not depend on where contact was made.
INSTANTIATE_TEST_SUITE_P(AnyPartOfTheCase, Screwdriver,
                         testing::Values(ScrewCase{"Centre", {0, 0}}, ScrewCase{"FromAbove", {20, 70}},
                                         ScrewCase{"FromBelowLeft", {-60, -70}}),
                         [](const testing::TestParamInfo<ScrewCase>& param) { return param.param.name; });

}  // namespace

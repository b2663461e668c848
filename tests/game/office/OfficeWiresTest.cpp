// Stage 33, the wiring close-up: a wire is joined by a line dragged from either end onto its
// other end; an early release or a wrong end joins nothing; two ends under the finger take the
// higher wire; a joined wire cannot be taken again; the hints after a join mark the wires still
// cut; the wire's buzz is turned off again at the next tick.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ChildPlayer.h"
#include "OfficeRun.h"
#include "engine/draw_node.h"
#include "rooms/OfficeTables.h"

namespace {

using engine::Vec2;
using office::kWires;

struct WireCase {
    const char* name;
    Vec2 down;                  // where the finger goes down
    int takenWire;              // 0: nothing taken
    int tagWhileHeld;
    std::vector<Vec2> path;     // where it goes, then it is lifted
    bool joined;
};
void PrintTo(const WireCase& c, std::ostream* out) { *out << c.name; }

const Vec2 kBetweenSecondEnds = (kWires[0].secondEnd + kWires[1].secondEnd) * 0.5f;

class Wires : public testing::TestWithParam<WireCase> {};

TEST_P(Wires, JoinOnlyFromOneEndOntoTheOther) {
    const WireCase& c = GetParam();
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 33));
    OfficeCleaning& room = run.room();

    run.game().touchDown(c.down);
    run.game().step();
    ASSERT_EQ(room.selectedIndex, c.takenWire);
    ASSERT_EQ(room.toolHeld, c.takenWire != 0);
    for (int n = 1; n <= OfficeCleaning::kWireCount; ++n) {
        EXPECT_EQ(room.wires[n]->tag(), n == c.takenWire ? c.tagWhileHeld : office::kWireAtRest) << "wire " << n;
    }
    if (c.takenWire != 0) {
        const Vec2 other = c.tagWhileHeld == office::kFromFirstEnd ? kWires[c.takenWire - 1].secondEnd
                                                                  : kWires[c.takenWire - 1].firstEnd;
        const HintsShown held = run.hints();
        ASSERT_TRUE(held.arrow);
        EXPECT_LT(engine::distance(held.arrowTip, other), 21.0f) << "the arrow marks the other end";
    }
    for (const Vec2 to : c.path) {
        run.moveFinger(to, 8);
        if (room.toolHeld && c.takenWire != 0) {
            EXPECT_EQ(room.lineDrawers[static_cast<std::size_t>(c.takenWire)]->lineCount(), 1u) << "the line follows";
        }
    }
    run.game().touchUp(run.game().fingerPoint());
    run.game().step();

    for (int n = 1; n <= OfficeCleaning::kWireCount; ++n) {
        const bool joined = c.joined && n == c.takenWire;
        EXPECT_EQ(room.wires[n]->tag(), joined ? rooms::kDoneTag : office::kWireAtRest) << "wire " << n;
        EXPECT_EQ(room.wires[n]->pictureName(), joined ? kWires[n - 1].joinedPicture : kWires[n - 1].cutPicture);
        EXPECT_EQ(room.lineDrawers[static_cast<std::size_t>(n)]->lineCount(), 0u) << "wire " << n;
    }
    EXPECT_FALSE(room.toolHeld);
    EXPECT_EQ(room.selectedIndex, 0);
    EXPECT_EQ(room.stage, 33);
    // Whatever happened, the wires still cut are marked at both ends (arrows k and 4k).
    const HintsShown after = run.hints();
    std::vector<int> numbers;
    for (const ShownArrow& arrow : after.arrows) numbers.push_back(arrow.number);
    std::vector<int> expected;
    for (int n = 1; n <= OfficeCleaning::kWireCount; ++n) {
        if (room.wires[n]->tag() != rooms::kDoneTag) expected.insert(expected.end(), {n, 4 * n});
    }
    std::sort(numbers.begin(), numbers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, Wires,
    testing::Values(
        WireCase{"FirstEndOntoSecond", kWires[0].firstEnd, 1, office::kFromFirstEnd, {kWires[0].secondEnd}, true},
        WireCase{"SecondEndOntoFirst", kWires[2].secondEnd, 3, office::kFromSecondEnd, {kWires[2].firstEnd}, true},
        WireCase{"OntoAnotherWiresEnd", kWires[1].firstEnd, 2, office::kFromFirstEnd,
                 {kWires[2].secondEnd, kWires[0].firstEnd}, false},
        WireCase{"BackOntoItsOwnEnd", kWires[1].secondEnd, 2, office::kFromSecondEnd,
                 {Vec2(900, 500), kWires[1].secondEnd}, false},
        WireCase{"ReleasedHalfWay", kWires[0].firstEnd, 1, office::kFromFirstEnd,
                 {(kWires[0].firstEnd + kWires[0].secondEnd) * 0.5f}, false},
        // Wire 1's and wire 2's second ends both lie under a probe placed between them.
        WireCase{"TwoEndsTakeTheHigherWire", kBetweenSecondEnds, 2, office::kFromSecondEnd, {kWires[1].firstEnd}, true},
        WireCase{"NoEndUnderTheFinger", Vec2(1000, 600), 0, 0, {kWires[0].secondEnd}, false}),
    [](const testing::TestParamInfo<WireCase>& param) { return param.param.name; });

TEST(WiresStage, AJoinedWireStaysJoinedAndTheLastJoinEndsTheStage) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 33));
    OfficeCleaning& room = run.room();
    auto join = [&](int n) {
        run.game().touchDown(kWires[n - 1].firstEnd);
        run.game().step();
        run.moveFinger(kWires[n - 1].secondEnd, 8);
        run.game().touchUp(run.game().fingerPoint());
        run.game().step();
    };
    join(1);
    ASSERT_EQ(room.wires[1]->tag(), rooms::kDoneTag);

    // Touching a joined wire's end again takes nothing: it keeps its tag and its picture.
    for (const Vec2 end : {kWires[0].firstEnd, kWires[0].secondEnd}) {
        run.game().touchDown(end);
        run.game().step();
        EXPECT_FALSE(room.toolHeld);
        EXPECT_EQ(room.wires[1]->tag(), rooms::kDoneTag);
        run.game().touchUp(end);
        run.game().step();
        EXPECT_EQ(room.wires[1]->tag(), rooms::kDoneTag);
        EXPECT_EQ(room.wires[1]->pictureName(), kWires[0].joinedPicture);
    }

    join(2);
    const int sparkles = run.sparkleCount();
    join(3);
    EXPECT_EQ(room.stage, 34);
    EXPECT_EQ(run.sparkleCount(), sparkles + 1);
    EXPECT_FALSE(run.hints().any());
}

TEST(WiresStage, TheBuzzStopsAtTheNextTickAndDoesNotStartWhileAnotherSoundIsOn) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 33));
    OfficeCleaning& room = run.room();
    const std::size_t before = run.game().backend().audio.calls().size();
    run.game().touchDown(kWires[0].firstEnd);
    run.game().step();
    run.game().step();
    const std::vector<headless::AudioCall>& calls = run.game().backend().audio.calls();
    unsigned buzz = 0;
    double playedAt = 0, stoppedAt = -1;
    for (std::size_t i = before; i < calls.size(); ++i) {
        const headless::AudioCall& call = calls[i];
        if (call.kind == headless::AudioCall::Kind::PlayEffect && testkit::baseName(call.fullPath) == office::kWireSound) {
            buzz = call.id;
            playedAt = call.time;
        }
        if (call.kind == headless::AudioCall::Kind::StopEffect && buzz != 0 && call.id == buzz) stoppedAt = call.time;
    }
    ASSERT_NE(buzz, 0u) << "the buzz played";
    EXPECT_GE(stoppedAt, playedAt) << "and was stopped";
    EXPECT_LE(stoppedAt - playedAt, 1.5 / 60.0) << "at the next tick";
    EXPECT_FALSE(room.soundBusy);
    run.game().touchUp(run.game().fingerPoint());

    // A throttled sound still on (soundBusy) keeps the next take silent.
    room.soundBusy = true;
    const double since = run.game().now();
    run.game().touchDown(kWires[1].firstEnd);
    run.game().step();
    EXPECT_TRUE(room.toolHeld);
    EXPECT_EQ(run.effectCount(office::kWireSound, since), 0);
    run.game().touchUp(run.game().fingerPoint());
}

}  // namespace

// The hint overlay's motions at chosen instants: the ring's delay and pulse, the arrow's bob,
// the hand's slide and jump back, replacement, and the parking of every hint.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

#include "RoomRun.h"
#include "engine/engine.h"
#include "rooms/common/CommonHint.h"

namespace {

using engine::Vec2;

// A scene holding nothing but the overlay, so no room can show, move or hide a hint in between.
// One frame is run before a test starts its motions.
struct Overlay {
    RoomRun run;
    CommonHint* hints = nullptr;
    Overlay() {
        engine::Scene* scene = engine::Scene::create();
        hints = CommonHint::create();
        scene->addChild(hints);
        run.open(scene);
        run.game().step();
    }
    // Runs until `seconds` after the call (the call happened between frames).
    void at(double seconds) { run.game().advance(seconds - elapsed); elapsed = seconds; }
    double elapsed = 0;
};

// Compares each axis on its own, not the distance. A tolerance of 0 asks for the exact point,
// which suits hints that jump or stand still.
bool near(Vec2 a, Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

constexpr Vec2 kA{300, 200};
constexpr Vec2 kB{700, 500};
// What one 1/60 s frame of a motion covers: the arrows bob 20 in 1 s, the hand slides 500 in 2 s.
constexpr float kArrowFrame = 0.5f;
// From kA to kB is 400 across and 300 up, so 500 in length. Spread over 120 frames that is about
// 4.2 a frame, and for the arrow 20 over 60 frames is about 0.33, so both tolerances leave room
// for one frame.
constexpr float kHandFrame = 5.0f;

struct MotionCase {
    const char* name;
    // Both this and `sprite` take the overlay as an argument, because the cases are built before
    // any test has made one.
    std::function<void(CommonHint&)> show;
    std::function<engine::Node*(CommonHint&)> sprite;
    double at;        // seconds after the call
    Vec2 position;
    float tolerance;  // design points
    float scale;      // 0 = not checked
};
void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }


class HintMotion : public testing::TestWithParam<MotionCase> {};

// Shows one hint, runs to the chosen instant and compares the position, and the scale where the
// case gives one.
TEST_P(HintMotion, IsWhereItShouldBe) {
    Overlay overlay;
    const MotionCase& c = GetParam();
    c.show(*overlay.hints);
    overlay.at(c.at);
    engine::Node* sprite = c.sprite(*overlay.hints);
    EXPECT_TRUE(near(sprite->position(), c.position, c.tolerance))
        << "at (" << sprite->position().x << ", " << sprite->position().y << ")";
    if (c.scale > 0) {
        EXPECT_NEAR(sprite->scale(), c.scale, 0.01f);
    }
}

auto ring = [](CommonHint& h) -> engine::Node* { return h.roundHint; };
auto arrow = [](CommonHint& h) -> engine::Node* { return h.arrowHint; };
auto hand = [](CommonHint& h) -> engine::Node* { return h.handHint; };
auto arrow3 = [](CommonHint& h) -> engine::Node* { return h.multiArrow(3); };
// The delay of 1.5 s lies between the first two ring cases, 1.4 s and 1.55 s. The arrow is given a
// delay too, 2 s, but its case at 0.02 s expects it in place already.
auto showRing = [](CommonHint& h) { h.func_ShowRoundHint(1.5f, kA); };
auto showArrow = [](CommonHint& h) { h.func_ShowArrowHint(2.0f, kA); };
auto showHand = [](CommonHint& h) { h.func_ShowHandHint(0.0f, kA, kB); };
auto showArrow3 = [](CommonHint& h) { h.func_ShowMultiArrowHint(3, kA); };

// The ring times count its 1.5 s delay: 1.8 s is 0.3 s into the pulse, at 0.9 of full size, and
// 2.1 s is 0.6 s in, back at full. The hand's slide lasts 2 s, so 3.0 s is one second into its
// second round and gives the same middle point, (500, 350), as 1.0 s does.
INSTANTIATE_TEST_SUITE_P(
    Instants, HintMotion,
    testing::Values(
        MotionCase{"RingWaitsWhereItWas", showRing, ring, 1.4, {1000, 1000}, 0, 1.0f},
        MotionCase{"RingJumpsAfterItsDelay", showRing, ring, 1.55, kA, 0, 0},
        MotionCase{"RingAtNinetyPercentMidPulse", showRing, ring, 1.8, kA, 0, 0.9f},
        MotionCase{"RingBackToFullAfterAPulse", showRing, ring, 2.1, kA, 0, 1.0f},
        MotionCase{"ArrowThereAtOnceDespiteItsDelay", showArrow, arrow, 0.02, kA, kArrowFrame, 0.9f},
        MotionCase{"ArrowTwentyUpAfterOneSecond", showArrow, arrow, 1.0, kA + Vec2(0, 20), kArrowFrame, 0},
        MotionCase{"ArrowBackAfterTwoSeconds", showArrow, arrow, 2.0, kA, kArrowFrame, 0},
        MotionCase{"NumberedArrowBobsLikeTheArrow", showArrow3, arrow3, 1.0, kA + Vec2(0, 20), kArrowFrame, 0.9f},
        MotionCase{"HandHalfWayAfterOneSecond", showHand, hand, 1.0, (kA + kB) * 0.5f, kHandFrame, 0},
        MotionCase{"HandJumpsBackAfterTwoSeconds", showHand, hand, 2.02, kA, kHandFrame, 0},
        MotionCase{"HandHalfWayAgainInTheSecondRound", showHand, hand, 3.0, (kA + kB) * 0.5f, kHandFrame, 0}),
    [](const testing::TestParamInfo<MotionCase>& param) { return param.param.name; });

TEST(HintOverlay, ASecondHandHintReplacesTheFirstAtOnce) {
    Overlay overlay;
    overlay.hints->func_ShowHandHint(0, kA, kB);
    overlay.at(1.0);
    // At this moment the first slide is near (500, 350), some 200 away in x from kB. Being within
    // 5 of kB a frame later therefore shows a jump, not a slide that goes on.
    overlay.hints->func_ShowHandHint(0, kB, kA);
    overlay.run.game().step();
    EXPECT_TRUE(near(overlay.hints->handHint->position(), kB, kHandFrame)) << "starts over from the new point";
    // A single action means that the old slide was removed. Two slides together would pull the
    // hand both ways.
    EXPECT_EQ(overlay.hints->handHint->numberOfRunningActions(), 1u);
}

TEST(HintOverlay, HideAllParksEveryHintAndShowingOneArrowLeavesTheOthersParked) {
    Overlay overlay;
    CommonHint& h = *overlay.hints;
    h.func_ShowRoundHint(0, kA);
    h.func_ShowArrowHint(0, kA);
    h.func_ShowHandHint(0, kA, kB);
    for (int n = 1; n <= 3; ++n) h.func_ShowMultiArrowHint(n, kB);
    overlay.at(0.5);
    h.func_HideAllHints();
    // Half a second passes after the hiding, so that a bob or slide left running would have
    // carried its hint off the parking place by now.
    overlay.at(1.0);
    EXPECT_EQ(h.roundHint->position(), CommonHint::kRingParking);
    EXPECT_EQ(h.arrowHint->position(), CommonHint::kArrowParking);
    EXPECT_EQ(h.handHint->position(), CommonHint::kHandParking);
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        EXPECT_EQ(h.multiArrow(n)->position(), CommonHint::kNumberedArrowParking) << "arrow " << n;
        // An arrow that is parked but still has an action would wander off later, so the place
        // alone is not enough.
        EXPECT_EQ(h.multiArrow(n)->numberOfRunningActions(), 0u);
    }
    EXPECT_EQ(h.roundHint->numberOfRunningActions(), 0u);

    h.func_ShowMultiArrowHint(3, kA);
    // Half a second after the arrow was shown, which is half of its way up: 10 of the 20.
    overlay.at(1.5);
    EXPECT_TRUE(near(h.multiArrow(3)->position(), kA + Vec2(0, 10), 1));
    EXPECT_EQ(h.multiArrow(1)->position(), CommonHint::kNumberedArrowParking);
    EXPECT_EQ(h.multiArrow(2)->position(), CommonHint::kNumberedArrowParking);
}

// Tries the first number on either side of the range. The loop afterwards makes sure that neither
// call was turned into a neighbouring arrow, such as 1 or 50.
TEST(HintOverlay, NumbersOutsideOneToFiftyAreIgnored) {
    Overlay overlay;
    overlay.hints->func_ShowMultiArrowHint(0, kA);
    overlay.hints->func_ShowMultiArrowHint(51, kA);
    EXPECT_EQ(overlay.hints->multiArrow(0), nullptr);
    EXPECT_EQ(overlay.hints->multiArrow(51), nullptr);
    overlay.at(0.5);
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        EXPECT_EQ(overlay.hints->multiArrow(n)->numberOfRunningActions(), 0u);
    }
}

}  // namespace

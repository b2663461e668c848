// Action timing and composition: when actions start, how time flows through composites, and
// which action wins a property.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Drives actions on one plain node in a running layer and checks the node's properties after a
// known number of frames. SetUp builds the layer and node anew for each test. An action is handed
// over with runAction, then frames(n) moves time on by n steps of 1/60 s, so 30 frames are half of
// a one-second action. Where a test needs coarser time it calls step or advance on the game
// instead. Nothing moves between runAction and the next step, so the order of runAction, property
// writes and frames is part of what is tested.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        layer = runLayer();
        node = Node::create();
        layer->addChild(node);
    }
    Layer* layer = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, MoveToIsHalfWayAtHalfTimeAndExactlyAtItsEndAtOneSecond) {
    node->runAction(MoveTo::create(1.0f, Vec2(100, 50)));
    frames(30);
    EXPECT_NEAR(node->position().x, 50.0f, 0.01f);
    EXPECT_NEAR(node->position().y, 25.0f, 0.01f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    // The count must already be 0 with no extra frame, which is why it is read right after the
    // sixtieth.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);  // removed in the step it finished
}

TEST_F(ActionTest, AnActionStartedDuringAFrameFirstAdvancesInTheNextStep) {
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    EXPECT_EQ(node->position().x, 0.0f);  // nothing before a step
    frames(1);
    EXPECT_NEAR(node->position().x, 1.0f, 1e-4f);  // one full frame of 1/60 s
}

TEST_F(ActionTest, StartValuesAreTakenAtTheFirstStepNotAtRunAction) {
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    node->setPosition(Vec2(50, 0));  // before the first step
    frames(30);
    // The start is 50, not 0, so half of the remaining 50 is added: 50 + 25 = 75. A start taken in
    // runAction would give 50 here.
    EXPECT_NEAR(node->position().x, 75.0f, 0.01f);
}

TEST_F(ActionTest, BackOutOvershootsItsEndThenSettlesExactlyOnIt) {
    node->runAction(EaseBackOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    float highest = 0.0f;
    // Stops one frame short of the end, so the peak is sampled while the ease is still running and
    // the sixtieth frame can be checked alone.
    for (int i = 0; i < 59; ++i) {
        frames(1);
        highest = std::max(highest, node->position().x);
    }
    EXPECT_GT(highest, 105.0f);  // back-out peaks near 110 % of the way
    frames(1);
    EXPECT_EQ(node->position().x, 100.0f);
}

TEST_F(ActionTest, BackInDipsBelowItsStartFirst) {
    node->setPosition(Vec2(10, 0));
    node->runAction(EaseBackIn::create(MoveTo::create(1.0f, Vec2(110, 0))));
    // A third of the way through, where the back-in curve is still negative; the remaining 40
    // frames complete the second.
    frames(20);
    EXPECT_LT(node->position().x, 10.0f);
    frames(40);
    EXPECT_EQ(node->position().x, 110.0f);
}

TEST_F(ActionTest, JumpReachesItsHeightAtMidTimeOfEachJump) {
    // Two jumps in 2 s take 1 s each, so the peaks fall at 0.5 s and 1.5 s while x runs evenly at
    // 100 per second.
    node->runAction(JumpBy::create(2.0f, Vec2(200, 0), 80.0f, 2));
    frames(30);  // mid-time of the first jump
    EXPECT_NEAR(node->position().y, 80.0f, 0.01f);
    EXPECT_NEAR(node->position().x, 50.0f, 0.01f);
    frames(30);  // between the jumps: back on the ground
    EXPECT_NEAR(node->position().y, 0.0f, 0.01f);
    frames(30);
    EXPECT_NEAR(node->position().y, 80.0f, 0.01f);
    frames(30);
    EXPECT_EQ(node->position(), Vec2(200, 0));
}

TEST_F(ActionTest, TheLastStartedActionWinsAProperty) {
    node->runAction(ScaleTo::create(0.5f, 0.0f));
    node->runAction(ScaleTo::create(0.5f, 2.0f));
    frames(15);
    // Both ran each frame, the later one last; it took its start after the first one's step.
    const float startOfSecond = 1.0f - 1.0f / 30.0f;
    // The first action's opening step takes the scale from 1 to about 0.9667, and the second
    // starts there. Half-way to 2 that gives about 1.4833.
    EXPECT_NEAR(node->scaleX(), startOfSecond + (2.0f - startOfSecond) * 0.5f, 1e-4f);
    frames(15);
    EXPECT_EQ(node->scaleX(), 2.0f);
}

TEST_F(ActionTest, StackedMoveByAddUp) {
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 40)));
    // Ends half-way through the other two. Its 10 must survive in the sum afterwards, so a MoveBy
    // has to add its change to the current position instead of writing start plus offset.
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    frames(30);
    // 50 from the first move plus the whole 10 of the short one; at the end it is 100 + 10.
    EXPECT_NEAR(node->position().x, 60.0f, 0.01f);
    EXPECT_NEAR(node->position().y, 20.0f, 0.01f);
    frames(30);
    EXPECT_NEAR(node->position().x, 110.0f, 0.01f);
    EXPECT_NEAR(node->position().y, 40.0f, 0.01f);
}

TEST_F(ActionTest, ASequenceEndingWithACallbackCallsItExactlyOnce) {
    int calls = 0;
    node->runAction(Sequence::create(
        {MoveTo::create(1.0f, Vec2(10, 0)), CallFunc::create([&] { ++calls; })}));
    // One frame before the move ends, so a callback that fires early is caught here, and the 120
    // idle frames below catch one that fires again.
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantActionsRunInTheStepThatReachesThem) {
    int calls = 0;
    node->setVisible(false);
    node->runAction(Sequence::create({Place::create(Vec2(5, 5)), Show::create(),
                                      CallFunc::create([&] { ++calls; }),
                                      MoveBy::create(1.0f, Vec2(60, 0)), Hide::create()}));
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node->isVisible());
    // The move got the whole first frame after the instants: 5 + 1.
    EXPECT_NEAR(node->position().x, 6.0f, 1e-3f);
    // Completes the 60 frames of the move, which began in the very first frame because the
    // instants used up no time.
    frames(59);
    EXPECT_FALSE(node->isVisible());  // the Hide after the move ran in the move's last step
}

TEST_F(ActionTest, SequencesCarryLeftoverTimeIntoTheNextAction) {
    node->runAction(Sequence::create(
        {MoveBy::create(0.25f, Vec2(100, 0)), MoveBy::create(1.0f, Vec2(0, 100))}));
    // Calls the runner directly because frames would cut the time into 1/60 s steps and leave
    // almost nothing to carry over. The first move uses 0.25 s, and the other 0.25 s is a quarter
    // of the second move: y = 25.
    game->runner().step(0.5f);  // one long step: the second move gets the 0.25 s left
    EXPECT_NEAR(node->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(node->position().y, 25.0f, 1e-3f);
}

// One row of the repeat table: the rounds to run and how long each one waits before its callback.
struct RepeatCase {
    unsigned times;
    float delay;  // seconds per round (0 = an instant round)
};

// Found by GoogleTest through the namespace of RepeatCase, so it must stay beside the struct; it
// makes a failing case readable, such as 3_times_0.5s.
void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.times << "_times_" << c.delay << "s";
}

class RepeatCountTest : public ActionTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCountTest, RepeatOfASequenceEndingInACallbackRunsExactlyNTimes) {
    const RepeatCase c = GetParam();
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create({DelayTime::create(c.delay), CallFunc::create([&] { ++calls; })}),
        c.times));
    // The time all rounds need, for example 3 * 0.5 = 1.5 s. The half second added below absorbs
    // rounding and gives instant rounds some time to run in, as their total is 0. It would also
    // expose a round too many.
    const double total = c.times * static_cast<double>(c.delay);
    game->advance(total + 0.5);
    EXPECT_EQ(calls, static_cast<int>(c.times));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The last row has a million rounds of zero length. They must finish inside the half second of
// margin, so a finite Repeat cannot spend a whole frame on each instant round.
INSTANTIATE_TEST_SUITE_P(Counts, RepeatCountTest,
                         ::testing::Values(RepeatCase{1, 0.1f}, RepeatCase{3, 0.5f},
                                           RepeatCase{7, 0.05f}, RepeatCase{20, 0.0f},
                                           RepeatCase{1000000, 0.0f}));

TEST_F(ActionTest, AMillionRoundRepeatOfALongPulseIsStillRunningAfterAnHour) {
    // One round is 0.6 s, so a million last 600,000 s, far beyond the hour played here.
    node->runAction(Repeat::create(Sequence::create({ScaleTo::create(0.3f, 0.9f),
                                                     ScaleTo::create(0.3f, 1.0f)}),
                                   1000000));
    // An hour in 60 s steps, each crossing 100 rounds. 3600 / 0.6 = 6000 whole rounds, so the loop
    // ends at a round boundary and the frames after it start a fresh pulse. Time lost at each
    // boundary would add up and shift the scale read below.
    for (int i = 0; i < 60; ++i) game->runner().step(60.0f);
    frames(9);  // 0.15 s into a pulse: half-way down
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // The scale changes by 0.1 in 0.3 s, so a tolerance of 0.002 allows only about 6 ms of drift
    // over the 6000 rounds.
    EXPECT_NEAR(node->scaleX(), 0.95f, 0.002f);
}

TEST_F(ActionTest, RepeatForeverNeverEndsAndReusesItsInnerAction) {
    int calls = 0;
    // Place puts the node back at 0 at the start of each round; without it the moves would pile up
    // to 205 by 10.25 s.
    node->runAction(RepeatForever::create(Sequence::create(
        {Place::create(Vec2(0, 0)), MoveBy::create(1.0f, Vec2(0, 20)),
         CallFunc::create([&] { ++calls; })})));
    game->advance(10.25);
    EXPECT_EQ(calls, 10);
    // Ten rounds are done and the eleventh is 0.25 s in: a quarter of 20.
    EXPECT_NEAR(node->position().y, 5.0f, 0.05f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOncePerStep) {
    int calls = 0;
    // A round here uses no time, so repeating until the step's time is spent would never return.
    // One round per step is the limit, unlike the finite Repeat above.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    // Never added to the layer at first, so its action is held while frames pass.
    Sprite* loose = Sprite::create();
    loose->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frames(30);
    EXPECT_EQ(loose->position().x, 0.0f);
    EXPECT_EQ(loose->numberOfRunningActions(), 1u);  // a paused node's actions count
    layer->addChild(loose);
    frames(30);
    // The 30 frames spent outside the scene do not count: the move starts from zero on entry and
    // is half done.
    EXPECT_NEAR(loose->position().x, 50.0f, 0.01f);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnTargetAndStartNewActions) {
    Node* other = Node::create();
    layer->addChild(other);
    int after = 0;
    // The callback changes the action lists while they are being stepped: it removes the node
    // whose sequence is running, then starts, stops and restarts actions on another node.
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                          node->removeFromParent();
                                          other->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
                                          other->stopAllActions();
                                          other->runAction(MoveBy::create(0.1f, Vec2(60, 0)));
                                      }),
                                      CallFunc::create([&] { ++after; })}));
    frames(6);
    EXPECT_EQ(after, 0);  // the sequence was stopped by the removal
    EXPECT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(other->position().x, 0.0f);  // started in that step: first advances in the next
    frames(6);
    // Only the second move ran. Had the stopped one survived, x would be 66.
    EXPECT_NEAR(other->position().x, 60.0f, 0.01f);
}

TEST_F(ActionTest, StopActionByTagAndStopAllActions) {
    Action* tagged = MoveBy::create(1.0f, Vec2(100, 0));
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(RotateBy::create(1.0f, 90.0f));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    // Must leave the untagged rotation running, which is why the count drops to 1 and not 0.
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    EXPECT_EQ(node->position().x, 0.0f);
    EXPECT_NEAR(node->rotation(), 45.0f, 0.01f);
    node->stopAllActions();
    // Time passes after the stop to show that the rotation keeps the value it had reached and is
    // neither finished nor undone.
    frames(30);
    EXPECT_NEAR(node->rotation(), 45.0f, 0.01f);
}

TEST_F(ActionTest, FadesAndProgressLandOnTheirValues) {
    ProgressBar* bar = ProgressBar::create("bar.png");
    layer->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(0.5f, 70));
    // The second fade has to start from the 0 left by the first, not from the opacity at
    // runAction.
    node->runAction(Sequence::create({FadeOut::create(0.5f), FadeTo::create(0.5f, 128)}));
    frames(15);
    // Half of the way from 20 to 70. The node's opacity is at 127.5 by then, hence the tolerance
    // of 1 below.
    EXPECT_NEAR(bar->percentage(), 45.0f, 0.01f);
    EXPECT_NEAR(node->opacity(), 128, 1);
    frames(15);
    EXPECT_EQ(bar->percentage(), 70.0f);
    EXPECT_EQ(node->opacity(), 0);
    frames(30);
    EXPECT_EQ(node->opacity(), 128);
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndSpawnRunsTogether) {
    node->setRotation(350.0f);
    // The members have different lengths. The move is over at half time and must hold its 8 while
    // the rotation goes on to the full second.
    node->runAction(Spawn::create({RotateTo::create(1.0f, 10.0f), MoveBy::create(0.5f, Vec2(8, 0))}));
    frames(30);
    EXPECT_NEAR(node->rotation(), 0.0f, 0.01f);  // -10 -> 10 through 0, not back through 180
    EXPECT_NEAR(node->position().x, 8.0f, 0.01f);
    frames(30);
    EXPECT_EQ(node->rotation(), 10.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnimateShowsEachFrameInTurnAndTheSizeFollows) {
    // The two pictures differ in size, so the content size shows whether it was updated along with
    // the picture.
    assets.writePng("f1.png", 10, 10);
    assets.writePng("f2.png", 20, 12);
    Sprite* sprite = Sprite::create("f1.png");
    layer->addChild(sprite);
    sprite->runAction(Animate::create({"f1.png", "f2.png"}, 0.3f));
    frames(1);
    EXPECT_EQ(sprite->pictureName(), "f1.png");
    // 19 frames in all, about 0.317 s, to be clearly past 0.3 s and not on the boundary.
    frames(18);
    EXPECT_EQ(sprite->pictureName(), "f2.png");
    EXPECT_EQ(sprite->contentSize(), Size(20, 12));
}

}  // namespace
}  // namespace enginetest

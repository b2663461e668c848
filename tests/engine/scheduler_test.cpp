// Timers: one-shots, repeats, pausing, re-entrancy, and the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Timers are set on a layer in the running scene, time is moved by frames, advance or one direct
// step, and the callbacks count their calls into local variables. A frame is a sixtieth of a
// second, so expected counts follow from dividing time by the interval. The callbacks capture
// those locals by reference, which holds because the timers fire inside the stepping calls of the
// same test. SetUp provides the layer that the tests share.
class SchedulerTest : public EngineTest {
protected:
    void SetUp() override { layer = runLayer(); }
    Layer* layer = nullptr;
};

TEST_F(SchedulerTest, AOneShotFiresOnceWithinAFrameOfItsDelay) {
    int calls = 0;
    float argument = 0.0f;
    double firedAt = -1.0;
    layer->scheduleOnce(
        [&](float dt) {
            ++calls;
            argument = dt;
            firedAt = game->now();
        },
        1.0f, "once");
    EXPECT_TRUE(layer->isScheduled("once"));
    game->advance(3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(firedAt, 1.0 - 1e-4);
    EXPECT_LT(firedAt, 1.0 + 1.0 / 60 + 1e-4);
    // The callback gets the time since it was scheduled, about 1.0, and not the 1/60 of the frame
    // it fires in.
    EXPECT_NEAR(argument, 1.0f, 1.0f / 60);
    EXPECT_FALSE(layer->isScheduled("once"));
}

TEST_F(SchedulerTest, ASecondScheduleOnceOfAPendingKeyIsIgnored) {
    std::vector<int> fired;
    layer->scheduleOnce([&](float) { fired.push_back(1); }, 1.0f, "redirect");
    frames(30);
    layer->scheduleOnce([&](float) { fired.push_back(2); }, 1.0f, "redirect");
    // These are 61 frames in total, just past the first timer's 1.0 s. Had the second call
    // restarted the timer, it would be due at 90 frames, and had it added one, the next 60 frames
    // would show it.
    frames(31);
    EXPECT_EQ(fired, std::vector<int>{1});  // the first timer, at its original time
    frames(60);
    EXPECT_EQ(fired, std::vector<int>{1});
    // Once it has fired, the key can be scheduled again.
    layer->scheduleOnce([&](float) { fired.push_back(3); }, 0.0f, "redirect");
    frames(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST_F(SchedulerTest, RepeatingTimersFireEveryIntervalAndRespectTheirRepeatCount) {
    int every = 0;
    int limited = 0;
    layer->schedule([&](float) { ++every; }, 0.6f, "every");
    // The arguments are interval, repeat count and first delay. Repeats come on top of the first
    // call, so a count of 2 gives three calls.
    layer->schedule([&](float) { ++limited; }, 0.2f, 2, 1.5f, "limited");
    game->advance(6.0);
    EXPECT_EQ(every, 10);
    EXPECT_EQ(limited, 3);  // at 1.5, 1.7, 1.9 s
    EXPECT_FALSE(layer->isScheduled("limited"));
    // Rescheduling a pending repeating key changes its interval.
    layer->schedule([&](float) { ++every; }, 0.05f, "every");
    game->advance(1.0);
    // 1.0 s at 0.05 s holds 20 calls; asking for 19 leaves room for where the last one falls.
    EXPECT_GE(every, 10 + 19);
}

TEST_F(SchedulerTest, AHugeStepCatchesUpABoundedNumberOfCalls) {
    int calls = 0;
    layer->schedule([&](float) { ++calls; }, 0.01f, "fast");
    // 1000 s at 0.01 s would make 100000 calls due in one step.
    game->runner().step(1000.0f);
    EXPECT_EQ(calls, static_cast<int>(kMaxCatchUpCalls));
    // 0.035 s is worth three calls. Exactly three more shows that the backlog beyond the limit was
    // dropped and not carried over.
    game->runner().step(0.035f);
    EXPECT_EQ(calls, static_cast<int>(kMaxCatchUpCalls) + 3);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersAndScheduleNewOnes) {
    int a = 0;
    int b = 0;
    int c = 0;
    layer->schedule(
        [&](float) {
            ++a;
            layer->unschedule("a");
            layer->unschedule("b");
            layer->scheduleOnce([&](float) { ++c; }, 0.0f, "c");
        },
        0.0f, "a");
    layer->schedule([&](float) { ++b; }, 0.0f, "b");
    frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // unscheduled before its turn in the same step
    EXPECT_EQ(c, 0);  // scheduled during the step: counts from the next one
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
}

TEST_F(SchedulerTest, APausedTargetNeitherRunsNorCountsTimeAndARemovedOneIsDropped) {
    Node* loose = Node::create();
    // The test holds its own reference, because the node has no parent at first and loses it again
    // below. The release at the end balances this.
    loose->retain();
    int calls = 0;
    loose->scheduleOnce([&](float) { ++calls; }, 0.5f, "t");
    game->advance(2.0);
    EXPECT_EQ(calls, 0);  // not in the running scene
    layer->addChild(loose);
    // 29 frames are just short of 0.5 s and the 30th reaches it, so the 2 s spent outside the
    // scene did not count.
    frames(29);
    EXPECT_EQ(calls, 0);  // counts only from its entry
    frames(1);
    EXPECT_EQ(calls, 1);
    loose->scheduleOnce([&](float) { ++calls; }, 0.5f, "t");
    loose->removeFromParent();
    EXPECT_FALSE(loose->isScheduled("t"));
    game->advance(1.0);
    EXPECT_EQ(calls, 1);
    loose->release();
}

TEST_F(SchedulerTest, ATimerMayRemoveItsOwnNode) {
    Node* child = Node::create();
    layer->addChild(child);
    int calls = 0;
    child->schedule(
        [&](float) {
            ++calls;
            child->removeFromParent();  // destroys the node: no use after free under ASan
        },
        0.0f, "self");
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->childCount(), 0u);
}

TEST_F(SchedulerTest, MainThreadQueueRunsCallsFromAnotherThreadAtTheNextStep) {
    std::atomic<int> queued{0};
    int ranOnMain = 0;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) {
            Runner::instance()->scheduler().performInMainThread([&] { ++ranOnMain; });
            ++queued;
        }
    });
    // Joining first means that the 100 calls are queued and the plain int is touched by the main
    // thread alone.
    other.join();
    EXPECT_EQ(queued.load(), 100);
    EXPECT_EQ(ranOnMain, 0);  // nothing runs off the main thread
    frames(1);
    EXPECT_EQ(ranOnMain, 100);
}

TEST_F(SchedulerTest, StoppedAnimationAdvancesNoTime) {
    int calls = 0;
    Node* node = Node::create();
    layer->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    layer->scheduleOnce([&](float) { ++calls; }, 0.1f, "t");
    game->runner().stopAnimation();
    game->advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->position().x, 0.0f);
    EXPECT_EQ(game->now(), 0.0);
    game->runner().startAnimation();
    // The stopped second is not made up for: half of the one-second move over 60 gives 30.
    game->advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->position().x, 30.0f, 0.01f);
}

}  // namespace
}  // namespace enginetest

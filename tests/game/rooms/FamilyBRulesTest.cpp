// The family B frame's shared parts on a minimal room (two stains, the probe as sound timer):
// the rub rule with its step, the sound timer, the touch-end order, the key listener's first
// second, and what the frame does when the room leaves the scene (looping sounds stopped, the
// rewarded-ad registration dropped).
#include <gtest/gtest.h>

#include <ostream>

#include "RoomRun.h"
#include "state/Globals.h"
#include "bridge/AdHarborRewardListener.h"
#include "engine/engine.h"
#include "rooms/common/FamilyBRoom.h"

namespace {

using engine::Vec2;

// The stains lie 500 units apart on one line, so a probe rubbing at one point leaves the other
// stain alone; the rub test relies on this when it expects stain 2 to keep opacity 255.
constexpr Vec2 kStains[] = {{400, 400}, {900, 400}};
constexpr rooms::TimedSound kBroomSound{"BroomSound.mp3", 0.91f};
constexpr rooms::TimedSound kWebSound{"CleanWebSound.mp3", 5.98f, true};

// The smallest family B room: one task, rubbing two stains with the probe.
class TestRoomB : public FamilyBRoom, public AdHarborRewardListener {
public:
    // Static because create() takes no arguments: the RoomB constructor writes the rule first, and
    // the room reads it on each rubbing move. The value outlives a test, but each new RoomB
    // overwrites it.
    static inline rooms::RubRuleB rule{5, &kBroomSound};
    static TestRoomB* create() { return engine::createAutoreleased<TestRoomB>(); }
    TestRoomB() : FamilyBRoom(setup()) {}

    // Called while the base class is being constructed, before this class's own members exist, so
    // it has to be static and build everything from constants.
    static rooms::FamilyBSetup setup() {
        rooms::FamilyBSetup s;
        s.room.backgroundPicture = "BedRoom_Bg.png";
        s.room.iconAdFrame = {.present = true, .at = {1180, 615}, .scale = 0, .opacity = 255};
        return s;
    }

    rooms::SpriteGroup stains;
    int cleaned = 0;
    int entries = 0;
    // Filled by the callback handed to rubTargets, so it records which stain finished and in what
    // order, where `cleaned` holds only the count.
    std::vector<int> finishedNumbers;

    using FamilyBRoom::listenForRewardedAds;
    using FamilyBRoom::timedSound;
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override {}

protected:
    void buildScene() override {
        addToolProbe(-1);
        // The sound timer is a delay action run on this sprite, which is why a test can find it by
        // counting the probe's running actions. The probe has to be added before it is assigned
        // here.
        soundTimer = toolProbe;
        addGroup(stains, "BR_WallDirt_ (%d).png", kStains, 1);
    }
    void enterTool(int) override { ++entries; }
    void showToolHints(int) override {
        for (int n = 1; n <= stains.count(); ++n) {
            // Each arrow carries its stain's own number, counted from 1, and a stain already at
            // opacity 0 gets none. That lets the rub test tie arrow 1 to stain 1.
            if (stains[n]->opacity() > 0) hintLayer->func_ShowMultiArrowHint(n, stains[n]->position());
        }
    }
    void touchBeganForTool(int) override { toolHeld = true; }
    void touchMovedForTool(int) override {
        if (!toolHeld) return;
        // The probe moves first because the rub box on the next line is taken from it; in the
        // other order each move would rub where the finger was before.
        toolProbe->setPosition(touchPoint);
        rubTargets(stains, boxInRoom(toolProbe), rule, cleaned, [this](int n) { finishedNumbers.push_back(n); });
    }
    void touchEndedForTool(int) override { toolHeld = false; }
};

// Opens the room in a fresh run for one test. The room pointer is only borrowed from the scene, so
// the tests that replace the scene do not read it afterwards.
struct RoomB {
    RoomRun run;
    TestRoomB* room = nullptr;
    explicit RoomB(rooms::RubRuleB rule = {5, &kBroomSound}) {
        TestRoomB::rule = rule;
        run.open(rooms::createRoomScene<TestRoomB>());
        // Comes back null if the room is not in the running scene, which is why each test asserts
        // on it before going on.
        room = run.layer<TestRoomB>();
    }
};

struct StepCase {
    int step;
    // Counts the finishing move too. With step 7, 36 moves take 255 down to 3, which is not above
    // the step, so move 37 clears the stain.
    int movesToFinish;  // from opacity 255
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << "step " << c.step; }

class FamilyBRub : public testing::TestWithParam<StepCase> {};

// Stops one move short of the end, checks that the remainder lies between 1 and the step, then
// makes the single move that should clear the stain, count it, sparkle and park its arrow.
TEST_P(FamilyBRub, FinishesOnTheMoveThatFindsItAtTheStepOrLess) {
    RoomB b({GetParam().step, &kBroomSound});
    ASSERT_NE(b.room, nullptr);
    // Puts both arrows on screen before the rubbing; without it arrow 1 could be found parked
    // without the finish having moved it.
    b.room->Func_ShowHint();
    engine::Sprite* stain = b.room->stains[1];
    b.run.game().touchDown(kStains[0]);
    for (int move = 1; move < GetParam().movesToFinish; ++move) {
        b.run.game().step();
        // The finger rocks sideways by one unit, so it stays on the stain while each move takes
        // off one step.
        b.run.game().touchMove(kStains[0] + Vec2(static_cast<float>(move % 2), 0));
    }
    EXPECT_EQ(b.room->cleaned, 0);
    EXPECT_GT(stain->opacity(), 0);
    EXPECT_LE(stain->opacity(), GetParam().step);
    // Taken just before the finishing move, so that the one extra sparkle can only come from the
    // finish.
    const int sparkles = b.run.sparkleCount();

    b.run.game().step();
    b.run.game().touchMove(kStains[0]);
    EXPECT_EQ(stain->opacity(), 0);
    EXPECT_EQ(b.room->cleaned, 1);
    EXPECT_EQ(b.room->finishedNumbers, std::vector<int>{1});
    EXPECT_EQ(b.run.sparkleCount(), sparkles + 1);
    EXPECT_EQ(b.room->hintLayer->multiArrow(1)->position(), FamilyBRoom::kArrowParking);
    EXPECT_NE(b.room->hintLayer->multiArrow(2)->position(), FamilyBRoom::kArrowParking);

    b.run.game().step();
    b.run.game().touchMove(kStains[0]);
    EXPECT_EQ(b.room->cleaned, 1) << "a clean stain is not counted twice";
    EXPECT_EQ(b.room->stains[2]->opacity(), 255);
    b.run.game().touchUp(kStains[0]);
}

// Step 5 divides 255 evenly, so 50 moves leave exactly 5 and the 51st clears it. Step 10 does not:
// 25 moves leave 5 and the 26th clears it.
INSTANTIATE_TEST_SUITE_P(Steps, FamilyBRub,
                         testing::Values(StepCase{5, 51}, StepCase{7, 37}, StepCase{10, 26}));

TEST(FamilyBSoundTimer, PlaysOncePerDelayOfTheSoundsLength) {
    RoomB b;
    ASSERT_NE(b.room, nullptr);
    const double start = b.run.game().now();
    b.run.game().touchDown(kStains[1]);
    // Slow strokes so that the stain lasts about three seconds.
    for (int frame = 0; frame < 180; ++frame) {
        b.run.game().step();
        // One frame in four touches the stain, which makes 45 rubs in 180 frames. At step 5 they
        // take off 225 of 255, so the stain is never finished and can sound until the end.
        b.run.game().touchMove(frame % 4 == 0 ? kStains[1] : Vec2(650, 650));
    }
    b.run.game().touchUp(Vec2(650, 650));
    const std::vector<double> times = b.run.effectTimes("BroomSound.mp3", start);
    ASSERT_EQ(times.size(), 4u);  // the first move on the stain, then the first after each delay
    // The small allowance absorbs rounding in the summed frame times.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.91 - 1e-6);
    EXPECT_EQ(b.run.effectCount("BroomSound.mp3", start), 4);
    // The fourth sound starts a little under three seconds in, so its 0.91 s delay is still
    // running when the strokes end.
    EXPECT_EQ(b.room->toolProbe->numberOfRunningActions(), 1u) << "the timer is a delay on its sprite";
}

TEST(FamilyBSoundTimer, ALoopingRubSoundStopsAtTheTouchEnd) {
    RoomB b;
    ASSERT_NE(b.room, nullptr);
    b.run.game().touchDown(kStains[0]);
    b.run.game().step();
    // The sound is asked for directly, without any rubbing. The result tells whether it started:
    // the first call starts it with its 5.98 s timer, and the second is refused because no time
    // has passed.
    EXPECT_TRUE(b.room->timedSound(kWebSound));
    EXPECT_FALSE(b.room->timedSound(kWebSound)) << "the timer runs";
    EXPECT_TRUE(b.run.game().isLoopingEffectPlaying("CleanWebSound.mp3"));
    b.run.game().touchUp(kStains[0]);
    EXPECT_TRUE(b.run.game().loopingEffectsPlaying().empty());
    EXPECT_TRUE(b.room->hudLayer->menuButton->isVisible());
}

TEST(FamilyBFrame, StartsItsFirstTaskAndWaitsASecondBeforeItsKeyListener) {
    RoomB b;
    ASSERT_NE(b.room, nullptr);
    EXPECT_EQ(b.room->toolNumber, 1);
    // The checks fall at about 0.65, 0.75 and 1.05 s, on either side of the tool entry at 0.7 s
    // and of the key listener's start at one second.
    b.run.game().advance(0.65);
    EXPECT_EQ(b.room->entries, 0);
    b.run.game().advance(0.1);
    EXPECT_EQ(b.room->entries, 1) << "Func_ToolEntry 0.7 s after opening";
    EXPECT_FALSE(b.room->keyListener->isEnabled());
    b.run.game().advance(0.3);
    EXPECT_TRUE(b.room->keyListener->isEnabled());
    EXPECT_FALSE(b.room->iconAdFrame->isVisible());
    EXPECT_EQ(b.room->hintLayer->localZOrder(), 99);
}

TEST(FamilyBFrame, LeavingTheSceneStopsItsLoopsAndDropsItsRewardRegistration) {
    RoomB b;
    ASSERT_NE(b.room, nullptr);
    b.room->listenForRewardedAds(b.room);
    // The room has two base classes, so the cast picks the listener part, whose address is the one
    // registered and may differ from the room's own.
    ASSERT_EQ(adHarborRewardListener, static_cast<AdHarborRewardListener*>(b.room));
    b.room->timedSound(kWebSound);
    // Without a loop running at this point, the empty list expected after the scene change would
    // prove nothing.
    ASSERT_FALSE(b.run.game().loopingEffectsPlaying().empty());

    b.run.game().runner().replaceScene(engine::Scene::create());
    b.run.game().step();
    EXPECT_EQ(adHarborRewardListener, nullptr);
    EXPECT_TRUE(b.run.game().loopingEffectsPlaying().empty());
}

// Another receiver registered since is left alone.
class OtherListener : public AdHarborRewardListener {
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override {}
};

// A leaving room may clear the global pointer only while it still points to that room. Clearing it
// regardless would cut off whoever registered later.
TEST(FamilyBFrame, LeavingKeepsAReceiverThatReplacedIt) {
    RoomB b;
    ASSERT_NE(b.room, nullptr);
    OtherListener other;
    b.room->listenForRewardedAds(b.room);
    adHarborRewardListener = &other;
    b.run.game().runner().replaceScene(engine::Scene::create());
    b.run.game().step();
    EXPECT_EQ(adHarborRewardListener, &other);
    // The listener is a local of this test, so the global pointer has to be dropped before it goes
    // out of scope.
    adHarborRewardListener = nullptr;
}

}  // namespace

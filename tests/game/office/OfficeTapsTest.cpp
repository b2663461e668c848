// Taps and the office's missing touch lock: a tap stage takes its tap only once its own PlayFunc
// has run, so a quick tap can neither drop that stage's entry (a close-up left open, a tool left
// over the close-ups) nor skip a stage; and the sewing needle's looping sound, which only the
// needle's own moves stop, does not outlive the room.
#include <gtest/gtest.h>

#include <ostream>

#include "ChildPlayer.h"
#include "OfficeRun.h"
#include "rooms/OfficeTables.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"

namespace {

using engine::Vec2;

using NodeOf = engine::Node* (*)(OfficeCleaning&);

struct EarlyTapCase {
    const char* name;
    int stage;             // the tap stage, reached with its PlayFunc pending
    NodeOf target;
    NodeOf leftBehind;     // what the stage's own entry takes away (null: its entry does nothing)
};
void PrintTo(const EarlyTapCase& c, std::ostream* out) { *out << c.name; }

// What the entry of the stage takes away is gone: a close-up scaled to 0, or a tool off screen.
bool gone(const OfficeRun& run, const engine::Node* node) {
    if (dynamic_cast<const engine::Layer*>(node)) return node->scale() == 0.0f;
    return run.positionOf(node).x > 1366;
}

class EarlyTap : public testing::TestWithParam<EarlyTapCase> {};

TEST_P(EarlyTap, CountsOnlyOnceTheStageHasEntered) {
    const EarlyTapCase& c = GetParam();
    OfficeRun run;
    OfficeCleaning& room = run.room();
    ChildPlayer child(run);
    ASSERT_TRUE(child.playUntilStage(c.stage)) << child.failure();
    ASSERT_FALSE(room.stageEntered()) << "the stage's PlayFunc is still pending";

    engine::Node* target = c.target(room);
    int refused = 0;
    while (!room.stageEntered()) {
        run.game().tap(run.centreOf(target));
        run.game().step();
        ASSERT_EQ(room.stage, c.stage) << "a tap before the stage's entry counted";
        ++refused;
    }
    EXPECT_GT(refused, 0);
    run.game().tap(run.centreOf(target));
    EXPECT_EQ(room.stage, c.stage + 1) << "the first tap after the entry counts";
    // Both entries run: what this stage's entry takes away goes, and the next stage enters.
    ASSERT_TRUE(run.advanceUntil([&] { return room.stageEntered(); }, 2.0)) << "the next stage's entry";
    run.game().advance(2.5);
    if (c.leftBehind) {
        EXPECT_TRUE(gone(run, c.leftBehind(room))) << "left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTapWithAPendingEntry, EarlyTap,
    testing::Values(
        EarlyTapCase{"BrokenChair", 6, [](OfficeCleaning& r) -> engine::Node* { return r.brokenChair; }, nullptr},
        EarlyTapCase{"Computer", 11, [](OfficeCleaning& r) -> engine::Node* { return r.computer; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.chairPopup; }},
        EarlyTapCase{"Plug", 14, [](OfficeCleaning& r) -> engine::Node* { return r.plug; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.towel; }},
        // The towel the cover's entry sends away comes back for stage 18 anyway.
        EarlyTapCase{"MouseCover", 17, [](OfficeCleaning& r) -> engine::Node* { return r.mouseCover; }, nullptr},
        EarlyTapCase{"Keyboard", 21, [](OfficeCleaning& r) -> engine::Node* { return r.keyboard; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.mousePopup; }},
        EarlyTapCase{"CaseAfterUnscrewing", 26, [](OfficeCleaning& r) -> engine::Node* { return r.computerCase; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.screwdriver; }},
        EarlyTapCase{"CaseAfterTheFan", 32, [](OfficeCleaning& r) -> engine::Node* { return r.computerCase; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.casePopup; }},
        EarlyTapCase{"CaseAfterTheWires", 34, [](OfficeCleaning& r) -> engine::Node* { return r.computerCase; },
                     [](OfficeCleaning& r) -> engine::Node* { return r.wiringPopup; }}),
    [](const testing::TestParamInfo<EarlyTapCase>& param) { return param.param.name; });

// --- Stage 8: the needle's looping sound ----------------------------------------------------------

void startSewing(OfficeRun& run) {
    OfficeCleaning& room = run.room();
    run.game().touchDown(room.needle->position());
    run.game().step();
    ASSERT_TRUE(room.toolHeld);
    run.moveFinger(run.positionOf(room.tornWool), 12);
    ASSERT_FALSE(room.toolHeld) << "the needle met the wool";
    run.game().touchUp(run.game().fingerPoint());
    run.game().advance(1.0);
    ASSERT_TRUE(run.game().isLoopingEffectPlaying(office::kNeedleSound));
}

TEST(NeedleSound, LoopsWhileTheNeedleSewsAndStopsWithIt) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 8));
    startSewing(run);
    run.game().advance(1.6);  // 0.5 s there, 2 s sewing
    EXPECT_FALSE(run.game().isLoopingEffectPlaying(office::kNeedleSound));
    EXPECT_FALSE(run.room().tornWool->isVisible());
    EXPECT_EQ(run.room().stitchBar->percentage(), 100.0f);
}

TEST(NeedleSound, LeavingTheRoomWhileTheNeedleSewsStopsIt) {
    OfficeRun run;
    ASSERT_TRUE(reachStage(run, 8));
    startSewing(run);
    run.game().pressBack();
    run.game().step();
    auto* popup = run.game().runningLayer<Exitpopup>();
    ASSERT_NE(popup, nullptr);
    run.game().tap(popup->yesButton->position());
    bool left = false;
    for (int frame = 0; frame < 120 && !left; ++frame) {
        run.game().step();
        left = run.game().runningLayer<LevelScreen>() != nullptr;
    }
    ASSERT_TRUE(left);
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
}

}  // namespace

// The monkey: a seed plays the same run twice; each invariant reports the fault it is there for
// (a foreign running layer, two popups, the popup flag out of step, a loop no room owns, a lock
// that never ends, a missing picture); and a deliberately broken invariant stops the run with a
// replay script that, played by the script runner, fails the same way at the same game time.
#include <gtest/gtest.h>

#include <functional>

#include "AutomationKit.h"
#include "state/Globals.h"
#include "automation/FrontEnd.h"
#include "automation/Monkey.h"
#include "automation/MonkeyHands.h"
#include "automation/MonkeyInvariants.h"
#include "automation/ScriptRunner.h"
#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/common/FamilyARoom.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"

namespace {

using automation::InvariantChecker;
using automationtest::CapturedOutput;
using automationtest::TemporaryFolder;

// Only the seed, the event count and the session are set; every other option keeps its default, so
// two calls with the same arguments describe the same run.
automation::MonkeyOptions monkeyOptions(std::uint64_t seed, long events) {
    automation::MonkeyOptions options;
    options.seed = seed;
    options.events = events;
    options.session = automationtest::sessionOptions("");  // the monkey keeps its own settings
    return options;
}

// The coverage lines without the wall time, which differs from run to run.
std::string withoutWallTime(const automation::MonkeyReport& report) {
    // The report comes in as const, so the wall time is zeroed in a copy; the time then reads the
    // same in both texts and any other difference still shows.
    automation::MonkeyReport copy = report;
    copy.wallSeconds = 0;
    return copy.describe();
}

TEST(Monkey, ASeedPlaysTheSameRunTwice) {
    const automation::MonkeyReport first = automation::playMonkey(monkeyOptions(7, 400));
    const automation::MonkeyReport second = automation::playMonkey(monkeyOptions(7, 400));
    // A run that broke an invariant would stop early, so the comparisons below mean something only
    // after a full run.
    ASSERT_FALSE(first.failed) << first.failure;
    EXPECT_EQ(first.events, 400);
    EXPECT_FALSE(first.rooms.empty()) << "400 events reach a room:\n" << first.describe();
    EXPECT_EQ(withoutWallTime(first), withoutWallTime(second));
    // Compared as a number too, to within four units in the last place, whatever precision the
    // text above uses.
    EXPECT_DOUBLE_EQ(first.gameSeconds, second.gameSeconds);
}

// A point is drawn x first on every build (the arguments of one call are evaluated in the
// compiler's own order, which differs between GCC on x86-64 and clang or arm64), so a seed that
// fails in CI plays the same on the phone's CPU.
TEST(MonkeyRandom, APointIsDrawnXFirstOnEveryBuild) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        automation::MonkeyRandom random(seed), twin(seed);
        const engine::Vec2 anywhere = random.anywhere();
        const int anywhereX = twin.between(0, 1365);
        const int anywhereY = twin.between(0, 767);
        EXPECT_EQ(anywhere, engine::Vec2(static_cast<float>(anywhereX), static_cast<float>(anywhereY))) << seed;
        const engine::Vec2 inBox = random.pointIn(engine::Rect(100, 200, 300, 400));
        const int boxX = twin.between(100, 400);
        const int boxY = twin.between(200, 600);
        EXPECT_EQ(inBox, engine::Vec2(static_cast<float>(boxX), static_cast<float>(boxY))) << seed;
    }
}

// --- Each invariant and its fault ---------------------------------------------------------------

BathRoomCleaning* runningBathroom(engine::Runner& runner) {
    // The room is looked for as the scene's first child; no scene, an empty scene or a first child
    // of another type all give null.
    engine::Scene* scene = runner.runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<BathRoomCleaning*>(scene->children().front()) : nullptr;
}

// One row of the table: `make` breaks a freshly opened bathroom, and `reported` is a piece of the
// text that check() must then contain, not the whole of it.
struct Fault {
    const char* name;
    std::function<void(automation::HeadlessSession&, BathRoomCleaning&)> make;
    const char* reported;
};

TEST(MonkeyInvariants, EachReportsTheFaultItIsThereFor) {
    const Fault faults[] = {
        {"a foreign layer runs",
         [](automation::HeadlessSession& session, BathRoomCleaning&) {
             engine::Scene* scene = engine::Scene::create();
             scene->addChild(engine::Layer::create());
             session.runner().replaceScene(scene);
             session.step();
         },
         "the running layer is a Layer, not one of the game's screens or rooms"},
        {"two exit popups",
         [](automation::HeadlessSession&, BathRoomCleaning& room) {
             room.hudLayer->addChild(Exitpopup::create(), 100);
             room.hudLayer->addChild(Exitpopup::create(), 100);
         },
         "2 exit popups are open"},
        {"the flag without a popup",
         [](automation::HeadlessSession&, BathRoomCleaning&) { isRectAdopen = true; },
         "isRectAdopen is set but no exit popup shows"},
        {"a popup without the flag",
         [](automation::HeadlessSession&, BathRoomCleaning& room) {
             room.hudLayer->addChild(Exitpopup::create(), 100);
             isRectAdopen = false;
         },
         "an exit popup shows but isRectAdopen is clear"},
        {"a loop no room started",
         [](automation::HeadlessSession& session, BathRoomCleaning&) {
             session.runner().audio().playEffect("WaterHose.mp3", true);
         },
         "WaterHose.mp3 (id"},
        {"a lock that never ends",
         [](automation::HeadlessSession& session, BathRoomCleaning& room) {
             room.background->runAction(engine::RepeatForever::create(engine::DelayTime::create(1)));
             session.advance(3.5);
         },
         "touches locked for more than 3.00 s in BathRoomCleaning"},
        {"a missing picture",
         [](automation::HeadlessSession&, BathRoomCleaning& room) {
             room.addChild(engine::Sprite::create("NoSuchPicture.png"));
         },
         "missing files were asked for: picture \"NoSuchPicture.png\""},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TemporaryFolder settings;
        automation::HeadlessSession session(automationtest::sessionOptions(settings.path()));
        InvariantChecker checker(session);
        session.setFrameObserver([&checker] { checker.watchFrame(); });
        ASSERT_TRUE(session.startApp());
        automation::FrontEnd frontEnd(session);
        std::string error;
        ASSERT_TRUE(frontEnd.reachLevelSelection(error)) << error;
        ASSERT_TRUE(frontEnd.openRoom(1, error)) << error;
        session.advance(3);  // past the first stage's lock
        BathRoomCleaning* room = runningBathroom(session.runner());
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(checker.check(), "") << "the room as it opened";
        fault.make(session, *room);
        EXPECT_NE(checker.check().find(fault.reported), std::string::npos) << checker.check();
        session.setFrameObserver({});
    }
}

// --- The replay -----------------------------------------------------------------------------------

TEST(MonkeyReplay, ABrokenInvariantGivesAScriptThatFailsTheSameWay) {
    // Deliberately broken: a family A room may not reach its third stage.
    automation::setTestInvariant([](engine::Runner& runner) -> std::string {
        engine::Scene* scene = runner.runningScene();
        auto* room = scene && !scene->children().empty() ? dynamic_cast<FamilyARoom*>(scene->children().front()) : nullptr;
        // An empty text means the invariant holds: stage 2 gives "", stage 3 gives "test
        // invariant: stage 3 reached".
        return room && room->stage >= 3 ? "test invariant: stage " + std::to_string(room->stage) + " reached" : "";
    });
    // The 20000 events are an upper bound; the run is expected to end at the first report of stage
    // 3.
    const automation::MonkeyReport report = automation::playMonkey(monkeyOptions(1, 20000));
    ASSERT_TRUE(report.failed) << "the monkey never reached stage 3:\n" << report.describe();
    EXPECT_NE(report.failure.find("test invariant: stage 3 reached"), std::string::npos) << report.failure;
    // The line breaks on both sides make this match a whole line of the script, not part of
    // another word.
    EXPECT_NE(report.replay.find("\nnewsettings\n"), std::string::npos);
    EXPECT_NE(report.replay.find("\nseed "), std::string::npos);

    TemporaryFolder unused;
    CapturedOutput out, err;
    // The test invariant is still installed here, and it has to be: without it the replay would
    // have nothing to fail on.
    const int status = automation::runScriptText(report.replay, automationtest::sessionOptions(unused.path()),
                                                 out.file(), err.file());
    // Removed before the checks below, so that it does not stay in force for later tests.
    automation::setTestInvariant({});
    EXPECT_EQ(status, automation::kScriptCheckFailed);
    char expected[256];
    // Both times are compared as printed, to a hundredth of a second: 12.3 becomes "12.30 s". A
    // text longer than 255 characters is cut by snprintf, and then only its beginning is looked
    // for.
    std::snprintf(expected, sizeof expected, "check failed at %.2f s: %s", report.failedAt, report.failure.c_str());
    EXPECT_NE(err.text().find(expected), std::string::npos) << "expected: " << expected << "\ngot: " << err.text();
}

}  // namespace

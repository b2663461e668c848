// The room loading screen: its ad calls, the rating request once per screen from the app's
// second run on, the room opened at 7.2 s with the ring about two thirds full, a room number
// outside 1 to 8, and the more-apps button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "state/Globals.h"
#include "rooms/PoolCleaning.h"
#include "engine/engine.h"
#include "rooms/common/Setting.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Opens a room loading screen for `room` from the running app (as the level-complete panel's
// next button does) and steps until it runs. Returns the call count before it was made.
std::size_t openLoadingScreen(AppRun& app, int room) {
    const std::size_t calls = app.callCount();
    WhichLevel = room;
    app.game().runner().replaceScene(LoadingScreen::createScene());
    app.waitFor<LoadingScreen>(1.0);
    return calls;
}

}  // namespace

TEST(RoomLoadingScreen, AsksForTheRatingOncePerScreenFromTheSecondRunOnNeverOnTheFirst) {
    TemporaryFolder settings;
    ASSERT_FALSE(settings.path().empty());
    AppRunOptions options = quickStart();
    options.fixture.settingsFolder = settings.path();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        AppRun app(options);
        ASSERT_NE(app.waitFor<MainScreen>(10.0), nullptr);
        for (int screen = 1; screen <= 2; ++screen) {
            const std::size_t from = openLoadingScreen(app, 3);
            const double opened = app.game().now();
            ASSERT_NE(app.waitFor<Setting>(8.0), nullptr);  // the room and its HUD
            const auto ratings = app.callsOf("Review_Popup", from);
            if (run == 1) {
                EXPECT_TRUE(ratings.empty());
                continue;
            }
            ASSERT_EQ(ratings.size(), 1u);
            EXPECT_NEAR(ratings[0].atSeconds - opened, 1.5, 2 * kFrame);
        }
    }
}

TEST(RoomLoadingScreen, OpensTheRoomAfter7Point2SecondsWithTheRingAboutTwoThirdsFull) {
    AppRun app(quickStart());
    ASSERT_NE(app.waitFor<MainScreen>(10.0), nullptr);
    const std::size_t from = openLoadingScreen(app, 5);
    const double opened = app.game().now();
    const std::vector<std::string> atOpening = app.callNames(from);
    ASSERT_GE(atOpening.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(atOpening.begin(), atOpening.begin() + 2),
              (std::vector<std::string>{"hideBanner", "interstitialAd"}));

    float ring = 0.0f;
    float bar = 0.0f;
    double barFullAt = -1.0;
    const bool opensRoom = app.advanceUntil(
        [&] {
            if (auto* screen = app.game().runningLayer<LoadingScreen>()) {
                ring = screen->ringFill->percentage();
                bar = screen->barFill->percentage();
                if (barFullAt < 0 && bar >= 100.0f) barFullAt = app.game().now();
                return false;
            }
            return app.game().runningLayer<PoolCleaning>() != nullptr;
        },
        9.0);
    ASSERT_TRUE(opensRoom);
    EXPECT_NEAR(app.game().now() - opened, 7.2, 2 * kFrame);
    EXPECT_NEAR(barFullAt - opened, 6.0, 2 * kFrame);
    EXPECT_NEAR(ring, 100.0f * 7.2f / 11.5f, 0.5f);
    const auto names = app.callNames(from);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"showIconAd", "bannerAdTop"}));
}

TEST(RoomLoadingScreen, ARoomNumberOutsideOneToEightLeavesTheScreenInPlace) {
    for (int room : {0, 9}) {
        SCOPED_TRACE(room);
        AppRun app(quickStart());
        ASSERT_NE(app.waitFor<MainScreen>(10.0), nullptr);
        const std::size_t from = openLoadingScreen(app, room);
        app.game().advance(8.0);
        EXPECT_NE(app.game().runningLayer<LoadingScreen>(), nullptr);
        EXPECT_EQ(app.callsOf("bannerAdTop", from).size(), 1u);  // the dispatch ran
    }
}

TEST(RoomLoadingScreen, MoreAppsButtonOpensTheMoreAppsPage) {
    AppRun app(quickStart());
    ASSERT_NE(app.waitFor<MainScreen>(10.0), nullptr);
    openLoadingScreen(app, 1);
    const double before = app.game().now();
    app.game().tap(engine::Vec2(134, 88));
    EXPECT_EQ(app.callsOf("moreApps").size(), 1u);
    EXPECT_EQ(app.game().effectsPlayedSince(before).size(), 1u);
}

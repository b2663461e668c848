// The main screen: the back key's first second, the play button's press and the scene change,
// the more-apps button, and the icon-ad frame with and without an icon ad.
#include <gtest/gtest.h>

#include "AppRun.h"
#include "engine/engine.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace {

constexpr engine::Vec2 kPlayButton{682, 215};
constexpr engine::Vec2 kMoreAppsButton{684, 88};

struct MainScreenRun {
    explicit MainScreenRun(AppRunOptions options = quickStart()) : app(options) {
        screen = app.waitFor<MainScreen>(10.0);
        opened = app.game().now();
        callsAtOpening = app.callCount();
    }
    AppRun app;
    MainScreen* screen = nullptr;
    double opened = 0.0;
    std::size_t callsAtOpening = 0;
};

}  // namespace

TEST(MainScreen, BackKeyIsIgnoredDuringTheFirstSecondAndEndsTheApplicationAfter) {
    MainScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(0.9);
    run.app.game().pressBack();
    EXPECT_FALSE(run.app.game().hasEnded());

    run.app.game().advance(0.2);
    const std::size_t audioCalls = run.app.game().backend().audio.calls().size();
    run.app.game().pressBack();
    EXPECT_TRUE(run.app.game().hasEnded());
    const auto& calls = run.app.game().backend().audio.calls();
    ASSERT_EQ(calls.size(), audioCalls + 1);
    EXPECT_EQ(calls.back().kind, headless::AudioCall::Kind::StopAllEffects);
}

TEST(MainScreen, PlayButtonLeadsToTheLevelSelectionWhenItsPressEnds) {
    MainScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(2.0);  // the button has grown in
    run.app.game().tap(kPlayButton);
    const double pressed = run.app.game().now();
    EXPECT_EQ(run.app.game().effectsPlayedSince(pressed - 0.1).size(), 1u);

    ASSERT_NE(run.app.waitFor<LevelScreen>(1.0), nullptr);
    EXPECT_NEAR(run.app.game().now() - pressed, 0.3, 3.0 / 60);  // 0.1 s up, 0.2 s back
}

TEST(MainScreen, ASecondTapDuringThePressRestartsItAndTheSceneChangesOnce) {
    MainScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(2.0);
    run.app.game().tap(kPlayButton);
    run.app.game().advance(0.15);
    run.app.game().tap(kPlayButton);
    const double second = run.app.game().now();

    ASSERT_NE(run.app.waitFor<LevelScreen>(1.0), nullptr);
    EXPECT_NEAR(run.app.game().now() - second, 0.3, 3.0 / 60);
    // One level selection was made: it hid the icon ad once.
    EXPECT_EQ(run.app.callsOf("showIconAd", run.callsAtOpening).size(), 1u);
}

TEST(MainScreen, ThePlayAndMoreAppsButtonsDoNotOverlap) {
    // More apps is tested first: an overlap would take the bottom of the play button.
    MainScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(1.95);  // both in place, the idle effects not yet started
    const engine::Rect play = run.screen->playButton->boundingBox();
    const engine::Rect moreApps = run.screen->moreAppsButton->boundingBox();
    EXPECT_GE(play.size.height, 120.0f);  // big enough for a small finger
    EXPECT_GE(play.minY(), moreApps.maxY());
    run.app.game().tap(engine::Vec2(682, play.minY() + 2));
    EXPECT_TRUE(run.app.callsOf("moreApps").empty());
    EXPECT_NE(run.app.waitFor<LevelScreen>(1.0), nullptr);
}

TEST(MainScreen, MoreAppsButtonOpensTheMoreAppsPage) {
    MainScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(2.0);  // risen to its place
    run.app.game().tap(kMoreAppsButton);
    EXPECT_EQ(run.app.callsOf("moreApps").size(), 1u);
    EXPECT_NE(run.app.game().runningLayer<MainScreen>(), nullptr);
}

TEST(MainScreen, IconAdFrameAndCallOnlyWithAnIconAd) {
    for (bool iconAd : {false, true}) {
        SCOPED_TRACE(iconAd ? "icon ad" : "no icon ad");
        AppRunOptions options = quickStart();
        options.ads.iconAd = iconAd;
        MainScreenRun run(options);
        ASSERT_NE(run.screen, nullptr);
        const auto shows = run.app.callsOf("showIconAd");
        if (!iconAd) {
            EXPECT_EQ(run.screen->iconAdFrame, nullptr);
            EXPECT_EQ(run.app.game().findByPicture("Ad_Icon.png"), nullptr);
            EXPECT_TRUE(shows.empty());
            continue;
        }
        ASSERT_NE(run.screen->iconAdFrame, nullptr);
        EXPECT_EQ(run.screen->iconAdFrame->position(), engine::Vec2(1215, 165));
        EXPECT_EQ(run.screen->iconAdFrame->localZOrder(), 100);
        ASSERT_EQ(shows.size(), 1u);
        // (1215, 180) 100 x 100 at 1366 x 768: left 1165, top 768 - 180 - 50.
        EXPECT_EQ(shows[0].call.args, (std::vector<std::int32_t>{1165, 538, 100, 100}));
        run.app.game().advance(0.5);
        EXPECT_NEAR(run.screen->iconAdFrame->scale(), 1.1f, 0.02f);  // the pulse
    }
}

// The application delegate's start sequence and lifecycle hooks, and the start-up loading
// screen (Loding_Screen_funGame): its timing, the first number, the rating flag across two runs
// and its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "app/AppDelegate.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "screens/Loding_Screen_funGame.h"
#include "screens/MainScreen.h"

namespace {

// One frame of the virtual clock. Time checks allow slack in frames because a change can only be
// seen on a frame boundary.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(AppStart, LaunchSetsUpTheViewDesignSpaceSearchFoldersMusicAndTheFirstScene) {
    AppRun app;
    engine::Runner& runner = app.game().runner();
    ASSERT_NE(runner.view(), nullptr);
    EXPECT_EQ(runner.view()->name(), "NestSweep");
    EXPECT_EQ(runner.view()->designResolutionSize(), engine::Size(1366, 768));
    EXPECT_EQ(runner.view()->resolutionPolicy(), engine::ResolutionPolicy::ExactFit);
    EXPECT_FALSE(runner.isDisplayStats());
    EXPECT_NEAR(runner.animationInterval(), 1.0 / 60.0, 1e-7);

    const std::vector<std::string> appended = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                               "Kitchen Use", "Office View Use"};
    const std::vector<std::string>& paths = runner.files().searchPaths();
    ASSERT_GE(paths.size(), appended.size());
    EXPECT_EQ(std::vector<std::string>(paths.end() - 5, paths.end()), appended);

    EXPECT_EQ(app.game().musicName(), "cleaninggamebgmusic.mp3");
    EXPECT_TRUE(app.game().isMusicPlaying());
    EXPECT_FLOAT_EQ(app.game().musicVolume(), 0.03f);
    const auto& calls = app.game().backend().audio.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, headless::AudioCall::Kind::PlayMusic);
    EXPECT_TRUE(calls.front().loop);

    const engine::GLContextAttrs& attrs = app.game().application()->glContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth,
                                attrs.stencil, attrs.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));

    EXPECT_NE(app.game().runningLayer<Loding_Screen_funGame>(), nullptr);
    EXPECT_TRUE(app.game().missingFiles().empty());
}

TEST(AppStart, KeepsAViewTheBackendAlreadyMade) {
    AppRunOptions options;
    options.startApp = false;
    AppRun app(options);
    // The view is set before the delegate starts, so the launch finds one in place. The window
    // stays 800 x 600 while winSize() reports the 1366 x 768 design size.
    app.game().runner().setView(engine::View::create("desktop window", engine::Size(800, 600)));
    app.game().start<AppDelegate>();
    EXPECT_EQ(app.game().runner().view()->name(), "desktop window");
    EXPECT_EQ(app.game().runner().winSize(), engine::Size(1366, 768));
}

TEST(AppStart, BackgroundStopsOnlyTheFrameLoopAndForegroundRestartsIt) {
    AppRun app;
    app.game().advance(1.0);
    const std::size_t audioCalls = app.game().backend().audio.calls().size();
    const double before = app.game().now();

    app.game().application()->applicationDidEnterBackground();
    // With the frame loop stopped, these 30 steps leave the clock where it was. The same 30 steps
    // after the return to the foreground add 30 / 60 = 0.5 s.
    app.game().stepFrames(30);
    EXPECT_DOUBLE_EQ(app.game().now(), before);
    EXPECT_TRUE(app.game().isMusicPlaying());

    app.game().application()->applicationWillEnterForeground();
    app.game().stepFrames(30);
    EXPECT_NEAR(app.game().now(), before + 0.5, 1e-6);
    // Neither hook touched the music or the effects.
    EXPECT_EQ(app.game().backend().audio.calls().size(), audioCalls);
}

TEST(StartupLoadingScreen, WithoutAnInterstitialCountsToHundredIn60Point5SecondsShowingOneFirst) {
    AppRunOptions options;
    // An empty optional means no interstitial is ever reported, so the count keeps its slow pace
    // of 0.6 s a step to the end.
    options.ads.interstitialAfterSeconds.reset();
    AppRun app(options);
    auto* screen = app.game().runningLayer<Loding_Screen_funGame>();
    ASSERT_NE(screen, nullptr);

    std::string firstShown;
    const bool done = app.advanceUntil(
        [&] {
            // The label is at scale 0 until it is first shown. The predicate keeps the first text
            // seen at a visible scale, and later numbers cannot replace it because firstShown is
            // no longer empty.
            if (firstShown.empty() && screen->countLabel->scale() > 0.0f) {
                firstShown = screen->countLabel->string();
            }
            return screen->count >= 100;
        },
        70.0);
    ASSERT_TRUE(done);
    EXPECT_NEAR(app.game().now(), 60.5, 2 * kFrame);  // 0.5 s slide, then 100 steps of 0.6 s
    EXPECT_EQ(firstShown, "1");
    EXPECT_FLOAT_EQ(screen->barFill->percentage(), 100.0f);
    EXPECT_EQ(app.callsOf("AppOpenMethod").size(), 1u);

    // The scene change takes effect in this further frame, so the bar and the count are read
    // before it and screen is not used after it.
    app.game().step();
    EXPECT_NE(app.game().runningLayer<MainScreen>(), nullptr);
}

TEST(StartupLoadingScreen, AnInterstitialReportedAtFortyFinishesAboutThreeSecondsLater) {
    AppRunOptions options;
    options.ads.interstitialAfterSeconds = 24.5;  // the 40th step: 0.5 s + 40 x 0.6 s
    AppRun app(options);
    auto* screen = app.game().runningLayer<Loding_Screen_funGame>();
    ASSERT_TRUE(app.advanceUntil([&] { return screen->count >= 100; }, 40.0));
    const double finished = app.game().now();

    // The first check that found the interstitial ready; the checks stop after it.
    const auto checks = app.callsOf("isLoadinterstitialAd");
    ASSERT_FALSE(checks.empty());
    // The last check is the one that saw the ad. The bounds below let it come up to a second, plus
    // a frame, after the ad became ready at 24.5 s.
    const double reported = checks.back().atSeconds;
    EXPECT_GE(reported, 24.5 - kFrame);
    EXPECT_LE(reported, 25.5 + kFrame);
    EXPECT_NEAR(finished - reported, 3.0, 0.1);  // the remaining ~60 steps of 0.05 s
}

TEST(StartupLoadingScreen, RatingKeyIsStoredOnTheFirstRunAndAllowsTheRatingFromTheSecond) {
    TemporaryFolder settings;
    ASSERT_FALSE(settings.path().empty());
    AppRunOptions options = quickStart();
    // Both runs share this folder, which outlives them, so what the first stores is there for the
    // second.
    options.fixture.settingsFolder = settings.path();
    {
        AppRun first(options);
        ASSERT_NE(first.waitFor<MainScreen>(10.0), nullptr);
        EXPECT_FALSE(RateUsManage);
        EXPECT_TRUE(first.game().runner().settings().getBool("FirstTimeRateUs"));
    }
    // A fresh Settings object reads the folder after the first run has been destroyed, so a value
    // held only in that run's memory would fail here.
    EXPECT_TRUE(engine::Settings(settings.path()).getBool("FirstTimeRateUs"));  // on disk
    {
        AppRun second(options);  // resets RateUsManage, as a new process starts with it false
        // Checked before the loading screen has run its course, so the true seen at the title
        // comes from this run reading the stored key.
        EXPECT_FALSE(RateUsManage);
        ASSERT_NE(second.waitFor<MainScreen>(10.0), nullptr);
        EXPECT_TRUE(RateUsManage);
    }
}

TEST(StartupLoadingScreen, AnyKeyEndsTheApplication) {
    // Each key gets its own AppRun, since the first key leaves its application ended.
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Enter}) {
        SCOPED_TRACE(static_cast<int>(key));
        AppRun app;
        app.game().advance(0.2);
        ASSERT_FALSE(app.game().hasEnded());
        app.game().runner().keyReleased(key);
        EXPECT_TRUE(app.game().hasEnded());
    }
}

TEST(StartupLoadingScreen, StartsItsOwnMusicOnlyWhenNoneIsPlaying) {
    AppRunOptions options;
    options.startApp = false;
    AppRun app(options);
    app.game().runner().files().addSearchPath("Sounds");
    app.game().runner().runWithScene(Loding_Screen_funGame::createScene());
    EXPECT_EQ(app.game().musicName(), "BGMusic1.mp3");
    EXPECT_FLOAT_EQ(app.game().musicVolume(), 0.2f);
    // The name is kept before the file is looked up: the device plays only a file that was
    // found (MusicTest.cpp hears it decoded and mixed).
    EXPECT_TRUE(app.game().isMusicPlaying()) << "BGMusic1.mp3 was not found";
}

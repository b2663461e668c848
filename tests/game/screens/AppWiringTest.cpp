// The app's wiring around the screens: the icon ad's rectangle through the real app at two
// window sizes, the rewarded-ad callbacks reaching the main thread, and the phone start hook's
// holder of the application delegate.
#include <gtest/gtest.h>

#include <vector>

#include "AppRun.h"
#include "app/AppDelegate.h"
#include "app/AppDelegateHolder.h"
#include "bridge/AdHarbor.h"
#include "bridge/AdHarborRewardListener.h"
#include "engine/engine.h"
#include "screens/MainScreen.h"

TEST(IconAdRect, TheMainScreensIconAdIsPlacedInScreenPixelsOfTheWindow) {
    struct Case {
        engine::Size window;
        std::vector<std::int32_t> rect;  // left, top, width, height
    };
    const Case cases[] = {
        {{1366, 768}, {1165, 538, 100, 100}},
        {{1920, 1080}, {1637, 756, 140, 140}},  // 1165 x 1920/1366, 538 x 1080/768, truncated
        {{683, 384}, {582, 269, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        AppRunOptions options = quickStart();
        options.ads.iconAd = true;
        options.fixture.frameSize = c.window;
        AppRun app(options);
        ASSERT_NE(app.waitFor<MainScreen>(10.0), nullptr);
        EXPECT_EQ(app.game().runner().winSize(), engine::Size(1366, 768));  // exact fit
        const auto shows = app.callsOf("showIconAd");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].call.args, c.rect);
    }
}

namespace {

struct CountingListener : AdHarborRewardListener {
    void onRewardAdLoaded() override { ++loaded; }
    void onRewardAdFailedToLoad() override { ++failed; }
    void onUserEarnedReward() override { ++earned; }
    int loaded = 0, failed = 0, earned = 0;
};

}  // namespace

TEST(AppStart, RewardedVideoCallbacksReachTheListenerOnTheFramesAfterTheyAreDue) {
    AppRunOptions options;
    options.ads.rewardedVideoSeconds = 1.0;
    AppRun app(options);
    CountingListener listener;
    AdHarbor::setAdHarborRewardListener(&listener);
    AdHarbor::showRewardAds();
    app.game().step();  // the network reports "loaded" at its next tick
    EXPECT_EQ(listener.loaded, 0);  // posted to the main-thread queue, run at the next frame
    app.game().step();
    EXPECT_EQ(listener.loaded, 1);
    app.game().advance(0.9);
    EXPECT_EQ(listener.earned, 0);
    app.game().advance(0.2);
    EXPECT_EQ(listener.earned, 1);
    EXPECT_EQ(listener.failed, 0);
    AdHarbor::removeAdHarborRewardListener();
}

namespace {

// Records its own life and what the holder held while it was being destroyed.
struct TracedApplication : engine::Application {
    explicit TracedApplication(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}
    ~TracedApplication() override {
        engine::Application* held = app::heldAppDelegate();
        log_.push_back(std::string("destroyed ") + name_ + (held == this ? " while held" : ""));
    }
    bool applicationDidFinishLaunching() override { return true; }
    std::vector<std::string>& log_;
    const char* name_;
};

}  // namespace

TEST(AppDelegateHolder, ASecondStartHoldsTheNewDelegateAndDestroysThePreviousOne) {
    std::vector<std::string> log;
    auto first = std::make_unique<TracedApplication>(log, "first");
    engine::Application* firstPointer = first.get();
    EXPECT_EQ(app::holdAppDelegate(std::move(first)), firstPointer);
    EXPECT_EQ(app::heldAppDelegate(), firstPointer);
    EXPECT_TRUE(log.empty());

    auto second = std::make_unique<TracedApplication>(log, "second");
    engine::Application* secondPointer = second.get();
    app::holdAppDelegate(std::move(second));
    EXPECT_EQ(app::heldAppDelegate(), secondPointer);
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed first"}));

    EXPECT_NE(dynamic_cast<AppDelegate*>(app::startAppDelegate()), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed first", "destroyed second"}));
    app::releaseAppDelegate();
    EXPECT_EQ(app::heldAppDelegate(), nullptr);
}

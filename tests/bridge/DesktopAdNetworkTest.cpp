// The desktop ad network stand-in: its options, the interstitial and icon ad on game time,
// the rewarded video's callbacks (through the same callback path as the phone's SDK), and the
// record of the calls.
#include <gtest/gtest.h>

#include "RecordingRewardListener.h"
#include "bridge/AdHarbor.h"
#include "bridge/AdSponsor.h"
#include "bridge/BridgeLog.h"
#include "bridge/JavaClasses.h"
#include "bridge/MainThreadPost.h"
#include "bridge/desktop/DesktopAdNetwork.h"

namespace {

using bridge::AdNetworkOptions;
using bridge::DesktopAdNetwork;

// --- Options ------------------------------------------------------------------------------

struct OptionsCase {
    std::vector<const char*> args;  // without the program name
    std::optional<double> interstitialAfter;
    bool iconAd;
    std::optional<double> rewardedVideo;
    std::size_t errors;
    std::vector<std::string> others;
};

// The first row shows the defaults: interstitial after 4 s, no icon ad, rewarded video after 2 s.
// In the expected values nullopt stands for "never", which differs from 0.0, meaning at once.
TEST(AdNetworkOptions, ParsesItsThreeOptionsAndLeavesTheRest) {
    const OptionsCase cases[] = {
        {{}, 4.0, false, 2.0, 0, {}},
        {{"--interstitial-after", "never"}, std::nullopt, false, 2.0, 0, {}},
        {{"--interstitial-after", "2.5", "--icon-ad", "--rewarded-video", "never"}, 2.5, true,
         std::nullopt, 0, {}},
        {{"--headless", "--interstitial-after", "0", "--script", "play.txt"}, 0.0, false, 2.0, 0,
         {"--headless", "--script", "play.txt"}},
        {{"--rewarded-video", "0.5"}, 4.0, false, 0.5, 0, {}},
        // Bad values: reported, the default kept, the value not taken for another option.
        {{"--interstitial-after"}, 4.0, false, 2.0, 1, {}},
        {{"--interstitial-after", "-1"}, 4.0, false, 2.0, 1, {}},
        {{"--interstitial-after", "3s", "--icon-ad"}, 4.0, true, 2.0, 1, {}},
        {{"--rewarded-video", "soon"}, 4.0, false, 2.0, 1, {}},
        {{"--rewarded-video", "nan"}, 4.0, false, 2.0, 1, {}},
        {{"--rewarded-video", "inf"}, 4.0, false, 2.0, 1, {}},
    };
    for (const OptionsCase& c : cases) {
        // The program name comes first, as in main. No row expects it among the other arguments,
        // so the parser has to skip it.
        std::vector<const char*> argv = {"nestsweep"};
        std::string joined;
        for (const char* arg : c.args) {
            argv.push_back(arg);
            joined += std::string(" ") + arg;
        }
        SCOPED_TRACE("arguments:" + joined);
        // The vector has no closing null pointer, unlike the argv of main, so the parser must stop
        // by the count.
        const bridge::AdNetworkOptionsParse parsed =
            bridge::parseAdNetworkOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.options.interstitialAfterSeconds, c.interstitialAfter);
        EXPECT_EQ(parsed.options.iconAd, c.iconAd);
        EXPECT_EQ(parsed.options.rewardedVideoSeconds, c.rewardedVideo);
        // A bad value costs one error and is consumed with its option: after "3s" the following
        // --icon-ad still counts, and "3s" does not turn up among the other arguments.
        EXPECT_EQ(parsed.errors.size(), c.errors);
        EXPECT_EQ(parsed.otherArguments, c.others);
    }
}

TEST(AdNetworkOptions, HelpNamesEachOption) {
    const std::vector<std::string> help = bridge::adNetworkHelpLines();
    for (const char* option : {"--interstitial-after", "--icon-ad", "--rewarded-video"}) {
        bool named = false;
        for (const std::string& line : help) {
            // Once true it stays true, so the option may stand in whichever help line.
            named = named || line.find(option) != std::string::npos;
        }
        EXPECT_TRUE(named) << option;
    }
}

// --- The network ----------------------------------------------------------------------------

class DesktopAdNetworkTest : public ::testing::Test {
protected:
    // The caller is unhooked first because it points at the network member, which is destroyed
    // after this method. The listener goes before the drain, so tasks left over from a test run
    // without reaching it and do not spill into the next test.
    void TearDown() override {
        bridge::setJavaStaticCaller(nullptr);
        AdHarbor::removeAdHarborRewardListener();
        bridge::runPendingMainThreadTasks();
        bridge::setBridgeLogSink({});
    }

    DesktopAdNetwork& install(AdNetworkOptions options) {
        // Destroys an earlier network and builds a new one with its clock at 0, so a test may
        // install twice to compare options. References from an earlier install must not be used
        // afterwards.
        network.emplace(options);
        bridge::setJavaStaticCaller(&*network);
        return *network;
    }

    /// One frame: the app ticks the network, then the engine drains the main-thread queue.
    void frame(double seconds) {
        // The tick comes before the drain, so a callback posted in this tick is delivered within
        // the same frame.
        network->advance(seconds);
        bridge::runPendingMainThreadTasks();
    }

    std::optional<DesktopAdNetwork> network;
    RecordingRewardListener listener;
};

TEST_F(DesktopAdNetworkTest, InterstitialIsReadyAfterItsDelay) {
    install({});
    EXPECT_FALSE(AdHarbor::isInterstitalADLoaded());
    // 3.5 s is short of the default 4 s; the next frame brings the clock to 4.5 s and past it.
    frame(3.5);
    EXPECT_FALSE(AdHarbor::isInterstitalADLoaded());
    frame(1.0);
    EXPECT_TRUE(AdHarbor::isInterstitalADLoaded());
    AdHarbor::showInterstitialAds();
    EXPECT_TRUE(AdHarbor::isInterstitalADLoaded()) << "showing does not use it up";

    AdNetworkOptions never;
    // An empty optional means never, so even 1000 s of game time does not make the ad ready.
    never.interstitialAfterSeconds.reset();
    install(never);
    frame(1000.0);
    EXPECT_FALSE(AdHarbor::isInterstitalADLoaded());
}

TEST_F(DesktopAdNetworkTest, IconAdIsThereOnlyWhenAskedFor) {
    install({});
    EXPECT_FALSE(AdHarbor::isIconADLoaded());
    AdNetworkOptions withIcon;
    withIcon.iconAd = true;
    install(withIcon);
    EXPECT_TRUE(AdHarbor::isIconADLoaded());
}

TEST_F(DesktopAdNetworkTest, RewardedVideoLoadsThenGrantsItsRewardAMomentLater) {
    install({});
    AdHarbor::setAdHarborRewardListener(&listener);
    AdHarbor::showRewardAds();
    EXPECT_TRUE(listener.heard.empty()) << "the network answers later, like the SDK";

    // The first tick after the request brings "loaded" alone. The next frame takes the clock to
    // about 1.52 s, still short of the 2 s the video lasts by default.
    frame(1.0 / 60);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded"}));
    frame(1.5);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded"}));

    // Ticks without draining, which splits a frame in two and shows that the network posts the
    // reward instead of calling the listener directly.
    network->advance(0.5);  // the reward is due: the callback posts it...
    EXPECT_EQ(listener.heard.size(), 1u);
    bridge::runPendingMainThreadTasks();  // ...and the next frame delivers it
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded", "earned"}));
    frame(10.0);
    EXPECT_EQ(listener.heard.size(), 2u) << "one video, one reward";
}

TEST_F(DesktopAdNetworkTest, WithoutRewardedVideosTheRequestFailsToLoad) {
    AdNetworkOptions noVideo;
    noVideo.rewardedVideoSeconds.reset();
    install(noVideo);
    AdHarbor::setAdHarborRewardListener(&listener);
    AdHarbor::showRewardAds();
    frame(1.0 / 60);
    // Ten more seconds show that no reward follows the failure.
    frame(10.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed"}));
}

TEST_F(DesktopAdNetworkTest, BadTimeStepsAreIgnored) {
    install({});
    frame(-5.0);
    // Added to the clock, a NaN would stay there for good, since each later sum would be NaN too.
    // The clock must therefore read exactly 0 here, and the following 4 s then reach the delay
    // exactly, which already counts as ready.
    frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(network->now(), 0.0);
    frame(4.0);
    EXPECT_TRUE(AdHarbor::isInterstitalADLoaded());
}

TEST_F(DesktopAdNetworkTest, RecordsEveryCallWithItsGameTime) {
    install({});
    AdSponsor::RateGame();
    AdHarbor::showIconAd(1215, 180, 100, 100);
    frame(1.0);
    AdHarbor::isIconADLoaded();
    const std::string activity = bridge::activityClassName();
    const std::string harbor = bridge::adHarborClassName();
    // A line holds the game time with three decimals, then class, method and signature, then the
    // integers if there are some. The icon's numbers are those sent to Java, after conversion from
    // the scene's box.
    EXPECT_EQ(network->describeCalls(), (std::vector<std::string>{
                                            "0.000 " + activity + ".Review_Popup()V",
                                            "0.000 " + harbor + ".showIconAd(IIII)V 1165 538 100 100",
                                            "1.000 " + harbor + ".isIconLoaded()Ljava/lang/String;",
                                        }));
}

TEST_F(DesktopAdNetworkTest, TheRecordKeepsTheLatestCallsAndStopsGrowing) {
    install({});
    // Five times the kept number is enough to go past the upper bound of twice that number, so the
    // test fails if the record is not trimmed. Between the two bounds the exact size is left open.
    const std::size_t made = 5 * DesktopAdNetwork::kKeptCalls;
    for (std::size_t i = 0; i < made; ++i) {
        // A small step before each call gives it a time of its own, by which the last one is
        // recognised below.
        frame(0.001);
        AdHarbor::isIconADLoaded();
    }
    const auto& calls = network->calls();
    EXPECT_GE(calls.size(), DesktopAdNetwork::kKeptCalls);
    EXPECT_LE(calls.size(), 2 * DesktopAdNetwork::kKeptCalls);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_DOUBLE_EQ(calls.back().atSeconds, network->now()) << "the last call made is kept";
}

TEST_F(DesktopAdNetworkTest, AMethodTheJavaSideLacksIsNotFoundAndLoggedOnce) {
    std::vector<std::string> log;
    bridge::setBridgeLogSink([&](const std::string& line) { log.push_back(line); });
    DesktopAdNetwork& ads = install({});
    // These go straight to the network, since the AdHarbor operations have no way to ask for a
    // method that does not exist. The second one has a known name, but bannerAdTop takes no
    // arguments, so name and signature must match together.
    const bridge::JavaMethod unknown{bridge::adHarborClassName(), "isVideoLoaded", "()Ljava/lang/String;"};
    const bridge::JavaMethod wrongSignature{bridge::adHarborClassName(), "bannerAdTop", "(I)V"};
    const std::int32_t one[] = {1};
    EXPECT_EQ(ads.callStaticString(unknown), std::nullopt);
    EXPECT_EQ(ads.callStaticString(unknown), std::nullopt);
    EXPECT_FALSE(ads.callStaticVoid(wrongSignature, one));
    // Failed calls are recorded too, marked as not found. The three calls make two log lines: one
    // for the repeated unknown method, one for the wrong signature.
    ASSERT_EQ(ads.calls().size(), 3u);
    EXPECT_FALSE(ads.calls()[0].found);
    EXPECT_FALSE(ads.calls()[2].found);
    EXPECT_EQ(log.size(), 2u) << "one line per missing method";
}

}  // namespace

// AdSponsor and AdHarbor through the recorder: each operation reaches the Java method of its
// name and signature with the right arguments, the loaded-queries' "YES" rule, the icon ad's
// rectangle on two screen sizes, and the signature check the JNI caller relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "bridge/AdHarbor.h"
#include "bridge/AdSponsor.h"
#include "bridge/JavaClasses.h"
#include "bridge/ScreenSize.h"
#include "bridge/testing/RecordingJavaCaller.h"

using bridge::JavaCallRecord;

namespace {

// Runs the ad and sponsor operations against a recorder in place of the Java caller, so a test
// sees the class, method, signature and integers bound for Java. A test may first set the screen
// size, the class names or a canned answer, then calls a static operation and reads the recorder's
// list. These settings are process-wide, so the fixture puts screen size and class names back
// after each test, and the recorder's scope restores the caller. The signature check at the end
// needs no fixture.
class AdBridgeCalls : public ::testing::Test {
protected:
    // An empty source brings back the default screen size. The operation table depends on it: it
    // expects 1165 538 and 768 without choosing a screen.
    void TearDown() override {
        bridge::setScreenSizeSource({});
        bridge::resetJavaClassNames();
    }

    void useScreen(float width, float height) {
        // Captures by value, because the source is called later, after this method has returned.
        bridge::setScreenSizeSource([width, height] { return bridge::ScreenSize{width, height}; });
    }

    /// The arguments of the single call the operation made.
    std::vector<std::int32_t> argsOfOnlyCall(const std::function<void()>& operation) {
        recorder->clearCalls();
        operation();
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. With no call recorded, the empty list returned next makes the caller's comparison
        // fail instead of indexing past the end.
        EXPECT_EQ(recorder->calls().size(), 1u);
        return recorder->calls().empty() ? std::vector<std::int32_t>{} : recorder->calls()[0].args;
    }

    // A fixture member, so each test gets a new recorder that is in place before its body starts.
    bridge::ScopedRecordingJavaCaller recorder;
};

struct OperationCase {
    const char* operation;
    std::function<void()> call;
    JavaCallRecord expected;
};

TEST_F(AdBridgeCalls, EveryOperationReachesItsJavaMethodWithItsArguments) {
    const std::string activity = bridge::activityClassName();
    const std::string harbor = bridge::adHarborClassName();
    const std::string text = "()Ljava/lang/String;";
    // The Java names often differ from the C++ ones and must match letter for letter. The icon box
    // is given by its centre with y upwards, and Java gets the top left corner with y downwards:
    // 1215 - 50 = 1165 and 768 - (180 + 50) = 538. Hiding has no Java method of its own; it is
    // showIconAd with a zero-sized box at the screen's height.
    const OperationCase cases[] = {
        {"RateGame", [] { AdSponsor::RateGame(); }, {activity, "Review_Popup", "()V", {}}},
        {"AppOpenMethod", [] { AdSponsor::AppOpenMethod(); }, {activity, "AppOpenMethod", "()V", {}}},
        {"isIconADLoaded", [] { AdHarbor::isIconADLoaded(); }, {harbor, "isIconLoaded", text, {}}},
        {"isInterstitalADLoaded", [] { AdHarbor::isInterstitalADLoaded(); },
         {harbor, "isLoadinterstitialAd", text, {}}},
        {"showBannerAdsTop", [] { AdHarbor::showBannerAdsTop(); }, {harbor, "bannerAdTop", "()V", {}}},
        {"hideBannerAds", [] { AdHarbor::hideBannerAds(); }, {harbor, "hideBanner", "()V", {}}},
        {"showInterstitialAds", [] { AdHarbor::showInterstitialAds(); },
         {harbor, "interstitialAd", "()V", {}}},
        {"showRectangleBanner", [] { AdHarbor::showRectangleBanner(4); },
         {harbor, "showRectangleBanner", "(I)V", {4}}},
        {"hideRectangleBanner", [] { AdHarbor::hideRectangleBanner(); },
         {harbor, "rectangleBannerHide", "()V", {}}},
        {"showMoreApps", [] { AdHarbor::showMoreApps(); }, {harbor, "moreApps", "()V", {}}},
        {"showRewardAds", [] { AdHarbor::showRewardAds(); }, {harbor, "RewardVideoAD", "()V", {}}},
        {"showIconAd", [] { AdHarbor::showIconAd(1215, 180, 100, 100); },
         {harbor, "showIconAd", "(IIII)V", {1165, 538, 100, 100}}},
        {"hideIconAd", [] { AdHarbor::hideIconAd(); }, {harbor, "showIconAd", "(IIII)V", {0, 768, 0, 0}}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.operation);
        recorder->clearCalls();
        c.call();
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(recorder->calls().size(), 1u);
        EXPECT_EQ(recorder->calls()[0], c.expected);
    }
}

TEST_F(AdBridgeCalls, ClassNamesComeFromTheSettings) {
    // The activity class comes first and the ads class second; the two checks below would catch a
    // swap.
    bridge::setJavaClassNames("org/example/Main", "org/example/Ads");
    AdSponsor::RateGame();
    AdHarbor::showMoreApps();
    ASSERT_EQ(recorder->calls().size(), 2u);
    EXPECT_EQ(recorder->calls()[0].className, "org/example/Main");
    EXPECT_EQ(recorder->calls()[1].className, "org/example/Ads");
}

TEST_F(AdBridgeCalls, LoadedQueriesAreTrueOnlyForExactlyYes) {
    struct Answer {
        std::optional<std::string> text;
        bool loaded;
    };
    const Answer answers[] = {
        {"YES", true},  {"yes", false}, {"Yes", false}, {"YES ", false}, {" YES", false},
        {"YES\n", false}, {"", false}, {"NO", false}, {"YESS", false}, {std::nullopt, false},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE("answer \"" + answer.text.value_or("<null>") + "\"");
        // Both queries get the same answer, so one table covers both. The nullopt row is a call
        // that yields no string, and it must read as not loaded.
        recorder->setAnswer("isIconLoaded", answer.text);
        recorder->setAnswer("isLoadinterstitialAd", answer.text);
        EXPECT_EQ(AdHarbor::isIconADLoaded(), answer.loaded);
        EXPECT_EQ(AdHarbor::isInterstitalADLoaded(), answer.loaded);
    }
}

TEST_F(AdBridgeCalls, WithoutACallerNothingIsCalledAndQueriesAreFalse) {
    bridge::setJavaStaticCaller(nullptr);  // the recorder's scope restores it
    // With "YES" prepared, a false below can only mean that the recorder was not asked.
    recorder->setAnswer("isIconLoaded", "YES");
    EXPECT_FALSE(AdHarbor::isIconADLoaded());
    AdHarbor::showBannerAdsTop();
    AdSponsor::RateGame();
    EXPECT_TRUE(recorder->calls().empty());
}

TEST_F(AdBridgeCalls, IconRectangleIsConvertedToScreenPixelsAndTruncated) {
    struct IconCase {
        float screenW, screenH;
        float x, y, w, h;
        std::vector<std::int32_t> expected;  // left, top, width, height
    };
    // Each number is converted by itself: the NaN x becomes 0 and 1e12 becomes the largest 32-bit
    // integer, while top, width and height in those rows stay 538, 100 and 100.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const IconCase cases[] = {
        // Design size: the scene's points are pixels, only y is turned over.
        {1366, 768, 1215, 180, 100, 100, {1165, 538, 100, 100}},
        {1366, 768, 1250, 180, 100, 100, {1200, 538, 100, 100}},
        // 1024 x 600: 873.3, 420.3, 74.96, 78.1 all truncated.
        {1024, 600, 1215, 180, 100, 100, {873, 420, 74, 78}},
        // Toward zero, not down: -37.5 -> -37, -39.1 -> -39.
        {1024, 600, 0, 768, 100, 100, {-37, -39, 74, 78}},
        // Bad input gives defined values, never undefined casts.
        {1366, 768, nan, 180, 100, 100, {0, 538, 100, 100}},
        {1366, 768, 1e12f, 180, 100, 100, {std::numeric_limits<std::int32_t>::max(), 538, 100, 100}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " box at (" << c.x
                                        << ", " << c.y << ")");
        useScreen(c.screenW, c.screenH);
        EXPECT_EQ(argsOfOnlyCall([&] { AdHarbor::showIconAd(c.x, c.y, c.w, c.h); }), c.expected);
    }
}

TEST_F(AdBridgeCalls, HideIconAdPassesTheScreenHeightAsTop) {
    // 601 and 2400 are heights for which 768 * (h / 768) would not come back whole.
    const bridge::ScreenSize screens[] = {{1366, 768}, {1024, 600}, {800, 601}, {1080, 2400}};
    for (const bridge::ScreenSize& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        useScreen(screen.width, screen.height);
        // The heights in the table are whole numbers, so this cast is exact and the top must equal
        // the height to the pixel.
        const std::vector<std::int32_t> expected = {0, static_cast<std::int32_t>(screen.height), 0, 0};
        EXPECT_EQ(argsOfOnlyCall([] { AdHarbor::hideIconAd(); }), expected);
    }
}

// The number of ints and the return type must both fit. "(IIII)V" fails for 3 ints, "()V" fails
// when a string is wanted, and "(J)V" fails because its one argument is a long. A missing bracket,
// an empty text or a null pointer gives false rather than a crash.
TEST(JavaSignatureCheck, MatchesOnlyTheIntsAndReturnTypeGiven) {
    struct SignatureCase {
        const char* signature;
        std::size_t ints;
        const char* returnType;
        bool matches;
    };
    const SignatureCase cases[] = {
        {"()V", 0, "V", true},
        {"(I)V", 1, "V", true},
        {"(IIII)V", 4, "V", true},
        {"()Ljava/lang/String;", 0, "Ljava/lang/String;", true},
        {"(IIII)V", 3, "V", false},
        {"(I)V", 0, "V", false},
        {"()V", 0, "Ljava/lang/String;", false},
        {"()Ljava/lang/String;", 0, "V", false},
        {"(J)V", 1, "V", false},
        {"I)V", 1, "V", false},
        {"", 0, "V", false},
        {nullptr, 0, "V", false},
    };
    for (const SignatureCase& c : cases) {
        SCOPED_TRACE(c.signature == nullptr ? "<null>" : c.signature);
        EXPECT_EQ(bridge::isIntArgumentsSignature(c.signature, c.ints, c.returnType), c.matches);
    }
}

}  // namespace

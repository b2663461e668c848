// Stand-in of the ad SDK's bridge class: every static method the game calls, each reporting
// its call and arguments to the test's CallLog; the two queries answer what the test scripts.
package com.sdk.adharbor;

import com.nestsweep.jvmtest.CallLog;

public final class AdHarbor {
    private AdHarbor() {}

    public static String isIconLoaded() {
        CallLog.record("isIconLoaded");
        return CallLog.answer("isIconLoaded");
    }

    public static String isLoadinterstitialAd() {
        CallLog.record("isLoadinterstitialAd");
        return CallLog.answer("isLoadinterstitialAd");
    }

    public static void bannerAdTop() {
        CallLog.record("bannerAdTop");
    }

    public static void hideBanner() {
        CallLog.record("hideBanner");
    }

    public static void interstitialAd() {
        CallLog.record("interstitialAd");
    }

    public static void showRectangleBanner(int position) {
        CallLog.record("showRectangleBanner", position);
    }

    public static void rectangleBannerHide() {
        CallLog.record("rectangleBannerHide");
    }

    public static void moreApps() {
        CallLog.record("moreApps");
    }

    public static void RewardVideoAD() {
        CallLog.record("RewardVideoAD");
        CallLog.armRewardedVideo();
    }

    public static void showIconAd(int left, int top, int width, int height) {
        CallLog.record("showIconAd", left, top, width, height);
    }
}

// AdHarbor: the game's calls to the ad SDK's Java bridge class: banners, interstitials, the
// rectangle banner, the icon ad, rewarded videos and the more-apps page, and the registration
// of the one rewarded-ad listener. Each operation is a static call through the
// JavaStaticCaller seam; with no caller installed, or a class or method missing, nothing is
// called and the queries answer false. Main thread only.
// Does not decide when ads load or what position codes mean: that is the Java side's business.
// Does not own the listener.
#pragma once

class AdHarborRewardListener;

class AdHarbor {
public:
    /// Whether an icon ad is loaded: Java "isIconLoaded" answers exactly "YES".
    static bool isIconADLoaded();
    /// Whether an interstitial is loaded: Java "isLoadinterstitialAd" answers exactly "YES".
    static bool isInterstitalADLoaded();
    /// Java "bannerAdTop" "()V".
    static void showBannerAdsTop();
    /// Java "hideBanner" "()V".
    static void hideBannerAds();
    /// Java "interstitialAd" "()V".
    static void showInterstitialAds();
    /// Java "showRectangleBanner" "(I)V" with the caller's position code (the HUD passes 4).
    static void showRectangleBanner(int positionCode);
    /// Java "rectangleBannerHide" "()V".
    static void hideRectangleBanner();
    /// Java "moreApps" "()V".
    static void showMoreApps();
    /// Java "RewardVideoAD" "()V"; the outcome arrives later at the reward listener.
    static void showRewardAds();
    /// Java "showIconAd" "(IIII)V" with the w x h box (design points) centred on scene point
    /// (x, y), converted to screen pixels (see bridge/IconAdRect.h).
    static void showIconAd(float x, float y, float w, float h);
    /// showIconAd of a 0 x 0 box at (0, 0): passes (0, screen height, 0, 0).
    static void hideIconAd();

    /// Makes `listener` the receiver of the rewarded-ad callbacks, replacing any earlier one.
    /// Not owned: remove it before it is destroyed (a room that leaves the scene does).
    static void setAdHarborRewardListener(AdHarborRewardListener* listener);
    /// No receiver any more; callbacks still queued then reach nobody.
    static void removeAdHarborRewardListener();
};

// AdHarbor's operations (see AdHarbor.h): one Java method each, by name and signature.
#include "bridge/AdHarbor.h"

#include <cstdint>
#include <optional>
#include <string>

#include "state/Globals.h"              // adHarborRewardListener
#include "bridge/IconAdRect.h"
#include "bridge/JavaClasses.h"       // the ad SDK class name setting
#include "bridge/JavaStaticCaller.h"
#include "bridge/ScreenSize.h"

namespace {

void callVoid(const char* name, const char* signature, std::span<const std::int32_t> args = {}) {
    if (bridge::JavaStaticCaller* caller = bridge::javaStaticCaller()) {
        caller->callStaticVoid({bridge::adHarborClassName(), name, signature}, args);
    }
}

// The SDK answers its loaded-queries with a text; only exactly "YES" means loaded (no other
// case, no blanks). A missing method, an exception or null is "not loaded".
bool askLoaded(const char* name) {
    bridge::JavaStaticCaller* caller = bridge::javaStaticCaller();
    if (caller == nullptr) {
        return false;
    }
    const std::optional<std::string> answer =
        caller->callStaticString({bridge::adHarborClassName(), name, "()Ljava/lang/String;"});
    return answer.has_value() && *answer == "YES";
}

}  // namespace

bool AdHarbor::isIconADLoaded() { return askLoaded("isIconLoaded"); }

bool AdHarbor::isInterstitalADLoaded() { return askLoaded("isLoadinterstitialAd"); }

void AdHarbor::showBannerAdsTop() { callVoid("bannerAdTop", "()V"); }

void AdHarbor::hideBannerAds() { callVoid("hideBanner", "()V"); }

void AdHarbor::showInterstitialAds() { callVoid("interstitialAd", "()V"); }

void AdHarbor::showRectangleBanner(int positionCode) {
    const std::int32_t args[] = {positionCode};
    callVoid("showRectangleBanner", "(I)V", args);
}

void AdHarbor::hideRectangleBanner() { callVoid("rectangleBannerHide", "()V"); }

void AdHarbor::showMoreApps() { callVoid("moreApps", "()V"); }

void AdHarbor::showRewardAds() { callVoid("RewardVideoAD", "()V"); }

void AdHarbor::showIconAd(float x, float y, float w, float h) {
    const bridge::IconAdRect rect = bridge::iconAdScreenRect(x, y, w, h, bridge::currentScreenSize());
    const std::int32_t args[] = {rect.left, rect.top, rect.width, rect.height};
    callVoid("showIconAd", "(IIII)V", args);
}

void AdHarbor::hideIconAd() { showIconAd(0.0f, 0.0f, 0.0f, 0.0f); }

void AdHarbor::setAdHarborRewardListener(AdHarborRewardListener* listener) {
    adHarborRewardListener = listener;
}

void AdHarbor::removeAdHarborRewardListener() { adHarborRewardListener = nullptr; }

// The desktop ad network stand-in (see DesktopAdNetwork.h).
#include "bridge/desktop/DesktopAdNetwork.h"

#include <algorithm>  // std::upper_bound, std::find
#include <cstdio>     // std::snprintf
#include <cstring>

#include "bridge/BridgeLog.h"
#include "bridge/JavaClasses.h"
#include "bridge/RewardCallbacks.h"

namespace bridge {

namespace {

enum class Owner { Activity, AdHarbor };

struct KnownMethod {
    Owner owner;
    const char* name;
    const char* signature;
};

// The Java methods the app's activity and the ad SDK's bridge class have.
constexpr KnownMethod kKnownMethods[] = {
    {Owner::Activity, "Review_Popup", "()V"},
    {Owner::Activity, "AppOpenMethod", "()V"},
    {Owner::AdHarbor, "isIconLoaded", "()Ljava/lang/String;"},
    {Owner::AdHarbor, "isLoadinterstitialAd", "()Ljava/lang/String;"},
    {Owner::AdHarbor, "bannerAdTop", "()V"},
    {Owner::AdHarbor, "hideBanner", "()V"},
    {Owner::AdHarbor, "interstitialAd", "()V"},
    {Owner::AdHarbor, "showRectangleBanner", "(I)V"},
    {Owner::AdHarbor, "rectangleBannerHide", "()V"},
    {Owner::AdHarbor, "moreApps", "()V"},
    {Owner::AdHarbor, "RewardVideoAD", "()V"},
    {Owner::AdHarbor, "showIconAd", "(IIII)V"},
};

bool isKnown(const JavaMethod& method) {
    for (const KnownMethod& known : kKnownMethods) {
        const char* owner =
            known.owner == Owner::Activity ? activityClassName() : adHarborClassName();
        if (std::strcmp(method.className, owner) == 0 && std::strcmp(method.name, known.name) == 0 &&
            std::strcmp(method.signature, known.signature) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(AdNetworkOptions options) : options_(options) {}

bool DesktopAdNetwork::callStaticVoid(const JavaMethod& method,
                                      std::span<const std::int32_t> intArgs) {
    Call entry{now_, {method.className, method.name, method.signature,
                      std::vector<std::int32_t>(intArgs.begin(), intArgs.end())}, false};
    entry.found = isIntArgumentsSignature(method.signature, intArgs.size(), "V") &&
                  dispatch(method, nullptr);
    const bool found = entry.found;
    record(std::move(entry));
    return found;
}

void DesktopAdNetwork::record(Call entry) {
    // Halved now and then rather than trimmed at every call: amortised, and calls() stays a
    // plain vector.
    if (calls_.size() >= 2 * kKeptCalls) {
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(calls_.size() - kKeptCalls));
    }
    calls_.push_back(std::move(entry));
}

std::optional<std::string> DesktopAdNetwork::callStaticString(const JavaMethod& method) {
    Call entry{now_, {method.className, method.name, method.signature, {}}, false};
    std::optional<std::string> answer;
    entry.found = isIntArgumentsSignature(method.signature, 0, "Ljava/lang/String;") &&
                  dispatch(method, &answer);
    record(std::move(entry));
    return answer;
}

bool DesktopAdNetwork::dispatch(const JavaMethod& method, std::optional<std::string>* answer) {
    if (!isKnown(method)) {
        // Logged once per method: a screen may poll a query every frame.
        const std::string key = std::string(method.className) + "." + method.name + method.signature;
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), key) == reportedMissing_.end()) {
            reportedMissing_.push_back(key);
            bridgeLog("desktop ad network: no Java method %s; nothing called", key.c_str());
        }
        return false;
    }
    const std::string name = method.name;
    if (name == "isIconLoaded" && answer != nullptr) {
        *answer = options_.iconAd ? "YES" : "NO";
    } else if (name == "isLoadinterstitialAd" && answer != nullptr) {
        const bool ready = options_.interstitialAfterSeconds.has_value() &&
                           now_ >= *options_.interstitialAfterSeconds;
        *answer = ready ? "YES" : "NO";
    } else if (name == "RewardVideoAD") {
        requestRewardedVideo();
    }
    // Banners, the interstitial, the rectangle, the icon ad, more apps, the review popup and the
    // app-open hook show nothing on the desktop: the recorded call is the whole effect.
    return true;
}

void DesktopAdNetwork::requestRewardedVideo() {
    if (options_.rewardedVideoSeconds.has_value()) {
        schedule(now_, RewardCallback::Loaded);
        schedule(now_ + *options_.rewardedVideoSeconds, RewardCallback::UserEarnedReward);
    } else {
        schedule(now_, RewardCallback::FailedToLoad);
    }
}

void DesktopAdNetwork::schedule(double atSeconds, RewardCallback callback) {
    const auto later = std::upper_bound(
        scheduled_.begin(), scheduled_.end(), atSeconds,
        [](double at, const ScheduledCallback& other) { return at < other.atSeconds; });
    scheduled_.insert(later, ScheduledCallback{atSeconds, callback});
}

void DesktopAdNetwork::advance(double seconds) {
    if (!(seconds >= 0.0)) {  // also false for NaN
        return;
    }
    now_ += seconds;
    // Like the SDK, the network only reports; the callbacks post to the main thread, so the
    // listener hears of it at the next frame.
    std::size_t due = 0;
    while (due < scheduled_.size() && scheduled_[due].atSeconds <= now_) {
        switch (scheduled_[due].callback) {
            case RewardCallback::Loaded: AdHarborOnRewardADLoaded(); break;
            case RewardCallback::FailedToLoad: AdHarborOnRewardAdFailedToLoad(); break;
            case RewardCallback::UserEarnedReward: AdHarborOnUserEarnedReward(); break;
        }
        ++due;
    }
    scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(due));
}

std::vector<std::string> DesktopAdNetwork::describeCalls() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const Call& entry : calls_) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f ", entry.atSeconds);
        lines.push_back(time + describeJavaCall(entry.call) + (entry.found ? "" : " (no such method)"));
    }
    return lines;
}

}  // namespace bridge

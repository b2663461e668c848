// AppRun (see AppRun.h).
#include "AppRun.h"

#include "app/AppDelegate.h"
#include "app/Globals.h"
#include "roomkit/RoomFixture.h"

// Starting a run resets the globals, then builds the ad network, the bridge that refers to it and
// the fixture, and ties the bridge to the fixture's runner. The app starts last, so its first ad
// calls already meet the wired bridge. Tests then step frames and read the network's call log,
// often from a count they took earlier.
AppRun::AppRun(AppRunOptions options) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    // The options are a copy, so filling in the root leaves the caller's object unchanged and one
    // set can start several runs.
    if (options.fixture.assetRoot.empty()) options.fixture.assetRoot = assetPack();
    network_ = std::make_unique<bridge::DesktopAdNetwork>(options.ads);
    desktopBridge_ = std::make_unique<DesktopBridge>(*network_);
    fixture_ = std::make_unique<testkit::GameFixture>(options.fixture);
    desktopBridge_->attachClock(fixture_->runner());
    if (options.startApp) fixture_->start<AppDelegate>();
}

bool AppRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game(), done, maxSeconds);
}

std::vector<std::string> AppRun::callNames(std::size_t from) const {
    std::vector<std::string> names;
    const auto& calls = network_->calls();
    for (std::size_t i = from; i < calls.size(); ++i) names.push_back(calls[i].call.method);
    return names;
}

std::vector<bridge::DesktopAdNetwork::Call> AppRun::callsOf(const std::string& name,
                                                            std::size_t from) const {
    std::vector<bridge::DesktopAdNetwork::Call> found;
    const auto& calls = network_->calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].call.method == name) found.push_back(calls[i]);
    }
    return found;
}

std::string assetPack() { return NESTSWEEP_ASSET_DIR; }

AppRunOptions quickStart() {
    AppRunOptions options;
    options.ads.interstitialAfterSeconds = 0.0;
    return options;
}

// AppRun (see AppRun.h).
#include "AppRun.h"

#include "roomkit/RoomFixture.h"

// Wires the app start and its simulated ad network to a game fixture, then lets tests step frames
// and look up the ad calls made. The network is built into the app start before the fixture
// exists. With `startApp` the fixture takes the app start over; otherwise it is only attached to
// the runner and kept in `unstarted_`.
AppRun::AppRun(AppRunOptions options) {
    if (options.fixture.assetRoot.empty()) options.fixture.assetRoot = assetPack();
    app::AppPlatform platform;
    platform.adNetwork = options.ads;
    platform.assetRoots = {options.fixture.assetRoot};
    auto start = std::make_unique<app::AppStart>(platform);
    // Read while `start` still owns the app start; after the move it is null.
    network_ = start->adNetwork();
    fixture_ = std::make_unique<testkit::GameFixture>(options.fixture);
    if (options.startApp) {
        fixture_->launch(std::move(start));
    } else {
        start->attachTo(fixture_->runner());
        unstarted_ = std::move(start);
    }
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
    // `from` counts calls of every name, so a count from `callCount()` fits here too.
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

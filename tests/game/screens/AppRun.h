// AppRun: the real app started headless through the game fixture, wired by the app start as the
// desktop program is (the simulated ad network behind the ad bridge, ticked every frame; the
// game's globals reset). Plus the few waits and look-ups the screen tests share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/start/AppStart.h"
#include "bridge/desktop/DesktopAdNetwork.h"
#include "testkit/game_fixture.h"
#include "testkit/temporary_folder.h"

struct AppRunOptions {
    bridge::AdNetworkOptions ads;          ///< the simulated network (default: interstitial at 4 s)
    testkit::FixtureOptions fixture;       ///< asset root filled in when empty
    bool startApp = true;                  ///< false: the engine and the wiring, no AppDelegate
};

class AppRun {
public:
    explicit AppRun(AppRunOptions options = AppRunOptions());

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` have run.
    /// Returns whether it held.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
    /// Steps until a layer of type T runs; returns it (null on time-out).
    template <class T>
    T* waitFor(double maxSeconds) {
        advanceUntil([this] { return game().runningLayer<T>() != nullptr; }, maxSeconds);
        return game().runningLayer<T>();
    }

    /// The method names of the ad bridge's calls from call number `from` on ("interstitialAd").
    std::vector<std::string> callNames(std::size_t from = 0) const;
    /// The ad bridge's calls of method `name` from call number `from` on.
    std::vector<bridge::DesktopAdNetwork::Call> callsOf(const std::string& name,
                                                        std::size_t from = 0) const;
    std::size_t callCount() const { return network_->calls().size(); }

    testkit::GameFixture& game() { return *fixture_; }
    bridge::DesktopAdNetwork& network() { return *network_; }

private:
    std::unique_ptr<app::AppStart> unstarted_;  // the app start when the fixture does not own it
    std::unique_ptr<testkit::GameFixture> fixture_;  // destroyed first (the runner goes first)
    bridge::DesktopAdNetwork* network_ = nullptr;
};

/// The asset pack of this build.
std::string assetPack();
/// The options for a run that reaches the main screen quickly (the interstitial is ready at once).
AppRunOptions quickStart();
/// A fresh temporary folder (for a settings file shared by two runs), removed at the end.
using testkit::TemporaryFolder;

// DesktopAdNetwork: a stand-in for the app's Java side on the desktop, so that the loading
// screens, the icon ad frames and the bedroom's video unlock can be played without a phone.
// It answers the activity's and the ad SDK's static methods like a small simulated ad network
// on game time: the interstitial becomes ready some seconds after start, the icon ad is there
// or not, a rewarded video reports "loaded" at the next tick and grants its reward a moment
// later (or reports "failed to load" when there is none). Rewards go out through the same
// three callback functions the exported JNI callbacks call (bridge/RewardCallbacks.h), so the
// listener is reached on the main thread at the following frame, as on the phone.
// Shows nothing on screen. Records the calls for tests and the script interface: the last
// kKeptCalls at least, so that an hour of play on the desktop does not grow the record.
// Main thread only; time moves only through advance() (deterministic under a headless clock).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bridge/JavaCallRecord.h"
#include "bridge/JavaStaticCaller.h"
#include "bridge/desktop/AdNetworkOptions.h"

namespace bridge {

class DesktopAdNetwork : public JavaStaticCaller {
public:
    /// A call as the network saw it.
    struct Call {
        double atSeconds = 0.0;   ///< game time of the call
        JavaCallRecord call;
        bool found = false;       ///< a method of that class, name and signature exists
    };

    explicit DesktopAdNetwork(AdNetworkOptions options = {});

    bool callStaticVoid(const JavaMethod& method, std::span<const std::int32_t> intArgs) override;
    std::optional<std::string> callStaticString(const JavaMethod& method) override;

    /// Moves game time on by `seconds` (negative or NaN: ignored) and sends the rewarded-ad
    /// callbacks that have become due, in order. The app calls it once per frame.
    void advance(double seconds);
    /// Game seconds since the network started.
    double now() const { return now_; }

    /// Calls kept at least (the oldest beyond twice as many are let go).
    static constexpr std::size_t kKeptCalls = 1024;

    /// The calls so far, in order (the last kKeptCalls at least).
    const std::vector<Call>& calls() const { return calls_; }
    /// One line per call: "4.000 com/sdk/adharbor/AdHarbor.interstitialAd()V".
    std::vector<std::string> describeCalls() const;
    void clearCalls() { calls_.clear(); }

private:
    enum class RewardCallback { Loaded, FailedToLoad, UserEarnedReward };
    struct ScheduledCallback {
        double atSeconds;
        RewardCallback callback;
    };

    bool dispatch(const JavaMethod& method, std::optional<std::string>* answer);
    void requestRewardedVideo();
    void schedule(double atSeconds, RewardCallback callback);
    void record(Call entry);

    AdNetworkOptions options_;
    double now_ = 0.0;
    std::vector<Call> calls_;
    std::vector<ScheduledCallback> scheduled_;   // by time, ties in the order scheduled
    std::vector<std::string> reportedMissing_;   // methods already logged as missing
};

}  // namespace bridge

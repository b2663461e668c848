// AdNetworkOptions: the desktop ad network stand-in's three command-line options and their
// --help lines. The desktop main hands its arguments here first and parses the rest itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bridge {

struct AdNetworkOptions {
    /// Game seconds after start until the interstitial is ready; nothing: never.
    std::optional<double> interstitialAfterSeconds = 4.0;
    /// Whether an icon ad is loaded (from the start).
    bool iconAd = false;
    /// Game seconds from RewardVideoAD until the reward; nothing: no video, it fails to load.
    std::optional<double> rewardedVideoSeconds = 2.0;
};

struct AdNetworkOptionsParse {
    AdNetworkOptions options;
    /// One line per bad option, naming it and what was wrong; empty when all is well.
    std::vector<std::string> errors;
    /// The arguments that are not the ad network's, in order, without the program name.
    std::vector<std::string> otherArguments;
};

/// Reads --interstitial-after SECONDS|never, --icon-ad and --rewarded-video SECONDS|never from
/// argv[1..argc-1]. A bad or missing value is reported in `errors` and leaves that default.
AdNetworkOptionsParse parseAdNetworkOptions(int argc, const char* const* argv);

/// The --help lines for the three options.
std::vector<std::string> adNetworkHelpLines();

}  // namespace bridge

// Parsing of the desktop ad network's options (see AdNetworkOptions.h).
#include "bridge/desktop/AdNetworkOptions.h"

#include <cmath>     // std::isfinite
#include <cstdlib>   // std::strtod
#include <cstring>

namespace bridge {

namespace {

// "never" is nothing; otherwise a finite number of seconds >= 0, the whole text.
bool parseSecondsOrNever(const char* text, std::optional<double>& out) {
    if (std::strcmp(text, "never") == 0) {
        out.reset();
        return true;
    }
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    // Empty text or text with no leading number leaves end at text, and "4s" stops at the s. The
    // finite check turns away "inf", "nan" and an overflow such as "1e999"; NaN would pass the
    // test for negatives.
    if (end == text || *end != '\0' || !std::isfinite(seconds) || seconds < 0.0) {
        return false;
    }
    out = seconds;
    return true;
}

}  // namespace

AdNetworkOptionsParse parseAdNetworkOptions(int argc, const char* const* argv) {
    AdNetworkOptionsParse result;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool interstitial = std::strcmp(arg, "--interstitial-after") == 0;
        const bool rewarded = std::strcmp(arg, "--rewarded-video") == 0;
        if (std::strcmp(arg, "--icon-ad") == 0) {
            result.options.iconAd = true;
        } else if (interstitial || rewarded) {
            // A reference into result, so one branch serves both options and the write below lands
            // in the chosen field.
            std::optional<double>& target = interstitial ? result.options.interstitialAfterSeconds
                                                         : result.options.rewardedVideoSeconds;
            if (i + 1 >= argc) {
                result.errors.push_back(std::string(arg) + ": needs SECONDS or never");
            } else if (std::optional<double> value; parseSecondsOrNever(argv[i + 1], value)) {
                // Assigned only after a successful parse, so "--rewarded-video 5 --rewarded-video
                // x" keeps 5 and adds one error.
                target = value;
                ++i;
            } else {
                result.errors.push_back(std::string(arg) + ": '" + argv[i + 1] +
                                        "' is neither a number of seconds (0 or more) nor never");
                // The rejected text is consumed too: "--rewarded-video --icon-ad" gives one error
                // and leaves iconAd false.
                ++i;
            }
        } else {
            result.otherArguments.emplace_back(arg);
        }
    }
    return result;
}

std::vector<std::string> adNetworkHelpLines() {
    // Adjacent literals join, so the commas alone split these five into three lines. The defaults
    // 4 and 2 are typed by hand and must match the initialisers in AdNetworkOptions.
    return {
        "  --interstitial-after SECONDS|never  the simulated interstitial ad is ready SECONDS of "
        "game time after start (default 4)",
        "  --icon-ad                           the simulated icon ad is loaded (default: none)",
        "  --rewarded-video SECONDS|never      the simulated rewarded video grants its reward "
        "SECONDS after it is asked for (default 2); never: it fails to load",
    };
}

}  // namespace bridge

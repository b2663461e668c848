// CommandLine: the desktop program's own options (the simulated ad network's are read first by
// bridge::parseAdNetworkOptions) and its --help text. Parsing only: main decides what to run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bridge/desktop/AdNetworkOptions.h"
#include "engine/math.h"

namespace desktop {

struct CommandLine {
    bool help = false;
    bool headless = false;
    double seconds = -1.0;                    ///< game seconds to run; < 0: until the game ends
    engine::Size windowSize{1366, 768};       ///< window (or headless view) size in pixels
    std::string settingsFolder;               ///< "" = the engine's default folder
    std::string assetFolder;                  ///< "" = the built asset pack
    std::string screenshotPath;               ///< PNG written after the last frame ("" = none)
    std::string scriptPath;                   ///< --script: a script file, "-" = standard input
    std::vector<int> autoplayRooms;           ///< --autoplay: the rooms to play, in order
    bool autoplayAll = false;                 ///< --autoplay all
    std::string demoFolder;                   ///< --demo: where the screenshots go
    bool monkey = false;                      ///< --monkey SEED: random play with invariants
    std::uint64_t monkeySeed = 0;
    long monkeyEvents = 10000;                ///< --events N
    bool monkeyEventsGiven = false;
    double soakSeconds = 0;                   ///< --soak SECONDS: the monkey by the wall clock
    double reportEverySeconds = 60;           ///< --report-every SECONDS: the soak's interval
    std::string replayPath;                   ///< --replay FILE: the monkey's replay script
    std::string recordPath;                   ///< --record FILE: --autoplay's input as a script
    long long seed = -1;                      ///< --seed N: the random generator (-1: default)
    bool fixedStep = false;                   ///< --fixed-step: the window steps 1/60 s a frame
    long settingsWrites = 0;                  ///< --settings-writes N: the store written N times
    bool checkInvariants = false;             ///< --check-invariants: the window checks the monkey's
    bool tellScreen = false;                  ///< --tell-screen: a line a frame for an input driver
    bool noPacing = false;                    ///< --no-pacing: fixed steps as fast as they run
    std::string allowMissingList;             ///< --allow-missing FILE: pack paths, one a line
    std::vector<std::string> allowedMissing;  ///< what that file lists (read by main)
    bridge::AdNetworkOptions adNetwork;
};

/// Whether one of the automation modes (--script, --autoplay, --demo, --monkey, --settings-writes)
/// was asked for; they run headless and end by themselves.
inline bool automates(const CommandLine& options) {
    return !options.scriptPath.empty() || !options.autoplayRooms.empty() || !options.demoFolder.empty() ||
           options.monkey || options.settingsWrites > 0;
}

/// Reads argv[1..argc-1]. Returns false with one line per fault in `errors`.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out,
                      std::vector<std::string>& errors);

/// The --help text (usage, the program's options, the simulated ad network's options).
std::string helpText(bool screenshotsAvailable);

}  // namespace desktop

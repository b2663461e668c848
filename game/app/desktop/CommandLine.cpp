// CommandLine: a small hand-written parser (the same on every desktop target).
#include "app/desktop/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace desktop {

namespace {

// The limit is inclusive: a side of 16384 is accepted, 16385 is not.
constexpr long kLargestWindowSide = 16384;

// Splits the text at the first x or X and wants a whole number filling each side. For "1366x768"
// the separator is at index 4, the width read must stop exactly there, and the height read must
// stop at the end of the text. On failure out keeps the size it had.
bool parseWindowSize(const std::string& text, engine::Size& out) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0) return false;
    char* end = nullptr;
    const long width = std::strtol(text.c_str(), &end, 10);
    // Refuses anything between the width and the separator: in "13a6x768" the read stops at index
    // 2 but the x is at 4.
    if (end != text.c_str() + x) return false;
    const char* heightText = text.c_str() + x + 1;
    const long height = std::strtol(heightText, &end, 10);
    // The first test catches "1366x", where no height digits follow; the second catches a tail, as
    // in "1366x768px" or "1x2x3".
    if (end == heightText || *end != '\0') return false;
    // strtol takes a minus sign, so "-5x10" gets this far and is stopped by the lower bound. A
    // number too big for long comes back as the largest long, which the upper bound refuses, so
    // errno need not be read.
    if (width < 1 || height < 1 || width > kLargestWindowSide || height > kLargestWindowSide) {
        return false;
    }
    // Whole numbers up to 16384 fit a float exactly, so the conversion does not round the size.
    out = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// Accepts what strtod reads to the end of the text, so "1.5" and "1e3" both pass. Since 0 is
// refused, a stored value above 0 can stand for "this option was given", which checkCombinations
// relies on.
bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // isfinite is needed because strtod also reads "inf" and "nan", and turns an overflow such as
    // "1e999" into infinity.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0.0) return false;
    out = seconds;
    return true;
}

// parseAutoplay reads a room as one digit, so a count above 9 would need a different parser there
// as well as a new number here.
constexpr int kRoomCount = 8;
// Also the limit for --settings-writes. One billion fits even a 32-bit long, so the casts to long
// in parseCommandLine lose nothing.
constexpr long long kMostMonkeyEvents = 1000000000;

// A whole number from `low` to `high`, nothing else on the text.
bool parseWhole(const std::string& text, long long low, long long high, long long& out) {
    // strtoull accepts a sign and wraps a negative number round: "-18446744073709551615" would
    // come back as 1 and pass the range test. The sign is therefore refused before the conversion.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success. Without this reset, an
    // ERANGE left by an earlier call would make a good number fail.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // The upper bound is compared unsigned, before any cast, so a huge value cannot turn negative
    // and slip under it. This needs high to be 0 or more; afterwards the value is known to fit
    // long long.
    if (*end != '\0' || errno == ERANGE || value > static_cast<unsigned long long>(high)) return false;
    if (static_cast<long long>(value) < low) return false;
    out = static_cast<long long>(value);
    return true;
}

// Turns "all" into the list 1 to 8, or one digit into a list of one: "3" gives '3' - '0' = 3. "12"
// fails on its length and "9" on the upper bound '0' + 8.
bool parseAutoplay(const std::string& text, CommandLine& out) {
    if (text == "all") {
        out.autoplayAll = true;
        for (int room = 1; room <= kRoomCount; ++room) out.autoplayRooms.push_back(room);
        return true;
    }
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kRoomCount) return false;
    out.autoplayRooms = {text[0] - '0'};
    return true;
}

// The faults of option combinations, once every option is read.
void checkCombinations(const CommandLine& out, std::vector<std::string>& errors) {
    // Counts the run modes by the fields they fill, not by the options seen: --script a.txt with
    // --monkey 7 gives 2. A mode whose value was refused, such as --autoplay 9, leaves its field
    // empty and counts as 0, so the user gets the fault of the value without a second one about
    // combinations.
    const int modes = (out.scriptPath.empty() ? 0 : 1) + (out.autoplayRooms.empty() ? 0 : 1) +
                      (out.demoFolder.empty() ? 0 : 1) + (out.monkey ? 1 : 0) + (out.settingsWrites > 0 ? 1 : 0);
    if (modes > 1) errors.push_back("--script, --autoplay, --demo, --monkey and --settings-writes go one at a time");
    if (modes > 0 && out.seconds > 0) {
        errors.push_back("--seconds does not go with --script, --autoplay, --demo, --monkey or --settings-writes "
                         "(they end by themselves)");
    }
    if (out.monkey && !out.screenshotPath.empty()) errors.push_back("--screenshot does not go with --monkey");
    // Because the loop is over by now, --soak 60 --monkey 7 and --monkey 7 --soak 60 are equally
    // good.
    if (out.soakSeconds > 0 && !out.monkey) errors.push_back("--soak goes with --monkey SEED");
    // --demo alone already fails for having no autoplay rooms; the second half matters when
    // --autoplay and --demo are both given, which then reports this fault beside the one about
    // modes.
    if (!out.recordPath.empty() && (out.autoplayRooms.empty() || !out.demoFolder.empty())) {
        errors.push_back("--record goes with --autoplay only");
    }
    // A run mode rules the option out just as --headless does, whether or not --headless was typed
    // with it.
    if (out.fixedStep && (out.headless || modes > 0)) {
        errors.push_back("--fixed-step is for the window (headless runs always step 1/60 s a frame)");
    }
    if ((out.checkInvariants || out.tellScreen) && (out.headless || modes > 0)) {
        errors.push_back("--check-invariants and --tell-screen are for the window (the monkey and the script's check "
                         "lines check the invariants headless)");
    }
    // Only the presence of --fixed-step is tested: with --headless --fixed-step --no-pacing the
    // rule above reports the fault and this one stays quiet.
    if (out.noPacing && !out.fixedStep) errors.push_back("--no-pacing goes with --fixed-step");
    if (!out.allowMissingList.empty() && !out.monkey && !out.checkInvariants) {
        errors.push_back("--allow-missing goes with --monkey or --check-invariants");
    }
    if (!out.scriptPath.empty() && !out.screenshotPath.empty()) {
        errors.push_back("--screenshot does not go with --script (use the script's shot FILE.png)");
    }
}

}  // namespace

// The ad network's parser goes first and takes out its own options; the loop reads what is left.
// Faults are collected to the end instead of stopping at the first, so one run can show them all.
// out is filled along the way and is not reset on failure, so out.help can be set even when the
// result is false.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out,
                      std::vector<std::string>& errors) {
    bridge::AdNetworkOptionsParse ads = bridge::parseAdNetworkOptions(argc, argv);
    out.adNetwork = ads.options;
    // Assigned, not appended: whatever the caller had in errors is replaced.
    errors = ads.errors;

    const std::vector<std::string>& args = ads.otherArguments;
    // Starts at 0, so otherArguments must come without the program's name, which would otherwise
    // be reported as an unknown option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value after an option, or a fault naming the option.
        auto value = [&](std::string& text) {
            // The next argument is taken whatever it looks like: in --seconds --headless the text
            // "--headless" becomes the value, is refused as a number, and does not switch headless
            // on.
            if (i + 1 >= args.size()) {
                errors.push_back(arg + ": needs a value");
                return false;
            }
            // Moving i on keeps the loop from reading the value as an option. arg is still bound
            // to the option's own name.
            text = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--seconds") {
            // value has already reported a missing text, so the && keeps one mistake from giving
            // two faults. The other options with a parsed value follow the same pattern.
            if (value(text) && !parseSeconds(text, out.seconds)) {
                errors.push_back("--seconds: '" + text + "' is not a number of seconds above 0");
            }
        } else if (arg == "--window") {
            if (value(text) && !parseWindowSize(text, out.windowSize)) {
                errors.push_back("--window: '" + text +
                                 "' is not WIDTHxHEIGHT in pixels (for example 1366x768)");
            }
        } else if (arg == "--settings") {
            if (value(text)) out.settingsFolder = text;
        } else if (arg == "--assets") {
            if (value(text)) out.assetFolder = text;
        } else if (arg == "--screenshot") {
            if (value(text)) out.screenshotPath = text;
        } else if (arg == "--script") {
            if (value(text)) {
                // An empty path would look the same as no --script at all in checkCombinations, so
                // it has to be reported here. --demo and --record do this for the same reason.
                if (text.empty()) errors.push_back("--script: needs a FILE (or - for standard input)");
                out.scriptPath = text;
            }
        } else if (arg == "--autoplay") {
            if (value(text) && !parseAutoplay(text, out)) {
                errors.push_back("--autoplay: '" + text + "' is not a room number 1 to 8 or all");
            }
        } else if (arg == "--demo") {
            if (value(text)) {
                if (text.empty()) errors.push_back("--demo: needs a folder DIR");
                out.demoFolder = text;
            }
        } else if (arg == "--monkey") {
            long long seed = 0;
            if (value(text)) {
                if (parseWhole(text, 0, static_cast<long long>(UINT32_MAX), seed)) {
                    // 0 is a valid seed, so the seed alone cannot tell whether the option was
                    // given; this flag does.
                    out.monkey = true;
                    out.monkeySeed = static_cast<std::uint64_t>(seed);
                } else {
                    errors.push_back("--monkey: '" + text + "' is not a seed 0 to 4294967295");
                }
            }
        } else if (arg == "--events") {
            long long events = 0;
            if (value(text)) {
                if (parseWhole(text, 1, kMostMonkeyEvents, events)) {
                    out.monkeyEvents = static_cast<long>(events);
                    // Tells a typed --events 10000 from the default of the same size; by the help
                    // text, --soak runs without an event limit unless --events is given.
                    out.monkeyEventsGiven = true;
                } else {
                    errors.push_back("--events: '" + text + "' is not a number of events 1 to 1000000000");
                }
            }
        } else if (arg == "--settings-writes") {
            long long count = 0;
            if (value(text)) {
                // The lower bound of 1 matters beyond the range: checkCombinations takes a count
                // above 0 as the sign that this mode was chosen.
                if (parseWhole(text, 1, kMostMonkeyEvents, count)) {
                    out.settingsWrites = static_cast<long>(count);
                } else {
                    errors.push_back("--settings-writes: '" + text + "' is not a number of writes 1 to 1000000000");
                }
            }
        } else if (arg == "--soak") {
            if (value(text) && !parseSeconds(text, out.soakSeconds)) {
                errors.push_back("--soak: '" + text + "' is not a number of seconds above 0");
            }
        } else if (arg == "--report-every") {
            if (value(text) && !parseSeconds(text, out.reportEverySeconds)) {
                errors.push_back("--report-every: '" + text + "' is not a number of seconds above 0");
            }
        } else if (arg == "--replay") {
            if (value(text)) out.replayPath = text;
        } else if (arg == "--record") {
            if (value(text)) {
                if (text.empty()) errors.push_back("--record: needs a FILE");
                out.recordPath = text;
            }
        } else if (arg == "--seed") {
            // parseWhole writes straight into the field, so out.seed must stay a long long. A
            // refused text leaves it unchanged.
            if (value(text) && !parseWhole(text, 0, static_cast<long long>(UINT32_MAX), out.seed)) {
                errors.push_back("--seed: '" + text + "' is not a seed 0 to 4294967295");
            }
        } else if (arg == "--fixed-step") {
            out.fixedStep = true;
        } else if (arg == "--no-pacing") {
            out.noPacing = true;
        } else if (arg == "--check-invariants") {
            out.checkInvariants = true;
        } else if (arg == "--tell-screen") {
            out.tellScreen = true;
        } else if (arg == "--allow-missing") {
            if (value(text)) out.allowMissingList = text;
        } else {
            // The loop goes on after an unknown option, so a value typed behind it is reported as
            // well: --foo 3 gives two faults.
            errors.push_back("unknown option '" + arg + "'");
        }
    }
    // Runs even when single options have failed, so combination faults appear in the same list.
    checkCombinations(out, errors);
    return errors.empty();
}

// Builds the text in the order general options, screenshot, driving modes, ad network. The parser
// does not consult it: an option added to parseCommandLine needs its line here too, and limits
// such as room 1..8 are typed by hand and must be kept in step.
std::string helpText(bool screenshotsAvailable) {
    std::string text =
        "usage: nestsweep [options]\n"
        "NestSweep, a cleaning game for small children, in a window or headless.\n"
        "\n"
        "  --help                 this text\n"
        "  --headless             no window: the headless backend (virtual clock, no drawing);\n"
        "                         needs --seconds\n"
        "  --seconds N            end after N seconds of game time (headless: at once, on the\n"
        "                         virtual clock; in a window: after N seconds of frames)\n"
        "  --window WxH           window size in pixels, or the headless view's (default 1366x768)\n"
        "  --settings DIR         folder of the settings file (default: $NESTSWEEP_SETTINGS_DIR,\n"
        "                         else $XDG_CONFIG_HOME/nestsweep or ~/.config/nestsweep)\n"
        "  --assets DIR           folder of the asset pack (default: the pack of this build)\n"
        "  --seed N               seeds the random generator (window: default the clock; headless\n"
        "                         runs: default 1), so a window can repeat a headless run\n"
        "  --fixed-step           the window steps exactly 1/60 s a frame (at most 60 a second) and\n"
        "                         prints \"frame N\" after each, for replaying a recorded run as\n"
        "                         real mouse input\n"
        "  --no-pacing            with --fixed-step: each frame follows the last at once (game time\n"
        "                         runs as fast as the frames do)\n"
        "  --check-invariants     the window checks the monkey's invariants after every frame and\n"
        "                         stops at the first that fails (exit 3, the failure on stderr)\n"
        "  --allow-missing FILE   with --monkey or --check-invariants: the files FILE lists (paths in\n"
        "                         the pack, one a line) may be missing (a damaged pack's test)\n"
        "  --tell-screen          the window prints after every frame \"frame N SECONDS LAYER\n"
        "                         PROGRESS\" and every few frames the touch targets in window\n"
        "                         pixels, for a driver sending X input (the window monkey)\n";
    // Affects the help only; parseCommandLine accepts --screenshot either way.
    if (screenshotsAvailable) {
        text += "  --screenshot FILE      write the last frame as a PNG (with --headless: drawn off-screen\n"
                "                         by the SDL renderer on the virtual clock, no display needed)\n";
    }
    text +=
        "\nDriving the game from outside (headless, at full speed, fixed 1/60 s frames):\n"
        "  --script FILE          run the script FILE (- = standard input): one command a line,\n"
        "                         wait S, down X Y, move X Y, up X Y, drag X1 Y1 X2 Y2 S, back,\n"
        "                         dump, shot FILE.png, seed N, settings DIR, newsettings,\n"
        "                         set KEY VALUE, check, background, foreground, resetrender;\n"
        "                         # comments\n"
        "  --autoplay ROOM|all    the player bot plays room 1..8 (or every room) from the level\n"
        "                         selection, following the hints; exit 0 when the panel opened\n"
        "  --demo DIR             the bot plays every room and writes a screenshot of every stage\n"
        "                         and a contact sheet per room into DIR\n"
        "  --monkey SEED          seeded random play over the whole game, as a small child plays,\n"
        "                         checking the game's invariants after every event; prints what\n"
        "                         it covered; exit 1 with a replay script on the first failure\n"
        "  --events N             the monkey's number of events (default 10000)\n"
        "  --soak SECONDS         with --monkey: play for SECONDS of wall time (events unlimited\n"
        "                         unless --events is given), printing the memory, the textures\n"
        "                         held and the scene's nodes at the start, every --report-every\n"
        "                         SECONDS (default 60) and at the end\n"
        "  --record FILE          with --autoplay: writes the bot's touches, back keys and waits\n"
        "                         from the start as a script (replay it with --script FILE)\n"
        "  --settings-writes N    writes N values into the settings store (--settings DIR) one\n"
        "                         after another, printing \"stored KEY VALUE\" once each is on the\n"
        "                         device (for the test that kills the program at random moments)\n"
        "  --replay FILE          where the monkey writes its replay script (default\n"
        "                         monkey-SEED-replay.txt); the script also adds newsettings,\n"
        "                         set KEY VALUE and check lines\n";
    text += "\nThe simulated ad network (the phone's ads stand-in on the desktop):\n";
    // The ad network supplies its own lines, matching the options its parser takes out, so they
    // need no copy here.
    for (const std::string& line : bridge::adNetworkHelpLines()) text += line + "\n";
    return text;
}

}  // namespace desktop

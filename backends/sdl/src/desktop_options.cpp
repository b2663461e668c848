// Desktop options: a small hand-written parser (no option library on every target).
#include <cstdlib>
#include <filesystem>

#include "sdl/desktop.h"

namespace sdl {

namespace {

// Turns the command line into a DesktopOptions in one pass from left to right. Switches set a
// flag, options with a value consume the argument after them, and unrecognised arguments are
// collected in rest, in order, for the caller. The two number helpers write their output only once
// the whole text has been accepted, so a bad value leaves that option as it was. The pass stops at
// the first bad or missing value with a message in error, and options handled before that point
// stay applied.
bool parseSize(const std::string& text, engine::Size& out) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The width must run right up to the x: "1366x768" stops at index 4, where the x is, while "13
    // 66x768" stops at 2 and is refused. "x768" gets through here with a width of 0 and falls to
    // the range check.
    if (end != text.c_str() + x) return false;
    const char* hStart = text.c_str() + x + 1;
    const long h = std::strtol(hStart, &end, 10);
    if (end == hStart || *end != '\0') return false;
    // strtol clamps a number too big for long to its limit, so overflow is refused here as well.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool parseCount(const std::string& text, long& out) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, since there *end is already the terminator and n is 0. For
    // "abc" nothing is converted and *end is 'a'. Zero itself is accepted.
    if (text.empty() || *end != '\0' || n < 0) return false;
    out = n;
    return true;
}

}  // namespace

const char* desktopOptionsUsage() {
    return "  --window WxH       window size in pixels (default 1366x768)\n"
           "  --offscreen        no window: draw into an off-screen surface (no display needed)\n"
           "  --software         software renderer in the window\n"
           "  --fixed-step       virtual clock: one frame interval per frame\n"
           "  --frames N         end after N frames\n"
           "  --screenshot FILE  write FILE (PNG) after the last frame\n"
           "  --assets DIR       add an asset folder (may be repeated)\n"
           "  --settings DIR     settings folder\n";
}

bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& options,
                         std::vector<std::string>& rest, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own index, so the value is not looked at again as an option. The next
        // argument is taken whatever it looks like, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--software") {
            options.softwareRenderer = true;
        } else if (arg == "--fixed-step") {
            options.fixedTimeStep = true;
        } else if (arg == "--window") {
            if (!value(v)) return false;
            if (!parseSize(v, options.windowSize)) {
                error = "--window wants WIDTHxHEIGHT in pixels (for example 1366x768), not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!parseCount(v, options.frames)) {
                error = "--frames wants a whole number of frames, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotPath)) return false;
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            // The engine wants absolute asset roots; a relative one is taken from here.
            std::error_code ec;
            const std::filesystem::path absolute = std::filesystem::absolute(v, ec);
            options.assetRoots.push_back(ec ? v : absolute.lexically_normal().string());
        } else if (arg == "--settings") {
            if (!value(options.settingsFolder)) return false;
            std::error_code ec;
            const std::filesystem::path absolute = std::filesystem::absolute(options.settingsFolder, ec);
            // On failure the path stays as it was typed. Normalising works on the text alone
            // ("/a/../b" becomes "/b"), so the folder need not exist yet.
            if (!ec) options.settingsFolder = absolute.lexically_normal().string();
        } else {
            rest.push_back(arg);
        }
    }
    return true;
}

}  // namespace sdl

// The desktop command line: sizes and counts are read or refused with a message; what the
// backend does not know is left for the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl/desktop.h"

namespace {

// Runs the option parser on made-up command lines and checks what it returns. Parsed gathers the
// parser's result and its three output arguments in one value, so a test can make one call and
// then look at the options, the leftover arguments or the message.
struct Parsed {
    bool ok;
    sdl::DesktopOptions options;
    std::vector<std::string> rest;
    std::string error;
};

Parsed parse(std::vector<const char*> args) {
    // The parser expects argv's layout, with the program name first: {"--window", "800"} is passed
    // as three arguments.
    args.insert(args.begin(), "nestsweep");
    Parsed p;
    p.ok = sdl::parseDesktopOptions(static_cast<int>(args.size()), args.data(), p.options, p.rest, p.error);
    return p;
}

TEST(DesktopOptions, ReadsKnownOptionsAndLeavesTheRestToTheGame) {
    const Parsed p = parse({"--window", "800x600", "--offscreen", "--frames", "12", "--screenshot", "a.png",
                            "--assets", "/data/pack", "--headless", "--script", "x"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.windowSize, engine::Size(800, 600));
    EXPECT_TRUE(p.options.offscreen);
    EXPECT_EQ(p.options.frames, 12);
    EXPECT_EQ(p.options.screenshotPath, "a.png");
    EXPECT_EQ(p.options.assetRoots, std::vector<std::string>{"/data/pack"});
    // Unknown options stay in their order, and "x" follows "--script" as a plain leftover word.
    EXPECT_EQ(p.rest, (std::vector<std::string>{"--headless", "--script", "x"}));
}

TEST(DesktopOptions, MalformedValuesAreRefusedWithAMessage) {
    // "--screenshot" stands alone because its fault is the missing value.
    const std::vector<std::vector<const char*>> bad = {
        {"--window", "800"}, {"--window", "0x600"}, {"--window", "800x600x2"}, {"--window", "wide"},
        {"--frames", "-1"},  {"--frames", "ten"},   {"--screenshot"},
    };
    for (const auto& args : bad) {
        const Parsed p = parse(args);
        EXPECT_FALSE(p.ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // The message has to name the option at fault.
        EXPECT_NE(p.error.find(args[0]), std::string::npos) << p.error;
    }
}

}  // namespace

// The windowed program with no display at all: it must say how to run without one.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "sdl_test_support.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing log fails the text checks
// below.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DesktopWindow, WithoutADisplayItSaysHowToRunWithoutOne) {
    const std::string log = sdltest::outputPath("no_display.log");
    // The variables are unset for the child only, so this process keeps its own. `2>&1` follows
    // the redirection so that both streams reach the log.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                                "ASAN_OPTIONS=detect_leaks=0 '" NESTSWEEP_TESTSCENE_PROGRAM "' --frames 1 > '" + log +
                                "' 2>&1";
    // This is a wait status, not the exit code: on Linux an exit with 2 arrives as 512, hence the
    // macros.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string said = readText(log);
    EXPECT_NE(said.find("no display found (DISPLAY is not set)"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run scripts/play.sh"), std::string::npos) << said;
}

}  // namespace

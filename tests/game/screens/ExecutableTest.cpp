// The `nestsweep` desktop program as CI runs it: headless for some seconds, --help, bad
// options, and the message without a display. Runs the built executable in a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "AppRun.h"

#ifdef NESTSWEEP_EXECUTABLE

namespace {

// Each row of a table runs the built desktop program through the shell and compares its exit
// status and printed text with what is expected. runProgram joins the row's environment prefix and
// arguments into one command, collects all output and returns it with the status in an Outcome. A
// status of -1 means that the program could not be started or did not exit normally.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

Outcome runProgram(const std::string& environment, const std::string& arguments) {
    // The environment comes first because it is an `env` command that launches the program. The
    // arguments go in unquoted so the shell splits them, which is why callers quote paths
    // themselves. popen reads only stdout, so 2>&1 adds the error messages.
    const std::string command =
        environment + " '" + std::string(NESTSWEEP_EXECUTABLE) + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, read);
    // The pipe has been read to its end by now, so the child cannot block on a full pipe while
    // pclose waits for it. The result is a wait status, from which the exit code has to be
    // extracted.
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace

TEST(DesktopProgram, RunsHeadlessAndAnswersHelpBadOptionsAndAMissingDisplay) {
    TemporaryFolder settings;
    ASSERT_FALSE(settings.path().empty());
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        std::string environment;
        std::string arguments;
        int status;
        std::vector<std::string> says;
    };
    // Status 0 goes with a completed run or the help text, 2 with a refused start. In the first
    // row, 5 s at 60 frames a second make the 300 frames.
    const Case cases[] = {
        {"env", "--headless --seconds 5 --settings '" + settings.path() + "'", 0,
         {"300 frames headless, 5.00 s of game time"}},
        {"env", "--help", 0, {"--headless", "--window WxH", "--settings DIR", "--assets DIR",
                              "--interstitial-after SECONDS|never", "--icon-ad", "--rewarded-video"}},
        {"env", "--headless --seconds 1 --bogus", 2, {"unknown option '--bogus'"}},
        {"env", "--headless --seconds 1 --window 0x10", 2, {"--window: '0x10'"}},
        {"env", "--headless --interstitial-after soon --seconds 1", 2, {"--interstitial-after"}},
        {"env", "--headless", 2, {"--headless needs --seconds"}},
        {"env", "--headless --seconds 1 --assets /nonexistent/pack", 2, {"no asset folder"}},
        {noDisplay, "--settings '" + settings.path() + "'", 2,
         {"no display found", "scripts/play.sh --headless --seconds", "xvfb-run scripts/play.sh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = runProgram(c.environment, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.output;
        for (const std::string& text : c.says) {
            EXPECT_NE(outcome.output.find(text), std::string::npos) << "missing: " << text << "\n"
                                                                    << outcome.output;
        }
    }
}

#endif  // NESTSWEEP_EXECUTABLE

// A fixed-step window (--fixed-step, as a recorded run is replayed in it) steps exactly 1/60 s a
// frame, says when each frame has run, and keeps its frames to the wall clock: 60 a second at
// most. Timed from the window's own "frame N" lines as they arrive, so that the start of the X
// server and of the window are not counted.
#include <gtest/gtest.h>

#if defined(NESTSWEEP_EXECUTABLE)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "testkit/temporary_folder.h"

namespace {

TEST(FixedStepWindow, KeepsItsFramesToTheWallClockAndTellsEachOnce) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TemporaryFolder settings;
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" NESTSWEEP_OWN_DISPLAY "' '" +
                                std::string(NESTSWEEP_EXECUTABLE) + "' --fixed-step --seed 5 --seconds 1.5 --settings '" +
                                settings.path() + "' 2>&1";
    std::FILE* window = popen(command.c_str(), "r");
    ASSERT_NE(window, nullptr);
    std::vector<long> told;
    std::vector<double> at;  // wall seconds since the first line, as each "frame N" line came
    std::string said;
    std::chrono::steady_clock::time_point first;
    char line[256];
    while (std::fgets(line, sizeof line, window)) {
        said += line;
        long frame = 0;
        if (std::sscanf(line, "frame %ld", &frame) != 1) continue;
        const auto now = std::chrono::steady_clock::now();
        if (told.empty()) first = now;
        told.push_back(frame);
        at.push_back(std::chrono::duration<double>(now - first).count());
    }
    ASSERT_EQ(pclose(window), 0) << said;
    // 90 frames run (1.5 s); the last ends the run before it is told.
    ASSERT_EQ(told.size(), 89u) << said;
    for (std::size_t i = 0; i < told.size(); ++i) ASSERT_EQ(told[i], static_cast<long>(i) + 1) << said;
    // 88 frames from the first line to the last: 88 / 60 s at least, less a little for a first
    // line read late.
    EXPECT_GE(at.back(), 88.0 / 60.0 - 0.05) << said;
}

}  // namespace

#endif

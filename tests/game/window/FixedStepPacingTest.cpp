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

// A line that came this long after the one before was waited for: read as it came. Paced frames
// are a 60th of a second apart; lines read late come at once.
constexpr double kWaited = 0.008;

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
    std::chrono::steady_clock::time_point start;
    char line[256];
    while (std::fgets(line, sizeof line, window)) {
        said += line;
        long frame = 0;
        if (std::sscanf(line, "frame %ld", &frame) != 1) continue;
        const auto now = std::chrono::steady_clock::now();
        if (told.empty()) start = now;
        told.push_back(frame);
        at.push_back(std::chrono::duration<double>(now - start).count());
    }
    ASSERT_EQ(pclose(window), 0) << said;
    // 90 frames run (1.5 s); the last ends the run before it is told.
    ASSERT_EQ(told.size(), 89u) << said;
    for (std::size_t i = 0; i < told.size(); ++i) ASSERT_EQ(told[i], static_cast<long>(i) + 1) << said;
    // From the first line read as it came (a reader held up meets several at once, and would
    // take the start too late) to the last: a 60th of a second a frame, less the millisecond the
    // window's wait may fall short by (it sleeps whole milliseconds).
    std::size_t first = 1;
    while (first < at.size() && at[first] - at[first - 1] < kWaited) ++first;
    ASSERT_LT(first, at.size()) << "every line came at once: the frames were not kept to the clock\n" << said;
    const double frames = static_cast<double>(told.back() - told[first]);
    EXPECT_GE(at.back() - at[first], frames * (1.0 / 60.0 - 0.001))
        << "frames " << told[first] << " to " << told.back() << "\n" << said;
}

}  // namespace

#endif

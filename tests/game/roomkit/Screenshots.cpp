// ScreenCamera (see Screenshots.h).
#include "Screenshots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace roomkit {

// The folder is chosen afresh on each call, so a changed environment variable takes effect for the
// next camera made.
std::string screenshotFolder(const std::string& room) {
    const char* chosen = std::getenv("NESTSWEEP_SCREENSHOT_DIR");
    // An unset and an empty variable both lead to the default. TempDir() already ends in a
    // separator, so none is added.
    std::string folder = chosen && *chosen ? chosen : testing::TempDir() + "nestsweep-" + room;
    // With an error code the call does not throw. A folder that cannot be made shows up later,
    // when save() fails and names the path.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

int distinctColours(const sdl::OffscreenRenderer& frame, int step) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < 768; y += step) {
        for (int x = 0; x < 1366; x += step) {
            const engine::Color4B c = frame.pixel(x, y);
            // Dropping three low bits keeps tiny shade differences from counting: 255, 128, 0
            // becomes 31, 16, 0, packed as 32256.
            seen.insert(static_cast<std::uint32_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)));
        }
    }
    return static_cast<int>(seen.size());
}

ScreenCamera::ScreenCamera(const std::string& room) : folder_(screenshotFolder(room)) {}

bool ScreenCamera::save(engine::Runner& runner, const std::string& name) {
    frame_.render(runner);
    const std::string path = folder_ + "/" + name;
    if (!frame_.saveScreenshot(path)) {
        ADD_FAILURE() << "cannot save " << path;
        return false;
    }
    std::printf("screenshot: %s\n", path.c_str());
    return true;
}

void ScreenCamera::shoot(engine::Runner& runner, const std::string& name, int minColours) {
    // save() has already failed the test, so the colour count is skipped.
    if (!save(runner, name)) return;
    EXPECT_GT(distinctColours(frame_), minColours) << name;
}

}  // namespace roomkit

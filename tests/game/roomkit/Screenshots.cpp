// ScreenCamera (see Screenshots.h).
#include "Screenshots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace roomkit {

// An unset variable and an empty one both fall back to the temporary directory, where room
// "bathroom" gets nestsweep-bathroom. A chosen folder is used as it stands, so rooms share it. An
// error in creating the folder is dropped here; save() reports a picture that cannot be written.
std::string screenshotFolder(const std::string& room) {
    const char* chosen = std::getenv("NESTSWEEP_SCREENSHOT_DIR");
    std::string folder = chosen && *chosen ? chosen : testing::TempDir() + "nestsweep-" + room;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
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

void ScreenCamera::shoot(engine::Runner& runner, const std::string& name) {
    // A picture that was not saved is not compared either, since save() has already failed the
    // test.
    if (!save(runner, name)) return;
    for (const std::string& fault : pictures_.faults(runner, frame_)) ADD_FAILURE() << name << ": " << fault;
}

}  // namespace roomkit

// ScreenCamera: the off-screen camera the room tests take their screenshots with. Each picture
// goes to $NESTSWEEP_SCREENSHOT_DIR (default: a folder of the room's own under the test
// temporary directory) for people to look at, its path printed so that they can find it; each
// one is checked against the scene it was drawn from (roomkit/PictureCheck.h).
#pragma once

#include <string>

#include "roomkit/PictureCheck.h"
#include "sdl/offscreen_renderer.h"

namespace engine {
class Runner;
}

namespace roomkit {

/// Where the screenshots of `room` go (created if missing).
std::string screenshotFolder(const std::string& room);

class ScreenCamera {
public:
    /// A camera for `room`'s screenshots; ok() tells whether its renderer was made.
    explicit ScreenCamera(const std::string& room);

    bool ok() const { return frame_.ok(); }
    const std::string& error() const { return frame_.error(); }
    const sdl::OffscreenRenderer& frame() const { return frame_; }

    /// Draws the runner's scene as it is now and saves it as `name`; false (and a test failure
    /// naming the path) when it cannot be saved.
    bool save(engine::Runner& runner, const std::string& name);
    /// save(), then fails the test for each way the frame differs from the scene
    /// (roomkit/PictureCheck.h).
    void shoot(engine::Runner& runner, const std::string& name);

private:
    std::string folder_;
    sdl::OffscreenRenderer frame_;
    PictureCheck pictures_;
};

}  // namespace roomkit

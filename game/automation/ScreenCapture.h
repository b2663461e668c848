// ScreenCapture: screenshots of a headless run and contact sheets of them, drawn by the SDL
// backend's off-screen software renderer attached to the running engine (its clock and audio
// stay headless). In a build without the SDL backend it exists but is not available and every
// call fails with a message. Does not step the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Runner;
}

namespace automation {

/// One picture of a contact sheet and the caption under it.
struct SheetPicture {
    std::string path;     ///< a PNG file
    std::string caption;  ///< for example "stage 3"
};

class ScreenCapture {
public:
    /// Whether this build can draw screenshots at all.
    static bool available();

    /// A renderer of `pixels` (window pixels of the screenshots).
    explicit ScreenCapture(engine::Size pixels = engine::Size(1366, 768));
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;
    ~ScreenCapture();

    /// Draws the running scene of `runner` as it is now and writes it as a PNG; false with
    /// `error` set when it cannot.
    bool saveScreenshot(engine::Runner& runner, const std::string& path, std::string& error);
    /// Writes a sheet of thumbnails (`columns` a row, in order) with each caption under its
    /// picture; pictures that cannot be read are left blank. False with `error` set when the
    /// sheet cannot be drawn or written. Needs a running engine (the textures it makes are
    /// autoreleased into its pool).
    bool saveContactSheet(const std::vector<SheetPicture>& pictures, int columns,
                          const std::string& path, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    engine::Size pixels_;
};

}  // namespace automation

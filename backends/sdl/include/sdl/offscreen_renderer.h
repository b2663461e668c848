// OffscreenRenderer: draws a runner's scene into a memory surface with SDL's software renderer
// and saves it as PNG. Needs no display and no window, so it works on a server, in tests, and
// beside the headless backend: attach it to any Runner (its virtual clock and recorded audio
// stay as they are) and render on demand, for example for a script's "shot FILE.png". Owns its
// own picture reader and font renderer (a headless runner's do not decode or rasterise).
// Does not step the runner and does not present anything.
#pragma once

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class Runner;
}

namespace sdl {

class SdlUse;
class SdlImageSource;
class SdlFontRenderer;
class SdlRenderDevice;

/// A software-rendered frame in memory.
class OffscreenRenderer {
public:
    /// A surface of `pixels` (width x height, at least 1 x 1). ok() tells whether it was made.
    explicit OffscreenRenderer(engine::Size pixels = engine::Size(1366, 768));
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    bool ok() const { return renderer_ != nullptr; }
    /// What failed ("" when ok).
    const std::string& error() const { return error_; }
    /// Surface size in pixels.
    engine::Size size() const;
    /// Makes a new surface of `pixels`; the device stays the same object (textures are made
    /// again on the next frame).
    bool resize(engine::Size pixels);

    /// Draws the runner's scene as it is now (its draw list, not stepping it).
    void render(engine::Runner& runner);
    /// Draws one draw list.
    void render(const engine::DrawList& list);
    /// Writes the last frame as a PNG; false (with a log line) when it cannot.
    bool saveScreenshot(const std::string& path) const;
    /// One pixel of the last frame (origin top-left); black outside the surface.
    engine::Color4B pixel(int x, int y) const;

    /// The device drawing into the surface, and what it draws with.
    SdlRenderDevice& device() { return *device_; }
    /// The software renderer itself (null when not ok), for drawing with SDL calls of one's own.
    SDL_Renderer* sdlRenderer() { return renderer_; }
    SdlImageSource& images() { return *images_; }
    SdlFontRenderer& fonts() { return *fonts_; }

private:
    bool make(engine::Size pixels);
    void destroy();

    std::unique_ptr<SdlUse> sdl_;
    std::unique_ptr<SdlImageSource> images_;
    std::unique_ptr<SdlFontRenderer> fonts_;
    std::unique_ptr<SdlRenderDevice> device_;  // kept across resizes: a runner may hold it
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    engine::DrawList list_;
    std::string error_;
};

/// Writes the renderer's current output as a PNG (shared by the window and the off-screen
/// surface); false with a log line when it cannot.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace sdl

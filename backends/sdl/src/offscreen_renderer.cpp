// OffscreenRenderer: an ARGB8888 surface, a software renderer on it, a render device on that.
#include "sdl/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/log.h"
#include "engine/runner.h"
#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_render_device.h"
#include "sdl/surface_rows.h"
#include "sdl_use.h"

namespace sdl {

// Draws frames into memory instead of a window: one ARGB8888 surface receives the pixels, a
// software renderer draws into it, and a render device turns draw lists into calls on that
// renderer. Surface and renderer are made and dropped as a pair, while the device outlives them
// and is pointed at the new pair after each resize. A frame goes from the draw list through the
// device into the surface, where pixel reads and PNG saves find it.
OffscreenRenderer::OffscreenRenderer(engine::Size pixels)
    : sdl_(std::make_unique<SdlUse>(0)),
      images_(std::make_unique<SdlImageSource>()),
      fonts_(std::make_unique<SdlFontRenderer>()),
      device_(std::make_unique<SdlRenderDevice>(nullptr, *images_, *fonts_)) {
    make(pixels);
}

// Resetting the device here makes it go before the image and font sources it holds, whatever order
// the members are declared in.
OffscreenRenderer::~OffscreenRenderer() {
    destroy();
    device_.reset();
}

// The renderer goes before the surface it draws into. Both pointers end up null, so a second call,
// or one after a half-finished make(), does no harm.
void OffscreenRenderer::destroy() {
    device_->setRenderer(nullptr);  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

// Overwrites both pointers, so the old pair must already be gone. Sides are rounded and kept at 1
// or more: 0.4 becomes 1, 99.5 becomes 100.
bool OffscreenRenderer::make(engine::Size pixels) {
    const int width = std::max(1, static_cast<int>(std::lround(pixels.width)));
    const int height = std::max(1, static_cast<int>(std::lround(pixels.height)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("off-screen renderer could not be made: ") + SDL_GetError();
        engine::logLine("sdl: %s", error_.c_str());
        destroy();
        return false;
    }
    error_.clear();
    device_->setRenderer(renderer_);
    device_->setSoftwareTarget(surface_);
    return true;
}

// The old picture is lost. If the new pair cannot be made, size() gives 0 x 0 and render() draws
// nothing until a later resize works.
bool OffscreenRenderer::resize(engine::Size pixels) {
    destroy();
    return make(pixels);
}

engine::Size OffscreenRenderer::size() const {
    return surface_ ? engine::Size(static_cast<float>(surface_->w), static_cast<float>(surface_->h))
                    : engine::Size(0, 0);
}

void OffscreenRenderer::render(engine::Runner& runner) {
    runner.buildDrawList(list_);
    render(list_);
}

void OffscreenRenderer::render(const engine::DrawList& list) {
    if (!renderer_) return;
    device_->drawFrame(list);
    SDL_RenderFlush(renderer_);  // the software renderer draws into the surface here
}

bool OffscreenRenderer::saveScreenshot(const std::string& path) const {
    if (!surface_) {
        engine::logLine("sdl: no screenshot \"%s\": %s", path.c_str(), error_.c_str());
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        engine::logLine("sdl: screenshot cannot be written: \"%s\" (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

// Outside the surface the answer is opaque black. The word 0xFF336699 splits into red 0x33, green
// 0x66, blue 0x99 and alpha 0xFF.
engine::Color4B OffscreenRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 255};
    const Uint32 p = surfaceRow(surface_, y)[x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

// Reads the pixels back from a live renderer, so call it after drawing and before
// SDL_RenderPresent, which leaves the back buffer undefined.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        engine::logLine("sdl: no screenshot \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    if (ok) {
        // A window's back buffer may carry any alpha; a screenshot is opaque.
        for (int y = 0; y < height; ++y) {
            Uint32* row = surfaceRow(shot, y);
            for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) engine::logLine("sdl: screenshot cannot be written: \"%s\" (%s)", path.c_str(), SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace sdl

// SdlImageSource: the engine's picture reader on SDL_image. A picture counts only when it decodes
// completely, so a truncated or corrupt file is "no picture" (an empty sprite), never a crash.
// Because checking a size means decoding, the decoded pixels are kept for a short while and
// handed to the render device when it makes the texture, so a picture is decoded once.
// Does not cache pictures for long: the render device owns the textures.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/backend.h"

struct SDL_Surface;

namespace sdl {

class SdlUse;

/// Reads picture files (PNG, JPEG, ...) through SDL_image.
class SdlImageSource : public engine::ImageSource {
public:
    SdlImageSource();
    SdlImageSource(const SdlImageSource&) = delete;
    SdlImageSource& operator=(const SdlImageSource&) = delete;
    ~SdlImageSource() override;

    /// Decodes the whole file (false when it is not a complete picture) and keeps the pixels
    /// for loadSurface().
    bool readImageSize(const std::string& fullPath, int& width, int& height) override;
    /// Straight-alpha RGBA8 pixels; false when the file is not a complete picture.
    bool decodeImage(const std::string& fullPath, engine::Image& out) override;
    /// Every failure is logged here, with what is wrong with the file.
    bool saysWhyPicturesFail() const override { return true; }

    /// The picture as a new ARGB8888 surface (straight alpha) that the caller frees with
    /// SDL_FreeSurface, or null (logged once per path). Takes the pixels kept by
    /// readImageSize when there are some.
    SDL_Surface* loadSurface(const std::string& fullPath);

    /// Pictures larger than this on a side are refused (a broken header must not ask for
    /// gigabytes).
    static constexpr int kMaxSide = 16384;

private:
    SDL_Surface* decode(const std::string& fullPath);
    void keep(const std::string& fullPath, SDL_Surface* surface);
    SDL_Surface* takeKept(const std::string& fullPath);

    struct Kept {
        std::string path;
        SDL_Surface* surface;
    };
    std::unique_ptr<SdlUse> sdl_;
    std::deque<Kept> kept_;  // oldest first
    std::size_t keptBytes_ = 0;
};

}  // namespace sdl

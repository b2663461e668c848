// SdlImageSource: decode PNG and JPEG through SDL_image, convert to ARGB8888, keep a few decoded pictures
// between the size query and the texture upload.
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_file_reader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "sdl_use.h"

namespace sdl {

namespace {

// Enough for a room's pictures between creating its sprites and drawing its first frame.
constexpr std::size_t kKeptBytesLimit = 64u * 1024u * 1024u;
constexpr std::size_t kKeptCountLimit = 48;

std::size_t bytesOf(const SDL_Surface* surface) {
    return static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
}

bool isPng(std::string_view bytes) { return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }

// Whether a PNG is whole: chunk after chunk lies inside the file, up to its end chunk. libpng
// fed through SDL_image reads on for ever past the end of some cut or damaged files.
bool pngChunksWhole(std::string_view bytes) {
    std::size_t at = 8;
    while (bytes.size() - at >= 12) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length > bytes.size() - at - 12) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

SdlImageSource::SdlImageSource() : sdl_(std::make_unique<SdlUse>(0)) { startPictureDecoders(); }

SdlImageSource::~SdlImageSource() {
    for (Kept& k : kept_) SDL_FreeSurface(k.surface);
}

SDL_Surface* SdlImageSource::decode(const std::string& fullPath) {
    // Only the formats the game's pictures come in: SDL_image would otherwise pick a decoder by
    // the file's first bytes, and some of its other decoders leak on a broken file (SVG).
    std::string bytes;
    if (!SdlFileReader::shared().read(fullPath, bytes)) {
        engine::logLine("sdl: picture cannot be read (unreadable, or over 256 MiB): \"%s\": drawn as nothing", fullPath.c_str());
        return nullptr;
    }
    if (isPng(bytes) && !pngChunksWhole(bytes)) {
        engine::logLine("sdl: picture is cut short or damaged (its PNG chunks do not reach the end chunk): \"%s\": "
                        "drawn as nothing", fullPath.c_str());
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file) {
        engine::logLine("sdl: picture cannot be opened: \"%s\" (%s): drawn as nothing", fullPath.c_str(),
                        SDL_GetError());
        return nullptr;
    }
    const char* type = IMG_isPNG(file) ? "PNG" : IMG_isJPG(file) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(file);
        engine::logLine("sdl: picture is neither PNG nor JPEG: \"%s\": drawn as nothing", fullPath.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(file, 1, type);
    if (!loaded) {
        engine::logLine("sdl: picture cannot be decoded: \"%s\" (%s): drawn as nothing",
                        fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        engine::logLine("sdl: picture has an unusable size %d x %d: \"%s\": drawn as nothing",
                        loaded->w, loaded->h, fullPath.c_str());
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        engine::logLine("sdl: picture cannot be converted: \"%s\" (%s): drawn as nothing",
                        fullPath.c_str(), SDL_GetError());
    }
    return argb;
}

void SdlImageSource::keep(const std::string& fullPath, SDL_Surface* surface) {
    kept_.push_back(Kept{fullPath, surface});
    keptBytes_ += bytesOf(surface);
    while (kept_.size() > 1 && (keptBytes_ > kKeptBytesLimit || kept_.size() > kKeptCountLimit)) {
        keptBytes_ -= bytesOf(kept_.front().surface);
        SDL_FreeSurface(kept_.front().surface);
        kept_.pop_front();
    }
}

SDL_Surface* SdlImageSource::takeKept(const std::string& fullPath) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->path != fullPath) continue;
        SDL_Surface* surface = it->surface;
        keptBytes_ -= bytesOf(surface);
        kept_.erase(it);
        return surface;
    }
    return nullptr;
}

bool SdlImageSource::readImageSize(const std::string& fullPath, int& width, int& height) {
    SDL_Surface* surface = takeKept(fullPath);
    if (!surface) surface = decode(fullPath);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    keep(fullPath, surface);
    return true;
}

bool SdlImageSource::decodeImage(const std::string& fullPath, engine::Image& out) {
    SDL_Surface* surface = loadSurface(fullPath);
    if (!surface) return false;
    out.width = surface->w;
    out.height = surface->h;
    out.premultiplied = false;
    out.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    // ARGB8888 is one 32-bit word per pixel; the engine wants bytes R, G, B, A.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return true;
}

SDL_Surface* SdlImageSource::loadSurface(const std::string& fullPath) {
    if (SDL_Surface* kept = takeKept(fullPath)) return kept;
    return decode(fullPath);
}

}  // namespace sdl

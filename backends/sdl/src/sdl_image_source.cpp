// SdlImageSource: decode PNG (libpng's progressive reader where it is built in, else SDL_image)
// and JPEG (SDL_image), convert to ARGB8888, keep a few decoded pictures between the size query
// and the texture upload, and read one picture ahead in slices.
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_file_reader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/picture_size.h"
#include "sdl_use.h"
#if NESTSWEEP_PNG_STREAM
#include "png_stream.h"
#endif

namespace sdl {

namespace {

// Enough for a room's pictures between creating its sprites and drawing its first frame.
constexpr std::size_t kKeptBytesLimit = 64u * 1024u * 1024u;
constexpr std::size_t kKeptCountLimit = 48;

std::size_t bytesOf(const SDL_Surface* surface) {
    return static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
}

#if NESTSWEEP_PNG_STREAM
// How much of a PNG is decoded between two looks at the clock. Counted in compressed bytes,
// and small, because flat art packs many rows into few bytes: deflate makes at most about 1,032
// bytes of rows out of one, so 512 bytes are at most about 0.5 MiB of pixels (about a
// millisecond), and usually far less.
constexpr std::size_t kSliceBytes = 512;
#endif
// Pictures found broken while read ahead, remembered so the game's own read logs nothing twice.
constexpr std::size_t kUnreadableRemembered = 32;

bool isPng(std::string_view bytes) { return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }

// Where a PNG's end chunk ends, when chunk after chunk lies inside the file up to it; 0 when it
// does not (libpng fed through SDL_image reads on for ever past the end of some cut or damaged
// files). What follows the end chunk is not part of the picture.
std::size_t pngLength(std::string_view bytes) {
    std::size_t at = 8;
    while (bytes.size() - at >= 12) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length > bytes.size() - at - 12) return 0;
        if (bytes.substr(at + 4, 4) == "IEND") return at + 12 + length;
        at += 12 + length;
    }
    return 0;
}

#if NESTSWEEP_PNG_STREAM
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
#endif

}  // namespace

struct SdlImageSource::Reading {
    std::string path;
    std::string bytes;
    std::size_t length = 0;  // of the picture in `bytes`
    std::size_t at = 0;      // fed to the decoder so far
#if NESTSWEEP_PNG_STREAM
    std::unique_ptr<PngStream> png;  // null: decoded whole by SDL_image
#endif
};

SdlImageSource::SdlImageSource() : sdl_(std::make_unique<SdlUse>(0)) { startPictureDecoders(); }

SdlImageSource::~SdlImageSource() {
    for (Kept& k : kept_) SDL_FreeSurface(k.surface);
}

std::unique_ptr<SdlImageSource::Reading> SdlImageSource::begin(const std::string& fullPath) {
    auto reading = std::make_unique<Reading>();
    reading->path = fullPath;
    std::string& bytes = reading->bytes;
    if (!SdlFileReader::shared().read(fullPath, bytes)) {
        if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be read (unreadable, or over 256 MiB): \"%s\": drawn as nothing", fullPath.c_str());
        return nullptr;
    }
    reading->length = bytes.size();
    // The size the header asks for, before a decoder allocates for it.
    int width = 0;
    int height = 0;
    const auto* head = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const bool sized = isPng(bytes) ? engine::readPngSize(head, bytes.size(), width, height)
                                    : engine::readJpegSize(head, bytes.size(), width, height);
    if (!sized) {
        // Neither a PNG nor a JPEG whose size can be read (a decoder would guess at the rest).
        if (firstReport(fullPath)) {
            engine::logLine("sdl: picture is neither a PNG nor a JPEG with a readable size: \"%s\": drawn as nothing",
                            fullPath.c_str());
        }
        return nullptr;
    }
    if (width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * static_cast<long long>(height) > kMaxPixels) {
        if (firstReport(fullPath)) {
            engine::logLine("sdl: picture has an unusable size %d x %d: \"%s\": drawn as nothing", width, height,
                            fullPath.c_str());
        }
        return nullptr;
    }
    if (isPng(bytes)) {
        reading->length = pngLength(bytes);
        if (reading->length == 0) {
            if (firstReport(fullPath)) engine::logLine("sdl: picture is cut short or damaged (its PNG chunks do not reach the end chunk): \"%s\": "
                            "drawn as nothing", fullPath.c_str());
            return nullptr;
        }
#if NESTSWEEP_PNG_STREAM
        reading->png = std::make_unique<PngStream>(kMaxSide);
#endif
    }
    return reading;
}

SDL_Surface* SdlImageSource::advance(Reading& reading, double budgetSeconds, bool& finished) {
    finished = true;
    const std::string& fullPath = reading.path;
#if NESTSWEEP_PNG_STREAM
    if (reading.png) {
        const double start = secondsNow();
        const auto* bytes = reinterpret_cast<const unsigned char*>(reading.bytes.data());
        // Read whole (no budget) in one feed; ahead, a slice at a time.
        const std::size_t slice = budgetSeconds >= 0 ? kSliceBytes : reading.length;
        while (!reading.png->finished() && reading.at < reading.length) {
            const std::size_t n = std::min(slice, reading.length - reading.at);
            if (!reading.png->feed(bytes + reading.at, n)) {
                if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be decoded: \"%s\" (%s): drawn as nothing", fullPath.c_str(),
                                reading.png->error().c_str());
                return nullptr;
            }
            reading.at += n;
            if (budgetSeconds >= 0 && !reading.png->finished() && secondsNow() - start >= budgetSeconds) {
                finished = false;
                return nullptr;
            }
        }
        SDL_Surface* surface = reading.png->takeSurface();
        if (!surface) {
            if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be decoded: \"%s\" (its data ends before its last row): drawn as nothing",
                            fullPath.c_str());
        }
        return surface;
    }
#endif
    (void)budgetSeconds;
    // Only the formats the game's pictures come in: SDL_image would otherwise pick a decoder by
    // the file's first bytes, and some of its other decoders leak on a broken file (SVG).
    SDL_RWops* file = SDL_RWFromConstMem(reading.bytes.data(), static_cast<int>(reading.length));
    if (!file) {
        if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be opened: \"%s\" (%s): drawn as nothing", fullPath.c_str(),
                        SDL_GetError());
        return nullptr;
    }
    const char* type = IMG_isPNG(file) ? "PNG" : IMG_isJPG(file) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(file);
        if (firstReport(fullPath)) engine::logLine("sdl: picture is neither PNG nor JPEG: \"%s\": drawn as nothing", fullPath.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(file, 1, type);
    if (!loaded) {
        if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be decoded: \"%s\" (%s): drawn as nothing",
                        fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        if (firstReport(fullPath)) engine::logLine("sdl: picture has an unusable size %d x %d: \"%s\": drawn as nothing",
                        loaded->w, loaded->h, fullPath.c_str());
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        if (firstReport(fullPath)) engine::logLine("sdl: picture cannot be converted: \"%s\" (%s): drawn as nothing",
                        fullPath.c_str(), SDL_GetError());
    }
    return argb;
}

bool SdlImageSource::firstReport(const std::string& fullPath) {
    // The game may load a broken picture many times (each sprite that shows it, each read
    // ahead): it is named once.
    return reported_.insert(fullPath).second;
}

SDL_Surface* SdlImageSource::decode(const std::string& fullPath) {
    if (reading_ && reading_->path == fullPath) {
        // Begun ahead: the rest now.
        std::unique_ptr<Reading> reading = std::move(reading_);
        bool finished = false;
        return advance(*reading, -1.0, finished);
    }
    // Found broken while read ahead (and logged then): the read it was ahead of answers at once;
    // a later one reads the file again, as always.
    if (auto it = std::find(unreadable_.begin(), unreadable_.end(), fullPath); it != unreadable_.end()) {
        unreadable_.erase(it);
        return nullptr;
    }
    std::unique_ptr<Reading> reading = begin(fullPath);
    if (!reading) return nullptr;
    bool finished = false;
    return advance(*reading, -1.0, finished);
}

bool SdlImageSource::readAhead(const std::string& fullPath, double budgetSeconds) {
    if (isKept(fullPath) || std::find(unreadable_.begin(), unreadable_.end(), fullPath) != unreadable_.end()) return true;
    if (!reading_ || reading_->path != fullPath) {
        reading_ = begin(fullPath);
        if (!reading_) {
            unreadable_.push_back(fullPath);
            if (unreadable_.size() > kUnreadableRemembered) unreadable_.pop_front();
            return true;
        }
    }
    bool finished = false;
    SDL_Surface* surface = advance(*reading_, std::max(0.0, budgetSeconds), finished);
    if (!finished) return false;
    reading_.reset();
    if (surface) {
        keep(fullPath, surface);
    } else {
        unreadable_.push_back(fullPath);
        if (unreadable_.size() > kUnreadableRemembered) unreadable_.pop_front();
    }
    return true;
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

bool SdlImageSource::isKept(const std::string& fullPath) const {
    for (const Kept& k : kept_) {
        if (k.path == fullPath) return true;
    }
    return false;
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

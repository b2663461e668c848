// SdlImageSource: the engine's picture reader on SDL_image. A picture counts only when it decodes
// completely, so a truncated or corrupt file is "no picture" (an empty sprite), never a crash.
// Because checking a size means decoding, the decoded pixels are kept for a short while and
// handed to the render device when it makes the texture, so a picture is decoded once.
// A picture can also be read ahead in slices of a few milliseconds (readAhead: the picture
// preloader's way of spreading a scene's decoding over the frames before it); a PNG is then
// decoded a piece at a time where libpng's progressive reader is built in (not on the web, whose
// SDL_image decodes with its own decoder: there a picture is read ahead whole).
// Does not cache pictures for long: the render device owns the textures.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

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
    /// Decodes a slice of the picture (one picture at a time: another path drops the one begun)
    /// and keeps it for readImageSize once whole. A picture found unreadable is logged then,
    /// and remembered, so that readImageSize answers false at once without a second line.
    bool readAhead(const std::string& fullPath, double budgetSeconds) override;

    /// The picture as a new ARGB8888 surface (straight alpha) that the caller frees with
    /// SDL_FreeSurface, or null (logged once per path). Takes the pixels kept by
    /// readImageSize when there are some.
    SDL_Surface* loadSurface(const std::string& fullPath);

    /// Pictures larger than this on a side are refused (a broken header must not ask for
    /// gigabytes).
    static constexpr int kMaxSide = 16384;
    /// Nor may a picture have more pixels than this (64 MiB decoded): its header is read before
    /// any decoder allocates for it.
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

private:
    struct Reading;  // a picture being read ahead
    SDL_Surface* decode(const std::string& fullPath);
    /// Reads the file and checks it; null (logged) when it cannot be a picture.
    std::unique_ptr<Reading> begin(const std::string& fullPath);
    /// Decodes the rest of `reading` (all of it with a budget below 0); null while unfinished
    /// and when it failed (logged).
    SDL_Surface* advance(Reading& reading, double budgetSeconds, bool& finished);
    void keep(const std::string& fullPath, SDL_Surface* surface);
    SDL_Surface* takeKept(const std::string& fullPath);
    bool isKept(const std::string& fullPath) const;

    struct Kept {
        std::string path;
        SDL_Surface* surface;
    };
    std::unique_ptr<SdlUse> sdl_;
    std::deque<Kept> kept_;  // oldest first
    std::size_t keptBytes_ = 0;
    std::unique_ptr<Reading> reading_;
    std::deque<std::string> unreadable_;  // read ahead and found broken (the latest few)
    std::unordered_set<std::string> reported_;  // broken pictures named so far
    bool firstReport(const std::string& fullPath);
};

}  // namespace sdl

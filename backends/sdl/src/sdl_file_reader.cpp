// SdlFileReader: SDL_RWFromFile, whole reads with a size cap.
#include "sdl/sdl_file_reader.h"

#include <SDL.h>

namespace sdl {

// Opens files through SDL's stream layer and reads them whole into a string, up to a size cap. The
// other calls go through open(), whose caller owns the stream and must close it or hand it on.
SDL_RWops* SdlFileReader::open(const std::string& fullPath) {
    if (fullPath.empty()) return nullptr;
    return SDL_RWFromFile(fullPath.c_str(), "rb");
}

bool SdlFileReader::exists(const std::string& fullPath) {
    SDL_RWops* file = open(fullPath);
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

bool SdlFileReader::read(const std::string& fullPath, std::string& out) {
    out.clear();
    SDL_RWops* file = open(fullPath);
    if (!file) return false;
    // The size, where the stream knows it, lets the bytes arrive in one piece.
    const Sint64 size = SDL_RWsize(file);
    // An unknown size is negative and passes here, so the loop below checks the cap again as bytes
    // arrive.
    if (size > static_cast<Sint64>(kLargestFile)) {
        SDL_RWclose(file);
        return false;
    }
    if (size > 0) out.reserve(static_cast<std::size_t>(size));
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const std::size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (got == 0) break;
        if (out.size() + got > kLargestFile) {
            ok = false;
            break;
        }
        out.append(buffer, got);
    }
    SDL_RWclose(file);
    // A refused file leaves out empty, never a truncated part; an empty file is a success.
    if (!ok) out.clear();
    return ok;
}

SdlFileReader& SdlFileReader::shared() {
    static SdlFileReader reader;
    return reader;
}

}  // namespace sdl

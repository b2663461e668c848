// SdlFileReader: the SDL backend's one way of reading the game's files: pictures, sounds, fonts
// and particle definitions all go through SDL's RWops, which on the phone reads the assets packed
// inside the app's package (by their path inside it) and plain files everywhere else. The engine
// reads through it (RunnerConfig::files); the SDL backend's picture, sound and font loaders open
// their files with open(). Holds no state. Does not write files.
#pragma once

#include <string>

#include "engine/file_reader.h"

struct SDL_RWops;

namespace sdl {

class SdlFileReader : public engine::FileReader {
public:
    bool exists(const std::string& fullPath) override;
    bool read(const std::string& fullPath, std::string& out) override;

    /// The file opened for reading (the caller closes it, or hands it to an SDL loader that
    /// does), or null when it cannot be opened.
    static SDL_RWops* open(const std::string& fullPath);
    /// The backend's reader (shared; it holds no state).
    static SdlFileReader& shared();
};

}  // namespace sdl

// SdlUse: reference-counted start and stop of SDL, its subsystems and the picture and font
// libraries. Every backend object that calls SDL holds one for the parts it needs; SDL itself is
// quit when the last holder goes, so objects can be made and dropped in any order (tests make
// many). Main thread only, like SDL.
#pragma once

#include <SDL.h>  // Uint32, SDL_INIT_* flags

#include <string>

namespace sdl {

/// Holds SDL subsystems (and optionally SDL_ttf / SDL_image) started for its lifetime.
class SdlUse {
public:
    /// Starts `subsystems` (SDL_INIT_* flags, 0 = only the core), and the font library when
    /// `fonts` is set. ok() tells whether everything started.
    explicit SdlUse(Uint32 subsystems, bool fonts = false);
    SdlUse(const SdlUse&) = delete;
    SdlUse& operator=(const SdlUse&) = delete;
    ~SdlUse();

    bool ok() const { return ok_; }
    /// What failed, for a message a person can act on ("" when ok).
    const std::string& error() const { return error_; }

private:
    Uint32 subsystems_ = 0;
    bool fonts_ = false;
    bool ok_ = false;
    std::string error_;
};

/// Starts SDL_image's PNG and JPEG decoders once per process (they stay loaded).
void startPictureDecoders();

}  // namespace sdl

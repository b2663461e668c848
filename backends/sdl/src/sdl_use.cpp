// SdlUse: counting holders so that SDL_Quit runs only when nothing needs SDL any more.
#include "sdl_use.h"

#include <SDL_image.h>  // IMG_Init
#include <SDL_ttf.h>    // TTF_Init, TTF_Quit (counted by SDL_ttf itself)

namespace sdl {

namespace {
int holders = 0;  // SdlUse objects alive (main thread only)
}  // namespace

SdlUse::SdlUse(Uint32 subsystems, bool fonts) {
    ++holders;
    if (SDL_InitSubSystem(subsystems) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    subsystems_ = subsystems;
    if (fonts) {
        if (TTF_Init() != 0) {
            error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
            return;
        }
        fonts_ = true;
    }
    ok_ = true;
}

SdlUse::~SdlUse() {
    if (fonts_) TTF_Quit();
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
    if (--holders == 0) SDL_Quit();
}

void startPictureDecoders() {
    static bool started = false;
    if (started) return;
    started = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace sdl

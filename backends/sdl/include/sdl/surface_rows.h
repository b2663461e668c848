// Surface rows: the rows of a 32-bit SDL surface (ARGB8888, RGBA32...) as 32-bit pixels.
// SDL allocates a surface's pixels aligned for SIMD and pads its pitch to a multiple of 4 bytes,
// so a 32-bit surface's rows are whole 32-bit pixels: rows are stepped in pixels here rather than
// by casting a byte address up to a 32-bit one (which strict-alignment CPUs such as 32-bit ARM do
// not promise to read). Not for surfaces of other depths, nor for memory SDL did not allocate.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace sdl {

/// Row `y` (0 at the top) of a 32-bit surface; the caller keeps y inside the surface.
inline Uint32* surfaceRow(SDL_Surface* surface, int y) {
    return static_cast<Uint32*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
}

inline const Uint32* surfaceRow(const SDL_Surface* surface, int y) {
    return static_cast<const Uint32*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
}

}  // namespace sdl

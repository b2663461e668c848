// Yardstick: one moment's frame drawn by the engine's render device and by plain SDL calls
// (raw_sdl_frame.h) on the same renderer, in turns, each turn waited for until the pixels are
// there (read back, so a GPU renderer's queued work counts): the median time of each and how
// far the two pictures are apart (image_compare.h). Works on any SDL renderer: the off-screen
// software one and a window's OpenGL one.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "image_compare.h"

namespace sdl {
class SdlRenderDevice;
}

namespace bench {

struct YardstickResult {
    double engineMs = 0;
    double rawMs = 0;
    ImageDifference difference;
    std::size_t rawCopies = 0;      ///< whole pictures SDL copied
    std::size_t rawTurned = 0;      ///< of them turned or mirrored
    std::size_t rawTriangles = 0;   ///< triangles SDL drew as geometry
    std::size_t engineOwnQuads = 0; ///< quads the engine's device drew with its own loop
};

/// Draws `list` with `device` (whose renderer is `renderer`) and as plain SDL calls, `turns`
/// times each. The device must have drawn the list before (its textures exist). Leaves the
/// renderer holding the raw frame.
YardstickResult measureYardstick(const engine::DrawList& list, sdl::SdlRenderDevice& device, SDL_Renderer* renderer,
                                 int turns);

/// One moment of play measured.
struct Moment {
    std::string place;
    long frame = 0;
    std::size_t vertices = 0;
    YardstickResult result;
};

/// The table of moments, the ratio over all of them (summed engine time over summed raw time:
/// the same work), the worst moment, and "FIGURE" lines named `prefix`raw_sdl_ratio_`renderer`,
/// `prefix`pixels_match_`renderer` (true when every moment matches) and the like.
void printMoments(const std::vector<Moment>& moments, const char* renderer, const char* prefix);

}  // namespace bench

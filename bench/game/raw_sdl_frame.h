// RawSdlFrame: one frame's draw list turned, once and ahead of time, into the plain SDL calls a
// hand-written SDL program would make for it: a picture drawn whole (upright, turned, mirrored,
// tinted) as one SDL_RenderCopyExF, anything else (bars cut short, radial fills, lines) as its
// triangles through SDL_RenderGeometry, with the same SDL textures and blend modes the engine's
// device uses. Drawing it costs SDL's own work only: the yardstick of the engine's overhead.
// Does not own the textures (the device does); valid while the device keeps them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/draw_list.h"

namespace sdl {
class SdlRenderDevice;
}

namespace bench {

class RawSdlFrame {
public:
    /// Prepares `list` for drawing on `renderer` with the textures `device` made for it (the
    /// device must have drawn this list once). Design space is stretched to the output.
    RawSdlFrame(const engine::DrawList& list, const sdl::SdlRenderDevice& device, SDL_Renderer* renderer);

    /// Clears to black and draws the frame; the caller flushes.
    void draw() const;

    std::size_t copies() const { return copies_.size(); }
    std::size_t turnedCopies() const { return turned_; }
    std::size_t geometryTriangles() const { return indices_.size() / 3; }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_FRect destination;
        double angle;
        SDL_RendererFlip flip;
        SDL_Color color;
    };
    struct Geometry {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int firstIndex;
        int indexCount;
    };
    // Calls in draw order: a copy (index >= 0 into copies_) or a geometry run (~index).
    std::vector<int> order_;
    std::vector<Copy> copies_;
    std::vector<Geometry> geometry_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t turned_ = 0;
    SDL_Renderer* renderer_;
};

}  // namespace bench

// Blend mapping: how the engine's blend functions become SDL blend modes.
//
// The engine's convention: vertex colours are premultiplied by opacity, pictures are to be drawn
// premultiplied, and BlendFunc factors apply to premultiplied colour (sprites use One,
// OneMinusSrcAlpha). A renderer that takes custom blend modes (the GPU ones) gets exactly that:
// premultiplied textures and the composed mode. SDL's software renderer only has its fixed modes,
// which blend straight alpha; there textures stay straight, vertex colours are un-premultiplied
// and One/OneMinusSrcAlpha becomes SDL_BLENDMODE_BLEND, which gives the same result (c*a +
// d*(1-a) either way). The fixed modes cannot express every pair: those are approximated.
#pragma once

#include <SDL.h>  // SDL_BlendMode, SDL_Renderer

#include "engine/particle_definition.h"  // BlendFunc

namespace sdl {

/// How colour is stored in the device's textures and vertices.
enum class AlphaConvention { Premultiplied, Straight };

/// An SDL mode for an engine blend, and whether it is the engine's result exactly.
struct BlendChoice {
    SDL_BlendMode mode;
    bool exact;
};

/// The mode that draws `blend` under `convention`.
BlendChoice chooseBlend(engine::BlendFunc blend, AlphaConvention convention);
/// Premultiplied when the renderer accepts the composed premultiplied mode for textures and for
/// untextured drawing, else Straight.
AlphaConvention conventionFor(SDL_Renderer* renderer);

}  // namespace sdl

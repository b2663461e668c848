// Blend mapping: composed modes for the GPU renderers, a small table for the software renderer.
#include "blend_mapping.h"

namespace sdl {

namespace {

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// the engine gains a factor. A value outside the enum falls through to One.
SDL_BlendFactor factorOf(engine::BlendFactor f) {
    using F = engine::BlendFactor;
    switch (f) {
        case F::Zero: return SDL_BLENDFACTOR_ZERO;
        case F::One: return SDL_BLENDFACTOR_ONE;
        case F::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case F::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case F::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case F::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case F::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case F::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case F::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case F::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// Colour and alpha get the same factors and are both added: One with OneMinusSrcAlpha gives source
// + target * (1 - source alpha) in every channel.
SDL_BlendMode composed(engine::BlendFunc blend) {
    const SDL_BlendFactor src = factorOf(blend.source);
    const SDL_BlendFactor dst = factorOf(blend.destination);
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

// Picks the fixed mode for straight-alpha colours. BLEND and ADD multiply by source alpha
// themselves, which is what premultiplied colour with One comes to. SrcAlpha would multiply once
// more: colour 1 at alpha 0.5 adds 0.25 there, but 0.5 here, so that pair is marked inexact.
BlendChoice straightChoice(engine::BlendFunc blend) {
    using F = engine::BlendFactor;
    const F s = blend.source;
    const F d = blend.destination;
    if (d == F::OneMinusSrcAlpha && (s == F::One || s == F::SrcAlpha)) {
        return {SDL_BLENDMODE_BLEND, s == F::One};
    }
    if (d == F::One && (s == F::One || s == F::SrcAlpha)) return {SDL_BLENDMODE_ADD, s == F::One};
    // Both pairs come to source * target. MOD leaves source alpha out, hence inexact.
    if ((s == F::DstColor && d == F::Zero) || (s == F::Zero && d == F::SrcColor)) {
        return {SDL_BLENDMODE_MOD, false};
    }
    if (s == F::DstColor && d == F::OneMinusSrcAlpha) return {SDL_BLENDMODE_MUL, false};
    return {SDL_BLENDMODE_BLEND, false};
}

}  // namespace

BlendChoice chooseBlend(engine::BlendFunc blend, AlphaConvention convention) {
    if (convention == AlphaConvention::Premultiplied) return {composed(blend), true};
    return straightChoice(blend);
}

// Asks the renderer by trying the mode on a 1 x 1 texture and on untextured drawing, since both
// must accept it. A failed texture creation counts as Straight.
AlphaConvention conventionFor(SDL_Renderer* renderer) {
    const SDL_BlendMode premultiplied = composed(engine::BlendFunc::Premultiplied);
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, 1, 1);
    bool ok = probe && SDL_SetTextureBlendMode(probe, premultiplied) == 0;
    if (probe) SDL_DestroyTexture(probe);
    // The renderer's own draw mode is read first and put back after the trial.
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    ok = ok && SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0;
    SDL_SetRenderDrawBlendMode(renderer, previous);
    SDL_ClearError();  // the probe's refusal is expected on the software renderer
    return ok ? AlphaConvention::Premultiplied : AlphaConvention::Straight;
}

}  // namespace sdl

// SdlFontRenderer: the engine's text measurer and rasteriser on SDL_ttf. Uses the label's font
// file when it opens, else Debian's DejaVu Sans (bold: DejaVu Sans Bold), found at run time
// when a label first needs it.
// Lines break at the wrap box; each line is aligned in the box; the glow is a soft outline
// around the glyphs and the shadow an offset (optionally blurred) copy of glyphs and glow; the
// measured size leaves room for both. Keeps opened fonts; the render
// device keeps the rasters (a label that does not change is not rasterised again).
// Without any usable font it measures by a fixed rule, says so once, and draws no text.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/backend.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

class SdlUse;

/// Text through SDL_ttf.
class SdlFontRenderer : public engine::FontRenderer {
public:
    SdlFontRenderer();
    SdlFontRenderer(const SdlFontRenderer&) = delete;
    SdlFontRenderer& operator=(const SdlFontRenderer&) = delete;
    ~SdlFontRenderer() override;

    engine::Size measureText(const engine::TextStyle& style) override;
    bool rasterizeText(const engine::TextStyle& style, engine::Size size, float pixelsPerPoint,
                       engine::Image& out) override;

    /// The fallback font file in use ("" when DejaVu Sans was not found); looks for it first.
    const std::string& fallbackFontPath() const;
    /// Rasterisations made so far (a cache check for tests and figures).
    std::size_t rasterizationCount() const { return rasterizations_; }
    /// Room (design points) kept around the glyphs on each side for glow and shadow.
    static float effectPadding(const engine::TextStyle& style);
    /// Radius (design points) of the glow around the glyphs.
    static float glowRadius(const engine::TextStyle& style);

private:
    struct OpenFont {
        std::string key;
        TTF_Font* font;
    };
    TTF_Font* fontFor(const engine::TextStyle& style, int pixelSize);
    TTF_Font* open(const std::string& path, int pixelSize, int ttfStyle);
    void findFallbackFonts() const;

    std::unique_ptr<SdlUse> sdl_;
    // The fallback fonts, found on first need (so const accessors may look for them).
    mutable bool fallbackSought_ = false;
    mutable std::string regularPath_;
    mutable std::string boldPath_;
    std::list<OpenFont> fonts_;  // most recently used first
    std::unordered_set<std::string> badFonts_;
    std::size_t rasterizations_ = 0;
};

}  // namespace sdl

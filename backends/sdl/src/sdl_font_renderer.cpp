// SdlFontRenderer: font choice and cache, measuring by lines, rasterising glyph coverage per
// line and layering shadow, glow and glyphs.
#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_file_reader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "font_files.h"
#include "sdl/surface_rows.h"
#include "sdl_use.h"
#include "text_effects.h"
#include "text_layout.h"

namespace sdl {

namespace {

// Measures labels and draws them into images with SDL_ttf. Both jobs pick a font the same way, the
// label's own or else a DejaVu fallback, and break lines at design size, so a drawn label wraps as
// it was measured. Drawing collects the glyph coverage of all lines in one mask, derives glow and
// shadow from it and paints the layers in colour. Open fonts sit in a list with the latest used
// first, and its oldest entry is closed when this limit is passed.
constexpr std::size_t kOpenFontLimit = 24;
// The fixed rule used when no font can be opened (the same as the headless backend's).
constexpr float kFixedCharacterWidth = 0.55f;
constexpr float kFixedLineHeight = 1.2f;
// Largest text raster side, in pixels: a label bigger than this is cut.
constexpr int kMaxRasterSide = 8192;

int pixelSizeFor(float points) { return std::max(1, static_cast<int>(std::lround(points))); }

// Text the library cannot measure counts as zero wide.
float measureWidth(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0.0f;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

// Counts the bytes that start a character, skipping continuation bytes of the form 10xxxxxx: "é"
// is C3 A9 and counts as 1.
std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Copies the alpha of an ARGB8888 line raster into the mask at (x0, y0), keeping the larger
// coverage where lines overlap.
void stampLine(const SDL_Surface* line, int x0, int y0, Mask& mask) {
    for (int y = 0; y < line->h; ++y) {
        const int my = y0 + y;
        // Rows and columns outside the mask are skipped, because centred or right-aligned text
        // wider than the raster gets a negative start.
        if (my < 0 || my >= mask.height) continue;
        const Uint32* row = surfaceRow(line, y);
        for (int x = 0; x < line->w; ++x) {
            const int mx = x0 + x;
            if (mx < 0 || mx >= mask.width) continue;
            const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            std::uint8_t& cell = mask.coverage[static_cast<std::size_t>(my) * mask.width + mx];
            cell = std::max(cell, alpha);
        }
    }
}

}  // namespace

// When the libraries do not start, the object stays usable: fontFor() returns null each time, so
// measureText() takes the fixed rule and rasterizeText() returns false.
SdlFontRenderer::SdlFontRenderer() : sdl_(std::make_unique<SdlUse>(0, true)) {
    if (!sdl_->ok()) {
        engine::logLine("sdl: %s: labels are measured by a fixed rule and not drawn",
                        sdl_->error().c_str());
    }
}

void SdlFontRenderer::findFallbackFonts() const {
    // Looked for when a label first needs it, not at start: where every label's own font opens
    // (the pack ships them; the web page carries no other) the fallback is never needed.
    if (fallbackSought_) return;
    // Set before the search, so a missing font is looked for and reported once only.
    fallbackSought_ = true;
    regularPath_ = findFallbackFont("DejaVuSans.ttf");
    boldPath_ = findFallbackFont("DejaVuSans-Bold.ttf");
    if (regularPath_.empty()) {
        std::string folders;
        for (const std::string& f : fallbackFontFolders()) folders += (folders.empty() ? "" : ", ") + f;
        engine::logLine("sdl: the default font DejaVuSans.ttf was not found (looked in %s): install "
                        "Debian's fonts-dejavu-core (scripts/setup.sh does); until then labels "
                        "whose font is missing are not drawn",
                        folders.c_str());
    }
    // Equal paths are the sign fontFor() uses to tell that no separate bold file exists.
    if (boldPath_.empty()) boldPath_ = regularPath_;  // synthesised bold instead
}

// Runs the search if no label has needed it yet; the result is empty when the font was not found.
const std::string& SdlFontRenderer::fallbackFontPath() const {
    findFallbackFonts();
    return regularPath_;
}

// Fonts are closed in the body, while sdl_ still holds the libraries; members are destroyed only
// afterwards.
SdlFontRenderer::~SdlFontRenderer() {
    for (OpenFont& f : fonts_) TTF_CloseFont(f.font);
}

// In design points: size 30 gives 2.4, and size 10 is raised from 0.8 to 1.
float SdlFontRenderer::glowRadius(const engine::TextStyle& style) {
    return style.glow ? std::max(1.0f, style.fontSize * 0.08f) : 0.0f;
}

// Room in points left on every side of the text. Size 30 with glow, a shadow offset of (3, -4) and
// blur 2 gives 2.4 + 4 + 2 = 8.4, rounded up to 9. Measuring and drawing must both use this value,
// or the text would wrap differently or its effects be cut.
float SdlFontRenderer::effectPadding(const engine::TextStyle& style) {
    // The shadow is cast by the glowing lettering, so both reaches add up.
    float pad = glowRadius(style);
    if (style.shadow) {
        pad += std::max(std::fabs(style.shadowOffset.x), std::fabs(style.shadowOffset.y)) +
               static_cast<float>(style.shadowBlur);
    }
    return std::ceil(pad);
}

// Returns a font the cache owns: callers must not close it, and the pointer holds only until
// enough other fonts are opened to push it out. rasterizeText() uses two at once, so the limit
// must never fall below 2.
TTF_Font* SdlFontRenderer::open(const std::string& path, int pixelSize, int ttfStyle) {
    const std::string key = path + '|' + std::to_string(pixelSize) + '|' + std::to_string(ttfStyle);
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        if (it->key != key) continue;
        // Splicing moves the entry to the front without copying it, and the iterator stays valid
        // for the return.
        fonts_.splice(fonts_.begin(), fonts_, it);
        return it->font;
    }
    // The 1 makes SDL_ttf close the stream along with the font.
    TTF_Font* font = TTF_OpenFontRW(SdlFileReader::open(path), 1, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, ttfStyle);
    fonts_.push_front(OpenFont{key, font});
    if (fonts_.size() > kOpenFontLimit) {
        TTF_CloseFont(fonts_.back().font);
        fonts_.pop_back();
    }
    return font;
}

// Tries the label's own font first, with bold and italic synthesised by SDL_ttf, then the
// fallback. A path that fails once goes into badFonts_ and is not tried again at any size. Null
// means that the libraries did not start or no usable font exists.
TTF_Font* SdlFontRenderer::fontFor(const engine::TextStyle& style, int pixelSize) {
    if (!sdl_->ok()) return nullptr;
    const int italic = style.italic ? TTF_STYLE_ITALIC : 0;
    if (!style.fontPath.empty() && badFonts_.count(style.fontPath) == 0) {
        if (TTF_Font* font = open(style.fontPath, pixelSize, italic | (style.bold ? TTF_STYLE_BOLD : 0))) {
            return font;
        }
        badFonts_.insert(style.fontPath);
        // Taken before the fallback search and the log call, so that nothing in between can
        // replace the message.
        const std::string error = TTF_GetError();
        findFallbackFonts();
        engine::logLine("sdl: font cannot be opened: \"%s\" (%s): using %s", style.fontPath.c_str(),
                        error.c_str(), regularPath_.empty() ? "no font" : regularPath_.c_str());
    }
    findFallbackFonts();
    if (regularPath_.empty()) return nullptr;
    // DejaVu has a real bold face; use it rather than a synthesised one.
    const bool realBold = style.bold && boldPath_ != regularPath_;
    return open(realBold ? boldPath_ : regularPath_, pixelSize,
                italic | (style.bold && !realBold ? TTF_STYLE_BOLD : 0));
}

// The result is in design points and includes the effect padding on all sides. Empty text measures
// 0 x 0, without padding.
engine::Size SdlFontRenderer::measureText(const engine::TextStyle& style) {
    if (style.text.empty()) return engine::Size(0, 0);
    const float pad = effectPadding(style);
    // The padding comes out of the label's width: 200 wide with a pad of 9 leaves 182 for text. A
    // label without a width passes 0.
    const float wrap = style.dimensions.width > 0 ? std::max(1.0f, style.dimensions.width - 2 * pad) : 0.0f;
    TTF_Font* font = fontFor(style, pixelSizeFor(style.fontSize));
    if (!font) {
        const float charWidth = style.fontSize * kFixedCharacterWidth;
        const auto lines = breakLines(style.text, wrap, [charWidth](const std::string& s) {
            return static_cast<float>(utf8Length(s)) * charWidth;
        });
        float width = 0.0f;
        for (const TextLine& l : lines) width = std::max(width, l.width);
        return engine::Size(width + 2 * pad,
                            static_cast<float>(lines.size()) * style.fontSize * kFixedLineHeight + 2 * pad);
    }
    const auto lines = breakLines(style.text, wrap, [font](const std::string& s) { return measureWidth(font, s); });
    float width = 0.0f;
    for (const TextLine& l : lines) width = std::max(width, l.width);
    // Uses the font's line skip, the same step that places the lines when drawing, so the box
    // height matches the raster.
    const float height = static_cast<float>(lines.size()) * static_cast<float>(TTF_FontLineSkip(font));
    return engine::Size(width + 2 * pad, height + 2 * pad);
}

// Size is the label's box in points, and pixelsPerPoint scales it to the raster. False means that
// nothing was drawn and out was not touched. The comparison written as a negation also turns away
// a NaN scale.
bool SdlFontRenderer::rasterizeText(const engine::TextStyle& style, engine::Size size,
                                    float pixelsPerPoint, engine::Image& out) {
    if (style.text.empty() || size.width <= 0 || size.height <= 0 || !(pixelsPerPoint > 0)) return false;
    // The same face at two sizes: the layout font decides where lines break, the raster font draws
    // them. At size 20 and scale 2 these are 20 and 40 pixels.
    TTF_Font* layoutFont = fontFor(style, pixelSizeFor(style.fontSize));
    TTF_Font* rasterFont = fontFor(style, pixelSizeFor(style.fontSize * pixelsPerPoint));
    if (!layoutFont || !rasterFont) return false;
    ++rasterizations_;

    // Rounded up so that a partial pixel at the edge is kept: 50.2 points at scale 2 need 101
    // pixels.
    const int width = std::clamp(static_cast<int>(std::ceil(size.width * pixelsPerPoint)), 1, kMaxRasterSide);
    const int height = std::clamp(static_cast<int>(std::ceil(size.height * pixelsPerPoint)), 1, kMaxRasterSide);
    const float pad = effectPadding(style);
    const float padPixels = pad * pixelsPerPoint;
    // Lines are broken at design size, as measured, so the raster wraps where the label expects.
    const float wrap = style.dimensions.width > 0 ? std::max(1.0f, style.dimensions.width - 2 * pad) : 0.0f;
    const auto lines = breakLines(style.text, wrap,
                                  [layoutFont](const std::string& s) { return measureWidth(layoutFont, s); });
    // A box measured by another rule (a headless runner's) can be smaller than this font's
    // text: shrink the text to fit rather than cut it off.
    float widest = 0.0f;
    // Lines are measured again with the raster font, since hinting and rounding keep its widths
    // from being an exact multiple of the layout widths.
    for (const TextLine& l : lines) widest = std::max(widest, measureWidth(rasterFont, l.text));
    const float roomX = static_cast<float>(width) - 2 * padPixels;
    const float roomY = static_cast<float>(height) - 2 * padPixels;
    const float tall = static_cast<float>(TTF_FontLineSkip(rasterFont)) * static_cast<float>(lines.size());
    float fit = 1.0f;
    if (widest > roomX && widest > 0) fit = std::min(fit, roomX / widest);
    if (tall > roomY && tall > 0) fit = std::min(fit, roomY / tall);
    // Overshoots of about two percent are left alone, so rounding does not change the font size.
    // The floor of 0.05 matters when the padding is wider than the box, where the room and so the
    // factor turn negative. If the smaller font fails to open, the larger one is kept.
    if (fit < 0.98f) {
        if (TTF_Font* smaller = fontFor(style, pixelSizeFor(style.fontSize * pixelsPerPoint * std::max(fit, 0.05f)))) {
            rasterFont = smaller;
        }
    }
    // Asked again because rasterFont may now be the smaller font; the line breaks stay as they
    // were.
    const int lineSkip = TTF_FontLineSkip(rasterFont);
    const float blockHeight = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
    // Top alignment starts below the padding. For a block 60 high in a raster of 100 with a pad of
    // 5, top is 5, centre 20 and bottom 35.
    float top = padPixels;
    if (style.vAlign == engine::TextVAlignment::Center) top = (static_cast<float>(height) - blockHeight) * 0.5f;
    if (style.vAlign == engine::TextVAlignment::Bottom) top = static_cast<float>(height) - padPixels - blockHeight;

    Mask glyphs(width, height);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its place, because positions are counted from the
        // index i.
        if (lines[i].text.empty()) continue;
        // White text leaves the shape in the alpha channel, the only channel stampLine() reads;
        // the colours come with the layers. A line that fails to render is left out and the rest
        // are still drawn.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(rasterFont, lines[i].text.c_str(), white);
        if (!rendered) continue;
        SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!line) continue;
        float left = padPixels;
        if (style.hAlign == engine::TextHAlignment::Center) left = (static_cast<float>(width) - static_cast<float>(line->w)) * 0.5f;
        if (style.hAlign == engine::TextHAlignment::Right) left = static_cast<float>(width) - padPixels - static_cast<float>(line->w);
        stampLine(line, static_cast<int>(std::lround(left)),
                  static_cast<int>(std::lround(top + static_cast<float>(lineSkip) * static_cast<float>(i))), glyphs);
        SDL_FreeSurface(line);
    }

    Mask glow;
    if (style.glow) {
        // The glyphs are thickened by half the radius, rounded up, then blurred by the whole of
        // it. Size 30 at scale 2 gives 4.8, so radius 5 and a thickening of 3.
        const int radius = std::max(1, static_cast<int>(std::lround(glowRadius(style) * pixelsPerPoint)));
        glow = blur(dilate(glyphs, (radius + 1) / 2), radius);
    }
    Layers layers(width, height);
    if (style.shadow) {
        // The shadow is cast by everything drawn: the glyphs and their glow.
        Mask caster = glyphs;
        if (style.glow) {
            // Takes the larger coverage of the two, so where glyph and glow overlap the shadow
            // gets no darker than either alone.
            for (std::size_t i = 0; i < caster.coverage.size(); ++i) {
                caster.coverage[i] = std::max(caster.coverage[i], glow.coverage[i]);
            }
        }
        // Blur and offset scale with the raster: at scale 2 an offset of (2, -3) moves the shadow
        // 4 columns right and 6 rows down.
        const int blurPixels = static_cast<int>(std::lround(static_cast<float>(style.shadowBlur) * pixelsPerPoint));
        // Offsets are in design points with y up; raster rows go down.
        layers.paint(shifted(blur(caster, blurPixels),
                             static_cast<int>(std::lround(style.shadowOffset.x * pixelsPerPoint)),
                             static_cast<int>(std::lround(-style.shadowOffset.y * pixelsPerPoint))),
                     style.shadowColor);
    }
    // Painted from back to front: the shadow is already down, then the glow, then the glyphs on
    // top. Changing the order would cover the lettering with its own effects.
    if (style.glow) layers.paint(glow, style.glowColor);
    layers.paint(glyphs, style.textColor);
    layers.toImage(out);
    return true;
}

}  // namespace sdl

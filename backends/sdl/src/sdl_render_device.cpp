// SdlRenderDevice: texture cache by engine handle, design-to-output mapping, one
// SDL_RenderGeometry call per draw command (cut where the device draws a quad itself).
#include "sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "blend_mapping.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/surface_rows.h"
#include "software_quads.h"

namespace sdl {

namespace {

// Handles are unique in the process, so a handle left on a texture by a device that is gone (or
// dropped from this one) is never taken for another texture's copy.
std::uint64_t nextHandle = 0;

// Reads the top byte of each 32-bit word, so the surface must be ARGB8888. The scan stops at the
// first pixel that is not fully opaque, so the full cost falls on pictures that do turn out
// opaque. The answer lets makePicture skip premultiplying and lets drawCommand copy instead of
// blend.
bool allOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = surfaceRow(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xFFu) return false;
        }
    }
    return true;
}

// A bytewise comparison, meant to find the corners a quad repeats exactly. Two vertices that
// differ in any bit count as different, which only means that the six vertices are sent as two
// separate triangles.
bool sameVertex(const engine::DrawVertex& a, const engine::DrawVertex& b) {
    return std::memcmp(&a, &b, sizeof(engine::DrawVertex)) == 0;
}

// Vertex colours arrive premultiplied by opacity; straight drawing wants them back apart.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
    // With no alpha the colour cannot be recovered, and the division below would be by zero.
    if (a == 0) return 0;
    // Adding half of the divisor rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 =
    // 128. The cap handles a colour larger than its alpha: c = 200 with a = 100 would give 510 and
    // becomes 255.
    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// The table is indexed by the enum's numeric value, so its order must follow engine::BlendFactor,
// and a factor added there needs a name here.
const char* factorName(engine::BlendFactor f) {
    static const char* const names[] = {"Zero",     "One",         "SrcColor",        "OneMinusSrcColor",
                                        "SrcAlpha", "OneMinusSrcAlpha", "DstAlpha",   "OneMinusDstAlpha",
                                        "DstColor", "OneMinusDstColor"};
    return names[static_cast<int>(f)];
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SdlImageSource& images, SdlFontRenderer& fonts)
    : renderer_(nullptr), images_(images), fonts_(fonts), convention_(AlphaConvention::Straight) {
    // Goes through setRenderer so that the alpha convention is chosen in one place; the cache is
    // still empty, so the drop it starts with does nothing here.
    setRenderer(renderer);
    engine::addTextureListener(this);
}

SdlRenderDevice::~SdlRenderDevice() {
    // Stops the notifications before the cache goes, so that textureDestroyed is not called on a
    // device being torn down.
    engine::removeTextureListener(this);
    dropAll();
}

// Frees this device's copy when the engine's texture goes away. A texture whose handle is not in
// the cache, because it was never drawn here or its copy was dropped, is ignored.
void SdlRenderDevice::textureDestroyed(const engine::Texture& texture) {
    auto it = textures_.find(texture.deviceHandle);
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    stats_.texturesCached = textures_.size();
}

// The engine textures keep their old handles, but these no longer match an entry, so textureFor
// makes a new copy at the next draw. The log line comes first because dropAll empties the map it
// counts.
void SdlRenderDevice::texturesLost() {
    engine::logLine("sdl: the render device lost its textures: the %zu held are made again as they are drawn",
                    textures_.size());
    dropAll();
}

// Entries without an SDL texture are normal: they record pictures or labels that could not be
// made. This has to run while the renderer that made the textures still exists, since
// SDL_DestroyRenderer frees its textures too and the pointers held here would dangle.
void SdlRenderDevice::dropAll() {
    for (auto& entry : textures_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    textures_.clear();
    stats_.texturesCached = 0;
}

// SDL textures belong to the renderer that made them, so the cache is emptied before the switch.
// The software target is cleared too, which sends every quad through SDL until a target is set
// again. A null renderer is accepted: drawFrame, prepareTexture and outputPixels check for it.
void SdlRenderDevice::setRenderer(SDL_Renderer* renderer) {
    dropAll();
    renderer_ = renderer;
    softwareTarget_ = nullptr;
    convention_ = renderer ? conventionFor(renderer) : AlphaConvention::Straight;
}

bool SdlRenderDevice::premultipliedTextures() const {
    return convention_ == AlphaConvention::Premultiplied;
}

// Only looks, and makes nothing: an unknown handle gives an empty view. The version is not
// compared, so the view may be of a copy that textureFor would replace at the next draw.
SdlRenderDevice::CachedView SdlRenderDevice::cached(const engine::Texture& texture) const {
    auto it = textures_.find(texture.deviceHandle);
    if (it == textures_.end()) return {};
    return CachedView{it->second.texture, it->second.opaque};
}

// Gives the mode for the blend alone; drawCommand may still replace it with a plain copy when both
// the picture and its vertices are opaque.
int SdlRenderDevice::sdlBlendMode(engine::BlendFunc blend) const {
    return static_cast<int>(chooseBlend(blend, convention_).mode);
}

SDL_Texture* SdlRenderDevice::createTexture(int width, int height, CachedTexture& entry) {
    // On the software renderer a streaming texture is a surface whose pixels a lock hands out
    // as they are (SDL's software lock gives the texture's own memory), so the device can read
    // them for the quads it draws itself without keeping a second copy.
    const bool software = convention_ == AlphaConvention::Straight;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             width, height);
    // Set only for a streaming texture that was really created; ownQuadFor relies on it before
    // drawOwnQuad locks the pixels. The size recorded below gives drawOwnQuad the bounds of the
    // picture.
    entry.readable = texture && software;
    entry.width = width;
    entry.height = height;
    return texture;
}

void SdlRenderDevice::makePicture(const engine::Texture& texture, CachedTexture& entry) {
    // The surface is owned here and freed at the end. When there is none, the entry stays in the
    // cache without a texture, so a broken picture is not decoded again on each frame.
    SDL_Surface* surface = images_.loadSurface(texture.path());
    if (!surface) return;
    entry.opaque = allOpaque(surface);
    // An opaque picture is left out because multiplying by an alpha of 255 changes nothing. The
    // conversion is done in place, as the surface belongs to this function.
    if (convention_ == AlphaConvention::Premultiplied && !entry.opaque) {
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    }
    entry.texture = createTexture(surface->w, surface->h, entry);
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
    } else {
        engine::logLine("sdl: no texture for \"%s\" (%d x %d): %s: drawn as nothing",
                        texture.path().c_str(), surface->w, surface->h, SDL_GetError());
    }
    SDL_FreeSurface(surface);
}

void SdlRenderDevice::makeText(const engine::Texture& texture, float pixelsPerPoint, CachedTexture& entry) {
    engine::Image image;
    const engine::Size size(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    if (!fonts_.rasterizeText(texture.textStyle(), size, pixelsPerPoint, image)) return;
    // The conversion below reads width * height * 4 bytes from the image, so a smaller buffer must
    // not get past this point.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return;
    }
    std::vector<Uint32> argb(static_cast<std::size_t>(image.width) * image.height);
    const int pitch = image.width * 4;
    // Both buffers are tightly packed at four bytes per pixel, which is why one pitch serves
    // source and destination, here and in the upload.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    // The rasteriser says whether its colours are already multiplied by alpha; they are converted
    // only when that differs from what this renderer expects.
    const bool wantPremultiplied = convention_ == AlphaConvention::Premultiplied;
    if (wantPremultiplied && !image.premultiplied) {
        SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    } else if (!wantPremultiplied && image.premultiplied) {
        // Each colour channel is divided by the pixel's alpha, which itself stays as it is:
        // 0x80400000 has alpha 128 and red 64, so red becomes 128 and the word 0x80800000.
        for (Uint32& p : argb) {
            const auto a = static_cast<std::uint8_t>(p >> 24);
            p = (p & 0xFF000000u) | (Uint32{unpremultiply(static_cast<std::uint8_t>(p >> 16), a)} << 16) |
                (Uint32{unpremultiply(static_cast<std::uint8_t>(p >> 8), a)} << 8) |
                unpremultiply(static_cast<std::uint8_t>(p), a);
        }
    }
    entry.texture = createTexture(image.width, image.height, entry);
    if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, argb.data(), pitch);
}

// Finds the device's copy of a texture or makes it. The result is never null, but its SDL texture
// is when making it failed, so callers must test that. The pointer leads into the cache and must
// not be kept beyond a call that may drop or remake the entry.
SdlRenderDevice::CachedTexture* SdlRenderDevice::textureFor(const engine::Texture& texture,
                                                            float pixelsPerPoint) {
    const bool isText = texture.kind() == engine::TextureKind::Text;
    auto it = textures_.find(texture.deviceHandle);
    if (it != textures_.end()) {
        CachedTexture& entry = it->second;
        // A label depends on the output scale as well as on its content: one rasterised at 1.5
        // pixels per point is made again when the window grows to 2. For pictures the scale is
        // ignored.
        const bool stale = entry.version != texture.version() ||
                           (isText && entry.pixelsPerPoint != pixelsPerPoint);
        if (!stale) return &entry;
        // The SDL texture has to be destroyed first, because erasing the entry also ends the
        // reference to it.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        textures_.erase(it);
    }
    // Counting up before use makes the first handle 1, so 0 is never given out. A remade copy gets
    // a new handle as well.
    texture.deviceHandle = ++nextHandle;
    texture.deviceVersion = texture.version();
    CachedTexture& entry = textures_[texture.deviceHandle];
    entry.isText = isText;
    entry.version = texture.version();
    entry.pixelsPerPoint = pixelsPerPoint;
    if (isText) {
        makeText(texture, pixelsPerPoint, entry);
    } else {
        makePicture(texture, entry);
    }
    if (entry.texture) {
        ++stats_.texturesMade;
        // Linear filtering looks right only on premultiplied textures; the software renderer's
        // scaled blits are nearest anyway.
        SDL_SetTextureScaleMode(entry.texture, convention_ == AlphaConvention::Premultiplied
                                                   ? SDL_ScaleModeLinear
                                                   : SDL_ScaleModeNearest);
    }
    return &entry;
}

// Makes a picture's copy before it is first drawn, so that decoding and upload do not fall into
// that frame. Labels are left to drawFrame, which works out the scale they need.
void SdlRenderDevice::prepareTexture(const engine::Texture& texture) {
    if (!renderer_ || texture.kind() != engine::TextureKind::Picture) return;
    textureFor(texture, 1.0f);  // a picture's copy does not depend on the output's scale
    stats_.texturesCached = textures_.size();
}

// Decides whether the device draws this quad itself and fills in its description. The corners go
// round the quad, so c[1] and c[3] are the neighbours of c[0] and c[2] lies opposite. After a
// false result `out` may be partly filled and must not be used.
bool SdlRenderDevice::ownQuadFor(const engine::DrawVertex c[4], const CachedTexture& entry, int mode, float scaleX,
                                 float scaleY, float designHeight, AffineQuad& out) const {
    if (!softwareTarget_ || !entry.readable || !entry.texture) return false;
    QuadBlend blend;
    // The device's own loop knows three blends; a command with another mode stays with SDL.
    switch (mode) {
        case SDL_BLENDMODE_NONE: blend = QuadBlend::Replace; break;
        case SDL_BLENDMODE_BLEND: blend = QuadBlend::Blend; break;
        case SDL_BLENDMODE_ADD: blend = QuadBlend::Add; break;
        default: return false;
    }
    // AffineQuad holds one colour for the whole quad, so corners of different colours need SDL's
    // interpolation.
    for (int k = 1; k < 4; ++k) {
        if (c[k].r != c[0].r || c[k].g != c[0].g || c[k].b != c[0].b || c[k].a != c[0].a) return false;
    }
    auto x = [&](const engine::DrawVertex& d) { return d.x * scaleX; };
    // Design y grows upwards and output y downwards: with a design height of 600 and a scale of 2,
    // y = 100 lands on row 1000.
    auto y = [&](const engine::DrawVertex& d) { return (designHeight - d.y) * scaleY; };
    out.x = x(c[0]);
    out.y = y(c[0]);
    out.edgeAX = x(c[1]) - out.x;
    out.edgeAY = y(c[1]) - out.y;
    out.edgeBX = x(c[3]) - out.x;
    out.edgeBY = y(c[3]) - out.y;
    out.u0 = c[0].u;
    out.v0 = c[0].v;
    out.edgeAU = c[1].u - c[0].u;
    out.edgeAV = c[1].v - c[0].v;
    out.edgeBU = c[3].u - c[0].u;
    out.edgeBV = c[3].v - c[0].v;
    // A parallelogram on screen and in the picture (the fourth corner where the others put it).
    constexpr float kOnScreen = 0.05f;
    constexpr float kInPicture = 1e-4f;
    // The opposite corner must equal the first plus both edges. Corners (0,0), (100,0), (100,50),
    // (0,50) fit, since 0 + 100 + 0 = 100 and 0 + 0 + 50 = 50; with the third at (90,50) the sum
    // is 10 pixels off and SDL draws the quad.
    if (std::fabs(out.x + out.edgeAX + out.edgeBX - x(c[2])) > kOnScreen ||
        std::fabs(out.y + out.edgeAY + out.edgeBY - y(c[2])) > kOnScreen ||
        std::fabs(c[0].u + out.edgeAU + out.edgeBU - c[2].u) > kInPicture ||
        std::fabs(c[0].v + out.edgeAV + out.edgeBV - c[2].v) > kInPicture) {
        return false;
    }
    out.r = unpremultiply(c[0].r, c[0].a);
    out.g = unpremultiply(c[0].g, c[0].a);
    out.b = unpremultiply(c[0].b, c[0].a);
    out.a = c[0].a;
    out.blend = blend;
    // What SDL does fast stays with SDL: an upright, unmirrored, unmodulated picture copied
    // without blending (a row copy, or a plain stretch). Blended pictures are drawn here even
    // upright and at their own size: this loop beats SDL's blended blit there too.
    constexpr float kExact = 0.01f;
    // Edge A must run level on screen and along u in the picture, and edge B upright and along v.
    // A quad whose first edge runs vertically therefore does not count as upright.
    const bool upright = std::fabs(out.edgeAY) < kExact && std::fabs(out.edgeBX) < kExact &&
                         std::fabs(out.edgeAV) < kInPicture && std::fabs(out.edgeBU) < kInPicture;
    // What matters is that screen and picture run the same way: an edge of -64 pixels with a u
    // step of -0.5 gives a positive product and is not mirrored.
    const bool unmirrored = out.edgeAX * out.edgeAU > 0 && out.edgeBY * out.edgeBV > 0;
    // The AND of the four bytes is 255 only when each of them is 255.
    const bool unmodulated = (out.r & out.g & out.b & out.a) == 255;
    if (upright && unmirrored && unmodulated && blend == QuadBlend::Replace) return false;
    return true;
}

// Writes straight into the software target, so whatever SDL has queued must be flushed before the
// call. False means that the quad was not drawn here, and drawCommand then hands it to SDL.
bool SdlRenderDevice::drawOwnQuad(const CachedTexture& entry, const AffineQuad& quad) {
    SDL_Surface* target = softwareTarget_;
    const Uint32 format = target->format->format;
    // The pixel loop works on 32-bit words with red, green and blue in these places; a target of
    // another format is left to SDL.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) return false;
    const bool lockTarget = SDL_MUSTLOCK(target);
    // The texture is already locked at this point, so this way out has to release it.
    if (lockTarget && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(entry.texture);
        return false;
    }
    const PixelRows out{static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch};
    const PixelRows picture{static_cast<std::uint32_t*>(pixels), entry.width, entry.height, pitch};
    const bool drawn = drawAffineQuad(out, picture, quad);
    if (lockTarget) SDL_UnlockSurface(target);
    SDL_UnlockTexture(entry.texture);
    return drawn;
}

// Sends the collected batch and empties it, so later indices count from 0 again. An empty batch
// makes no call and is not counted, which lets drawCommand call this freely.
void SdlRenderDevice::submitGeometry(SDL_Texture* texture, int mode) {
    if (indices_.empty()) return;
    // SDL_RenderGeometry takes the blend mode from the texture when there is one, and from the
    // renderer's draw state when there is none.
    if (texture) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++stats_.commands;
    stats_.triangles += indices_.size() / 3;
    // Tells drawCommand that SDL may still hold work that has to reach the surface before a quad
    // is drawn directly.
    queued_ = true;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderDevice::drawCommand(const engine::DrawList& list, const engine::DrawCommand& command,
                                  float scaleX, float scaleY, float designHeight, float pixelsPerPoint) {
    const auto& source = list.vertices();
    // Skips a command without a whole triangle or with vertices outside the list: six vertices
    // from 10 on need a list of at least 16.
    if (command.vertexCount < 3 ||
        static_cast<std::size_t>(command.firstVertex) + command.vertexCount > source.size()) {
        return;
    }
    CachedTexture* entry = nullptr;
    if (command.texture) {
        entry = textureFor(*command.texture, pixelsPerPoint);
        // A texture that could not be made hides its command. A command that names no texture goes
        // on with a null entry and is drawn in its vertex colours.
        if (!entry->texture) return;
    }

    BlendChoice blend = chooseBlend(command.blend, convention_);
    if (!blend.exact) {
        const std::string key = std::string(factorName(command.blend.source)) + "/" +
                                factorName(command.blend.destination);
        // The set remembers each pair of factors, so an approximated blend is logged once and not
        // on each frame.
        if (reportedBlends_.insert(key).second) {
            engine::logLine("sdl: blend %s is drawn approximately by this renderer", key.c_str());
        }
    }
    const bool straight = convention_ == AlphaConvention::Straight;
    const engine::DrawVertex* v = &source[command.firstVertex];
    // Leftover vertices that do not fill a triangle are dropped: 8 become 6.
    const std::uint32_t count = command.vertexCount - command.vertexCount % 3;

    SDL_BlendMode mode = blend.mode;
    // When picture and vertices are all opaque, premultiplied blending leaves nothing of what lies
    // underneath, so a copy gives the same pixels. One vertex with alpha below 255 is enough to
    // keep the blend.
    if (entry && entry->opaque && command.blend == engine::BlendFunc::Premultiplied) {
        bool opaqueVertices = true;
        for (std::uint32_t k = 0; k < count && opaqueVertices; ++k) opaqueVertices = v[k].a == 255;
        if (opaqueVertices) {
            mode = SDL_BLENDMODE_NONE;  // a full-screen background costs a copy, not a blend
            ++stats_.unblended;
        }
    }
    SDL_Texture* sdlTexture = entry ? entry->texture : nullptr;

    // Quads (two triangles sharing an edge, as addQuad writes them) go as four indexed
    // vertices. SDL's software renderer blits an axis-aligned pair as one rectangle (a copy
    // instead of two rasterised triangles), but only when the shared edge runs from the
    // top-left to the bottom-right corner, so each quad is cut along the diagonal joining its
    // smallest and largest x + y on screen, whichever way it is flipped.
    vertices_.clear();
    indices_.clear();
    // Converts one vertex to output coordinates and the renderer's colour convention, and returns
    // its index in the current batch.
    auto push = [&](const engine::DrawVertex& d) {
        SDL_Vertex out;
        out.position.x = d.x * scaleX;
        out.position.y = (designHeight - d.y) * scaleY;
        out.tex_coord.x = d.u;
        out.tex_coord.y = d.v;
        if (straight) {
            out.color = SDL_Color{unpremultiply(d.r, d.a), unpremultiply(d.g, d.a), unpremultiply(d.b, d.a), d.a};
        } else {
            out.color = SDL_Color{d.r, d.g, d.b, d.a};
        }
        vertices_.push_back(out);
        return static_cast<int>(vertices_.size() - 1);
    };
    std::uint32_t i = 0;
    while (i < count) {
        // Matches the order a, b, c, a, c, d: the fourth vertex repeats the first and the fifth
        // repeats the third. The corners are then vertices 0, 1, 2 and 5.
        if (i + 6 <= count && sameVertex(v[i + 3], v[i]) && sameVertex(v[i + 4], v[i + 2])) {
            const engine::DrawVertex corners[4] = {v[i], v[i + 1], v[i + 2], v[i + 5]};
            AffineQuad quad;
            if (entry && ownQuadFor(corners, *entry, mode, scaleX, scaleY, designHeight, quad)) {
                // SDL's queue reaches the surface first, so the quad lands in draw order.
                submitGeometry(sdlTexture, mode);
                // The batch just sent, or earlier commands and the clear, may still wait in SDL's
                // queue; without the flush they would be painted over this quad later.
                if (queued_) SDL_RenderFlush(renderer_);
                queued_ = false;
                if (drawOwnQuad(*entry, quad)) {
                    ++stats_.softwareQuads;
                    i += 6;
                    continue;
                }
            }
            // Also reached when drawOwnQuad declined. The batch was emptied by then, so `a` is not
            // always a continuation of the previous quad's indices.
            const int a = push(v[i]);
            push(v[i + 1]);
            push(v[i + 2]);
            push(v[i + 5]);
            int smallest = 0;
            int largest = 0;
            for (int k = 1; k < 4; ++k) {
                const SDL_FPoint& p = vertices_[static_cast<std::size_t>(a + k)].position;
                const float sum = p.x + p.y;
                const SDL_FPoint& ps = vertices_[static_cast<std::size_t>(a + smallest)].position;
                const SDL_FPoint& pl = vertices_[static_cast<std::size_t>(a + largest)].position;
                if (sum < ps.x + ps.y) smallest = k;
                if (sum > pl.x + pl.y) largest = k;
            }
            // Corners (0,0), (10,0), (10,10), (0,10) have the sums 0, 10, 20, 10, so the cut joins
            // corners 0 and 2. Starting at the bottom left, (0,10), (10,10), (10,0), (0,0) give
            // 10, 20, 10, 0, and the cut joins 1 and 3. If only one of the two is odd, as a skewed
            // quad can give, the 0-2 cut is used.
            const bool alongOneThree = (smallest % 2 == 1) && (largest % 2 == 1);
            const int viaZeroTwo[6] = {a, a + 1, a + 2, a, a + 2, a + 3};
            const int viaOneThree[6] = {a, a + 1, a + 3, a + 1, a + 2, a + 3};
            const int* quadIndices = alongOneThree ? viaOneThree : viaZeroTwo;
            indices_.insert(indices_.end(), quadIndices, quadIndices + 6);
            i += 6;
        } else {
            for (int k = 0; k < 3; ++k) indices_.push_back(push(v[i + k]));
            i += 3;
        }
    }
    // Sends what is left; nothing happens when the command ended with a quad the device drew
    // itself.
    submitGeometry(sdlTexture, mode);
}

engine::Size SdlRenderDevice::outputPixels() const {
    int width = 0;
    int height = 0;
    // Without a renderer, or when SDL cannot tell the size, the caller gets a default Size.
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return engine::Size();
    return engine::Size(static_cast<float>(width), static_cast<float>(height));
}

void SdlRenderDevice::drawFrame(const engine::DrawList& list) {
    if (!renderer_) return;
    // These four count a single frame; texturesMade is not reset and keeps adding up.
    stats_.commands = 0;
    stats_.triangles = 0;
    stats_.unblended = 0;
    stats_.softwareQuads = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The clear may itself be waiting in the queue. Marking it makes the first quad drawn directly
    // flush it, as it would otherwise wipe that quad out.
    queued_ = true;

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const engine::Size design = list.designSize;
    // If the output size cannot be read, both values stay 0 and the frame is only cleared; the
    // test also keeps the divisions below from dividing by zero.
    if (design.width > 0 && design.height > 0 && outputWidth > 0 && outputHeight > 0) {
        // Each axis has its own scale, so the design fills the output even when the proportions
        // differ: 800 x 600 on 1600 x 900 gives 2 and 1.5, and labels are made at 2.
        const float scaleX = static_cast<float>(outputWidth) / design.width;
        const float scaleY = static_cast<float>(outputHeight) / design.height;
        // Labels are rasterised at the larger scale so that they stay sharp when stretched.
        const float pixelsPerPoint = std::max(scaleX, scaleY);
        for (const engine::DrawCommand& command : list.commands()) {
            drawCommand(list, command, scaleX, scaleY, design.height, pixelsPerPoint);
        }
    }
    stats_.texturesCached = textures_.size();
}

}  // namespace sdl

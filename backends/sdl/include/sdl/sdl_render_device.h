// SdlRenderDevice: the engine's render device on an SDL_Renderer (a window's, GPU or software, or
// a software one drawing into an off-screen surface). Each frame it clears to black and draws
// the draw list's triangles with SDL_RenderGeometry, in the list's order, the design space
// stretched to the renderer's output (exact fit). It makes and caches a texture per engine
// texture (pictures through SdlImageSource, labels through SdlFontRenderer at the output's
// scale), and frees each copy as soon as the engine's texture record is destroyed (a label that
// goes, a picture no scene shows any more) or changes (a label's new text).
// Opaque pictures drawn at full opacity are drawn without blending. Does not present: the owner
// of the renderer does, after any screenshot.
// On a software renderer whose target surface it is told (setSoftwareTarget), it draws the
// quads SDL's software renderer is slow at (turned, mirrored, tinted, faded, or scaled and
// blended pictures) itself, straight into the surface (software_quads.h), in draw order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace sdl {

struct AffineQuad;
class SdlImageSource;
class SdlFontRenderer;
enum class AlphaConvention;

/// Counts of the last frame and of the texture cache.
struct RenderStats {
    std::size_t commands = 0;        ///< draw calls made in the last frame
    std::size_t triangles = 0;       ///< triangles drawn in the last frame
    std::size_t unblended = 0;       ///< draw calls of the last frame made without blending
    std::size_t softwareQuads = 0;   ///< quads of the last frame the device drew itself
    std::size_t texturesMade = 0;    ///< textures created since the device was made
    std::size_t texturesCached = 0;  ///< textures held now
};

/// Draws draw lists on an SDL renderer.
class SdlRenderDevice : public engine::RenderDevice, public engine::TextureListener {
public:
    /// Draws with `renderer` (null = nothing until setRenderer); `images` and `fonts` make the
    /// textures. None is owned; all must outlive the device.
    SdlRenderDevice(SDL_Renderer* renderer, SdlImageSource& images, SdlFontRenderer& fonts);
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;
    /// Destroys its textures (the renderer must still exist).
    ~SdlRenderDevice() override;

    void drawFrame(const engine::DrawList& list) override;
    /// The renderer's output size in pixels (the window's drawable, or the surface's).
    engine::Size outputPixels() const override;
    /// Makes a picture's texture now (labels wait for their first draw: their size depends on
    /// the output's scale then).
    void prepareTexture(const engine::Texture& texture) override;
    /// Frees the copy of a texture record that is being destroyed.
    void textureDestroyed(const engine::Texture& texture) override;
    /// Draws with another renderer from now on (null = draw nothing); drops every texture,
    /// which belonged to the old one.
    void setRenderer(SDL_Renderer* renderer);
    /// The platform lost the textures (SDL's render device or render targets were reset: a
    /// phone's GL context lost in the background): drops them all; each is made again from its
    /// picture or text when it is next drawn, so the next frame looks as the one before.
    void texturesLost();
    /// The surface the (software) renderer draws into, or null: the device then leaves every
    /// quad to SDL. Must stay valid until changed; setRenderer clears it.
    void setSoftwareTarget(SDL_Surface* surface) { softwareTarget_ = surface; }

    /// Whether textures are stored premultiplied (GPU renderers) or straight (software).
    bool premultipliedTextures() const;

    /// What the device holds for `texture`: its SDL texture (null when none is made yet) and
    /// whether the picture is opaque. For benchmarks that draw the same frame with their own
    /// SDL calls; the texture stays the device's.
    struct CachedView {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    CachedView cached(const engine::Texture& texture) const;
    /// The SDL_BlendMode this device draws `blend` with (before the opaque-picture shortcut).
    int sdlBlendMode(engine::BlendFunc blend) const;
    const RenderStats& stats() const { return stats_; }


private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;  // null: the source could not be made (drawn as nothing)
        bool opaque = false;
        bool isText = false;
        bool readable = false;  // streaming on the software renderer: its pixels can be read
        int width = 0, height = 0;
        std::uint64_t version = 0;
        float pixelsPerPoint = 0.0f;
    };
    CachedTexture* textureFor(const engine::Texture& texture, float pixelsPerPoint);
    void makePicture(const engine::Texture& texture, CachedTexture& entry);
    void makeText(const engine::Texture& texture, float pixelsPerPoint, CachedTexture& entry);
    void dropAll();
    void drawCommand(const engine::DrawList& list, const engine::DrawCommand& command, float scaleX,
                     float scaleY, float designHeight, float pixelsPerPoint);
    SDL_Texture* createTexture(int width, int height, CachedTexture& entry);
    /// Whether the quad of corners `c` (as DrawList::addQuad writes them) is one the device draws
    /// itself (a picture on a parallelogram that SDL's software renderer is slow at), and how.
    bool ownQuadFor(const engine::DrawVertex c[4], const CachedTexture& entry, int mode, float scaleX,
                    float scaleY, float designHeight, AffineQuad& out) const;
    /// Draws it into the software target; false when the texture or target cannot be read.
    bool drawOwnQuad(const CachedTexture& entry, const AffineQuad& quad);
    /// Hands the vertices gathered so far to SDL as one draw call.
    void submitGeometry(SDL_Texture* texture, int mode);

    SDL_Renderer* renderer_;
    SdlImageSource& images_;
    SdlFontRenderer& fonts_;
    AlphaConvention convention_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;  // by Texture::deviceHandle
    std::unordered_set<std::string> reportedBlends_;
    std::vector<SDL_Vertex> vertices_;  // scratch, reused each command
    std::vector<int> indices_;
    SDL_Surface* softwareTarget_ = nullptr;
    bool queued_ = false;  // SDL has drawing queued that has not reached the surface yet
    RenderStats stats_;
};

}  // namespace sdl

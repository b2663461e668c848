// RawSdlFrame: splitting the draw list into whole-picture copies and triangle runs, once.
#include "raw_sdl_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/texture.h"
#include "sdl/sdl_render_device.h"

namespace bench {

namespace {

// Compares raw bytes, so two corners count as shared only when position, texture coordinates and
// colour are all bit for bit the same.
bool sameVertex(const engine::DrawVertex& a, const engine::DrawVertex& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameColor(const engine::DrawVertex& a, const engine::DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Adding a / 2 rounds to nearest instead of down: c = 64 with a = 128 gives (16320 + 64) / 128 =
// 128. A colour above its alpha would pass 255 and is capped; zero alpha returns early, before the
// division.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
    if (a == 0) return 0;
    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// The colour SDL is given as the engine's device gives it: straight on the software renderer,
// premultiplied (as the vertex colours come) on a GPU renderer, whose textures are premultiplied.
SDL_Color sdlColor(const engine::DrawVertex& d, bool premultiplied) {
    if (premultiplied) return SDL_Color{d.r, d.g, d.b, d.a};
    return SDL_Color{unpremultiply(d.r, d.a), unpremultiply(d.g, d.a), unpremultiply(d.b, d.a), d.a};
}

bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// Corners as DrawList::addQuad writes a whole picture: (0,1) (1,1) (1,0) (0,0).
bool wholePicture(const engine::DrawVertex c[4]) {
    // A picture whose texture coordinates are swapped to mirror it fails this test and is drawn as
    // triangles; one mirrored by its corner positions passes.
    return near(c[0].u, 0) && near(c[0].v, 1) && near(c[1].u, 1) && near(c[1].v, 1) && near(c[2].u, 1) &&
           near(c[2].v, 0) && near(c[3].u, 0) && near(c[3].v, 0);
}

}  // namespace

// Walks the commands in order and records each result in order_, so that draw() can replay them
// without looking at the list again. An empty design size returns early and leaves a frame that
// only clears.
RawSdlFrame::RawSdlFrame(const engine::DrawList& list, const sdl::SdlRenderDevice& device, SDL_Renderer* renderer)
    : renderer_(renderer) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const engine::Size design = list.designSize;
    if (design.width <= 0 || design.height <= 0) return;
    // The two axes scale separately: a 1000 x 500 design on a 2000 x 1500 output gives 2 and 3.
    // With unequal scales a turned picture can come out sheared, which the square test below
    // catches.
    const float scaleX = static_cast<float>(outputWidth) / design.width;
    const float scaleY = static_cast<float>(outputHeight) / design.height;
    const bool premultiplied = device.premultipliedTextures();
    auto screen = [&](const engine::DrawVertex& d) {
        // Design y grows upwards and SDL's grows downwards, so y = design.height lands on row 0.
        return SDL_FPoint{d.x * scaleX, (design.height - d.y) * scaleY};
    };
    const auto& source = list.vertices();
    for (const engine::DrawCommand& command : list.commands()) {
        sdl::SdlRenderDevice::CachedView view;
        if (command.texture) {
            view = device.cached(*command.texture);
            if (!view.texture) continue;  // the engine draws nothing for it either
        }
        const auto blend = static_cast<SDL_BlendMode>(device.sdlBlendMode(command.blend));
        const engine::DrawVertex* v = &source[command.firstVertex];
        // Drops an incomplete triangle at the end: 8 vertices become 6.
        const std::uint32_t count = command.vertexCount - command.vertexCount % 3;
        // Starts afresh for each command, since a run has a single texture and blend mode.
        int run = -1;  // the geometry run being filled, in geometry_
        auto push = [&](const engine::DrawVertex& d) {
            SDL_Vertex out;
            out.position = screen(d);
            out.tex_coord = SDL_FPoint{d.u, d.v};
            out.color = sdlColor(d, premultiplied);
            vertices_.push_back(out);
            return static_cast<int>(vertices_.size()) - 1;
        };
        // Opens a run only when there is something to put in it. ~run is negative even for run 0
        // (-1), so order_ can tell runs from copies, whose indices start at 0.
        auto add = [&](const int* at, int n) {
            if (run < 0) {
                geometry_.push_back(Geometry{view.texture, blend, static_cast<int>(indices_.size()), 0});
                run = static_cast<int>(geometry_.size()) - 1;
                order_.push_back(~run);
            }
            indices_.insert(indices_.end(), at, at + n);
            geometry_[static_cast<std::size_t>(run)].indexCount += n;
        };
        auto triangle = [&](const engine::DrawVertex* t) {
            const int at[3] = {push(t[0]), push(t[1]), push(t[2])};
            add(at, 3);
        };
        // A quad as four indexed corners, cut along the diagonal joining its smallest and largest
        // x + y on screen: SDL's software renderer blits such an upright pair as one rectangle.
        auto quadCorners = [&](const engine::DrawVertex c[4]) {
            // The other three corners follow directly at a + 1 to a + 3, so only the first index
            // is kept.
            const int a = push(c[0]);
            push(c[1]);
            push(c[2]);
            push(c[3]);
            int smallest = 0;
            int largest = 0;
            for (int k = 1; k < 4; ++k) {
                auto sum = [&](int n) {
                    const SDL_FPoint& p = vertices_[static_cast<std::size_t>(a + n)].position;
                    return p.x + p.y;
                };
                if (sum(k) < sum(smallest)) smallest = k;
                if (sum(k) > sum(largest)) largest = k;
            }
            // An upright picture 10 x 10 at the origin has corners (0,10) (10,10) (10,0) (0,0)
            // with sums 10, 20, 10, 0: smallest is 3 and largest 1, so the cut joins corners 1 and
            // 3. Every other outcome takes the 0 to 2 cut.
            const bool alongOneThree = (smallest % 2 == 1) && (largest % 2 == 1);
            const int viaZeroTwo[6] = {a, a + 1, a + 2, a, a + 2, a + 3};
            const int viaOneThree[6] = {a, a + 1, a + 3, a + 1, a + 2, a + 3};
            add(alongOneThree ? viaOneThree : viaZeroTwo, 6);
        };
        for (std::uint32_t i = 0; i < count;) {
            // A quad comes as two triangles, c0 c1 c2 and c0 c2 c3. The length test stands first
            // so that the comparisons never read past the command's vertices.
            const bool quad = i + 6 <= count && sameVertex(v[i + 3], v[i]) && sameVertex(v[i + 4], v[i + 2]);
            const engine::DrawVertex corners[4] = {v[i], v[i + 1], v[i + 2], quad ? v[i + 5] : v[i]};
            const bool uniform = sameColor(corners[0], corners[1]) && sameColor(corners[0], corners[2]) &&
                                 sameColor(corners[0], corners[3]);
            if (!quad) {
                triangle(&v[i]);
                // Moves on by one triangle only, so a quad that starts at the next one is still
                // found.
                i += 3;
                continue;
            }
            // A copy has one tint for the whole picture, so corners of different colours need
            // vertex colours.
            if (!view.texture || !uniform || !wholePicture(corners)) {
                quadCorners(corners);
                i += 6;
                continue;
            }
            const SDL_FPoint p0 = screen(corners[0]);
            const SDL_FPoint p1 = screen(corners[1]);
            const SDL_FPoint p2 = screen(corners[2]);
            const SDL_FPoint p3 = screen(corners[3]);
            // The picture's own axes on screen: alongU runs from u = 0 to u = 1, alongV from v = 0
            // to v = 1. Upright they are (w, 0) and (0, h).
            const SDL_FPoint alongU{p1.x - p0.x, p1.y - p0.y};
            const SDL_FPoint alongV{p0.x - p3.x, p0.y - p3.y};
            const float w = std::hypot(alongU.x, alongU.y);
            const float h = std::hypot(alongV.x, alongV.y);
            // The dot product over w * h is the cosine of the angle between the axes, so below
            // 1e-3 they count as perpendicular. A picture with no width or height fails too and
            // goes to the triangles.
            const bool square = w > 0 && h > 0 && std::fabs(alongU.x * alongV.x + alongU.y * alongV.y) < 1e-3f * w * h;
            if (!square) {  // sheared: only triangles draw it
                quadCorners(corners);
                i += 6;
                continue;
            }
            // The cross product is w * h for an upright picture and turns negative when exactly
            // one axis is reversed.
            const bool mirrored = alongU.x * alongV.y - alongU.y * alongV.x < 0;
            // SDL flips the picture before turning it, so the angle of a mirrored one is taken
            // from the reversed u axis. Mirrored left to right, alongU = (-w, 0) gives 0; mirrored
            // top to bottom, alongU = (w, 0) gives a half turn, which together with the horizontal
            // flip is the vertical mirror.
            double angle = mirrored ? std::atan2(-alongU.y, -alongU.x) : std::atan2(alongU.y, alongU.x);
            angle *= 180.0 / 3.14159265358979323846;
            // Makes tiny angles exactly zero, because draw() compares with 0 to choose the plain
            // copy.
            if (std::fabs(angle) < 1e-3) angle = 0;
            // SDL turns a copy about the middle of its destination, so the rectangle is the
            // unturned w x h placed around the quad's centre.
            const float cx = (p0.x + p2.x) * 0.5f;
            const float cy = (p0.y + p2.y) * 0.5f;
            SDL_BlendMode mode = blend;
            // With full alpha everywhere, premultiplied blending leaves nothing of what lies
            // beneath, so a plain overwrite gives the same pixels.
            if (view.opaque && corners[0].a == 255 && command.blend == engine::BlendFunc::Premultiplied) {
                mode = SDL_BLENDMODE_NONE;
            }
            copies_.push_back(Copy{view.texture, mode, SDL_FRect{cx - w * 0.5f, cy - h * 0.5f, w, h}, angle,
                                   mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, sdlColor(corners[0], premultiplied)});
            if (angle != 0 || mirrored) ++turned_;
            order_.push_back(static_cast<int>(copies_.size()) - 1);
            // Closes the run: later triangles of this command must open a new one after the copy
            // in order_, or they would be drawn beneath it.
            run = -1;
            i += 6;
        }
    }
}

// Sets blend and tint before every call, because SDL keeps them in the texture and several calls
// may share one.
void RawSdlFrame::draw() const {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const int call : order_) {
        if (call >= 0) {
            const Copy& c = copies_[static_cast<std::size_t>(call)];
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.destination);
            } else {
                SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.destination, c.angle, nullptr, c.flip);
            }
            continue;
        }
        const Geometry& g = geometry_[static_cast<std::size_t>(~call)];
        // The tint is already in the vertex colours, so the texture's own is put back to neutral.
        if (g.texture) {
            SDL_SetTextureBlendMode(g.texture, g.blend);
            SDL_SetTextureColorMod(g.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(g.texture, 255);
        } else {
            // Without a texture SDL takes the blend mode from the renderer.
            SDL_SetRenderDrawBlendMode(renderer_, g.blend);
        }
        // Indices count from the start of vertices_, so every run passes the whole vertex array
        // and only the index pointer moves.
        SDL_RenderGeometry(renderer_, g.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + g.firstIndex, g.indexCount);
    }
}

}  // namespace bench

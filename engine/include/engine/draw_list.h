// DrawList: one frame of the scene flattened into textured, coloured triangles in design space,
// in draw order, batched into commands by texture and blend. The runner fills it and a
// RenderDevice draws it. Buffers are reused from frame to frame (no allocation once warm).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/particle_definition.h"

namespace engine {

class Texture;

/// One vertex: design-space position, texture coordinates (0..1, v = 0 at the picture's top row),
/// and a colour premultiplied by opacity (r, g, b already multiplied by a).
struct DrawVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

/// A run of triangles sharing one texture and one blend.
struct DrawCommand {
    const Texture* texture;  ///< null = untextured (vertex colour only)
    BlendFunc blend;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;  ///< a multiple of 3
};

/// The frame's triangles. Vertices of command i are [firstVertex, firstVertex + vertexCount).
class DrawList {
public:
    /// Empties the list, keeping its buffers.
    void clear();
    /// Appends one triangle; merges into the last command when texture and blend match.
    void addTriangle(const Texture* texture, BlendFunc blend, const DrawVertex& a,
                     const DrawVertex& b, const DrawVertex& c);
    /// Appends a quad (two triangles) with corners in order bottom-left, bottom-right, top-right,
    /// top-left.
    void addQuad(const Texture* texture, BlendFunc blend, const DrawVertex corners[4]);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Size of the design space the vertices are in.
    Size designSize;

private:
    DrawCommand& commandFor(const Texture* texture, BlendFunc blend);
    std::vector<DrawVertex> vertices_;
    std::vector<DrawCommand> commands_;
};

/// Packs a colour (0..255 each) and an opacity 0..255 into a premultiplied vertex colour.
DrawVertex makeVertex(Vec2 position, float u, float v, Color3B color, std::uint8_t alpha);

/// Appends the local rect (0, 0, size) through `world` as one quad showing the whole texture.
void addTexturedRect(DrawList& list, const Texture* texture, BlendFunc blend,
                     const AffineTransform& world, Size size, Color3B tint, std::uint8_t alpha);

}  // namespace engine

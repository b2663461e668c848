// DrawList: appending triangles, merging runs of the same texture and blend.
#include "engine/draw_list.h"

namespace engine {

// Collects triangles in one vertex array, plus commands that each cover a consecutive run of
// vertices with the same texture and blend. The add functions first ask commandFor() for the
// command, then append vertices and raise its count. That order matters, because a new command
// takes the current array size as its first vertex.
void DrawList::clear() {
    vertices_.clear();
    commands_.clear();
}

// Compares with the last command only, so drawing order is kept: textures A, B, A give three
// commands. The reference holds until another command is appended.
DrawCommand& DrawList::commandFor(const Texture* texture, BlendFunc blend) {
    if (commands_.empty() || commands_.back().texture != texture ||
        commands_.back().blend != blend) {
        commands_.push_back(
            DrawCommand{texture, blend, static_cast<std::uint32_t>(vertices_.size()), 0});
    }
    return commands_.back();
}

void DrawList::addTriangle(const Texture* texture, BlendFunc blend, const DrawVertex& a,
                           const DrawVertex& b, const DrawVertex& c) {
    DrawCommand& command = commandFor(texture, blend);
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    command.vertexCount += 3;
}

// Corners must go round the outline; the quad is split along the diagonal from corner 0 to corner
// 2.
void DrawList::addQuad(const Texture* texture, BlendFunc blend, const DrawVertex corners[4]) {
    DrawCommand& command = commandFor(texture, blend);
    vertices_.push_back(corners[0]);
    vertices_.push_back(corners[1]);
    vertices_.push_back(corners[2]);
    vertices_.push_back(corners[0]);
    vertices_.push_back(corners[2]);
    vertices_.push_back(corners[3]);
    command.vertexCount += 6;
}

// Multiplies the colour by alpha for premultiplied blending. Adding 127 rounds to the nearest
// value: colour 3 at alpha 128 gives 511 / 255 = 2, where plain division would give 1.
DrawVertex makeVertex(Vec2 position, float u, float v, Color3B color, std::uint8_t alpha) {
    const unsigned a = alpha;
    return DrawVertex{position.x,
                      position.y,
                      u,
                      v,
                      static_cast<std::uint8_t>((color.r * a + 127) / 255),
                      static_cast<std::uint8_t>((color.g * a + 127) / 255),
                      static_cast<std::uint8_t>((color.b * a + 127) / 255),
                      alpha};
}

// Corners are transformed here, so the list holds world positions. Texture v is 1 along the y = 0
// edge and 0 along the opposite one, because node y points up while v runs down the picture.
void addTexturedRect(DrawList& list, const Texture* texture, BlendFunc blend,
                     const AffineTransform& world, Size size, Color3B tint, std::uint8_t alpha) {
    const DrawVertex corners[4] = {
        makeVertex(apply(world, Vec2(0, 0)), 0, 1, tint, alpha),
        makeVertex(apply(world, Vec2(size.width, 0)), 1, 1, tint, alpha),
        makeVertex(apply(world, Vec2(size.width, size.height)), 1, 0, tint, alpha),
        makeVertex(apply(world, Vec2(0, size.height)), 0, 0, tint, alpha),
    };
    list.addQuad(texture, blend, corners);
}

}  // namespace engine

// DrawNode: each line becomes a quad (plus small fans for round ends), untextured.
#include "engine/draw_node.h"

#include <cmath>

#include "engine/draw_list.h"

namespace engine {

namespace {

// Draws the stored lines as premultiplied colour geometry. Lines pile up in lines_ and are turned
// into vertices again on each draw, so they stay until clear is called. Corners and caps are
// worked out in the node's own units and only then passed through the world transform, so scaling
// and rotation act on width and round ends alike.
constexpr int kCapSegments = 6;

// Premultiplies the colour, as the blend mode in draw expects. Adding 127 before dividing by 255
// rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
DrawVertex colourVertex(Vec2 p, Color4B c) {
    const unsigned a = c.a;
    return DrawVertex{p.x,
                      p.y,
                      0,
                      0,
                      static_cast<std::uint8_t>((c.r * a + 127) / 255),
                      static_cast<std::uint8_t>((c.g * a + 127) / 255),
                      static_cast<std::uint8_t>((c.b * a + 127) / 255),
                      c.a};
}

}  // namespace

DrawNode* DrawNode::create() {
    DrawNode* node = new DrawNode();
    node->autorelease();
    return node;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4F color) {
    lines_.push_back(Line{from, to, width, color, false});
}

// Round ends reach half the width beyond each end point, so a segment of width 4 is 4 units longer
// than the same drawLine.
void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, Color4F color) {
    lines_.push_back(Line{from, to, width, color, true});
}

void DrawNode::clear() { lines_.clear(); }

void DrawNode::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) {
    if (opacity == 0) return;
    for (const Line& line : lines_) {
        Color4F c = line.color;
        // c is a copy, so the node's opacity does not build up in the stored line from frame to
        // frame.
        c.a *= opacity / 255.0f;
        const Color4B rgba = toColor4B(c);
        const Vec2 along = normalized(line.to - line.from);
        const float half = line.width * 0.5f;
        // The line's direction turned by 90 degrees, half the width long. From (0,0) to (10,0)
        // with width 4 it is (0,2), giving corners (0,-2), (10,-2), (10,2) and (0,2).
        const Vec2 side(-along.y * half, along.x * half);
        const DrawVertex quad[4] = {
            colourVertex(apply(world, line.from - side), rgba),
            colourVertex(apply(world, line.to - side), rgba),
            colourVertex(apply(world, line.to + side), rgba),
            colourVertex(apply(world, line.from + side), rgba),
        };
        list.addQuad(nullptr, BlendFunc::Premultiplied, quad);
        if (!line.roundEnds) continue;
        // Half discs at both ends, turning from one side of the line to the other.
        const Vec2 ends[2] = {line.from, line.to};
        const float base = std::atan2(side.y, side.x);
        for (int e = 0; e < 2; ++e) {
            // The start turns forwards and the end backwards, so both fans bulge away from the
            // line. They meet the quad only along its short edges, so a translucent line is not
            // blended twice there.
            const float direction = e == 0 ? 1.0f : -1.0f;
            const DrawVertex centre = colourVertex(apply(world, ends[e]), rgba);
            for (int i = 0; i < kCapSegments; ++i) {
                const float a0 = base + direction * 3.14159265f * static_cast<float>(i) / kCapSegments;
                const float a1 = base + direction * 3.14159265f * static_cast<float>(i + 1) / kCapSegments;
                const Vec2 p0 = ends[e] + Vec2(std::cos(a0), std::sin(a0)) * half;
                const Vec2 p1 = ends[e] + Vec2(std::cos(a1), std::sin(a1)) * half;
                list.addTriangle(nullptr, BlendFunc::Premultiplied, centre,
                                 colourVertex(apply(world, p0), rgba),
                                 colourVertex(apply(world, p1), rgba));
            }
        }
    }
}

}  // namespace engine

// DrawNode: a node that draws lines as untextured triangles in its local space. Keeps the list of
// segments until clear(); knows nothing of textures.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

/// Lines of a given width and colour.
class DrawNode : public Node {
public:
    /// A new empty drawing (autoreleased).
    static DrawNode* create();

    /// A straight line with square ends, `width` design points wide.
    void drawLine(Vec2 from, Vec2 to, float width, Color4F color);
    /// A line with round ends, `width` design points wide.
    void drawSegment(Vec2 from, Vec2 to, float width, Color4F color);
    /// Removes every line.
    void clear();
    /// Number of lines drawn so far.
    std::size_t lineCount() const { return lines_.size(); }

    void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) override;

protected:
    DrawNode() = default;

private:
    struct Line {
        Vec2 from, to;
        float width;
        Color4F color;
        bool roundEnds;
    };
    std::vector<Line> lines_;
};

}  // namespace engine

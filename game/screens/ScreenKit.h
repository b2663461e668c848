// ScreenKit: the small pieces the front-end screens (and the room stand-in) share: the design
// scales, a sprite made from a scene-table row, the button test, the press pulse and the
// frame-name lists of the looping animations. Plain helpers over the engine; no state.
// Does not know any screen: each screen keeps its own scene table and touch rules.
#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/events.h"
#include "engine/math.h"

namespace engine {
class Node;
class Sprite;
}

namespace screens {

/// The scene's window size over the 1366 x 768 design size (`designScale`) and the mean of
/// its two components (`uniformScale`). Both are 1 with the exact-fit design resolution.
struct DesignScales {
    engine::Vec2 designScale{1.0f, 1.0f};
    float uniformScale = 1.0f;
};
DesignScales computeDesignScales();

/// A design position times `designScale`.
inline engine::Vec2 scaled(engine::Vec2 designPoint, engine::Vec2 designScale) {
    return engine::scaleBy(designPoint, designScale);
}

/// How a scene-table sprite starts.
enum class StartScale { Uniform, Zero, Design };

/// One sprite of a screen's scene table: picture, design position, starting scale, z-order.
struct SpriteRow {
    const char* picture;
    engine::Vec2 position;
    StartScale scale = StartScale::Uniform;
    int z = 0;
};

/// Makes the sprite of `row` (position times designScale; scale uniformScale, 0, or designScale
/// per axis) and adds it to `parent` at the row's z.
engine::Sprite* addSprite(engine::Node* parent, const SpriteRow& row, const DesignScales& scales);

/// Whether a button reacts to `point` (its parent's space): it has a size, its box holds the
/// point and its opacity is 255. A button shrunk to nothing (scale 0) never reacts.
bool buttonHolds(const engine::Node* button, engine::Vec2 point);
/// Whether the node has a size and its box holds the point (the opacity is not looked at).
bool boxHolds(const engine::Node* node, engine::Vec2 point);

/// The press pulse: scale to `restScale` x 1.1 in 0.5 s, then back to `restScale` in 0.5 s.
engine::FiniteTimeAction* pulse(float restScale);

/// The touch in `layer`'s space (view point -> design space -> the layer's node space).
engine::Vec2 touchInNode(const engine::Node* layer, const engine::Touch* touch);

/// The frame names of a numbered animation: `pattern` ("MS_Mop_Anim_%d.png") with "%d" replaced
/// by each number from first to last.
std::vector<std::string> numberedFrames(const char* pattern, int first, int last);

/// The screens' button sound, played once.
void playButtonClick();

}  // namespace screens

// UiKit: the small helpers that the front-end screens and the room frame (with its HUD, hint
// overlay and exit popup) share, so that a button reacts by one rule everywhere: the design
// scales, a touch in a node's space, boxes and points of nodes in another node's space, the
// button test, numbered file names and the press pulse. Plain functions over the engine; no
// state. Knows no screen and no room.
#pragma once

#include <string>

#include "engine/events.h"
#include "engine/math.h"

namespace engine {
class Node;
class FiniteTimeAction;
}

namespace uikit {

/// `designScale` = window size / (1366, 768); `uniformScale` = the mean of its components.
/// Both are 1 with the exact-fit design resolution the app sets.
struct DesignScales {
    engine::Vec2 designScale{1, 1};
    float uniformScale = 1;
};
DesignScales computeDesignScales();

/// The touch in `node`'s space: location in view -> GL (design) space -> node space.
engine::Vec2 touchInNode(const engine::Node* node, const engine::Touch* touch);

/// `node`'s bounding box in the space of `space` (for nodes inside a close-up layer).
engine::Rect boxIn(const engine::Node* space, const engine::Node* node);
/// `node`'s position in the space of `space`.
engine::Vec2 positionIn(const engine::Node* space, const engine::Node* node);

/// Whether the node has a size and its bounding box (parent's space) holds `point`.
/// A node shrunk to nothing (scale 0, or a missing picture) holds nothing.
bool boxHolds(const engine::Node* node, engine::Vec2 point);
/// A button reacts: its box holds `point` (see boxHolds) and its opacity is 255.
bool buttonHolds(const engine::Node* button, engine::Vec2 point);

/// `pattern` with its one "%d" replaced by `number` ("BR_BinDirt_ (%d).png", 3).
std::string numbered(const char* pattern, int number);

/// The press pulse of buttons: scale to restScale x 1.1 in 0.5 s, back in 0.5 s.
engine::FiniteTimeAction* pressPulse(float restScale);

}  // namespace uikit

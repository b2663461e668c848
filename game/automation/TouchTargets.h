// TouchTargets: what a child may touch on the screen now, in three kinds: the points the hint
// overlay marks, the buttons (the HUD's menu button, the exit popup's, the open panel's) and the
// things (shown sprites smaller than a background, on the screen). The monkey aims at them in the
// headless game, the window watch tells them to the window monkey's driver. World design points.
// Does not choose among them: its callers do.
#pragma once

#include <vector>

#include "automation/ScreenLook.h"
#include "engine/math.h"

namespace engine {
class Node;
class Runner;
}

namespace automation {

struct TouchTargets {
    std::vector<engine::Vec2> hints;
    std::vector<engine::Rect> buttons;
    std::vector<engine::Rect> things;

    /// The targets of `look`, read from the running scene of `runner`.
    static TouchTargets of(engine::Runner& runner, const ScreenLook& look);
};

/// A node's box in world design points (empty for null).
engine::Rect worldBox(const engine::Node* node);
/// Whether a box is more than a point.
bool hasArea(engine::Rect box);

}  // namespace automation

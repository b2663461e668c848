// ScreenKit: the small pieces the front-end screens share: a sprite made from a scene-table row,
// the frame-name lists of the looping animations, the scene holding a new screen layer, and the
// icon-ad frame and more-apps button that three screens have alike. The design scales, the touch
// point and the button test are the UI kit's (uikit/UiKit.h), shared with the room frame, so a
// button reacts by one rule everywhere. Plain helpers over the engine; no state. Does not know
// any screen: each screen keeps its own scene table and touch rules.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "uikit/UiKit.h"

namespace engine {
class Node;
class Sprite;
}

namespace screens {

using uikit::boxHolds;
using uikit::buttonHolds;
using uikit::computeDesignScales;
using uikit::DesignScales;
using uikit::touchInNode;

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

/// A new scene holding a new layer of the screen (the scene stays empty when the layer's
/// initialiser fails).
template <class ScreenLayer>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    if (ScreenLayer* layer = ScreenLayer::create()) scene->addChild(layer);
    return scene;
}

/// The icon-ad frame of a screen ("Ad_Icon.png" at z 100): added to `parent` at the row's place,
/// pulsing without end (to uniformScale x 1.1 in 0.5 s and back in 0.5 s).
engine::Sprite* addIconAdFrame(engine::Node* parent, engine::Vec2 designPosition, const DesignScales& scales);

/// The icon ad the SDK shows over a screen's frame: a 100 x 100 box centred on (x, y).
void showIconAdAt(float x, float y);

/// A press on a screen's more-apps button: the click, the pulse, and the more-apps page at once.
void pressMoreApps(engine::Node* button, float uniformScale);

/// The press pulse: scale to `restScale` x 1.1 in 0.5 s, then back to `restScale` in 0.5 s.
inline engine::FiniteTimeAction* pulse(float restScale) { return uikit::pressPulse(restScale); }

/// The frame names of a numbered animation: `pattern` ("MS_Mop_Anim_%d.png") with "%d" replaced
/// by each number from first to last.
std::vector<std::string> numberedFrames(const char* pattern, int first, int last);

/// The screens' button sound, played once.
void playButtonClick();

}  // namespace screens

// TouchTargets (see TouchTargets.h).
#include "automation/TouchTargets.h"

#include "automation/FindNode.h"
#include "engine/node.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"

namespace automation {

namespace {

// A sprite this big is a background, not a thing to touch.
constexpr float kBackgroundArea = 0.6f * 1366 * 768;

// Overlap is enough: a box that hangs partly over the edge still counts.
bool onTheScreen(engine::Rect box) { return engine::intersects(box, engine::Rect(0, 0, 1366, 768)); }

}  // namespace

// The box starts as the content size at the node's own origin, and the node's world transform then
// places it.
engine::Rect worldBox(const engine::Node* node) {
    if (!node) return {};
    const engine::Size size = node->contentSize();
    return engine::apply(node->nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
}

// Both sides must exceed 1, so a 1 x 50 strip is refused as well as an empty box.
bool hasArea(engine::Rect box) { return box.size.width > 1 && box.size.height > 1; }

TouchTargets TouchTargets::of(engine::Runner& runner, const ScreenLook& look) {
    TouchTargets targets;
    const HintView& hints = look.hints;
    if (hints.ring) targets.hints.push_back(hints.ringAt);
    if (hints.arrow) targets.hints.push_back(hints.arrowAt);
    // The hand gives only the point its movement starts from.
    if (hints.hand) targets.hints.push_back(hints.handFrom);
    for (const MarkedPoint& arrow : hints.arrows) targets.hints.push_back(arrow.at);

    if (hasArea(look.menuButton)) targets.buttons.push_back(look.menuButton);
    engine::Scene* scene = runner.runningScene();
    if (Exitpopup* popup = findNode<Exitpopup>(scene)) {
        // A null button is harmless here: worldBox turns it into an empty box, which hasArea
        // drops.
        for (const engine::Sprite* button : {popup->yesButton, popup->noButton, popup->moreAppsButton}) {
            if (hasArea(worldBox(button))) targets.buttons.push_back(worldBox(button));
        }
    }
    if (look.panelOpen) {
        if (Setting* hud = findNode<Setting>(scene)) {
            // Panel buttons are numbered from 1, and the last number is included.
            for (int n = 1; n <= Setting::kPanelButtonCount; ++n) {
                targets.buttons.push_back(worldBox(hud->completeButton(n)));
            }
        }
    }

    // The background limit is 0.6 * 1366 * 768 = 629452.8 square points: a 1000 x 600 sprite
    // (600000) is kept, a 1366 x 500 one (683000) is not. Nothing is compared with the lists
    // above, so a sprite may also be among the buttons.
    for (const SeenSprite& seen : look.sprites) {
        if (seen.shown && seen.opacity > 0 && seen.area() > 0 && seen.area() < kBackgroundArea &&
            onTheScreen(seen.box)) {
            targets.things.push_back(seen.box);
        }
    }
    return targets;
}

}  // namespace automation

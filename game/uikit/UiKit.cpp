// UiKit: helpers shared by the screens and the room frame (see UiKit.h).
#include "uikit/UiKit.h"


#include "engine/actions.h"
#include "engine/node.h"
#include "engine/runner.h"

namespace uikit {

namespace {
constexpr engine::Size kDesignSize{1366, 768};
constexpr float kPulseFactor = 1.1f;
constexpr float kPulseHalfSeconds = 0.5f;
}  // namespace

DesignScales computeDesignScales() {
    DesignScales scales;
    // Without a runner both scales keep their default of 1.
    if (engine::Runner* runner = engine::Runner::instance()) {
        const engine::Size window = runner->winSize();
        scales.designScale = {window.width / kDesignSize.width, window.height / kDesignSize.height};
        // A window of 2732 x 768 gives a designScale of (2, 1) and a uniformScale of 1.5.
        scales.uniformScale = (scales.designScale.x + scales.designScale.y) * 0.5f;
    }
    return scales;
}

engine::Vec2 touchInNode(const engine::Node* node, const engine::Touch* touch) {
    engine::Runner* runner = engine::Runner::instance();
    // View coordinates are converted by the runner; without one the touch's own location is used.
    const engine::Vec2 gl = runner ? runner->convertToGL(touch->locationInView()) : touch->location();
    return node->convertToNodeSpace(gl);
}

engine::Rect boxIn(const engine::Node* space, const engine::Node* node) {
    // A bounding box is already in the parent's space, so a direct child needs no conversion. A
    // node without a parent is returned the same way.
    if (node->parent() == space || !node->parent()) return node->boundingBox();
    // The order matters: first from the parent's space to the world, then from the world into
    // `space`.
    const engine::AffineTransform parentToSpace =
        engine::concat(node->parent()->nodeToWorldTransform(), space->worldToNodeTransform());
    return engine::apply(parentToSpace, node->boundingBox());
}

engine::Vec2 positionIn(const engine::Node* space, const engine::Node* node) {
    if (node->parent() == space || !node->parent()) return node->position();
    return space->convertToNodeSpace(node->parent()->convertToWorldSpace(node->position()));
}

bool boxHolds(const engine::Node* node, engine::Vec2 point) {
    const engine::Rect box = node->boundingBox();
    // Tested before the point, so a sprite at scale 0 cannot be hit at its own position.
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    return engine::contains(box, point);
}

bool buttonHolds(const engine::Node* button, engine::Vec2 point) {
    // A button that is still fading, even at opacity 254, does not react.
    return button->opacity() == 255 && boxHolds(button, point);
}

std::string numbered(const char* pattern, int number) {
    // A plain replacement rather than printf: the pattern is data, never a format string.
    std::string name = pattern;
    const std::size_t at = name.find("%d");
    // Replaces the two characters of the first "%d" only; a pattern without one comes back
    // unchanged.
    if (at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}

// Both targets are absolute: a restScale of 1.5 goes to 1.65 and back to 1.5, whatever scale the
// node had at the start.
engine::FiniteTimeAction* pressPulse(float restScale) {
    return engine::Sequence::create({
        engine::ScaleTo::create(kPulseHalfSeconds, restScale * kPulseFactor),
        engine::ScaleTo::create(kPulseHalfSeconds, restScale),
    });
}

}  // namespace uikit

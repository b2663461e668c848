// ScreenKit: shared helpers of the front-end screens.
#include "screens/ScreenKit.h"

#include <string>

#include "engine/actions.h"
#include "engine/runner.h"
#include "engine/sprite.h"

namespace screens {

namespace {

constexpr float kDesignWidth = 1366.0f;
constexpr float kDesignHeight = 768.0f;
constexpr float kPulseFactor = 1.1f;
constexpr float kPulseHalfSeconds = 0.5f;
constexpr const char* kButtonClick = "levelButtonClick.mp3";

}  // namespace

DesignScales computeDesignScales() {
    DesignScales scales;
    if (engine::Runner* runner = engine::Runner::instance()) {
        const engine::Size window = runner->winSize();
        scales.designScale = engine::Vec2(window.width / kDesignWidth, window.height / kDesignHeight);
        scales.uniformScale = (scales.designScale.x + scales.designScale.y) * 0.5f;
    }
    return scales;
}

engine::Sprite* addSprite(engine::Node* parent, const SpriteRow& row, const DesignScales& scales) {
    engine::Sprite* sprite = engine::Sprite::create(row.picture);
    sprite->setPosition(scaled(row.position, scales.designScale));
    switch (row.scale) {
        case StartScale::Uniform: sprite->setScale(scales.uniformScale); break;
        case StartScale::Zero: sprite->setScale(0.0f); break;
        case StartScale::Design: sprite->setScale(scales.designScale.x, scales.designScale.y); break;
    }
    parent->addChild(sprite, row.z);
    return sprite;
}

bool boxHolds(const engine::Node* node, engine::Vec2 point) {
    if (!node) return false;
    const engine::Rect box = node->boundingBox();
    // A zero-size box would still "hold" its own corner point; a shrunk-away button must not.
    return box.size.width > 0.0f && box.size.height > 0.0f && engine::contains(box, point);
}

bool buttonHolds(const engine::Node* button, engine::Vec2 point) {
    return boxHolds(button, point) && button->opacity() == 255;
}

engine::FiniteTimeAction* pulse(float restScale) {
    return engine::Sequence::create({
        engine::ScaleTo::create(kPulseHalfSeconds, restScale * kPulseFactor),
        engine::ScaleTo::create(kPulseHalfSeconds, restScale),
    });
}

engine::Vec2 touchInNode(const engine::Node* layer, const engine::Touch* touch) {
    engine::Runner* runner = engine::Runner::instance();
    const engine::Vec2 world =
        runner ? runner->convertToGL(touch->locationInView()) : touch->location();
    return layer->convertToNodeSpace(world);
}

std::vector<std::string> numberedFrames(const char* pattern, int first, int last) {
    // The number goes where "%d" stands (a literal pattern keeps the names greppable for the
    // asset check, and no printf with a runtime format is needed).
    const std::string text = pattern;
    const std::size_t at = text.find("%d");
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(at == std::string::npos
                            ? text
                            : text.substr(0, at) + std::to_string(i) + text.substr(at + 2));
    }
    return names;
}

void playButtonClick() {
    if (engine::Runner* runner = engine::Runner::instance()) runner->audio().playEffect(kButtonClick);
}

}  // namespace screens

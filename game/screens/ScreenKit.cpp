// ScreenKit: shared helpers of the front-end screens.
#include "screens/ScreenKit.h"

#include "bridge/AdHarbor.h"
#include "engine/actions.h"
#include "engine/runner.h"
#include "engine/sprite.h"

namespace screens {

namespace {

constexpr const char* kButtonClick = "levelButtonClick.mp3";
constexpr const char* kIconAdPicture = "Ad_Icon.png";
// Above the scene-table sprites that keep the default z of 0.
constexpr int kIconAdZ = 100;
constexpr float kIconAdSize = 100;

}  // namespace

// Only the position is scaled per axis in every case; the row chooses how the picture itself is
// scaled. The parent holds the sprite, and the returned pointer is for later use by the caller.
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

engine::Sprite* addIconAdFrame(engine::Node* parent, engine::Vec2 designPosition, const DesignScales& scales) {
    engine::Sprite* frame = addSprite(parent, SpriteRow{kIconAdPicture, designPosition, StartScale::Uniform, kIconAdZ}, scales);
    // The pulse ends at the uniform scale the frame starts with, so each repeat follows smoothly.
    frame->runAction(engine::RepeatForever::create(pulse(scales.uniformScale)));
    return frame;
}

void showIconAdAt(float x, float y) { AdHarbor::showIconAd(x, y, kIconAdSize, kIconAdSize); }

// The pulse changes only the scale, so a shake already turning the button goes on. The page is
// requested at once, without waiting for the pulse.
void pressMoreApps(engine::Node* button, float uniformScale) {
    playButtonClick();
    button->runAction(pulse(uniformScale));
    AdHarbor::showMoreApps();
}

std::vector<std::string> numberedFrames(const char* pattern, int first, int last) {
    // A literal pattern keeps the names greppable for the asset check.
    std::vector<std::string> names;
    // Both ends are included: 1 to 6 gives six names, and a first above last gives an empty list.
    for (int i = first; i <= last; ++i) names.push_back(uikit::numbered(pattern, i));
    return names;
}

void playButtonClick() {
    // Without a runner the click is silently skipped.
    if (engine::Runner* runner = engine::Runner::instance()) runner->audio().playEffect(kButtonClick);
}

}  // namespace screens

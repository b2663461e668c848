// RoomStandIn: a picture, a caption and the HUD for a room that is not built yet.
#include "app/RoomStandIn.h"

#include <string>

#include "app/RoomTable.h"
#include "engine/label.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/LayerListeners.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenKit.h"

#if __has_include("rooms/common/Setting.h")
#include "rooms/common/Setting.h"
// Builds the placeholder scene for a room number: createScene makes the scene, create makes the
// layer, and initWithRoom fills it with background, picture and caption. Places and scales come
// from one set of design scales computed at the start. Whether the HUD's header is found at
// compile time decides how the player leaves: through the HUD layer, or through this layer's own
// back key.
#define NESTSWEEP_STAND_IN_HAS_HUD 1
#endif

namespace {

constexpr screens::SpriteRow kBackground{"LS_Background.png", {683, 384}};
constexpr const char* kRoomPicture = "LS_Lvl_%d_2.png";
constexpr engine::Vec2 kRoomPicturePlace{683, 420};
constexpr float kRoomPictureScale = 2.0f;
constexpr const char* kCaptionFont = "SFSpeedwaystarBold.ttf";
constexpr float kCaptionFontSize = 56.0f;
constexpr engine::Vec2 kCaptionPlace{683, 190};
// Lifts the HUD over the picture and the caption, which are added without a z order.
constexpr int kHudZ = 100;

}  // namespace

engine::Scene* RoomStandIn::createScene(int roomNumber) {
    engine::Scene* scene = engine::Scene::create();
    if (RoomStandIn* layer = create(roomNumber)) scene->addChild(layer);
    return scene;
}

RoomStandIn* RoomStandIn::create(int roomNumber) {
    auto* layer = new RoomStandIn();
    // On failure the layer is deleted directly; this is correct only because autorelease has not
    // been called yet.
    if (!layer->initWithRoom(roomNumber)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool RoomStandIn::initWithRoom(int number) {
    if (!Layer::init()) return false;
    roomNumber = number;
    const screens::DesignScales scales = screens::computeDesignScales();

    screens::addSprite(this, kBackground, scales);
    // The number is passed as both bounds, so the front name is the room's own: LS_Lvl_7_2.png for
    // room 7.
    engine::Sprite* picture =
        engine::Sprite::create(screens::numberedFrames(kRoomPicture, number, number).front());
    picture->setPosition(screens::scaled(kRoomPicturePlace, scales.designScale));
    // One uniform factor keeps the picture's proportions: a uniformScale of 0.5 gives 2.0 * 0.5 =
    // 1.
    picture->setScale(kRoomPictureScale * scales.uniformScale);
    addChild(picture);

    captionLabel = engine::Label::createWithTTF(roomCaption(number), kCaptionFont, kCaptionFontSize,
                                                engine::Size(0, 0), engine::TextHAlignment::Center,
                                                engine::TextVAlignment::Center);
    captionLabel->setPosition(screens::scaled(kCaptionPlace, scales.designScale));
    captionLabel->setTextColor(engine::Color4B{35, 48, 90, 255});
    addChild(captionLabel);

#ifdef NESTSWEEP_STAND_IN_HAS_HUD
    if (Setting* hud = Setting::create()) {
        addChild(hud, kHudZ);
        hudLayer = hud;
    }
#else
    rooms::listenToKeys(this);
#endif
    return true;
}

// Compiled in both builds, but this layer asks for keys only in the build without the HUD.
void RoomStandIn::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) {
        engine::Runner::instance()->replaceScene(LevelScreen::createScene());
    }
}

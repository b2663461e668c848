// LoadingScreen: the room loading screen between rooms (after the level-complete panel's next
// button). It asks for an interstitial, fills a bar in 6.0 s and a ring in 11.5 s, requests the
// rating popup once (from the app's second run on), and after 7.2 s opens the room of
// WhichLevel (func_RedirectLvls). No back key; the more-apps button is its only button.
// Node fields are non-owning references to children of the layer.
#pragma once

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/picture_preloader.h"

namespace engine {
class ProgressBar;
class Scene;
class Sprite;
}

class LoadingScreen : public engine::Layer {
public:
    /// A new scene holding a new LoadingScreen layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased layer; null when the base layer's initialiser fails.
    static LoadingScreen* create();
    /// The ad calls, the scene, the fills, the dispatch timer and the rating check.
    bool init() override;

    /// The periodic rating check (argument ignored): once per screen while RateUsManage is set.
    void rateusMethod(float);
    /// The room dispatch: hide icon ad, top banner, then the room of WhichLevel (nothing opens
    /// outside 1 to 8).
    void func_RedirectLvls();
    /// The more-apps button; always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 designScale{1.0f, 1.0f};
    float uniformScale = 1.0f;
    engine::Vec2 touchPoint;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* loadingTitle = nullptr;
    engine::Sprite* moreAppsButton = nullptr;
    engine::Sprite* ringFrame = nullptr;
    engine::ProgressBar* ringFill = nullptr;   ///< radial; still filling when the room opens
    engine::Sprite* barFrame = nullptr;
    engine::ProgressBar* barFill = nullptr;    ///< child of barFrame; fills from the bottom
    engine::Sprite* iconAdFrame = nullptr;     ///< null unless an icon ad was loaded at opening
    bool ratingShown = false;                  ///< the rating popup was requested from here

private:
    // The next room's pictures, read while this screen runs; held until it goes.
    engine::PictureHold nextRoomPictures;

    void buildScene();
    void showIconAdFrame();
};

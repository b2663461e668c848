// MainScreen: the title screen. The title drops in and wobbles, a mop and a cobweb play their
// animations, the play button grows in and leads to the level selection, the more-apps button
// slides up; an icon-ad frame appears when the ad SDK has an icon ad. The back key (from 1 s
// after opening) ends the application.
// Its node fields are non-owning references to children of the layer.
#pragma once

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"

namespace engine {
class Scene;
class Sprite;
}

class MainScreen : public engine::Layer {
public:
    /// A new scene holding a new MainScreen layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased layer; null when the base layer's initialiser fails.
    static MainScreen* create();
    /// Builds the scene, starts its animations and registers the listeners.
    bool init() override;

    /// The entry animation of the buttons; starts the idle animations 2.0 s later.
    void func_BtnEntryEffect();
    /// The idle animations of the title and the buttons, without end.
    void func_BtnLiveEffect();
    /// Enables the back key (1.0 s after opening).
    void EnabledKeyBack();
    /// The back key: stops all effects and this layer's timers and ends the application.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    /// The more-apps and play buttons; always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 designScale{1.0f, 1.0f};
    float uniformScale = 1.0f;
    engine::Vec2 touchPoint;
    engine::EventListenerKeyboard* keyListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreAppsButton = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* mopSprite = nullptr;
    engine::Sprite* cobwebSprite = nullptr;
    engine::Sprite* iconAdFrame = nullptr;  ///< null unless an icon ad was loaded at opening

private:
    void buildScene();
    void startTitleDrop();
    void startDecorations();
    void showIconAdFrame();
    void pressPlayButton();
};

// LevelScreen: the level selection. Eight houses, four per page, with arrows to switch pages;
// a tapped house sets WhichLevel and opens that room 1.0 s later (func_RedirectLvls). A home
// button leads back to the main screen, a more-apps button opens the more-apps page, an
// icon-ad frame shows when the ad SDK has an icon ad. The back key (from 1 s) goes home.
// The page lives only in the arrows' opacity and the houses' scale. Arrays are numbered from 1
// (index 0 unused). Node fields are non-owning references to children of the layer.
#pragma once

#include <string>

#include "state/Rooms.h"
#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/picture_preloader.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}

class LevelScreen : public engine::Layer {
public:
    /// A new scene holding a new LevelScreen layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased layer; null when the base layer's initialiser fails.
    static LevelScreen* create();
    /// Builds both pages (page 1 shown), starts the room pictures and registers the listeners.
    bool init() override;

    /// Enables the back key (1.0 s after opening).
    void EnabledKeyBack();
    /// The back key: the main screen, without a transition.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    /// Creates the (hidden) icon-ad frame and shows it with the icon ad when one is loaded.
    void func_create_IconAd();
    /// The room dispatch: hide icon ad, hide rectangle banner, interstitial, top banner, then
    /// the room of WhichLevel (nothing opens outside 1 to 8).
    void func_RedirectLvls();
    /// Arrows, houses and corner buttons, in that order, in one touch; always claims it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 designScale{1.0f, 1.0f};
    float uniformScale = 1.0f;
    engine::Vec2 touchPoint;
    engine::EventListenerKeyboard* keyListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    std::string captions[kRoomCount + 1];                   ///< 1..8, from the room table
    engine::Sprite* background = nullptr;
    engine::Sprite* houseShadows[kRoomCount + 1] = {};     ///< 1..8
    engine::Sprite* houses[kRoomCount + 1] = {};           ///< 1..8
    engine::Sprite* roomPictures[kRoomCount + 1] = {};     ///< 1..8, children of the houses
    engine::Label* captionLabels[kRoomCount + 1] = {};     ///< 1..8, children of the houses
    engine::Sprite* rightArrow = nullptr;
    engine::Sprite* leftArrow = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* moreAppsButton = nullptr;
    engine::Sprite* iconAdFrame = nullptr;  ///< made 0.3 s after opening; hidden without an icon ad

private:
    // The picked room's pictures, read during the second before it opens; held until this
    // screen goes (the room's sprites hold them by then).
    engine::PictureHold pickedRoomPictures;

    void buildScene();
    void buildHouse(int room);
    void switchPage(engine::Sprite* pressed, engine::Sprite* other, int firstRoomOfPage);
    bool pickHouse(engine::Vec2 point);
    void pickRoom(int room);
    void pressCornerButton(engine::Vec2 point);
};

// Exitpopup: the in-room question "leave this room?", opened by the HUD's menu button or the
// back key over the room (with a rectangle banner ad on the right half of the screen). YES
// leaves for the level selection with a 0.5 s fade, NO closes the popup and the room goes on,
// the more-apps button opens the more-apps page. While it is open `isRectAdopen` is set, so the
// room and the HUD ignore touches. Buttons act on the finger's release, not on its press.
// Does not stop the room's sounds: the room frame stops its own looping effects when it leaves
// the scene. Its node fields are children of this layer.
#pragma once

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"

namespace engine {
class Sprite;
}

class Exitpopup : public engine::Layer {
public:
    /// A new, initialised, autoreleased popup; null when the base layer's initialiser fails.
    /// The HUD adds it to itself at z 100.
    static Exitpopup* create();
    /// Registers the (non-swallowing) touch listener, sets `isRectAdopen`, builds the popup and
    /// hides the icon ad.
    bool init() override;
    /// A popup that leaves the scene unanswered (a panel button pressed just before it opened
    /// replaced the room) clears `isRectAdopen` and hides its banner: the flag lives as long as
    /// the popup, or every later room would ignore touches and never open a popup again.
    void onExit() override;

    /// Always claims the touch; began and moved only store it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    /// YES, NO or more apps, by where the finger was lifted (the first match wins).
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 designScale{1, 1};
    float uniformScale = 1;
    engine::Vec2 touchPoint;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* yesButton = nullptr;
    engine::Sprite* noButton = nullptr;
    engine::Sprite* moreAppsButton = nullptr;

private:
    void buildScene();
    void pressYes();
    void pressNo();
    void pressMoreApps();
};

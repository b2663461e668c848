// Loding_Screen_funGame: the first scene. A bar counts from 1 to 100 while the ad SDK gets
// ready (a step every 0.6 s, every 0.05 s once an interstitial is loaded); at 100 it tells the
// app it has opened, settles the rating flag (RateUsManage, "FirstTimeRateUs") and replaces
// itself with the main screen. Any key ends the application.
// Its node fields are non-owning references to children of the layer.
#pragma once

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"

namespace engine {
class Label;
class ProgressBar;
class Scene;
class Sprite;
}

class Loding_Screen_funGame : public engine::Layer {
public:
    /// A new scene holding a new layer from create().
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased layer; null when the base layer's initialiser fails.
    static Loding_Screen_funGame* create();
    /// Builds the scene, starts the bar's slide and registers the listeners.
    bool init() override;

    /// One step of the bar (the argument, the timer's elapsed time, is ignored).
    void progress_done(float);
    /// The interstitial check (the argument is ignored).
    void AdLoad(float);
    /// Ends the application, whatever the key.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 designScale{1.0f, 1.0f};
    float uniformScale = 1.0f;
    engine::Sprite* background = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressBar* barFill = nullptr;
    engine::Label* countLabel = nullptr;    ///< the number shown; scale 0 until the first step
    engine::Label* percentLabel = nullptr;  ///< the "%" sign; scale 0 until the first step
    engine::Sprite* loadingFigure = nullptr;
    int count = 0;                          ///< steps done, 0 to 100

private:
    void buildScene();
    void startCounting();
    void finishLoading();
};

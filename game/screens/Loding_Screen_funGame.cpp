// Loding_Screen_funGame: scene table, bar slide, counting, and the hand-over to the main screen.
#include "screens/Loding_Screen_funGame.h"

#include <string>

#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "bridge/AdSponsor.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "screens/MainScreen.h"
#include "screens/ScenePictures.h"
#include "screens/ScreenKit.h"

namespace {

// --- Scene, in the order it is built (design coordinates, z 0) ---------------------------------
constexpr screens::SpriteRow kBackground{"NSW_Loading_Bg.png", {683, 384}};
// Starts off the left edge (times designScale: minus half the window width), slides to
// kBarFramePlace.
constexpr screens::SpriteRow kBarFrame{"I_L_progressbar.png", {-683, 206}};
constexpr const char* kBarFillPicture = "L_progressbar_top.png";
// The place where the frame's slide ends. The fill waits there on the layer from the start and
// does not travel with the frame; at 0 percent there is nothing of it to see until counting
// begins.
constexpr engine::Vec2 kBarFillPlace{698, 206};
constexpr const char* kLabelFont = "arial.ttf";
constexpr float kLabelFontSize = 40.0f;
constexpr engine::Vec2 kCountLabelPlace{675, 133};
// The sign stands 50 design units to the right of the number's centre and is a separate label, so
// only the number's text changes at each step.
constexpr engine::Vec2 kPercentLabelPlace{725, 133};
constexpr screens::SpriteRow kLoadingFigure{"I_loading_01.png", {708, 309}};
constexpr const char* kLoadingFigureFrames = "I_loading_0%d.png";  // 1 to 4

// --- Timing ------------------------------------------------------------------------------------
constexpr engine::Vec2 kBarFramePlace{698, 206};
constexpr float kBarSlideSeconds = 0.5f;
constexpr float kFigureFrameSeconds = 0.2f;
constexpr float kAdCheckSeconds = 1.0f;
// At this pace all 100 steps take 60 s.
constexpr float kSlowStepSeconds = 0.6f;
// At this pace 100 steps take 5 s. If the first ad check, 1 s into counting, already finds an ad,
// one slow step has been made and the other 99 take about 4.95 s, so counting lasts about 6 s in
// all.
constexpr float kFastStepSeconds = 0.05f;
constexpr float kCountShrinkSeconds = 0.5f;
constexpr int kLastStep = 100;

constexpr const char* kFallbackMusic = "BGMusic1.mp3";
constexpr float kFallbackMusicVolume = 0.2f;
constexpr const char* kRateKey = "FirstTimeRateUs";

// The slow and the fast step timer share this key, so unscheduling it stops whichever is running.
constexpr const char* kStepTimer = "progress_done";
constexpr const char* kAdTimer = "AdLoad";

}  // namespace

engine::Scene* Loding_Screen_funGame::createScene() { return screens::sceneWith<Loding_Screen_funGame>(); }

Loding_Screen_funGame* Loding_Screen_funGame::create() {
    return engine::createAutoreleased<Loding_Screen_funGame>();
}

bool Loding_Screen_funGame::init() {
    if (!Layer::init()) return false;
    engine::Runner* runner = engine::Runner::instance();

    AdHarbor::hideBannerAds();
    // Normally the application's music already plays and this is skipped.
    if (!runner->audio().isBackgroundMusicPlaying()) {
        // The second argument makes the track loop.
        runner->audio().playBackgroundMusic(kFallbackMusic, true);
        runner->audio().setBackgroundMusicVolume(kFallbackMusicVolume);
    }

    buildScene();
    // The title, the level selection and the room loading screen open at a press, with no time
    // to read their pictures then: they are read while this screen counts.
    runner->preloader().preloadForRun(screens::frontEndPictures());

    // Counting starts from the end of the slide, not from init, so neither timer exists during the
    // first 0.5 s.
    barFrame->runAction(engine::Sequence::create({
        engine::EaseBackInOut::create(
            engine::MoveTo::create(kBarSlideSeconds, screens::scaled(kBarFramePlace, designScale))),
        engine::CallFunc::create([this] { startCounting(); }),
    }));

    uikit::listenToKeys(this);
    uikit::listenToTouches(this);
    return true;
}

// Sets the scales that init needs for the slide's target and progress_done for the labels, so it
// has to run before both.
void Loding_Screen_funGame::buildScene() {
    const screens::DesignScales scales = screens::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;

    background = screens::addSprite(this, kBackground, scales);

    barFrame = screens::addSprite(this, kBarFrame, scales);

    barFill = engine::ProgressBar::create(kBarFillPicture);
    barFill->setPosition(screens::scaled(kBarFillPlace, designScale));
    barFill->setScale(1.0f);
    barFill->setType(engine::ProgressBar::Type::Bar);
    // With the midpoint on the left edge and a change rate of (1, 0), the bar keeps its height and
    // grows to the right: at count 25 the left quarter shows.
    barFill->setMidpoint(engine::Vec2(0.0f, 0.5f));
    barFill->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    barFill->setPercentage(0.0f);
    addChild(barFill, 0);

    countLabel = engine::Label::createWithTTF("0", kLabelFont, kLabelFontSize, engine::Size(0, 0),
                                              engine::TextHAlignment::Center,
                                              engine::TextVAlignment::Center);
    countLabel->setPosition(screens::scaled(kCountLabelPlace, designScale));
    countLabel->setTextColor(engine::Color4B{255, 255, 255, 255});
    // Hidden by scale, so the initial "0" is never seen: progress_done sets the real scale in the
    // same call that writes "1".
    countLabel->setScale(0.0f);
    addChild(countLabel, 0);

    percentLabel = engine::Label::createWithTTF("%", kLabelFont, kLabelFontSize, engine::Size(0, 0),
                                                engine::TextHAlignment::Center,
                                                engine::TextVAlignment::Center);
    percentLabel->setPosition(screens::scaled(kPercentLabelPlace, designScale));
    percentLabel->setTextColor(engine::Color4B{255, 255, 255, 255});
    percentLabel->setScale(0.0f);
    addChild(percentLabel, 0);

    loadingFigure = screens::addSprite(this, kLoadingFigure, scales);
    // Four pictures at 0.2 s each, so a round takes 0.8 s.
    loadingFigure->runAction(engine::RepeatForever::create(engine::Animate::create(
        screens::numberedFrames(kLoadingFigureFrames, 1, 4), kFigureFrameSeconds)));
}

// Starts two timers side by side: progress_done advances the bar slowly, while AdLoad looks once a
// second for a reason to speed it up.
void Loding_Screen_funGame::startCounting() {
    schedule([this](float dt) { AdLoad(dt); }, kAdCheckSeconds, kAdTimer);
    schedule([this](float dt) { progress_done(dt); }, kSlowStepSeconds, kStepTimer);
}

void Loding_Screen_funGame::progress_done(float) {
    // Matters only at the first step, when the labels are still at scale 0; later steps set the
    // same value again.
    countLabel->setScale(uniformScale);
    percentLabel->setScale(uniformScale);
    count += 1;
    countLabel->setString(std::to_string(count));
    // The count serves directly as the percentage, because kLastStep is 100.
    barFill->setPercentage(static_cast<float>(count));
    if (count >= kLastStep) finishLoading();
}

// Reached once, from the step that makes count 100. Both timers are stopped first so that no
// further step can raise the count or call this again.
void Loding_Screen_funGame::finishLoading() {
    // Still running only if no interstitial was found; otherwise AdLoad has already removed it.
    unschedule(kAdTimer);
    unschedule(kStepTimer);
    countLabel->runAction(engine::ScaleTo::create(kCountShrinkSeconds, 0.0f));
    countLabel->setVisible(false);
    percentLabel->setVisible(false);
    AdSponsor::AppOpenMethod();

    // The rating prompt is never offered during the app's first run.
    engine::Settings& settings = engine::Runner::instance()->settings();
    // In the first run the key is missing, so the default false leads to the else branch, which
    // stores true and leaves RateUsManage alone. The next run reads true and sets the flag, which
    // LoadingScreen::rateusMethod waits for.
    if (settings.getBool(kRateKey, false)) {
        RateUsManage = true;
    } else {
        settings.setBool(kRateKey, true);
    }
    engine::Runner::instance()->replaceScene(MainScreen::createScene());
}

// Polls until an interstitial is loaded, then changes the pace. It removes its own timer as well,
// so the change happens once. The count is untouched: a bar at 12 goes on with 13, only faster.
void Loding_Screen_funGame::AdLoad(float) {
    if (!AdHarbor::isInterstitalADLoaded()) return;
    unschedule(kAdTimer);
    // The slow timer goes before the fast one is added, because both use the same key.
    unschedule(kStepTimer);
    schedule([this](float dt) { progress_done(dt); }, kFastStepSeconds, kStepTimer);
}

void Loding_Screen_funGame::onKeyReleased(engine::KeyCode, engine::Event*) {
    engine::Runner::instance()->end();
}

// Claims the touch without acting on it; nothing on this screen can be pressed.
bool Loding_Screen_funGame::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void Loding_Screen_funGame::onTouchMoved(engine::Touch*, engine::Event*) {}

void Loding_Screen_funGame::onTouchEnded(engine::Touch*, engine::Event*) {}

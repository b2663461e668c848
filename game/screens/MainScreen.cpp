// MainScreen: scene table, entry and idle animations, buttons and back key.
#include "screens/MainScreen.h"

#include "bridge/AdHarbor.h"
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenKit.h"

namespace {

using screens::SpriteRow;
using screens::StartScale;

// --- Scene, in the order it is built (design coordinates) --------------------------------------
constexpr SpriteRow kBackground{"MainScreen_Bg.png", {683, 384}};
// Starts at scale 0 and stays there until func_BtnEntryEffect() grows it. buttonHolds() rejects a
// box without size, so the button cannot be tapped before it shows.
constexpr SpriteRow kPlayButton{"MS_PlayBtn.png", {682, 215}, StartScale::Zero};
// Starts 88 units below the bottom edge; func_BtnEntryEffect() raises it to kMoreAppsRest.
constexpr SpriteRow kMoreAppsButton{"MS_MoreApps.png", {684, -88}};
constexpr SpriteRow kTitle{"MS_Title.png", {697, 1949}};  // above the screen; drops in
// The picture is frame 1 of the loop that startDecorations() plays, so the mop is already in place
// during the start delay. The cobweb works the same way.
constexpr SpriteRow kMop{"MS_Mop_Anim_1.png", {1071, 253}};
constexpr SpriteRow kCobweb{"Ms_SpiderWeb_Anim_1.png", {260, 525}};
constexpr engine::Vec2 kIconAdFramePlace{1215, 165};  // only with an icon ad

constexpr const char* kMopFrames = "MS_Mop_Anim_%d.png";
constexpr const char* kCobwebFrames = "Ms_SpiderWeb_Anim_%d.png";
constexpr int kDecorationFrameCount = 6;
// Six frames of 0.3 s make a loop of 1.8 s.
constexpr float kDecorationFrameSeconds = 0.3f;
constexpr float kDecorationDelay = 0.3f;

// --- Title -------------------------------------------------------------------------------------
constexpr engine::Vec2 kTitleRest{697, 449};
// 16 units above kTitleRest; the idle bob moves between the two.
constexpr engine::Vec2 kTitleHigh{697, 465};
constexpr float kTitleDropDelay = 0.1f;
constexpr float kTitleDropSeconds = 1.0f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleDegrees = 5.0f;
constexpr float kTitleBobSeconds = 0.5f;

// --- Buttons -----------------------------------------------------------------------------------
constexpr float kPlayGrowDelay = 1.2f;
constexpr float kPlayGrowSeconds = 0.5f;
constexpr engine::Vec2 kMoreAppsRest{684, 88};
constexpr float kMoreAppsRiseDelay = 1.4f;
constexpr float kMoreAppsRiseSeconds = 0.5f;
// Must stay later than the end of each entry movement: the title lands at 0.1 + 1.0 = 1.1 s, the
// play button is grown at 1.2 + 0.5 = 1.7 s and the more-apps button is up at 1.4 + 0.5 = 1.9 s.
// With a shorter delay an entry action and an idle action would set the same position or scale
// together.
constexpr float kLiveEffectDelay = 2.0f;
constexpr float kSquashSeconds = 0.5f;
constexpr float kPressGrowSeconds = 0.1f;
constexpr float kPressBackSeconds = 0.2f;
constexpr int kShakePauseMin = 2;
constexpr int kShakePauseMax = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 5.0f;

// --- Icon ad and back key ----------------------------------------------------------------------
constexpr float kIconAdX = 1215, kIconAdY = 180;
constexpr float kBackKeyDelay = 1.0f;

}  // namespace

// sceneWith() calls create(), so the layer is already initialised when it is added to the scene.
engine::Scene* MainScreen::createScene() { return screens::sceneWith<MainScreen>(); }

MainScreen* MainScreen::create() { return engine::createAutoreleased<MainScreen>(); }

// buildScene() has to come before the animation calls and showIconAdFrame(), because they use the
// sprites and scales it stores. The touch handler also reads both buttons, so its listener is
// registered after they exist.
bool MainScreen::init() {
    if (!Layer::init()) return false;
    keyListener = uikit::listenToKeysAfter(this, kBackKeyDelay);

    buildScene();
    startTitleDrop();
    startDecorations();
    func_BtnEntryEffect();
    if (AdHarbor::isIconADLoaded()) showIconAdFrame();

    touchListener = uikit::listenToTouches(this);
    return true;
}

// Keeps the scales in fields because later moves, growth and presses compute their targets from
// them; until this runs both hold their default of 1. The background is added first, ahead of the
// other sprites that share z 0.
void MainScreen::buildScene() {
    const screens::DesignScales scales = screens::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;
    background = screens::addSprite(this, kBackground, scales);
    playButton = screens::addSprite(this, kPlayButton, scales);
    moreAppsButton = screens::addSprite(this, kMoreAppsButton, scales);
    titleSprite = screens::addSprite(this, kTitle, scales);
    mopSprite = screens::addSprite(this, kMop, scales);
    cobwebSprite = screens::addSprite(this, kCobweb, scales);
}

// RotateTo takes absolute angles, so the title turns to -5, then 5, then back to 0 degrees. The
// wobble runs from 1.1 s to 2.6 s and overlaps the bob that starts at 2.0 s; the two can run
// together because one sets rotation and the other position.
void MainScreen::startTitleDrop() {
    titleSprite->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTitleDropDelay),
        engine::EaseBackIn::create(
            engine::MoveTo::create(kTitleDropSeconds, screens::scaled(kTitleRest, designScale))),
        engine::RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
        engine::RotateTo::create(kWobbleSeconds, kWobbleDegrees),
        engine::RotateTo::create(kWobbleSeconds, 0.0f),
    }));
}

void MainScreen::startDecorations() {
    const struct {
        engine::Sprite* sprite;
        const char* frames;
    } decorations[] = {{mopSprite, kMopFrames}, {cobwebSprite, kCobwebFrames}};
    for (const auto& decoration : decorations) {
        engine::Sprite* sprite = decoration.sprite;
        // The callback below copies this list, since it runs 0.3 s later, when the local variable
        // is gone.
        const std::vector<std::string> frames =
            screens::numberedFrames(decoration.frames, 1, kDecorationFrameCount);
        // A sequence cannot hold an endless action: the loop is started when the wait ends.
        sprite->runAction(engine::Sequence::create({
            engine::DelayTime::create(kDecorationDelay),
            engine::CallFunc::create([sprite, frames] {
                sprite->runAction(engine::RepeatForever::create(
                    engine::Animate::create(frames, kDecorationFrameSeconds)));
            }),
        }));
    }
}

// Needs the scales from buildScene(). iconAdFrame stays null when init() finds no loaded icon ad
// and skips this call.
void MainScreen::showIconAdFrame() {
    iconAdFrame = screens::addIconAdFrame(this, kIconAdFramePlace, {designScale, uniformScale});
    screens::showIconAdAt(kIconAdX, kIconAdY);
}

void MainScreen::func_BtnEntryEffect() {
    playButton->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPlayGrowDelay),
        engine::EaseBackInOut::create(engine::ScaleTo::create(kPlayGrowSeconds, uniformScale)),
    }));
    // Repeats the position given by buildScene(), so the rise starts from below the screen even if
    // this method is called again.
    moreAppsButton->setPosition(screens::scaled(kMoreAppsButton.position, designScale));
    moreAppsButton->runAction(engine::Sequence::create({
        engine::DelayTime::create(kMoreAppsRiseDelay),
        engine::EaseBackIn::create(
            engine::MoveTo::create(kMoreAppsRiseSeconds, screens::scaled(kMoreAppsRest, designScale))),
    }));
    // The timer belongs to the layer, so unscheduleAllCallbacks() in onKeyReleased() also cancels
    // a start that is still waiting.
    scheduleOnce([this](float) { func_BtnLiveEffect(); }, kLiveEffectDelay, "func_BtnLiveEffect");
}

void MainScreen::func_BtnLiveEffect() {
    // Starts by moving up from kTitleRest, where the drop left the title, and ends each round
    // there, so the rounds join without a jump.
    titleSprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveTo::create(kTitleBobSeconds, screens::scaled(kTitleHigh, designScale)),
        engine::MoveTo::create(kTitleBobSeconds, screens::scaled(kTitleRest, designScale)),
    })));

    // A 2.5 s squash cycle.
    const engine::Vec2 d = designScale;
    // Five steps of 0.5 s; the last returns to uniformScale, where the next round begins. This
    // loop never ends by itself and keeps setting the scale, so pressPlayButton() has to stop it
    // before its own scaling.
    playButton->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kSquashSeconds, 1.1f * d.x, d.y),
        engine::ScaleTo::create(kSquashSeconds, 0.85f * d.x, d.y),
        engine::ScaleTo::create(kSquashSeconds, 0.85f),
        engine::ScaleTo::create(kSquashSeconds, 0.8f * d.x, d.y),
        engine::ScaleTo::create(kSquashSeconds, uniformScale),
    })));

    // The pause is drawn once, when the effect starts.
    const int pause = engine::randomInt(kShakePauseMin, kShakePauseMax);
    // Turns 5 degrees and back, then holds still for 0.5 s through the turn by 0. The turns are
    // relative and add up to 0, so the button does not drift over many rounds. With a pause of 2 s
    // a round lasts 3.5 s.
    moreAppsButton->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(static_cast<float>(pause)),
        engine::RotateBy::create(kShakeSeconds, kShakeDegrees),
        engine::RotateBy::create(kShakeSeconds, -kShakeDegrees),
        engine::RotateBy::create(kShakeSeconds, 0.0f),
    })));
}

// Called by the timer that listenToKeysAfter() sets in init(). keyListener is assigned as that
// call returns, before the timer can fire.
void MainScreen::EnabledKeyBack() { keyListener->setEnabled(true); }

void MainScreen::onKeyReleased(engine::KeyCode key, engine::Event*) {
    // Other keys come through the same listener and are ignored.
    if (key != engine::KeyCode::Back) return;
    engine::Runner* runner = engine::Runner::instance();
    runner->audio().stopAllEffects();
    unscheduleAllCallbacks();
    runner->end();
}

bool MainScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The point is converted to this layer's space because the buttons are its children and their
    // bounding boxes are in that space.
    touchPoint = screens::touchInNode(this, touch);
    // The more-apps button is tested first, and the else keeps one touch from pressing both
    // buttons.
    if (screens::buttonHolds(moreAppsButton, touchPoint)) {
        screens::pressMoreApps(moreAppsButton, uniformScale);
    } else if (screens::buttonHolds(playButton, touchPoint)) {
        pressPlayButton();
    }
    // Claimed even when no button was hit; the listener does not swallow touches, so other
    // listeners can still receive this one.
    return true;
}

void MainScreen::pressPlayButton() {
    screens::playButtonClick();
    // A second tap during the press replaces the first press: the scene changes once, when the
    // press started last ends.
    playButton->stopAllActions();
    // The scene change is the last step, so the press is seen for 0.1 + 0.2 = 0.3 s first. The
    // level screen is created only at that moment.
    playButton->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPressGrowSeconds, uniformScale * 1.1f),
        engine::ScaleTo::create(kPressBackSeconds, uniformScale),
        engine::CallFunc::create(
            [] { engine::Runner::instance()->replaceScene(LevelScreen::createScene()); }),
    }));
}

// Buttons act when the touch begins, so nothing is left to do here or in onTouchEnded(). Both must
// exist because listenToTouches() binds them by name.
void MainScreen::onTouchMoved(engine::Touch*, engine::Event*) {}

void MainScreen::onTouchEnded(engine::Touch*, engine::Event*) {}

// Setting: the in-room HUD and the level-complete panel (see Setting.h).
#include "rooms/common/Setting.h"

#include <algorithm>

#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "uikit/UiKit.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"

using engine::Vec2;

namespace {

constexpr float kBackKeyDelay = 1.0f;       // the back key is ignored for the HUD's first second
constexpr float kLevelBtnDelay = 0.9f;      // the menu button opens the popup after its pulse
constexpr float kButtonActionDelay = 0.5f;  // a panel button acts half-way through its pulse
constexpr int kExitPopupZ = 100;
constexpr int kRectangleBannerPosition = 4;  // the ad SDK's code for the right half

constexpr float kBarSlideSeconds = 0.5f;
// Longer than one bar step (0.2 s), so a step started just before HideProgressBar is seen to
// finish before the bar moves.
constexpr float kBarLeaveDelay = 0.9f;
constexpr float kBarStepSeconds = 0.2f;

constexpr float kPanelOpenDelay = 0.5f;
constexpr float kPanelGrowSeconds = 0.5f;
constexpr int kPanelZ = 50;

constexpr Vec2 kMenuButtonAt{56, 625};
// Handed to the panel as it is, without design(), unlike the other points here: it places the
// unscaled dimmer.
constexpr Vec2 kScreenCentre{683, 384};
constexpr Vec2 kPanelTitleAt{671, 503};
constexpr Vec2 kPanelAt{669, 259};
// Entry 0 is a filler, so a button's number is also its index here and in completeButtons.
constexpr Vec2 kPanelButtonsAt[Setting::kPanelButtonCount + 1] = {
    {}, {499, 256}, {616, 256}, {731, 256}, {844, 256}};

// Not looped, and the returned id is dropped: an effect started here ends by itself and cannot be
// stopped by id later.
void playEffectOnce(const char* name) {
    engine::Runner::instance()->audio().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

Setting* Setting::create() { return engine::createAutoreleased<Setting>(); }

// The scales must be stored before buildScene, because design() and every setScale call in it read
// them; with the defaults of 1 the HUD would be laid out in raw design points.
bool Setting::init() {
    if (!engine::Layer::init()) return false;
    keyListener = uikit::listenToKeysAfter(this, kBackKeyDelay);
    touchListener = uikit::listenToTouches(this);

    const uikit::DesignScales scales = uikit::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;

    buildScene();
    return true;
}

Vec2 Setting::design(Vec2 point) const { return engine::scaleBy(point, designScale); }

void Setting::buildScene() {
    menuButton = engine::Sprite::create("BtnMenu.png");
    menuButton->setPosition(design(kMenuButtonAt));
    menuButton->setScale(uniformScale);
    addChild(menuButton, 0);

    progressFrame = engine::Sprite::create("ProgressBack.png");
    progressFrame->setPosition(design(kProgressParking));
    progressFrame->setScale(uniformScale);
    addChild(progressFrame, 0);
    progressBar = engine::ProgressBar::create("ProgressFront.png");
    progressBar->setType(engine::ProgressBar::Type::Bar);
    progressBar->setMidpoint(Vec2(0, 0));
    progressBar->setBarChangeRate(Vec2(1, 0));  // fills from the left
    progressBar->setPercentage(0);
    // The bar is a child of the frame, so its centre is given in the frame's own unscaled size. It
    // inherits the frame's scale and position: it needs no uniformScale of its own, and moving the
    // frame moves both.
    const engine::Size frame = progressFrame->contentSize();
    progressBar->setPosition(frame.width * 0.5f, frame.height * 0.5f);
    progressFrame->addChild(progressBar);

    buildLevelCompletePanel();
}

void Setting::buildLevelCompletePanel() {
    levelCompleteLayer = engine::Layer::create();
    // Scale 0 keeps the panel invisible from the start; onTouchBegan also reads this scale to tell
    // whether the panel may answer.
    levelCompleteLayer->setScale(0);
    // Above the menu button and the bar (z 0) and below the exit popup (z 100), which can
    // therefore cover an open panel.
    addChild(levelCompleteLayer, kPanelZ);
    // In this order: the buttons draw over the panel, the panel over the title and the dimmer.
    auto add = [this](const std::string& picture, Vec2 at) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setPosition(at);
        sprite->setScale(uniformScale);
        levelCompleteLayer->addChild(sprite, 0);
        return sprite;
    };
    add("BlackBg.png", kScreenCentre)->setScale(1);  // unscaled: the dimmer covers the screen
    add("SW_LC_Text.png", design(kPanelTitleAt));
    add("SW_LC_SettingPanel.png", design(kPanelAt));
    for (int n = 1; n <= kPanelButtonCount; ++n) {
        completeButtons[static_cast<std::size_t>(n)] =
            add(uikit::numbered("SW_LC_Btn_%d.png", n), design(kPanelButtonsAt[n]));
    }
}

// The array has five entries, 0 to 4. The check turns 0 and negative numbers into null and keeps 5
// or more from reading past the end.
engine::Sprite* Setting::completeButton(int n) const {
    if (n < 1 || n > kPanelButtonCount) return nullptr;
    return completeButtons[static_cast<std::size_t>(n)];
}

void Setting::EnabledKeyBack() { keyListener->setEnabled(true); }

void Setting::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) func_LevelBtn();
}

// Changes both visibility and opacity, so func_ShowBtns has to restore both; setting only one back
// would leave the button unseen.
void Setting::func_HideBtns() {
    menuButton->setVisible(false);
    menuButton->setOpacity(0);
}

void Setting::func_ShowBtns() {
    menuButton->setVisible(true);
    menuButton->setOpacity(255);
}

// Stopping the frame's actions also cancels a HideProgressBar still waiting or sliding, together
// with its reset to 0 %. The bar then stays and keeps its value. Progress steps run on
// progressBar, not on the frame, so they are not interrupted.
void Setting::ShowProgressBar(Vec2 at) {
    progressFrame->stopAllActions();
    progressFrame->runAction(engine::MoveTo::create(kBarSlideSeconds, at));
}

// Takes 1.4 s in all: 0.9 s of waiting, then 0.5 s of sliding. The reset is the last step so that
// the player doesn't see the bar empty itself while it is still on screen.
void Setting::HideProgressBar() {
    progressFrame->runAction(engine::Sequence::create({
        engine::DelayTime::create(kBarLeaveDelay),
        engine::MoveTo::create(kBarSlideSeconds, design(kProgressParking)),
        engine::CallFunc::create([this] { progressBar->setPercentage(0); }),
    }));
}

// The target is clamped to 0..100: at 40 %, a step of 25 leads to 65; at 90 % the sum is 115 and
// the bar stops at 100. A negative step lowers the bar, but not below 0.
void Setting::SetProgressValue(float step) {
    const float from = progressBar->percentage();
    const float to = std::clamp(from + step, 0.0f, 100.0f);
    progressBar->runAction(engine::ProgressTo::create(kBarStepSeconds, from, to));
}

void Setting::ToolTapSound() { playEffectOnce("ToolTapSnd.mp3"); }

// The panel is fully open 1 s after the call. Back-in easing pulls back at its start and reaches 1
// only at its end, which suits the exact test for 1 in onTouchBegan; an easing that overshoots at
// the end could pass through 1 early.
void Setting::func_OpenLevelcomplete() {
    levelCompleteLayer->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPanelOpenDelay),
        engine::EaseBackIn::create(engine::ScaleTo::create(kPanelGrowSeconds, 1.0f)),
    }));
}

// Swaps the normal banner for the rectangle one; the popup's NO swaps them back. The flag set here
// is cleared by the popup, on YES, on NO or in its onExit, so this layer does not reset it.
void Setting::func_LevelBtn() {
    AdHarbor::hideBannerAds();
    AdHarbor::showRectangleBanner(kRectangleBannerPosition);
    if (isRectAdopen) return;  // one popup at a time
    isRectAdopen = true;
    if (Exitpopup* popup = Exitpopup::create()) addChild(popup, kExitPopupZ);
}

// Reads pressedButton when the delay has run out, not at the press: if a second button is pressed
// within the 0.5 s, the later number decides.
void Setting::func_LC_ButtonAction() {
    engine::Runner* runner = engine::Runner::instance();
    switch (pressedButton) {
    case kHomeButton: runner->replaceScene(MainScreen::createScene()); break;
    case kRoomsButton: runner->replaceScene(LevelScreen::createScene()); break;
    // The one choice that stays in the room: the scene is not replaced and the panel remains open
    // for another press.
    case kMoreAppsButton:
        playEffectOnce("TapButton.mp3");
        AdHarbor::showMoreApps();
        break;
    case kNextButton:
        // Rooms run from 1 to 8 in a circle: 7 leads to 8, and 8 leads back to 1. The number
        // changes before the loading scene is created, so that scene already finds the new one.
        WhichLevel = WhichLevel == 8 ? 1 : WhichLevel + 1;
        runner->replaceScene(LoadingScreen::createScene());
        break;
    default: break;
    }
}

bool Setting::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
    // The popup's listener does not swallow touches, so a tap on the popup arrives here too. It is
    // claimed but must not press a button underneath.
    if (isRectAdopen) return true;
    // Only a fully open panel answers: a tap during its opening does nothing.
    if (levelCompleteLayer->scaleX() == 1.0f && levelCompleteLayer->scaleY() == 1.0f) {
        pressPanelButtons();
    }
    pressMenuButton();
    return true;
}

void Setting::pressPanelButtons() {
    for (int n = 1; n <= kPanelButtonCount; ++n) {
        engine::Sprite* button = completeButtons[static_cast<std::size_t>(n)];
        // The buttons are children of the panel layer, so their boxes are converted to this
        // layer's space, the one touchPoint is in.
        const engine::Rect box = uikit::boxIn(this, button);
        if (box.size.width <= 0 || !engine::contains(box, touchPoint)) continue;
        if (button->numberOfRunningActions() > 0) continue;  // still pulsing: one press, one action
        playEffectOnce("ButtonTap.mp3");
        // This running pulse is what the check above finds on a repeated tap; without it, quick
        // taps would each schedule the action.
        button->runAction(uikit::pressPulse(uniformScale));
        pressedButton = n;
        scheduleOnce([this](float) { func_LC_ButtonAction(); }, kButtonActionDelay,
                     "func_LC_ButtonAction");
    }
}

void Setting::pressMenuButton() {
    if (!uikit::buttonHolds(menuButton, touchPoint)) return;
    menuButton->runAction(uikit::pressPulse(uniformScale));
    playEffectOnce("ButtonTap.mp3");
    // The back key can open the popup during these 0.9 s; the delayed call then finds isRectAdopen
    // set and adds no second one.
    scheduleOnce([this](float) { func_LevelBtn(); }, kLevelBtnDelay, "func_LevelBtn");
}

void Setting::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
}

void Setting::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
}

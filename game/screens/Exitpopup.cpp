// Exitpopup: the exit confirmation popup (see Exitpopup.h).
#include "screens/Exitpopup.h"

#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "engine/label.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "uikit/UiKit.h"
#include "screens/LevelScreen.h"

using engine::Vec2;

namespace {

constexpr const char* kFont = "SFSpeedwaystarBold.ttf";
constexpr float kLeaveFadeSeconds = 0.5f;

// Layer coordinates, not scaled: the popup fills the right half of the screen.
constexpr Vec2 kDimmerAt{683, 384};
// 200 of 255 is about 78 % opaque, so the room stays faintly visible behind the popup.
constexpr int kDimmerOpacity = 200;
// Widens the dimmer by a fifth; its height is left at 1.
constexpr float kDimmerScaleX = 1.2f;
constexpr Vec2 kPanelAt{1119, 341};
constexpr Vec2 kTitleAt{1118, 449};
constexpr float kTitleSize = 65;
constexpr Vec2 kYesAt{994, 194};
constexpr Vec2 kNoAt{1234, 194};
constexpr float kButtonTextSize = 40;
constexpr Vec2 kMessageAt{1113, 309};
constexpr float kMessageSize = 40;
// Only the message gets a fixed box, so that its sentence wraps within 324 units. The title and
// the captions use the default 0 x 0, which lets the label take the size of its text.
constexpr engine::Size kMessageBox{324, 100};
constexpr Vec2 kMoreAppsAt{1115, 153};

// Every text of the popup: a faint gold glow and a hard black shadow.
engine::Label* makeText(const char* text, float size, engine::Size box = engine::Size(0, 0)) {
    engine::Label* label = engine::Label::createWithTTF(
        text, kFont, size, box, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    // Alpha 1 of 255 leaves the glow almost transparent; the shadow, at full alpha with blur 0, is
    // what sets the letters off.
    label->enableGlow(engine::Color4B{255, 200, 0, 1});
    label->enableShadow(engine::Color4B{0, 0, 0, 255}, Vec2(2, -2), 0);
    return label;
}

void playTap() {
    engine::Runner::instance()->audio().playEffect("TapButton.mp3", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

Exitpopup* Exitpopup::create() { return engine::createAutoreleased<Exitpopup>(); }

bool Exitpopup::init() {
    if (!engine::Layer::init()) return false;
    touchListener = uikit::listenToTouches(this);

    const uikit::DesignScales scales = uikit::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;

    // The HUD sets the flag before it creates the popup; setting it here as well ties it to the
    // popup itself, whoever creates it.
    isRectAdopen = true;
    buildScene();
    AdHarbor::hideIconAd();
    return true;
}

// Everything goes in at z 0, so the order of the calls is the drawing order: the dimmer must come
// first and the panel before the texts and buttons, or it would cover them.
void Exitpopup::buildScene() {
    auto add = [this](engine::Node* node, Vec2 at) {
        node->setPosition(at);
        addChild(node, 0);
        return node;
    };
    engine::Sprite* dimmer = engine::Sprite::create("BlackBg.png");
    dimmer->setOpacity(kDimmerOpacity);
    dimmer->setScale(kDimmerScaleX, 1.0f);
    add(dimmer, kDimmerAt);
    add(engine::Sprite::create("Exitpopup_popup.png"), kPanelAt);

    engine::Label* title = makeText("EXIT", kTitleSize);
    title->enableItalics();
    add(title, kTitleAt);

    auto addButton = [&](const char* picture, const char* caption, Vec2 at) {
        engine::Sprite* button = engine::Sprite::create(picture);
        add(button, at);
        engine::Label* text = makeText(caption, kButtonTextSize);
        // The caption is a child of its button, so it is centred in the button's own coordinates
        // and moves with it.
        const engine::Size size = button->contentSize();
        text->setPosition(size.width * 0.5f, size.height * 0.5f);
        button->addChild(text);
        return button;
    };
    yesButton = addButton("Exitpopup_BtnYes.png", "YES", kYesAt);
    noButton = addButton("Exitpopup_BtnNo.png", "NO", kNoAt);

    engine::Label* message = makeText("Are you sure you want to exit?", kMessageSize, kMessageBox);
    message->enableBold();
    add(message, kMessageAt);

    moreAppsButton = engine::Sprite::create("BtnMoreApps.png");
    add(moreAppsButton, kMoreAppsAt);
}

bool Exitpopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
    return true;
}

void Exitpopup::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
}

// The point is refreshed before the tests because the place of release decides: a finger that
// slides off a button before lifting does not press it. The chain runs at most one action per
// release.
void Exitpopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = uikit::touchInNode(this, touch);
    if (uikit::buttonHolds(yesButton, touchPoint)) {
        pressYes();
    } else if (uikit::buttonHolds(noButton, touchPoint)) {
        pressNo();
    } else if (uikit::buttonHolds(moreAppsButton, touchPoint)) {
        pressMoreApps();
    }
}

void Exitpopup::pressYes() {
    unscheduleUpdate();
    unscheduleAllCallbacks();
    // Cleared before the scene changes, so onExit finds nothing left to do and does not hide the
    // banner a second time.
    isRectAdopen = false;
    playTap();
    AdHarbor::showInterstitialAds();
    AdHarbor::hideRectangleBanner();
    AdHarbor::hideIconAd();
    engine::Runner::instance()->replaceSceneWithFade(LevelScreen::createScene(), kLeaveFadeSeconds);
}

// Gives the room back its top banner, which func_LevelBtn had hidden; YES does not, since it
// leaves the room.
void Exitpopup::pressNo() {
    playTap();
    AdHarbor::showBannerAdsTop();
    AdHarbor::hideRectangleBanner();
    isRectAdopen = false;
    // Has to stay last: leaving the parent can destroy the popup, so no member may be used after
    // it. The flag is already false here, so the onExit this triggers skips its own clean-up.
    removeFromParent();  // the room goes on where it was
}

void Exitpopup::onExit() {
    // YES and NO have cleared the flag already; any other way out must clear it too.
    if (isRectAdopen) {
        isRectAdopen = false;
        AdHarbor::hideRectangleBanner();
    }
    engine::Layer::onExit();
}

// The popup stays open and isRectAdopen stays set, so the player still has to answer YES or NO
// afterwards.
void Exitpopup::pressMoreApps() {
    playTap();
    AdHarbor::showMoreApps();
}

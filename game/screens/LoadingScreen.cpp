// LoadingScreen: scene table, fills, the 7.2 s dispatch and the rating check.
#include "screens/LoadingScreen.h"

#include "state/Globals.h"
#include "state/Rooms.h"
#include "bridge/AdHarbor.h"
#include "bridge/AdSponsor.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/ScenePictures.h"
#include "uikit/LayerListeners.h"
#include "screens/ScreenKit.h"

namespace {

using screens::SpriteRow;
using screens::StartScale;

// --- Scene, in the order it is built (design coordinates, z 0) ---------------------------------
constexpr SpriteRow kBackground{"NSW_Loading_Bg.png", {683, 384}};
constexpr SpriteRow kTitle{"MS_Title.png", {697, 449}};
constexpr SpriteRow kLoadingTitle{"NSW_LoadingTitle.png", {660, 125}};
constexpr SpriteRow kMoreAppsButton{"MS_MoreApps.png", {134, 88}};
constexpr SpriteRow kRingFrame{"NSW_LoadingBar_Back.png", {660, 270}, StartScale::Design};
constexpr const char* kRingFillPicture = "NSW_LoadingBar_Front.png";
// The same place as the ring's frame. This fill is a child of the layer and needs layer
// coordinates, unlike the bar's fill, which is placed inside its frame.
constexpr engine::Vec2 kRingFillPlace{660, 270};
constexpr SpriteRow kBarFrame{"NSW_Pbar_Back.png", {660, 270}, StartScale::Design};
constexpr const char* kBarFillPicture = "NSW_Pbar_Front.png";  // at the frame's centre, z 1
constexpr engine::Vec2 kIconAdFramePlace{1250, 165};  // only with an icon ad

// --- Timing ------------------------------------------------------------------------------------
constexpr engine::Vec2 kTitleJumpTo{697, 499};
constexpr float kTitleDelay = 0.1f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleDegrees = 5.0f;
// The bar is full 1.2 s before the room opens at 7.2 s.
constexpr float kBarFillSeconds = 6.0f;
// Longer than the screen lasts: at the dispatch the ring stands at 7.2 / 11.5, about 63 percent.
constexpr float kRingFillSeconds = 11.5f;
constexpr float kRedirectDelay = 7.2f;
constexpr float kRatingFirstCheck = 1.5f;
// After the first check at 1.5 s, the next ones come at 1.7 s, 1.9 s and so on.
constexpr float kRatingCheckInterval = 0.2f;
constexpr float kIconAdX = 1250, kIconAdY = 180;

}  // namespace

engine::Scene* LoadingScreen::createScene() { return screens::sceneWith<LoadingScreen>(); }

LoadingScreen* LoadingScreen::create() { return engine::createAutoreleased<LoadingScreen>(); }

// WhichLevel must already name the next room when this runs, because the pictures are requested
// here. The dispatch reads it again 7.2 s later, so a change in between would open a room other
// than the one preloaded.
bool LoadingScreen::init() {
    if (!Layer::init()) return false;

    AdHarbor::hideBannerAds();
    AdHarbor::showInterstitialAds();

    // Must come before the actions below, which use titleSprite and barFill, and before
    // showIconAdFrame, which uses the scales.
    buildScene();
    nextRoomPictures = engine::Runner::instance()->preloader().preload(screens::roomPictures(WhichLevel));

    // The "jump" is a move of no duration (eased, which a zero-length move does not show).
    titleSprite->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTitleDelay),
        engine::EaseBackIn::create(
            engine::MoveTo::create(0.0f, screens::scaled(kTitleJumpTo, designScale))),
        engine::RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
        engine::RotateTo::create(kWobbleSeconds, kWobbleDegrees),
        engine::RotateTo::create(kWobbleSeconds, 0.0f),
    }));

    barFill->runAction(engine::ProgressTo::create(kBarFillSeconds, 100.0f));
    ringFill->runAction(engine::ProgressTo::create(kRingFillSeconds, 100.0f));

    scheduleOnce([this](float) { func_RedirectLvls(); }, kRedirectDelay, "func_RedirectLvls");

    // Checked only at opening; an ad that finishes loading later gets no frame on this screen.
    if (AdHarbor::isIconADLoaded()) showIconAdFrame();

    touchListener = uikit::listenToTouches(this);

    // Repeats because each check reads RateUsManage afresh; ratingShown turns the later calls into
    // no-ops.
    schedule([this](float dt) { rateusMethod(dt); }, kRatingCheckInterval, engine::kRepeatForever,
             kRatingFirstCheck, "rateusMethod");
    return true;
}

void LoadingScreen::buildScene() {
    const screens::DesignScales scales = screens::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;

    background = screens::addSprite(this, kBackground, scales);
    titleSprite = screens::addSprite(this, kTitle, scales);
    loadingTitle = screens::addSprite(this, kLoadingTitle, scales);
    moreAppsButton = screens::addSprite(this, kMoreAppsButton, scales);
    ringFrame = screens::addSprite(this, kRingFrame, scales);

    ringFill = engine::ProgressBar::create(kRingFillPicture);
    ringFill->setType(engine::ProgressBar::Type::Radial);
    ringFill->setPosition(screens::scaled(kRingFillPlace, designScale));
    ringFill->setPercentage(0.0f);
    addChild(ringFill, 0);

    barFrame = screens::addSprite(this, kBarFrame, scales);
    barFill = engine::ProgressBar::create(kBarFillPicture);
    barFill->setType(engine::ProgressBar::Type::Bar);
    // A midpoint at the bottom with a change rate of (0, 1) keeps the full width and grows the
    // height upwards: at 50 percent the lower half shows.
    barFill->setMidpoint(engine::Vec2(0.0f, 0.0f));
    barFill->setBarChangeRate(engine::Vec2(0.0f, 1.0f));
    barFill->setPercentage(0.0f);
    barFill->setScale(uniformScale);
    const engine::Size frameSize = barFrame->contentSize();
    // Half the frame's content size is its centre in its own coordinates, which apply because the
    // fill is added to barFrame below.
    barFill->setPosition(frameSize.width * 0.5f, frameSize.height * 0.5f);
    barFrame->addChild(barFill, 1);
}

void LoadingScreen::showIconAdFrame() {
    iconAdFrame = screens::addIconAdFrame(this, kIconAdFramePlace, {designScale, uniformScale});
    screens::showIconAdAt(kIconAdX, kIconAdY);
}

// Waits for the flag and then asks once. RateUsManage is left set, and ratingShown belongs to this
// instance, so the next loading screen can ask again.
void LoadingScreen::rateusMethod(float) {
    if (!RateUsManage || ratingShown) return;
    // Set before the call, so no later tick can repeat the request.
    ratingShown = true;
    AdSponsor::RateGame();
}

// Unlike the method of the same name on the level selection, this one asks for no interstitial,
// because init already did so on opening.
void LoadingScreen::func_RedirectLvls() {
    AdHarbor::hideIconAd();
    AdHarbor::showBannerAdsTop();
    openRoomScene(WhichLevel);
}

bool LoadingScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = screens::touchInNode(this, touch);
    if (screens::buttonHolds(moreAppsButton, touchPoint)) screens::pressMoreApps(moreAppsButton, uniformScale);
    // Claimed even when the button was missed.
    return true;
}

void LoadingScreen::onTouchMoved(engine::Touch*, engine::Event*) {}

void LoadingScreen::onTouchEnded(engine::Touch*, engine::Event*) {}

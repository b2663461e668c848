// LevelScreen: scene table, house slots, page switch, room pick and corner buttons.
#include "screens/LevelScreen.h"

#include <string>

#include "state/Globals.h"
#include "state/Rooms.h"
#include "bridge/AdHarbor.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/particle_emitter.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "uikit/LayerListeners.h"
#include "screens/MainScreen.h"
#include "screens/ScenePictures.h"
#include "screens/ScreenKit.h"

namespace {

using screens::SpriteRow;
using screens::StartScale;

// --- Scene, in the order it is built (design coordinates, scale uniformScale, z 0) -------------
constexpr SpriteRow kBackground{"LS_Background.png", {683, 384}};
constexpr const char* kHouseShadowPicture = "LS_House_Shadow.png";
constexpr const char* kHousePicture = "LS_House.png";
constexpr const char* kRoomPictureFrames[] = {"LS_Lvl_%d_1.png", "LS_Lvl_%d_2.png"};
constexpr const char* kCaptionFont = "SFSpeedwaystarBold.ttf";
constexpr float kCaptionFontSize = 20.0f;
// The outline navy: the house's sign is cream, on which the default white is unreadable.
constexpr engine::Color4B kCaptionColour{35, 48, 90, 255};
constexpr SpriteRow kRightArrow{"LS_RightBtn.png", {1296, 341}};
constexpr SpriteRow kLeftArrow{"LS_LeftBtn.png", {80, 341}};
constexpr SpriteRow kHomeButton{"SW_LC_Btn_1.png", {70, 621}};
constexpr SpriteRow kMoreAppsButton{"SW_LC_Btn_3.png", {1290, 621}};
constexpr engine::Vec2 kIconAdFramePlace{1250, 165};

// House slots: the same four on both pages; page 1 holds rooms 1-4, page 2 rooms 5-8.
struct HouseSlot {
    engine::Vec2 house;
    // Centre of the shadow, 13 to 15 design units below the house's: the top left house is at y
    // 518 and its shadow at 505. The shadow is a node of its own, so a new slot needs both places.
    engine::Vec2 shadow;
};
constexpr HouseSlot kSlots[4] = {
    {{402, 518}, {397, 505}},  // top left: 1, 5
    {{970, 519}, {977, 505}},  // top right: 2, 6
    {{399, 181}, {404, 166}},  // bottom left: 3, 7
    {{969, 178}, {975, 163}},  // bottom right: 4, 8
};
constexpr int kRoomsPerPage = 4;
// In the house's own space, from its centre.
constexpr float kRoomPictureDrop = 20.0f;
constexpr float kCaptionRise = 55.0f;
constexpr int kRoomPictureZ = -1;  // behind the house picture, seen through its window

// --- Timing and effects ------------------------------------------------------------------------
constexpr float kRoomPictureFrameSeconds = 0.3f;
// The left arrow opens a little brighter than an arrow dimmed by a press, which gets kArrowDimmed.
constexpr int kArrowDimmedAtStart = 150;
constexpr int kArrowDimmed = 100;
constexpr int kArrowActive = 255;
constexpr float kArrowPulseScale = 1.1f;
constexpr float kArrowPulseSeconds = 0.5f;
constexpr float kPageScaleSeconds = 0.5f;
constexpr float kWobbleDelay = 0.1f;
constexpr float kWobbleSeconds = 0.5f;
// The wobble needs 0.1 + 3 * 0.5 = 1.6 s, but the room opens 1.0 s after the first pick. With a
// single pick the scene is therefore replaced during the second swing, at roughly +3 degrees.
constexpr float kWobbleDegrees = 5.0f;
constexpr const char* kPickSparkle = "baby_playSparkle.plist";
constexpr float kPickSparkleSeconds = 0.5f;
constexpr int kPickSparkleZ = 70;
constexpr float kRedirectDelay = 1.0f;
constexpr float kIconAdDelay = 0.3f;
constexpr float kIconAdX = 1250, kIconAdY = 180;
constexpr float kBackKeyDelay = 1.0f;

// Maps a room to its index in kSlots: room 6 gives (6 - 1) % 4 = 1, the top right slot, which it
// shares with room 2. The room must be at least 1, since room 0 would give -1 and index outside
// the table.
int slotOf(int room) { return (room - 1) % kRoomsPerPage; }
// Room 4 is the last on page 1, room 5 the first on page 2.
bool onSecondPage(int room) { return room > kRoomsPerPage; }

// Fills one room's number into a pattern by asking for a range that starts and ends at that room,
// then taking its first name: room 3 with the first pattern gives LS_Lvl_3_1.png.
std::string roomPictureName(const char* pattern, int room) {
    return screens::numberedFrames(pattern, room, room).front();
}

}  // namespace

engine::Scene* LevelScreen::createScene() { return screens::sceneWith<LevelScreen>(); }

LevelScreen* LevelScreen::create() { return engine::createAutoreleased<LevelScreen>(); }

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    keyListener = uikit::listenToKeysAfter(this, kBackKeyDelay);

    // No icon ad of an earlier screen stays up.
    AdHarbor::hideIconAd();

    // Comes before the ad timer and the touch listener: func_create_IconAd reads the scales set
    // here, and onTouchBegan uses the arrows, houses and buttons without null checks.
    buildScene();
    scheduleOnce([this](float) { func_create_IconAd(); }, kIconAdDelay, "func_create_IconAd");

    touchListener = uikit::listenToTouches(this);
    return true;
}

// The scales and captions are stored first because buildHouse takes both from the fields, not from
// arguments.
void LevelScreen::buildScene() {
    const screens::DesignScales scales = screens::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;
    for (int room = 1; room <= kRoomCount; ++room) captions[room] = roomCaption(room);

    background = screens::addSprite(this, kBackground, scales);
    // Both pages are built at once and stay for the life of the screen. A page switch only changes
    // scales and creates no nodes.
    for (int room = 1; room <= kRoomCount; ++room) buildHouse(room);
    rightArrow = screens::addSprite(this, kRightArrow, scales);
    rightArrow->setOpacity(kArrowActive);
    leftArrow = screens::addSprite(this, kLeftArrow, scales);
    leftArrow->setOpacity(kArrowDimmedAtStart);
    homeButton = screens::addSprite(this, kHomeButton, scales);
    moreAppsButton = screens::addSprite(this, kMoreAppsButton, scales);
}

// Builds one house with its shadow, room picture and caption. Picture and caption are children of
// the house, so scaling or rotating the house carries them along. Rooms 5 to 8 start at scale
// zero, which is what hides page 2 on opening.
void LevelScreen::buildHouse(int room) {
    const screens::DesignScales scales{designScale, uniformScale};
    const HouseSlot& slot = kSlots[slotOf(room)];
    const StartScale start = onSecondPage(room) ? StartScale::Zero : StartScale::Uniform;

    // A child of the layer, not of the house, so switchPage and pickRoom have to run their actions
    // on it separately.
    houseShadows[room] = screens::addSprite(this, SpriteRow{kHouseShadowPicture, slot.shadow, start}, scales);
    engine::Sprite* house = screens::addSprite(this, SpriteRow{kHousePicture, slot.house, start}, scales);
    houses[room] = house;
    const engine::Size size = house->contentSize();
    // Children are placed in the house's own coordinates. For a house picture of 200 by 180 the
    // centre is (100, 90), the room picture goes to (100, 70) and the caption to (100, 145).
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);

    engine::Sprite* picture = engine::Sprite::create(roomPictureName(kRoomPictureFrames[0], room));
    picture->setPosition(centre - engine::Vec2(0.0f, kRoomPictureDrop));
    house->addChild(picture, kRoomPictureZ);
    // The endless two-frame loop, 0.6 s a round, must run on the picture and not on the house:
    // pickHouse refuses a house with a running action, so a loop there would make it impossible to
    // pick.
    picture->runAction(engine::RepeatForever::create(engine::Animate::create(
        {roomPictureName(kRoomPictureFrames[0], room), roomPictureName(kRoomPictureFrames[1], room)},
        kRoomPictureFrameSeconds)));
    roomPictures[room] = picture;

    engine::Label* caption = engine::Label::createWithTTF(
        captions[room], kCaptionFont, kCaptionFontSize, engine::Size(0, 0),
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    caption->setPosition(centre + engine::Vec2(0.0f, kCaptionRise));
    caption->setTextColor(kCaptionColour);
    house->addChild(caption);
    captionLabels[room] = caption;
}

void LevelScreen::EnabledKeyBack() { keyListener->setEnabled(true); }

void LevelScreen::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key != engine::KeyCode::Back) return;
    engine::Runner::instance()->replaceScene(MainScreen::createScene());
}

// The frame is created whether or not an ad is loaded, so iconAdFrame is null only until this
// timer has run. The ad is checked this once; one that loads later is not shown by this method.
void LevelScreen::func_create_IconAd() {
    iconAdFrame = screens::addIconAdFrame(this, kIconAdFramePlace, {designScale, uniformScale});
    iconAdFrame->setVisible(false);
    if (!AdHarbor::isIconADLoaded()) return;
    iconAdFrame->setVisible(true);
    // An icon ad that is already up is taken down before one is asked for at this screen's place.
    AdHarbor::hideIconAd();
    screens::showIconAdAt(kIconAdX, kIconAdY);
}

// WhichLevel is read when the timer fires, not when it is set, which is how a later pick can still
// change the room.
void LevelScreen::func_RedirectLvls() {
    AdHarbor::hideIconAd();
    AdHarbor::hideRectangleBanner();
    AdHarbor::showInterstitialAds();
    AdHarbor::showBannerAdsTop();
    openRoomScene(WhichLevel);
}

bool LevelScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = screens::touchInNode(this, touch);
    // At most one arrow reacts: the dimmed one leads to the page already shown.
    if (screens::buttonHolds(rightArrow, touchPoint)) {
        // The first room of page 2, 4 + 1 = 5.
        switchPage(rightArrow, leftArrow, kRoomsPerPage + 1);
    } else if (screens::buttonHolds(leftArrow, touchPoint)) {
        switchPage(leftArrow, rightArrow, 1);
    }
    // Runs after the arrows on purpose of order: switchPage gives every house a scaling action, so
    // a touch that switched the page cannot also pick a house.
    pickHouse(touchPoint);
    pressCornerButton(touchPoint);
    return true;
}

// Shows the page that starts at firstRoomOfPage, which must be 1 or 5 for the second loop to stay
// within the arrays.
void LevelScreen::switchPage(engine::Sprite* pressed, engine::Sprite* other, int firstRoomOfPage) {
    screens::playButtonClick();
    pressed->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kArrowPulseSeconds, kArrowPulseScale),
        engine::ScaleTo::create(kArrowPulseSeconds, 1.0f),
    }));
    // The swapped opacities are the only record of the page besides the house scales, so both must
    // change together.
    pressed->setOpacity(kArrowDimmed);
    other->setOpacity(kArrowActive);
    // Shrinks all eight houses, so the caller need not say which page was showing. The four on the
    // new page then get a second, growing action and can be picked again once both have ended,
    // after 0.5 s.
    for (int room = 1; room <= kRoomCount; ++room) {
        houses[room]->runAction(engine::ScaleTo::create(kPageScaleSeconds, 0.0f));
        houseShadows[room]->runAction(engine::ScaleTo::create(kPageScaleSeconds, 0.0f));
    }
    // Started later, so these win on the new page: the old page shrinks while the new grows.
    for (int room = firstRoomOfPage; room < firstRoomOfPage + kRoomsPerPage; ++room) {
        houses[room]->runAction(engine::ScaleTo::create(kPageScaleSeconds, uniformScale));
        houseShadows[room]->runAction(engine::ScaleTo::create(kPageScaleSeconds, uniformScale));
    }
}

// Picks at most one house, the lowest room number that holds the point. The check for running
// actions also refuses a house that is still wobbling from a pick, while another house can still
// be chosen.
bool LevelScreen::pickHouse(engine::Vec2 point) {
    for (int room = 1; room <= kRoomCount; ++room) {
        engine::Sprite* house = houses[room];
        // A house of the hidden page has no size; one still scaling is ignored.
        if (screens::buttonHolds(house, point) && house->numberOfRunningActions() == 0) {
            pickRoom(room);
            return true;
        }
    }
    return false;
}

void LevelScreen::pickRoom(int room) {
    screens::playButtonClick();
    // House and shadow get equal sequences so that they swing in step.
    for (engine::Sprite* sprite : {houses[room], houseShadows[room]}) {
        sprite->runAction(engine::Sequence::create({
            engine::DelayTime::create(kWobbleDelay),
            engine::RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
            engine::RotateTo::create(kWobbleSeconds, kWobbleDegrees),
            engine::RotateTo::create(kWobbleSeconds, 0.0f),
        }));
    }
    engine::ParticleEmitter* sparkle = engine::ParticleEmitter::create(kPickSparkle);
    sparkle->setPosition(houses[room]->position());
    sparkle->setDuration(kPickSparkleSeconds);
    // Added to the layer at z 70, above the scene's z 0, so it neither turns with the wobbling
    // house nor hides behind it.
    addChild(sparkle, kPickSparkleZ);

    WhichLevel = room;
    // Kept in a field because the pictures must stay held after this method returns, until the
    // room opens.
    pickedRoomPictures = engine::Runner::instance()->preloader().preload(screens::roomPictures(room));
    // A second pick within the second changes the room but not the timer: one dispatch, 1.0 s
    // after the first pick, opening the room picked last.
    scheduleOnce([this](float) { func_RedirectLvls(); }, kRedirectDelay, "func_RedirectLvls");
}

void LevelScreen::pressCornerButton(engine::Vec2 point) {
    if (screens::buttonHolds(homeButton, point)) {
        screens::playButtonClick();
        // The scene change is the last step of the sequence, so the pulse plays out first. The
        // back key, in contrast, changes the scene at once.
        homeButton->runAction(engine::Sequence::create({
            screens::pulse(uniformScale),
            engine::CallFunc::create(
                [] { engine::Runner::instance()->replaceScene(MainScreen::createScene()); }),
        }));
    } else if (screens::buttonHolds(moreAppsButton, point)) {
        screens::pressMoreApps(moreAppsButton, uniformScale);
    }
}

// Everything on this screen reacts to the press itself, so moving and lifting the finger have
// nothing to do.
void LevelScreen::onTouchMoved(engine::Touch*, engine::Event*) {}

void LevelScreen::onTouchEnded(engine::Touch*, engine::Event*) {}

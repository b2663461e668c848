// BedRoomCleaning: tasks 9 and 10, the dress-up panels (pillows, then bedsheets; two pages of
// styles each), the lock badges read from the stored "dressup_key_%d_%d" values, the video offer
// popup and the reward that unlocks a whole category for good. Bedsheets' Done ends the room.
// The lock state of a style is its badge's opacity: 0 means unlocked (style 1 always is).
#include <vector>

#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "engine/actions.h"
#include "engine/runner.h"
#include "engine/sprite.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/BedRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bedroom;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBadgeShowWait = 0.5f;
constexpr float kBedsheetsEntryDelay = 0.8f;
constexpr float kDimmerFadeSeconds = 0.2f;
constexpr float kPopupWait = 0.2f;
constexpr float kPopupGrowSeconds = 0.3f;
constexpr float kPopupJumpHeight = 100;
constexpr float kDebounceSeconds = 1.0f;
constexpr float kDimmerLeaveWait = 0.3f;
constexpr float kPulseHalfSeconds = 0.5f;
constexpr float kPulseLow = 0.9f;

// dressCategory is 0 until a thumbnail has been tapped, and entry 0 of dressUp is unused; this
// test keeps the reward away from it.
bool validCategory(int category) { return category == kPillows || category == kBedsheets; }
}  // namespace

// --- Set-up ---------------------------------------------------------------------------------------

void BedRoomCleaning::buildDressUpPanels() {
    buildDressUpSet(kPillows);
    buildDressUpSet(kBedsheets);
    buildLockBadges();
}

void BedRoomCleaning::buildDressUpSet(int category) {
    DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
    const bool pillows = category == kPillows;
    set.panel = addSprite(kPanelPicture, {}, kDressUpZ);
    // The panel is built shifted by kPanelAway. Entry slides it to kPanelHome and Done sends it
    // back by the same offset, so both ends of the trip come from these two constants.
    set.panel->setPosition(mixed(kPanelHome) + kPanelAway);
    set.doneButton = addSprite(kDoneButtonPicture, {}, kDressUpZ);
    set.doneButton->setPosition(mixed(kDoneButtonAt));
    set.doneButton->setOpacity(0);
    set.downButton = addSprite(kDownButtonPicture, {}, kDressUpZ);
    set.downButton->setPosition(mixed(pillows ? kPillowDownBuiltAt : kBedsheetDownBuiltAt));
    set.upButton = addSprite(kUpButtonPicture, {}, kDressUpZ);
    set.upButton->setPosition(mixed(kUpBuiltAt));
    addGroup(set.thumbnails, pillows ? kPillowThumbnailPicture : kBedsheetThumbnailPicture, kStyleSlots, kDressUpZ);
    for (int n = 1; n <= set.thumbnails.count(); ++n) {
        engine::Sprite* thumbnail = set.thumbnails[n];
        thumbnail->setPosition(design(kStyleSlots[n - 1]) + kPanelAway);
        // 254 looks solid but fails the exact 255 test in pickable(), so a pillow thumbnail is not
        // live until the fade on entry is complete. Bedsheet thumbnails have 255 from the start
        // and depend on the idle test while they slide.
        thumbnail->setOpacity(pillows ? 254 : 255);
        // Pages are switched by scale. The second page's thumbnails slide in along with the first,
        // but at scale 0, until showPage enlarges them.
        if (n > kPageOneLast) thumbnail->setScale(0);
    }
}

void BedRoomCleaning::buildLockBadges() {
    const engine::Settings& settings = engine::Runner::instance()->settings();
    for (int category : {kPillows, kBedsheets}) {
        DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
        // Unlike the thumbnails, the badges are built at their final slots and do not slide. They
        // stay hidden until the thumbnails have arrived beneath them.
        addGroup(set.badges, kLockBadgePicture, kStyleSlots, kBadgeZ);
        for (int n = 1; n <= set.badges.count(); ++n) {
            engine::Sprite* badge = set.badges[n];
            badge->setScale(kBadgeScale * uniformScale);
            badge->setVisible(false);
            // A badge carries two separate facts: visibility says whether its page is showing,
            // opacity whether the style is locked. If "dressup_key_1_3" holds 1, pillow 3 gets
            // opacity 0, and a later setVisible(true) does not lock it again. Style 1 is free
            // without a stored value.
            if (n == 1 || settings.getInt(unlockKey(category, n)) == 1) badge->setOpacity(0);
        }
    }
}

void BedRoomCleaning::buildVideoOffer() {
    videoDimmer = engine::Button::create(kDimmerPicture);
    // The dimmer waits parked as well as transparent; openVideoOffer has to move it into place
    // before the fade can show.
    videoDimmer->setPosition(design(kDimmerParking));
    videoDimmer->setOpacity(0);
    addChild(videoDimmer, kVideoOfferZ);

    videoPopup = engine::Layer::create();
    videoPopup->setPosition(0, 0);
    videoPopup->setScale(0);
    addChild(videoPopup, kVideoOfferZ);
    engine::Sprite* card = engine::Sprite::create(kOfferCardPicture);
    card->setPosition(mixed(kOfferCardAt));
    card->setScale(uniformScale);
    videoPopup->addChild(card);

    // Both buttons report to one handler, which tells them apart by tag. A button without its tag
    // would be ignored there.
    auto report = [this](engine::Button* sender, engine::Button::TouchEventType type) {
        OnButtonClickVideoAd(sender, type);
    };
    watchButton = engine::Button::create(kWatchButtonPicture);
    watchButton->setPosition(mixed(kWatchButtonAt));
    watchButton->setTag(kWatchTag);
    watchButton->setScale(uniformScale);
    watchButton->addTouchEventListener(report);
    videoPopup->addChild(watchButton);
    // One pulse lasts a second: half a second down to 0.9 of the normal size, half a second back.
    // It is started once here and goes on while the popup is closed.
    watchButton->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kPulseHalfSeconds, kPulseLow * uniformScale),
        engine::ScaleTo::create(kPulseHalfSeconds, uniformScale),
    })));

    closeButton = engine::Button::create(kCloseButtonPicture);
    closeButton->setPosition(mixed(kCloseButtonAt));
    closeButton->setTag(kCloseTag);
    closeButton->setScale(kCloseButtonScale * uniformScale);
    closeButton->addTouchEventListener(report);
    videoPopup->addChild(closeButton);
}

// --- Entry and touches ------------------------------------------------------------------------------

void BedRoomCleaning::enterDressUp(int category) {
    DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
    playEffect("PanelEntry.mp3");
    set.panel->runAction(engine::MoveTo::create(kSlideSeconds, mixed(kPanelHome)));
    // Move and fade run side by side and both take 0.5 s, so a thumbnail reaches its slot and
    // opacity 255 together.
    auto slideAndFade = [](engine::Node* node, Vec2 to, int opacity) {
        node->runAction(engine::Spawn::create({
            engine::MoveTo::create(kSlideSeconds, to),
            engine::FadeTo::create(kFadeSeconds, opacity),
        }));
    };
    slideAndFade(set.downButton, design(kDownButtonAt), 255);
    // Entry opens on page one, so Up is left dimmed. pickable() wants 255, and so only the button
    // for the other page responds.
    slideAndFade(set.upButton, design(kUpButtonAt), kPageButtonDimmed);
    for (int n = 1; n <= set.thumbnails.count(); ++n) {
        slideAndFade(set.thumbnails[n], design(kStyleSlots[n - 1]), 255);
    }
    // The wait equals the slide time, so the badges appear as the thumbnails come to rest. Badges
    // of the second page stay hidden until showPage turns to it.
    for (int n = 1; n <= kPageOneLast; ++n) {
        set.badges[n]->runAction(engine::Sequence::create({
            engine::DelayTime::create(kBadgeShowWait),
            engine::Show::create(),
        }));
    }
}

void BedRoomCleaning::touchDressUp(int category) {
    DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
    // At most one button acts per touch. Down and Up swap between 255 and dimmed, so only one of
    // them can be live, and Done has opacity 0 until a style has been put on.
    if (pickable(set.downButton)) {
        showPage(category, 2);
    } else if (pickable(set.upButton)) {
        showPage(category, 1);
    } else if (pickable(set.doneButton)) {
        pressDone(category);
    }
    // In the same touch: the first live thumbnail under the finger. Thumbnails still sliding in
    // or out are not live yet (their badges are not shown then).
    for (int n = 1; n <= set.thumbnails.count(); ++n) {
        // The lowest number wins and the loop stops there. After a Done press the thumbnails
        // already have leaving actions, so the idle test keeps the same touch from also choosing a
        // style.
        if (pickable(set.thumbnails[n])) {
            tapStyle(category, n);
            break;
        }
    }
}

void BedRoomCleaning::showPage(int category, int page) {
    DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
    set.upButton->setOpacity(page == 2 ? 255 : kPageButtonDimmed);
    set.downButton->setOpacity(page == 2 ? kPageButtonDimmed : 255);
    // Everything is put away first and then one range is brought back, so the result does not
    // depend on which page was showing. The change is immediate, with no action running, so the
    // new thumbnails can be tapped at once.
    for (int n = 1; n <= set.thumbnails.count(); ++n) {
        set.thumbnails[n]->setScale(0);
        set.badges[n]->setVisible(false);
    }
    const int first = page == 2 ? kPageOneLast + 1 : 1;
    const int last = page == 2 ? kStylesPerCategory : kPageOneLast;
    for (int n = first; n <= last; ++n) {
        set.thumbnails[n]->setScale(uniformScale);
        // Unlocked badges are made visible too; their opacity of 0 keeps them unseen and tells
        // tapStyle that the style is free.
        set.badges[n]->setVisible(true);
    }
    if (category == kBedsheets) {
        hudLayer->func_HideBtns();
        ToolTapSound();
    } else if (page == 2) {
        hudLayer->func_HideBtns();
    }
}

void BedRoomCleaning::pressDone(int category) {
    DressUpSet& set = dressUp[static_cast<std::size_t>(category)];
    const bool bedsheets = category == kBedsheets;
    if (bedsheets) hudLayer->func_HideBtns();
    ToolTapSound();
    // Opacity 0 also makes pickable() refuse a second press while the panel is leaving, which
    // would start the moves and the change of task again.
    set.doneButton->setOpacity(0);
    set.panel->runAction(engine::MoveTo::create(kSlideSeconds, mixed(kPanelHome) + kPanelAway));
    set.downButton->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, design(kDownButtonGone)),
        engine::FadeTo::create(kFadeSeconds, 255),
    }));
    // The steps are collected in a vector so that the bedsheets can add a third one, the end of
    // the room; the pillows run just the move and the fade.
    std::vector<engine::FiniteTimeAction*> upLeaves{
        engine::MoveTo::create(kSlideSeconds, design(kUpButtonGone)),
        engine::FadeTo::create(kFadeSeconds, kPageButtonDimmed),
    };
    // The room ends when the Up button's fade ends, 1 s after the tap.
    if (bedsheets) upLeaves.push_back(engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }));
    set.upButton->runAction(engine::Sequence::create(upLeaves));
    for (int n = 1; n <= set.thumbnails.count(); ++n) {
        // The badges stand still, so they are hidden at once; otherwise they would hang in the air
        // while the thumbnails slide away.
        set.badges[n]->setVisible(false);
        set.thumbnails[n]->runAction(engine::Sequence::create({
            engine::MoveTo::create(kSlideSeconds, design(kStyleSlots[n - 1]) + kPanelAway),
            engine::FadeTo::create(kFadeSeconds, 255),
        }));
    }
    // The pillow set's slide out takes 0.5 s, so it is gone before the 0.8 s delay lets the
    // bedsheets begin.
    if (!bedsheets) nextTool(kBedsheetsEntryDelay);
}

void BedRoomCleaning::tapStyle(int category, int style) {
    // Stored before the lock is tested, because the reward arrives later and has only this field
    // to tell which category to unlock.
    dressCategory = category;
    const engine::Sprite* badge = dressUp[static_cast<std::size_t>(category)].badges[style];
    // Locked means visible and not transparent. An unlocked badge on the current page is visible
    // with opacity 0, so its style is applied directly.
    if (badge->isVisible() && badge->opacity() != 0) {
        openVideoOffer();
    } else {
        applyStyle(category, style);
    }
}

void BedRoomCleaning::applyStyle(int category, int style) {
    playEffect("DressupSound.mp3");
    // Done appears with the first style put on, so the task cannot be finished without choosing
    // one. Later choices only replace the texture.
    dressUp[static_cast<std::size_t>(category)].doneButton->setOpacity(255);
    if (category == kPillows) {
        bedPillow->setTexture(uikit::numbered(kPillowPicture, style));
    } else {
        bedSheet->setTexture(uikit::numbered(kBedsheetPicture, style));
        hudLayer->func_HideBtns();
    }
}

// --- Video offer and reward ---------------------------------------------------------------------

void BedRoomCleaning::openVideoOffer() {
    videoDimmer->setPosition(kDimmerAt);
    videoDimmer->runAction(engine::FadeTo::create(kDimmerFadeSeconds, 255));
    // The popup waits out the dimmer's 0.2 s fade. Place is needed because closing parks the popup
    // elsewhere. The jump has no displacement, only height 100, so the popup lands on (0, 0) as it
    // reaches full size, 0.5 s after the tap.
    videoPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPopupWait),
        engine::Place::create(Vec2(0, 0)),
        engine::Spawn::create({
            engine::ScaleTo::create(kPopupGrowSeconds, uniformScale),
            engine::JumpBy::create(kPopupGrowSeconds, Vec2(0, 0), kPopupJumpHeight, 1),
        }),
    }));
}

void BedRoomCleaning::closeVideoOffer() {
    // The 0.3 s wait matches the popup's shrinking, so the dimmer fades only once the card is
    // gone. Parking comes last; done earlier, it would take the dimmer away before its fade could
    // be seen.
    videoDimmer->runAction(engine::Sequence::create({
        engine::DelayTime::create(kDimmerLeaveWait),
        engine::FadeTo::create(kDimmerFadeSeconds, 0),
        engine::Place::create(design(kDimmerClosedParking)),
    }));
    videoPopup->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPopupGrowSeconds, 0.0f),
        engine::Place::create(design(kOfferPopupParking)),
    }));
}

void BedRoomCleaning::OnButtonClickVideoAd(engine::Button* sender, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::Ended || !sender) return;
    // Recorded before the debounce, so a tap that is then ignored still changes this field.
    buttonTag = sender->tag();
    if (background->numberOfRunningActions() > 0) return;  // a second tap within a second
    // The delay changes nothing on screen; it only keeps the background busy for a second. Any
    // other action running on the background would block the buttons in the same way.
    background->runAction(engine::DelayTime::create(kDebounceSeconds));
    if (buttonTag != kWatchTag && buttonTag != kCloseTag) return;
    playEffect("button_sound.mp3");
    closeVideoOffer();
    if (buttonTag == kWatchTag) {
        // Listening starts before the ad is requested, so that its callbacks find this room
        // registered.
        listenForRewardedAds(this);
        AdHarbor::showRewardAds();
    }
}

// The result is ignored here and in the next callback, as neither has anything more to do.
void BedRoomCleaning::onRewardAdLoaded() { rewardCallbackOnMainThread("onRewardAdLoaded"); }

void BedRoomCleaning::onRewardAdFailedToLoad() { rewardCallbackOnMainThread("onRewardAdFailedToLoad"); }

void BedRoomCleaning::onUserEarnedReward() {
    // A false result ends the callback before any setting or sprite is touched.
    if (!rewardCallbackOnMainThread("onUserEarnedReward")) return;
    // One video unlocks every style of the category whose thumbnail was tapped last.
    if (validCategory(dressCategory)) {
        engine::Settings& settings = engine::Runner::instance()->settings();
        DressUpSet& set = dressUp[static_cast<std::size_t>(dressCategory)];
        // The stored value serves the next time the room is built, the badge the panel that is
        // open now; both must change together. For category 2 this writes "dressup_key_2_1" to
        // "dressup_key_2_7", and a tap on any bedsheet then applies it without an offer.
        for (int n = 1; n <= kStylesPerCategory; ++n) {
            settings.setInt(unlockKey(dressCategory, n), 1);
            set.badges[n]->setOpacity(0);
            set.badges[n]->setVisible(false);
        }
    }
    // Done even when the category was not valid, so one reward ends the listening either way; the
    // next tap on the watch button registers again.
    AdHarbor::removeAdHarborRewardListener();
}

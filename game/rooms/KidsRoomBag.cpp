// KidsRoomCleaning: the school-bag close-up (bagPopup) and task 3: the tap on the main-view bag
// opens it, a tap on the clasp opens the bag, five things from the table are packed, a tap on
// the bag's mouth closes it, and the close-up shrinks away before the broom comes.
// bagStep says which of those the close-up waits for (0 closed, 1 open, 2 pack, 3 close).
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace playroom;

namespace {
constexpr float kOpenWait = 0.3f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kStepEntryDelay = 0.3f;
constexpr float kStepHintDelay = 0.3f;
constexpr float kPackSeconds = 0.5f;
constexpr float kPackedFadeWait = 0.5f;
constexpr float kPackedFadeSeconds = 0.5f;
constexpr float kHintAfterPacking = 0.5f;
constexpr float kBackToTableSeconds = 0.2f;
constexpr float kCloseWait = 0.7f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kBroomEntryDelay = 0.3f;
constexpr int kThingCount = 5;
}  // namespace

void KidsRoomCleaning::buildBagCloseUp() {
    engine::Sprite* backdrop = addSprite(kBagBackdrop, bagPopup);
    backdrop->setPosition(kBagBackdrop.at);  // unscaled: centred
    for (int n = 1; n <= static_cast<int>(std::size(kTableThings)); ++n) {
        tableThings.add(addSprite(uikit::numbered(kTableThingPicture, n), kTableThings[n - 1], 0, bagPopup));
        engine::Sprite* packed =
            addSprite(uikit::numbered(kPackedThingPicture, n), kPackedThings[n - 1], kPackedThingZ, bagPopup);
        packed->setOpacity(0);
        packedThings.add(packed);
    }
    openBag = addSprite(kOpenBag, bagPopup);
    openBag->setVisible(false);
    bagFront = addSprite(kBagFront, bagPopup);
    bagTarget = addSprite(kBagTarget, bagPopup);
}

bool KidsRoomCleaning::bagClosedAndStill() const {
    return bagPopup->scaleX() == 0.0f && bagPopup->scaleY() == 0.0f && bagPopup->numberOfRunningActions() == 0;
}

// --- Opening and closing ------------------------------------------------------------------------------

void KidsRoomCleaning::openBagCloseUp() {
    // The main-view bag stays live: only a closed, still close-up opens, so a tap while it opens
    // or shrinks away after the closing tap cannot bring it back over task 4.
    if (!pickable(schoolBag) || !bagClosedAndStill()) return;
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    hintLayer->func_HideAllHints();
    bagPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kOpenWait),
        engine::ScaleTo::create(kOpenSeconds, designScale.y),
        engine::CallFunc::create([this] { bagOpened(); }),
    }));
}

void KidsRoomCleaning::bagOpened() {
    bagStep = 1;
    Func_ShowHint();
}

void KidsRoomCleaning::enterBagStep() {
    // Scheduled once, by the opening tap: the target moves from the clasp into the mouth.
    if (bagStep == 2) bagTarget->setPosition(design(kBagMouth));
    scheduleShowHint(kStepHintDelay);
}

void KidsRoomCleaning::showBagHint() {
    switch (bagStep) {
    case 1:
    case 3: hintLayer->func_ShowRoundHint(kBagRingDelay, positionInRoom(bagTarget)); break;
    case 2:
        if (bagThingHeld) {  // a late call while a thing is carried: keep pointing into the bag
            hintLayer->func_ShowArrowHint(kPackArrowDelay, design(kPackArrowAt));
        } else {
            showArrowsOnLive(tableThings, kAboveTableThing);
        }
        break;
    default: break;
    }
}

void KidsRoomCleaning::touchBeganInBag() {
    switch (bagStep) {
    case 1: tapToOpenBag(); break;
    case 2: pickTableThing(); break;
    case 3: tapToCloseBag(); break;
    default: break;  // 0: closing
    }
}

void KidsRoomCleaning::tapToOpenBag() {
    if (!touches(bagTarget)) return;
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    hintLayer->func_HideAllHints();
    bagFront->setTexture(kBagOpenFront);
    openBag->setVisible(true);
    bagStep = 2;
    scheduleToolEntry(kStepEntryDelay);
}

void KidsRoomCleaning::tapToCloseBag() {
    if (!touches(bagTarget)) return;
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    hintLayer->func_HideAllHints();
    bagFront->setTexture(kBagFront.picture);
    openBag->setVisible(false);
    for (int k = 1; k <= packedThings.count(); ++k) {
        packedThings[k]->setOpacity(0);
        packedThings[k]->setScale(0);
    }
    bagStep = 0;  // closing: a second tap now does nothing
    bagPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCloseWait),
        engine::ScaleTo::create(kCloseSeconds, 0.0f),
        engine::CallFunc::create([this] {
            toolNumber = kBroomTask;
            scheduleToolEntry(kBroomEntryDelay);
        }),
    }));
}

// --- Packing --------------------------------------------------------------------------------------

void KidsRoomCleaning::pickTableThing() {
    const int k = lastPickable(tableThings);
    if (k == 0) return;
    hudLayer->func_HideBtns();
    bagThingIndex = k;
    hintLayer->func_HideAllHints();
    hudLayer->ToolTapSound();
    hintLayer->func_ShowArrowHint(kPackArrowDelay, design(kPackArrowAt));
    bagThingHeld = true;
    tableThings[k]->setLocalZOrder(kHeldZ);
}

void KidsRoomCleaning::dragTableThing() {
    if (!bagThingHeld) return;
    engine::Sprite* thing = tableThings[bagThingIndex];
    if (!thing) return;
    thing->setPosition(touchIn(bagPopup));
    if (meet(thing, bagTarget)) packThing(bagThingIndex);
}

void KidsRoomCleaning::packThing(int k) {
    bagThingHeld = false;
    hintLayer->func_HideAllHints();
    playEffect("TrashSound.mp3");
    tableThings[k]->runAction(engine::Spawn::create({
        engine::MoveTo::create(kPackSeconds, design(kPackedThings[k - 1])),
        engine::FadeTo::create(kPackSeconds, 0),
    }));
    packedThings[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPackedFadeWait),
        engine::FadeTo::create(kPackedFadeSeconds, 255),
        engine::CallFunc::create([this] { thingPacked(); }),
    }));
}

void KidsRoomCleaning::thingPacked() {
    ++packedCount;
    scheduleShowHint(kHintAfterPacking);
    Show_ToolParticle(positionInRoom(bagTarget));
    if (packedCount != kThingCount) return;
    hintLayer->func_HideAllHints();
    bagStep = 3;  // the scheduled hint then rings the bag's mouth
}

void KidsRoomCleaning::releaseTableThing() {
    if (!bagThingHeld) return;
    bagThingHeld = false;
    if (engine::Sprite* thing = tableThings[bagThingIndex]) {
        thing->runAction(engine::MoveTo::create(kBackToTableSeconds, design(kTableThings[bagThingIndex - 1])));
    }
    // The arrow into the bag goes; the arrows on the things are back once it lies there again.
    hintLayer->func_HideAllHints();
    scheduleShowHint(kBackToTableSeconds);
}

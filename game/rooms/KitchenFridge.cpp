// KitchenCleaning: the fridge close-up (fridgePopup) and its stages 15 to 18: spoiled food into
// the bin, the towel wipes the inside, thirteen objects come out of the basket one at a time to
// their places (each marked by its own pulsing shadow), and the end of the room.
#include <iterator>
#include <string>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/KitchenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace kitchen;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kPulseHalfSeconds = 1.0f;
constexpr float kFirstObjectWait = 2.0f;  // the basket is out first
constexpr int kArrangeCount = static_cast<int>(std::size(kArrangePlaces));
}  // namespace

void KitchenCleaning::buildFridgeCloseUp() {
    addSprite(kFridgeBackdrop, fridgePopup)->setPosition(kFridgeBackdrop.at);  // unscaled: centred
    addSprite(kFridgeOpen, fridgePopup);
    addSprite(kFridgeFront, fridgePopup);
    fridgeDirt = addSprite(kFridgeDirt, fridgePopup);
    addGroup(fridgeTrash, kFridgeTrashPicture, kFridgeTrash, 0, fridgePopup);
    for (int n = 1; n <= kArrangeCount; ++n) {
        const std::string picture = uikit::numbered(kArrangePicture, n);
        engine::Sprite* shadow = addSprite(picture, kArrangePlaces[n - 1], kShadowZ, fridgePopup);
        shadow->setColor(engine::Color3B::Black);
        shadow->setOpacity(0);
        arrangeShadows.add(shadow);
        engine::Sprite* object = addSprite(picture, kBasketAt, kArrangeObjectZ, fridgePopup);
        object->setScale(0);
        arrangeObjects.add(object);
    }
    fridgeBinBack = addSprite(kFridgeBinBack, fridgePopup);
    fridgeBinFront = addSprite(kFridgeBinFront, fridgePopup);
    basketBack = addSprite(kBasketBack, fridgePopup);
    basketFront = addSprite(kBasketFront, fridgePopup);
    for (engine::Node* hidden : {fridgeBinBack, fridgeBinFront, basketBack, basketFront}) hidden->setScale(0);
}

// --- PlayFunc's work ---------------------------------------------------------------------------------

void KitchenCleaning::openFridgeCloseUp() {
    openCloseUp(fridgePopup);
    for (engine::Node* half : {fridgeBinBack, fridgeBinFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kMoveSeconds),
            engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, uniformScale)),
        }));
    }
}

void KitchenCleaning::takeFridgeBinAway() {
    for (engine::Node* half : {fridgeBinBack, fridgeBinFront}) {
        half->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
    }
    bringIn(towel, design(kTowelAtFridge));
}

void KitchenCleaning::bringBasketOut() {
    sendAway(towel);
    for (engine::Node* half : {basketBack, basketFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kMoveSeconds),
            engine::ScaleTo::create(kMoveSeconds, uniformScale),
        }));
    }
    objectsShown = 1;
    arrangeObjects[1]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kFirstObjectWait),
        engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, uniformScale)),
    }));
}

void KitchenCleaning::endRoom() {
    for (engine::Node* half : {basketBack, basketFront}) {
        half->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)));
    }
    // 3 s after this stage began (4 s after the last object was placed) the panel opens.
    fridgePopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kMoveSeconds),
        engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)),
        engine::DelayTime::create(kMoveSeconds),
        engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }),
    }));
}

// --- Hints ---------------------------------------------------------------------------------------------

void KitchenCleaning::showFridgeBinOrTrashHints() {
    if (toolHeld) {
        showArrowAt(positionInRoom(fridgeBinFront) + kAboveBin);
    } else {
        showArrowsOn(fridgeTrash, rooms::NotTagged{rooms::kDoneTag});
    }
}

void KitchenCleaning::showShadowOrBasketHint() {
    if (!toolHeld) {
        showRingOn(basketBack);
        return;
    }
    // The held object's place is marked by its own shadow, not by the overlay. Only objects 1
    // to 13 have one: past the last object nothing is out of the basket any more.
    if (objectsShown < 1 || objectsShown > kArrangeCount) return;
    engine::Sprite* shadow = arrangeShadows[objectsShown];
    shadow->stopAllActions();  // a second pick-up restarts the pulse rather than adding one
    shadow->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeTo::create(kPulseHalfSeconds, kShadowPulseHigh),
        engine::FadeTo::create(kPulseHalfSeconds, kShadowPulseLow),
    })));
}

// --- Stage 15: spoiled food into the bin -----------------------------------------------------------------

void KitchenCleaning::dragFridgeTrash() {
    dragHeld();
    if (throwIntoBin(kFridgeBinMouth, fridgeBinBack)) finishGroupItem(fridgeTrash);
}

// --- Stage 16: the towel wipes the fridge ----------------------------------------------------------------

void KitchenCleaning::wipeFridge() {
    dragHeld();
    const bool wiped = rubOneTarget(fridgeDirt, 0);
    SetProgressValue(percentClean(fridgeDirt));
    if (wiped) finishToolStage();
}

// --- Stage 17: the objects to their places -----------------------------------------------------------------

void KitchenCleaning::bringObjectOutOfBasket(int n) {
    if (engine::Sprite* object = arrangeObjects[n]) {
        object->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, uniformScale)));
    }
}

void KitchenCleaning::dragArrangeObject() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* object = arrangeObjects[n];
    if (!object) return;
    engine::Sprite* shadow = arrangeShadows[n];
    const bool placed = placeAt(design(kArrangePlaces[n - 1]), [this, object, shadow] {
        object->setVisible(false);
        object->setScale(0);
        shadow->stopAllActions();  // the object now stands on the shelf in full colour
        shadow->setOpacity(255);
        shadow->setColor(engine::Color3B::White);
        shadow->setVisible(true);
        Show_ToolParticle(positionInRoom(shadow));
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (!placed) return;
    ++objectsShown;
    if (objectsShown <= kArrangeCount) bringObjectOutOfBasket(objectsShown);
    finishGroupItem(arrangeObjects);
}

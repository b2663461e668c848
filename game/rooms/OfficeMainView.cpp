// OfficeCleaning: the main view's scene and its stages 1 to 6: trash into the bin, the towel on
// thirteen dirt spots, books back on the shelf, cobwebs, items onto their silhouettes and the
// tap on the broken chair (stage 6 needs no code of its own: see the stage switches).
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace office;

namespace {
constexpr float kBlinkSeconds = 1.0f;
}  // namespace

void OfficeCleaning::buildMainView() {
    computer = addSprite(kComputer);
    computerCase = addSprite(kComputerCase);
    deskChair = addSprite(kDeskChair);
    keyboard = addSprite(kKeyboard);
    mouse = addSprite(kMouse);
    brokenChair = addSprite(kBrokenChair);
    for (const SceneSprite& spot : kDirtSpots) dirtSpots.add(addSprite(spot));
    addGroup(cobwebs, kCobwebPicture, kCobwebs, 0);
    addGroup(itemPlaces, kItemPlacePicture, kItemPlaces, 0);
    for (int k = 1; k <= itemPlaces.count(); ++k) {
        itemPlaces[k]->setColor(engine::Color3B::Black);
        itemPlaces[k]->setOpacity(0);
    }
    addGroup(items, kItemPicture, kItems, 0);
    for (const ShelfPlace& place : kShelfPlaces) {
        engine::Sprite* book = addSprite(place.picture, place.at, 0);
        book->setVisible(place.shown);
        shelfPlaces.add(book);
    }
    addGroup(floorBooks, kFloorBookPicture, kFloorBooks, 0);
    addGroup(trashPieces, kTrashPicture, kTrashPieces, 0);
    binBack = addSprite(kBinBack);
    binBack->setPosition(design(kBinBack.at, kBinWaits));
    binFront = addSprite(kBinFront);
    binFront->setPosition(design(kBinFront.at, kBinWaits));
    spray = addEmitter(kSprayFile, kSpraySeconds, kSprayZ);
}

// --- Hints -----------------------------------------------------------------------------------------

void OfficeCleaning::showShelfOrBooks() {
    const int book = selectedIndex;
    if (toolHeld && book >= 1 && book <= floorBooks.count()) {
        showArrowAt(positionInRoom(shelfPlaces[kShelfPlaceOfBook[book - 1]]));
    } else if (!toolHeld) {
        showArrowsOn(floorBooks, rooms::NotTagged{rooms::kDoneTag});
    }
}

void OfficeCleaning::showSilhouetteOrItems() {
    if (!toolHeld) {
        showArrowsOn(items, rooms::NotTagged{rooms::kDoneTag});
        return;
    }
    engine::Sprite* silhouette = itemPlaces[selectedIndex];
    if (!silhouette) return;
    // A HintFunc still pending from the last placement may come while this item is held: one
    // blink at a time. The blink starts at its dim end, so the place shows the moment the item
    // is taken rather than a second later.
    silhouette->stopAllActions();
    silhouette->setOpacity(kSilhouetteDim);
    silhouette->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeTo::create(kBlinkSeconds, kSilhouetteBright),
        engine::FadeTo::create(kBlinkSeconds, kSilhouetteDim),
    })));
}

// --- Stage 2: the towel on the thirteen spots ------------------------------------------------------

void OfficeCleaning::wipeDirtSpots() {
    dragHeld();
    // A wiped spot takes the second done tag; the towel leaves from where the finger is.
    if (rubTargets(dirtSpots, rooms::kSecondDoneTag)) finishToolStage();
}

// --- Stage 3: books ----------------------------------------------------------------------------------

void OfficeCleaning::shelveBook() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* book = floorBooks[n];
    if (!book) return;
    engine::Sprite* place = shelfPlaces[kShelfPlaceOfBook[n - 1]];
    const Vec2 at = positionInRoom(place);
    const bool placed = placeAt(at, [this, book, place, at] {
        book->setVisible(false);
        book->setScale(0);
        place->stopAllActions();
        place->setOpacity(255);
        place->setColor(engine::Color3B::White);
        place->setVisible(true);
        Show_ToolParticle(at);
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(floorBooks);
}

// --- Stage 5: items onto their silhouettes ------------------------------------------------------------

void OfficeCleaning::placeItem() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* item = items[n];
    engine::Sprite* silhouette = itemPlaces[n];
    if (!item || !silhouette) return;
    const Vec2 at = positionInRoom(silhouette);
    const bool placed = placeAt(at, [this, item, silhouette, at] {
        item->setVisible(false);
        item->setScale(0);
        silhouette->stopAllActions();
        silhouette->setOpacity(255);
        silhouette->setColor(engine::Color3B::White);
        silhouette->setVisible(true);  // now it is the item in its place
        Show_ToolParticle(at);
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(items);
}

void OfficeCleaning::releaseItem() {
    if (!toolHeld) return;
    if (engine::Sprite* silhouette = itemPlaces[selectedIndex]) {
        silhouette->stopAllActions();
        silhouette->setOpacity(0);
    }
    releaseGroupItem();
}

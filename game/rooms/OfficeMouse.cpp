// OfficeCleaning: the mouse close-up (mousePopup) and its stages 15 to 20: the towel wipes the
// cover, a tap slides the cover off, the towel wipes inside, the six broken parts go into the
// bin and the six new parts are fitted where they lay.
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace office;

void OfficeCleaning::buildMouseCloseUp() {
    engine::Sprite* backdrop = addSprite(kMouseBackdrop, mousePopup);
    backdrop->setPosition(kMouseBackdrop.at);  // raw: centred
    mouseBody = addSprite(kMouseBody, mousePopup);
    for (int n = 1; n <= static_cast<int>(std::size(kBrokenParts)); ++n) {
        brokenParts.add(addSprite(uikit::numbered(kBrokenPartPicture, n), kBrokenParts[n - 1], 0, mousePopup));
        engine::Sprite* part = addSprite(uikit::numbered(kNewPartPicture, n), kNewParts[n - 1], 0, mousePopup);
        part->setScale(0);  // grows in for stage 20
        newParts.add(part);
    }
    insideDirt = addSprite(kInsideDirt, mousePopup);
    mouseCover = addSprite(kMouseCover, mousePopup);
    coverDirt = addSprite(kCoverDirt, mousePopup);
    mouseBinBack = addSprite(kMouseBinBack, mousePopup);
    mouseBinBack->setScale(0);
    mouseBinFront = addSprite(kMouseBinFront, mousePopup);
    mouseBinFront->setScale(0);
}

// --- Stage 17: the cover slides off -------------------------------------------------------------------

void OfficeCleaning::tapMouseCover() {
    // Only the box counts (the cover never moves before this tap).
    if (!stageEntered() || !engine::contains(boxInRoom(mouseCover), touchPoint)) return;
    mouseCover->runAction(engine::MoveBy::create(kCoverSlideSeconds, kCoverSlide));
    advanceOnTap();
}

// --- Stage 20: new parts where the broken ones lay -------------------------------------------------

void OfficeCleaning::fitNewPart() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* part = newParts[n];
    if (!part) return;
    // The broken part itself went into the bin: its place is the table's point.
    const bool placed = placeAt(design(kBrokenParts[n - 1]), [this, part] {
        Show_ToolParticle(positionInRoom(part));
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(newParts);
}

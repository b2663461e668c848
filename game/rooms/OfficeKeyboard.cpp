// OfficeCleaning: the keyboard close-up (keyboardPopup) and its stages 21 to 24: the sponge takes
// the sticky grime, the brush the dust under it, and six key parts are fitted into their gaps.
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace office;

namespace {
constexpr float kHintAfterKeyPart = 0.5f;
}  // namespace

void OfficeCleaning::buildKeyboardCloseUp() {
    engine::Sprite* backdrop = addSprite(kKeyboardBackdrop, keyboardPopup);
    backdrop->setPosition(kKeyboardBackdrop.at);  // raw: centred
    addSprite(kKeyboardPanel, keyboardPopup);
    addSprite(kKeyboardSidePanel, keyboardPopup);
    keyboardKeys = addSprite(kKeyboardKeys, keyboardPopup);
    // The dirt layers are drawn at the keyboard's size whatever the screen: scale 1.
    keyboardDust = addSprite(kKeyboardDust, keyboardPopup);
    keyboardDust->setScale(1);
    keyboardGrime = addSprite(kKeyboardGrime, keyboardPopup);
    keyboardGrime->setScale(1);
    addGroup(keyParts, kKeyPartPicture, kKeyParts, 0, keyboardPopup);
    for (int n = 1; n <= keyParts.count(); ++n) keyParts[n]->setScale(0);  // grow in for stage 24
    keyParts[kKeyPartWithTrayPicture]->setTexture(kKeyPartInTray);
}

// --- Stage 24: key parts -------------------------------------------------------------------------------

void OfficeCleaning::fitKeyPart() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* part = keyParts[n];
    if (!part) return;
    const bool placed = placeAt(design(kKeyPartPlaces[n - 1]), [this, part, n] {
        Show_ToolParticle(positionInRoom(part));
        if (n == kKeyPartWithTrayPicture) part->setTexture(uikit::numbered(kKeyPartPicture, n));
        selectedIndex = 0;
        playEffect("ObjectPutSnd.mp3");
    });
    if (placed) finishGroupItem(keyParts, kHintAfterKeyPart);
}

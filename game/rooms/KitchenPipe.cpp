// KitchenCleaning: the pipe close-up under the sink (pipePopup) and its stage 8, a puzzle of six
// pieces: the panel shows three at a time, and each fitted piece's slot takes the next unseen
// one until all six have been shown. A wide piece waits in the panel shrunk to 115 across.
#include <iterator>
#include <string>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/KitchenTables.h"

using engine::Vec2;
using namespace kitchen;

namespace {
constexpr float kPieceWait = 1.0f;       // a piece appears in its slot after this wait...
constexpr float kPieceGrowSeconds = 1.0f;  // ...growing to its panel size in this time
constexpr int kPieceCount = static_cast<int>(std::size(kPipeTargets));
constexpr int kSlotCount = static_cast<int>(std::size(kPanelSlots));
}  // namespace

void KitchenCleaning::buildPipeCloseUp() {
    for (const rooms::SceneSprite& backdrop : {kPipeBackdrop, kPipeBackdropOverlay}) {
        addSprite(backdrop, pipePopup)->setPosition(backdrop.at);  // unscaled: centred
    }
    addSprite(kPipe, pipePopup);
    addSprite(kPipePanel, pipePopup);
    addSprite(kPipeCut, pipePopup);
    addGroup(pipePieces, kPipePiecePicture, kPipeTargets, 0, pipePopup);
    for (int n = 1; n <= pipePieces.count(); ++n) pipePieces[n]->setScale(0);
}

// --- PlayFunc's work ---------------------------------------------------------------------------------

void KitchenCleaning::openPipeCloseUp() {
    openCloseUp(pipePopup);
    for (int n = 1; n <= kSlotCount; ++n) bringPieceIntoPanel(n, design(kPanelSlots[n - 1]));
    piecesShown = kSlotCount;
}

float KitchenCleaning::panelScale(const engine::Node* piece) const {
    const float width = piece->contentSize().width;
    return (width > kWidePiece ? kPanelWidth / width : 1.0f) * uniformScale;
}

void KitchenCleaning::bringPieceIntoPanel(int n, Vec2 slot) {
    engine::Sprite* piece = pipePieces[n];
    if (!piece) return;
    piece->setPosition(slot);
    piece->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPieceWait),
        engine::EaseBackOut::create(engine::ScaleTo::create(kPieceGrowSeconds, panelScale(piece))),
    }));
}

// --- Stage 8: a piece fits when its box holds its own gap's point ----------------------------------

void KitchenCleaning::dragPipePiece() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* piece = pipePieces[n];
    if (!piece) return;
    const Vec2 slot = toolHome;  // in the close-up's space, where the panel slot is
    const bool fitted = placeAt(design(kPipeTargets[n - 1]), [this, piece] {
        piece->setScale(uniformScale);  // its natural size, filling the gap
        Show_ToolParticle(positionInRoom(piece));
        playEffect("ObjectPutSnd.mp3");
        selectedIndex = 0;
    });
    if (!fitted) return;
    ++piecesShown;
    if (piecesShown <= kPieceCount) bringPieceIntoPanel(piecesShown, slot);  // the freed slot
    finishGroupItem(pipePieces);
}

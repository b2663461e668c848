// KidsRoomCleaning: the mirror close-up (mirrorPopup) and task 9: the tap on the main-view
// mirror opens it, four pieces are carried into their own gaps (tested when the finger lifts),
// and when the last has landed the close-up shrinks away and the level-complete panel opens.
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace playroom;

namespace {
constexpr float kOpenWait = 0.1f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kEntryAfterOpening = 0.9f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 150;
constexpr float kBackSeconds = 0.5f;
constexpr float kCloseWait = 1.0f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kPanelWait = 1.0f;
constexpr int kPieceCount = 4;
constexpr int kOpenedMirrorOpacity = 254;  // the main-view mirror opens the close-up once
}  // namespace

void KidsRoomCleaning::buildMirrorCloseUp() {
    engine::Sprite* backdrop = addSprite(kMirrorBackdrop, mirrorPopup);
    backdrop->setPosition(kMirrorBackdrop.at);  // unscaled: centred
    brokenMirror = addSprite(kBrokenMirror, mirrorPopup);
    pieceDeal = engine::randomInt(1, 4);
    for (int n = 1; n <= kPieceCount; ++n) {
        pieceStarts[n] = kMirrorStartDeals[pieceDeal - 1][n - 1];
        mirrorPieces.add(addSprite(uikit::numbered(kMirrorPiecePicture, n), pieceStarts[n], 0, mirrorPopup));
        slotMarkers.add(addSprite(kSlotMarkerPicture, kMirrorTargets[n - 1], kSlotMarkerZ, mirrorPopup));
    }
}

// --- Opening ----------------------------------------------------------------------------------------

void KidsRoomCleaning::openMirrorCloseUp() {
    if (!pickable(mirror)) return;
    hudLayer->func_HideBtns();
    mirror->setOpacity(kOpenedMirrorOpacity);
    hintLayer->func_HideAllHints();
    mirrorPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kOpenWait),
        engine::EaseBackIn::create(engine::ScaleTo::create(kOpenSeconds, uniformScale)),
        engine::CallFunc::create([this] { scheduleToolEntry(kEntryAfterOpening); }),
    }));
}

void KidsRoomCleaning::showMirrorHint() {
    // Drawn afresh each time; it may name a piece already in its gap, and never piece 4.
    const int r = engine::randomInt(1, kHintedPieces);
    hintLayer->func_ShowHandHint(kMirrorHandDelay, design(pieceStarts[r]), design(kMirrorTargets[r - 1]));
}

// --- The pieces ---------------------------------------------------------------------------------------

void KidsRoomCleaning::pickMirrorPiece() {
    const int k = lastPickable(mirrorPieces);
    if (k == 0) return;
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    mirrorPieceHeld = true;
    hintLayer->func_HideAllHints();
    mirrorPieceIndex = k;
}

void KidsRoomCleaning::dragMirrorPiece() {
    if (!mirrorPieceHeld) return;
    if (engine::Sprite* piece = mirrorPieces[mirrorPieceIndex]) piece->setPosition(touchIn(mirrorPopup));
}

void KidsRoomCleaning::releaseMirrorPiece() {
    if (!mirrorPieceHeld) return;
    mirrorPieceHeld = false;
    const int k = mirrorPieceIndex;
    engine::Sprite* piece = mirrorPieces[k];
    if (!piece) return;
    // Only its own gap takes it: a piece let go over another's gap goes back.
    if (meet(piece, slotMarkers[k]) && isLive(slotMarkers[k])) {
        fitMirrorPiece(k);
    } else {
        piece->runAction(engine::MoveTo::create(kBackSeconds, design(pieceStarts[k])));
    }
}

void KidsRoomCleaning::fitMirrorPiece(int k) {
    engine::Sprite* piece = mirrorPieces[k];
    piece->setOpacity(kPlacedPieceOpacity);  // no longer live: it cannot be picked again
    piece->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, design(kMirrorTargets[k - 1]), kJumpHeight, 1),
        engine::CallFunc::create([this, k] { pieceLanded(k); }),
    }));
}

void KidsRoomCleaning::pieceLanded(int k) {
    // Above the close-up (z 90): at the usual z 70 the burst would be hidden behind it.
    Show_ToolParticle(positionInRoom(slotMarkers[k]), kMirrorCloseUpZ + 1);
    if (++mendedCount == kPieceCount) mendMirror();
}

void KidsRoomCleaning::mendMirror() {
    brokenMirror->setTexture(kMendedMirror);
    mirrorCrack->setOpacity(0);
    mirrorPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCloseWait),
        engine::EaseBackIn::create(engine::ScaleTo::create(kCloseSeconds, 0.0f)),
        engine::DelayTime::create(kPanelWait),
        engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }),
    }));
}

// BedRoomCleaning: the photo close-up (photoPopup) and task 5 in it: three loose jigsaw pieces,
// dealt to the tray in one of three orders, each fitting only its own slot; when all three are
// in, the photo and the wall frame are mended and the close-up closes.
#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/BedRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bedroom;

namespace {
constexpr float kOpenWait = 0.3f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kOpenedWait = 0.4f;
constexpr float kEntryDelay = 0.9f;
constexpr float kFlyWait = 0.1f;
constexpr float kFlySeconds = 0.9f;
constexpr float kFlyHeight = 100;
constexpr float kVanishSeconds = 0.1f;
constexpr float kPlacedShowWait = 1.1f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kCloseWait = 1.0f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kNextTaskDelay = 1.3f;
constexpr int kPieceCount = 3;
}  // namespace

void BedRoomCleaning::buildPhotoCloseUp() {
    addSprite(kPhotoBackdrop, photoPopup);
    brokenPhoto = addSprite(kBrokenPhoto, photoPopup);
    addSprite(kPieceTray, photoPopup);
    const int deal = engine::randomInt(1, 3);
    for (int k = 1; k <= kPieceCount; ++k) {
        pieceStarts[static_cast<std::size_t>(k)] = design(kPieceStartDeals[deal - 1][k - 1]);
        loosePieces.add(addSprite(uikit::numbered(kLoosePiecePicture, k), kPieceStartDeals[deal - 1][k - 1], 0,
                                  photoPopup));
    }
    addGroup(placedPieces, kPlacedPiecePicture, kPieceTargets, 0, photoPopup);
    for (int k = 1; k <= placedPieces.count(); ++k) placedPieces[k]->setVisible(false);
    addGroup(slotMarkers, kSlotMarkerPicture, kPieceTargets, kSlotMarkerZ, photoPopup);
}

void BedRoomCleaning::openPhotoCloseUp() {
    if (!pickable(wallPhotoFrame)) return;
    hudLayer->func_HideBtns();
    wallPhotoFrame->setOpacity(254);  // not live again: one tap opens it
    ToolTapSound();
    hintLayer->func_HideAllHints();
    playEffect("popup_open.mp3");
    photoPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kOpenWait),
        engine::ScaleTo::create(kOpenSeconds, 1.0f),
        engine::DelayTime::create(kOpenedWait),
        engine::CallFunc::create([this] { scheduleToolEntry(kEntryDelay); }),
    }));
}

void BedRoomCleaning::showJigsawHint() {
    if (pieceHeld) return;  // a stale call during a drag
    // The hand shows one piece still loose, drawn at random among those (never a placed one).
    int loose[kPieceCount] = {};
    int looseCount = 0;
    for (int k = 1; k <= kPieceCount; ++k) {
        if (slotMarkers[k]->opacity() == 255) loose[looseCount++] = k;
    }
    if (looseCount == 0) return;
    const int r = loose[engine::randomInt(1, looseCount) - 1];
    hintLayer->func_ShowHandHint(kJigsawHandDelay, pieceStarts[static_cast<std::size_t>(r)],
                                 positionInRoom(slotMarkers[r]));
}

void BedRoomCleaning::pickJigsawPiece() {
    for (int k = 1; k <= loosePieces.count(); ++k) {
        if (!pickable(loosePieces[k])) continue;
        hudLayer->func_HideBtns();
        ToolTapSound();
        pieceHeld = true;
        hintLayer->func_HideAllHints();
        pieceIndex = k;  // the last hit wins
    }
}

void BedRoomCleaning::dragJigsawPiece() {
    if (!pieceHeld) return;
    const int k = pieceIndex;
    engine::Sprite* piece = loosePieces[k];
    if (!piece) return;
    piece->setPosition(touchPoint);  // the close-up is open at scale 1: its points are the room's
    // A piece fits only its own slot: other slots are not even looked at.
    engine::Sprite* marker = slotMarkers[k];
    if (marker->opacity() == 255 && engine::intersects(boxInRoom(piece), boxInRoom(marker))) fitJigsawPiece(k);
}

void BedRoomCleaning::fitJigsawPiece(int k) {
    pieceHeld = false;
    slotMarkers[k]->setOpacity(0);
    playEffect("ObjectPutSnd.mp3");
    loosePieces[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kFlyWait),
        engine::JumpTo::create(kFlySeconds, design(kPieceTargets[k - 1]), kFlyHeight, 1),
        engine::Hide::create(),
        engine::FadeTo::create(kVanishSeconds, 0),
    }));
    placedPieces[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPlacedShowWait),
        engine::Show::create(),
        engine::CallFunc::create([this, k] { pieceFitted(k); }),
    }));
}

void BedRoomCleaning::pieceFitted(int k) {
    hudLayer->func_ShowBtns();
    Show_ToolParticle(positionInRoom(placedPieces[k]));
    if (++jigsawCount == kPieceCount) {
        finishJigsaw();
    } else {
        Func_ShowHint();  // the hand on a piece still loose
    }
}

void BedRoomCleaning::finishJigsaw() {
    hintLayer->func_HideAllHints();
    brokenPhoto->setTexture(kMendedPhoto);
    wallPhotoFrame->setTexture(kWallPhotoMended);
    photoPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCloseWait),
        engine::ScaleTo::create(kCloseSeconds, 0.0f),
    }));
    toolNumber = 6;
    scheduleToolEntry(kNextTaskDelay);
}

void BedRoomCleaning::releaseJigsawPiece() {
    if (!pieceHeld) return;
    pieceHeld = false;
    engine::Sprite* piece = loosePieces[pieceIndex];
    if (!piece) return;
    piece->runAction(engine::Sequence::create({
        engine::MoveTo::create(kReturnSeconds, pieceStarts[static_cast<std::size_t>(pieceIndex)]),
        engine::CallFunc::create([this] { Func_ShowHint(); }),  // the hand again
    }));
}

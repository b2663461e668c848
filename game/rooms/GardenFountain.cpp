// GardenCleaning: the fountain close-up (fountainPopup) and task 5 in it: six pieces of garbage
// into the bin, a tap on the cracked pipe, then the pipe board: six pieces dragged from a tray
// of four onto their own places, the two held back filling the freed slots. The sixth pipe
// mends the fountain; the board and the close-up close and the level-complete panel opens.
#include <iterator>

#include "engine/actions.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "rooms/GardenCleaning.h"
#include "rooms/GardenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garden;

namespace {
// Runs the fountain task as a step machine on fountainStep: garbage, crack, pipes. A pick stores
// the index of the touched piece and sets toolHeld, and the move and release handlers then work on
// that index. Garbage is judged during the drag, as soon as it meets the bin, while a pipe is
// judged when the finger lifts. Landing callbacks do the counting, and the sixth landing of each
// kind moves the task on. The pipe board is a child of the close-up, so it opens after the
// close-up and has to shrink before it.
constexpr float kGarbageHintDelay = 0.7f;
constexpr float kStepDelay = 0.7f;
constexpr float kBoardHintDelay = 0.2f;
constexpr Vec2 kGarbageArrowAbove{0, 50};
constexpr Vec2 kBinArrowAbove{0, 60};
constexpr Vec2 kCrackArrowAbove{0, 40};
constexpr float kBinArrowDelay = 0.2f;
constexpr float kCrackArrowDelay = 0.5f;
constexpr float kPipeHandDelay = 0.3f;
constexpr float kReleaseHintDelay = 0.5f;
constexpr float kBinLeavesWait = 0.1f;
constexpr float kBinnedScale = 0.5f;  // times uniformScale
constexpr float kBoardOpenWait = 0.1f;
constexpr float kBoardEntryDelay = 0.2f;
// One below full: it looks solid, yet the piece no longer counts as live. It must not be 0, since
// func_PipeShow takes opacity 0 to mean a piece still held back.
constexpr int kLaidOpacity = 254;
// The laid pipe starts to appear 0.1 s before the piece lands (0.4 against kJumpSeconds 0.5),
// which covers the swap between the two pictures.
constexpr float kLaidPipeWait = 0.4f;
constexpr float kLaidPipeFadeSeconds = 0.5f;
constexpr float kPipeShowDelay = 0.5f;
constexpr float kPieceFadeSeconds = 0.2f;
constexpr float kBoardCloseWait = 1.2f;
constexpr float kCloseUpCloseWait = 0.5f;
constexpr float kPanelWait = 0.8f;
}  // namespace

void GardenCleaning::buildFountainCloseUp() {
    addSprite(kFountainBackdrop, fountainPopup);
    bigFountain = addSprite(kBigFountain, fountainPopup);
    // Garbage at z 5 lies between the bin's back half at 4 and its front half at 6, so a binned
    // piece looks as if it were inside.
    addGroup(garbage, kGarbagePicture, kGarbage, kGarbageZ, fountainPopup);
    // The target is built at its final place and does not slide in with the two halves, which
    // start 1000 raw units to the right.
    fountainBinTarget = addSprite(kFountainBinTarget, fountainPopup);
    fountainBinBack = addSprite(kFountainBinBack, fountainPopup);
    fountainBinBack->setPosition(design(kFountainBinBack.at) + kFountainWaits);
    fountainBinFront = addSprite(kFountainBinFront, fountainPopup);
    fountainBinFront->setPosition(design(kFountainBinFront.at) + kFountainWaits);
    pipeCrack = addSprite(kPipeCrack, fountainPopup);
    closeUpWater = addSprite(kCloseUpWater, fountainPopup);
    closeUpLeak = addSprite(kCloseUpLeak, fountainPopup);
    pipeBoardLayer = engine::Layer::create();
    // Scale 0 keeps the board out of sight until tapPipeCrack grows it.
    pipeBoardLayer->setScale(0);
    fountainPopup->addChild(pipeBoardLayer, kPipeBoardZ);
    buildPipeBoard();
}

void GardenCleaning::buildPipeBoard() {
    addSprite(kPipeBackdrop, pipeBoardLayer);
    addSprite(kPipeBoard, pipeBoardLayer);
    addSprite(kPipeTray, pipeBoardLayer);
    brokenPipe = addSprite(kBrokenPipe, pipeBoardLayer);
    wholePipe = addSprite(kWholePipe, pipeBoardLayer);
    wholePipe->setVisible(false);
    // One draw decides which two pieces wait out of sight and where the other four sit.
    trayDeal = engine::randomInt(1, static_cast<int>(std::size(kTrayDeals)));
    const TrayDeal& deal = kTrayDeals[trayDeal - 1];
    pipeHintIndex = deal.pipeHintIndex;
    // A piece found in no slot is a held-back one. Draw 3 reads row 2 with slots 4, 3, 1, 2: piece
    // 4 goes to 1157, 530 and piece 1 to 1160, 250, while pieces 5 and 6 stay transparent at the
    // tray's centre.
    for (int k = 1; k <= kPipeCount; ++k) {
        Vec2 at = kPipeTray.at;  // a held-back piece waits in the tray, transparent
        bool shown = false;
        for (int slot = 0; slot < kTraySlotCount; ++slot) {
            if (deal.slotPiece[slot] == k) {
                at = kTraySlots[slot];
                shown = true;
            }
        }
        engine::Sprite* piece = addSprite(uikit::numbered(kPipePiecePicture, k), at, 0, pipeBoardLayer);
        if (!shown) piece->setOpacity(0);
        // Adding in the order of k keeps pipePieces[k] and laidPipes[k] a pair, which the drop
        // test and the hand hint rely on.
        pipePieces.add(piece);
    }
    addGroup(laidPipes, kLaidPipePicture, kLaidPipes, 0, pipeBoardLayer);
    for (int k = 1; k <= laidPipes.count(); ++k) laidPipes[k]->setOpacity(0);
}

// --- Entries and hints --------------------------------------------------------------------------------

void GardenCleaning::enterFountainStep() {
    switch (fountainStep) {
    case 1: enterFountainBin(); break;
    case 2: clearBasin(); break;
    case 3: enterPipeBoard(); break;
    default: break;
    }
}

void GardenCleaning::enterFountainBin() {
    fountainBinBack->runAction(engine::MoveTo::create(kMoveSeconds, design(kFountainBinBack.at)));
    fountainBinFront->runAction(engine::MoveTo::create(kMoveSeconds, design(kFountainBinFront.at)));
    scheduleShowHint(kGarbageHintDelay);
}

// Called after the sixth piece has landed. The garbage moves by the same 1000 units as the bin
// halves, so the filled bin leaves as one.
void GardenCleaning::clearBasin() {
    for (engine::Sprite* half : {fountainBinBack, fountainBinFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kBinLeavesWait),
            engine::MoveBy::create(kMoveSeconds, kFountainWaits),
        }));
    }
    for (int k = 1; k <= garbage.count(); ++k) garbage[k]->runAction(engine::MoveBy::create(kMoveSeconds, kFountainWaits));
    // 0.7 s is just past the bin's exit at 0.1 + 0.5 = 0.6 s, so the hint for the crack comes once
    // the view is clear.
    scheduleShowHint(kGarbageHintDelay);
}

void GardenCleaning::enterPipeBoard() { scheduleShowHint(kBoardHintDelay); }

void GardenCleaning::showFountainHint() {
    switch (fountainStep) {
    case 1:
        // Arrow k belongs to piece k and aims at its home from the table, not at the sprite.
        // Binned pieces have opacity 250, so they are no longer live and get no arrow.
        for (int k = 1; k <= garbage.count(); ++k) {
            if (isLive(garbage[k])) hintLayer->func_ShowMultiArrowHint(k, design(kGarbage[k - 1]) + kGarbageArrowAbove);
        }
        break;
    case 2: hintLayer->func_ShowArrowHint(kCrackArrowDelay, positionInRoom(pipeCrack) + kCrackArrowAbove); break;
    case 3:
        // Always the same pipe, even once it is laid.
        hintLayer->func_ShowHandHint(kPipeHandDelay, positionInRoom(pipePieces[pipeHintIndex]),
                                     positionInRoom(laidPipes[pipeHintIndex]));
        break;
    default: break;
    }
}

// --- The handler switches -------------------------------------------------------------------------------

void GardenCleaning::touchBeganInFountain() {
    switch (fountainStep) {
    case 1: pickGarbage(); break;
    case 2: tapPipeCrack(); break;
    case 3: pickPipePiece(); break;
    default: break;
    }
}

void GardenCleaning::touchMovedInFountain() {
    // Cleared by binGarbage in mid-drag, so later moves of the same touch leave the jumping piece
    // alone. Step 2 is a plain tap and has no case here.
    if (!toolHeld) return;
    switch (fountainStep) {
    case 1: dragGarbage(); break;
    case 3: dragPipePiece(); break;
    default: break;
    }
}

void GardenCleaning::touchEndedInFountain() {
    if (!toolHeld) return;
    switch (fountainStep) {
    case 1: releaseGarbage(); break;
    case 3: releasePipePiece(); break;
    default: break;
    }
    // Cleared after the switch, because the release methods finish the drag that the flag stands
    // for. A piece binned during the drag has cleared it already and gets past neither the guard
    // nor the homeward move.
    toolHeld = false;
    startBusy(kBusySeconds);
}

// --- Step 1: garbage ------------------------------------------------------------------------------------

void GardenCleaning::pickGarbage() {
    for (int k = 1; k <= garbage.count(); ++k) {
        // The first hit ends the loop, so where two pieces overlap the lower number is taken.
        if (!touchedLive(garbage[k])) continue;
        toolHeld = true;
        garbageIndex = k;
        hudLayer->func_HideBtns();
        hudLayer->ToolTapSound();
        hintLayer->func_HideAllHints();
        hintLayer->func_ShowArrowHint(kBinArrowDelay, positionInRoom(fountainBinTarget) + kBinArrowAbove);
        // Lifted to z 10, above the other garbage at 5 and the bin's front half at 6, so the
        // dragged piece is not covered.
        garbage[k]->setLocalZOrder(kHeldGarbageZ);
        return;
    }
}

void GardenCleaning::dragGarbage() {
    engine::Sprite* piece = garbage[garbageIndex];
    followTouch(piece);
    // Touching the bin is enough; the child does not have to let go.
    if (isLive(piece) && meets(piece, fountainBinTarget)) binGarbage(piece);
}

void GardenCleaning::binGarbage(engine::Sprite* piece) {
    playEffect(kTrashSound);
    // Without this, lifting the finger would call releaseGarbage and pull the piece back out of
    // the bin.
    toolHeld = false;
    hintLayer->func_HideAllHints();
    // Opacity 250 retires the piece: it can be neither picked again nor given an arrow, though it
    // looks almost unchanged.
    piece->setOpacity(kBinnedOpacity);
    // Back to z 5, so that it drops between the bin's two halves.
    piece->setLocalZOrder(kGarbageZ);
    piece->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::JumpTo::create(kJumpSeconds, fountainBinTarget->position(), kJumpHeight, 1),
                               engine::ScaleTo::create(kJumpSeconds, uniformScale * kBinnedScale)}),
        engine::CallFunc::create([this] { garbageBinned(); }),
    }));
}

void GardenCleaning::garbageBinned() {
    Show_ToolParticle(positionInRoom(fountainBinTarget));
    // Runs while fountainStep is still 1, so the arrows return over the pieces that are left.
    // After the sixth none is live and none is shown.
    Func_ShowHint();
    ++clearedCount;
    // Counted on landing and not on the drop, so the basin is not cleared while a piece is still
    // in the air.
    if (clearedCount != kGarbageCount) return;
    fountainStep = 2;
    scheduleToolEntry(kStepDelay);
}

void GardenCleaning::releaseGarbage() {
    hintLayer->func_HideAllHints();
    scheduleShowHint(kReleaseHintDelay);
    // Pieces count from 1 and the table from 0: piece 3 goes back to row 2, 466, 547.
    garbage[garbageIndex]->runAction(engine::MoveTo::create(kMoveSeconds, design(kGarbage[garbageIndex - 1])));
}

// --- Step 2: the cracked pipe ---------------------------------------------------------------------------

void GardenCleaning::tapPipeCrack() {
    // Opens the board once: not again while it grows.
    if (!touchedLive(pipeCrack) || pipeBoardLayer->numberOfRunningActions() > 0) return;
    hudLayer->func_HideBtns();
    hintLayer->func_HideAllHints();
    hudLayer->ToolTapSound();
    // The step turns to 3 once the board is fully grown, at 0.1 + 0.5 = 0.6 s. Until then touches
    // still count as step 2, so no piece can be picked from a growing board.
    pipeBoardLayer->runAction(engine::Sequence::create({
        engine::DelayTime::create(kBoardOpenWait),
        engine::ScaleTo::create(kOpenSeconds, uniformScale),
        engine::CallFunc::create([this] {
            fountainStep = 3;
            scheduleToolEntry(kBoardEntryDelay);
        }),
    }));
}

// --- Step 3: the pipe puzzle ----------------------------------------------------------------------------

void GardenCleaning::pickPipePiece() {
    // A pick overwrites pipeIndex and trayPoint, which func_PipeShow still needs after a lay.
    if (isBusy()) return;
    for (int k = 1; k <= pipePieces.count(); ++k) {
        if (!touchedLive(pipePieces[k])) continue;
        hudLayer->ToolTapSound();
        hudLayer->func_HideBtns();
        toolHeld = true;
        hintLayer->func_HideAllHints();
        pipeIndex = k;
        // Kept for two uses: a piece dropped in the wrong place returns here, and after a lay a
        // held-back piece appears here. The 1.0 s busy time after a miss outlasts the 0.5 s glide
        // home, so the point is a slot and not somewhere on the way.
        trayPoint = pipePieces[k]->position();
        return;
    }
}

void GardenCleaning::dragPipePiece() { followTouch(pipePieces[pipeIndex]); }

void GardenCleaning::releasePipePiece() {
    engine::Sprite* piece = pipePieces[pipeIndex];
    // A piece fits only its own place; anywhere else it goes back to where it was picked up.
    if (isLive(piece) && meets(piece, laidPipes[pipeIndex])) {
        layPipe(pipeIndex);
    } else {
        piece->runAction(engine::MoveTo::create(kMoveSeconds, trayPoint));
    }
}

void GardenCleaning::layPipe(int k) {
    startBusy(kPipeLaidBusy);
    playEffect(kPutSound);
    engine::Sprite* piece = pipePieces[k];
    // Takes the piece out of play before its jump, so it cannot be touched in flight.
    piece->setOpacity(kLaidOpacity);
    piece->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, laidPipes[k]->position(), kJumpHeight, 1),
        engine::CallFunc::create([this, piece] {
            // The piece shrinks to nothing instead of being removed, so the numbering of
            // pipePieces stays intact; laidPipes[k] takes its place on the board.
            piece->setScale(0);
            pipeLaid();
        }),
    }));
    laidPipes[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kLaidPipeWait),
        engine::FadeTo::create(kLaidPipeFadeSeconds, 255),
    }));
}

void GardenCleaning::pipeLaid() {
    // The busy timer (1.3 s from the lay) outlasts this delay, so pipeIndex and trayPoint are
    // still those of the laid piece when func_PipeShow runs.
    scheduleOnce([this](float) { func_PipeShow(); }, kPipeShowDelay, "func_PipeShow");
    ++laidCount;
    // The sixth lay also schedules func_PipeShow. It runs 0.5 s later, before the board starts to
    // shrink at 1.2 s, so the sparkle still finds the pipe in place.
    if (laidCount == kPipeCount) fountainMended();
}

void GardenCleaning::func_PipeShow() {
    Show_ToolParticle(positionInRoom(laidPipes[pipeIndex]));
    for (int k = 1; k <= pipePieces.count(); ++k) {
        engine::Sprite* piece = pipePieces[k];
        // Finds the first piece still held back. In deal 1, laying piece 4 from 1154, 387 brings
        // piece 1 to that slot, and the next lay brings piece 2. From the third lay on no piece
        // has opacity 0, so the freed slot stays empty.
        if (piece->opacity() != 0) continue;
        piece->setPosition(trayPoint);
        piece->runAction(engine::FadeTo::create(kPieceFadeSeconds, 255));
        return;
    }
}

void GardenCleaning::fountainMended() {
    // The list mixes sprites of the main view and of the close-up, so the fountain is already
    // mended behind the close-up when it shrinks away.
    for (engine::Sprite* leak : {fountainCrack, leakingWater, fountainWater, pipeCrack, closeUpLeak, closeUpWater}) {
        leak->setVisible(false);
    }
    for (int k = 1; k <= fountainDirt.count(); ++k) fountainDirt[k]->setVisible(false);
    toolHeld = false;
    // The close-up's sequence starts inside the board's last callback, so the two shrink one after
    // the other. The board is gone at 1.2 + 0.5 = 1.7 s, the close-up at 2.7 s, and the panel
    // opens at 3.5 s after the last pipe lands.
    pipeBoardLayer->runAction(engine::Sequence::create({
        engine::DelayTime::create(kBoardCloseWait),
        engine::ScaleTo::create(kOpenSeconds, 0),
        engine::CallFunc::create([this] {
            fountainPopup->runAction(engine::Sequence::create({
                engine::DelayTime::create(kCloseUpCloseWait),
                engine::ScaleTo::create(kOpenSeconds, 0),
                engine::DelayTime::create(kPanelWait),
                engine::CallFunc::create([this] { hudLayer->func_OpenLevelcomplete(); }),
            }));
        }),
    }));
}

// GarageCleaning: the tool-board close-up (toolBoardPopup) and its stages 3 to 5: the board is
// tapped, eight tools are offered one after the other and hung on their outlines, the board
// closes and the room's board shows them.
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/GarageCleaning.h"
#include "rooms/GarageTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace garage;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kCloseWait = 1.0f;
}  // namespace

void GarageCleaning::buildToolBoardCloseUp() {
    engine::Sprite* backdrop = addSprite(kBoardBackdrop, toolBoardPopup);
    backdrop->setPosition(kBoardBackdrop.at);  // raw: centred
    for (int n = 1; n <= static_cast<int>(std::size(kOutlines)); ++n) {
        outlines.add(addSprite(uikit::numbered(kOutlinePicture, n), kOutlines[n - 1], 0, toolBoardPopup));
        engine::Sprite* tool = addSprite(uikit::numbered(kBoardToolPicture, n), kBoardToolWork, 0, toolBoardPopup);
        tool->setPosition(design(kBoardToolWork, kToolWaits));
        tool->setScale(0);
        boardTools.add(tool);
    }
}

// --- PlayFunc's work -------------------------------------------------------------------------------

void GarageCleaning::openToolBoard() {
    openCloseUp(toolBoardPopup);
    selectedIndex = 1;  // at stage 4 the number of the tool on offer
    offerBoardTool(1, kFirstBoardToolWait);
}

void GarageCleaning::offerBoardTool(int n, float wait) {
    engine::Sprite* tool = boardTools[n];
    if (!tool) return;
    tool->runAction(engine::Sequence::create({
        engine::DelayTime::create(wait),
        engine::Spawn::create({
            engine::EaseBackInOut::create(engine::MoveTo::create(kMoveSeconds, design(kBoardToolWork))),
            engine::ScaleTo::create(kMoveSeconds, uniformScale),
        }),
    }));
}

void GarageCleaning::closeToolBoard() {
    closeCloseUp(toolBoardPopup, kCloseWait);
    toolBoard->setTexture(kToolBoardSet);
    looseTools->setVisible(false);
}

// --- Stage 4: only the tool on offer, onto its own outline -------------------------------------------

void GarageCleaning::pickUpBoardTool() {
    if (engine::Sprite* offered = boardTools[selectedIndex]) pickUpTool(offered);
}

void GarageCleaning::hangBoardTool() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* tool = boardTools[n];
    engine::Sprite* outline = outlines[n];
    if (!tool || !outline) return;
    const bool hung = placeAt(outline->position(), [this, tool, outline] {
        outline->setVisible(false);  // only once the tool covers it
        Show_ToolParticle(positionInRoom(tool));
        playEffect("ObjectPutSnd.mp3");
    });
    if (!hung) return;
    selectedIndex = n + 1;
    offerBoardTool(n + 1, kNextBoardToolWait);
    finishGroupItem(boardTools, kBoardHintAfterPlace);
}

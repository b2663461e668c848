// OfficeCleaning: the computer case and its stages 25 to 36: the screwdriver opens the case, the
// case-inside close-up (casePopup: cobwebs, board, fan pieces into the bin, dirt, the new fan),
// the wiring close-up (wiringPopup: three cut wires joined by dragging a line from one end to
// the other), and the screwdriver shutting the case, whose leaving ends the room.
#include "engine/actions.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace office;

namespace {
constexpr float kStepSeconds = 0.5f;
constexpr int kSecondEndArrowFactor = 4;  // wire k's second end carries arrow 4k
}  // namespace

void OfficeCleaning::buildCaseCloseUp() {
    engine::Sprite* backdrop = addSprite(kCaseBackdrop, casePopup);
    backdrop->setPosition(kCaseBackdrop.at);  // raw: centred
    circuitBoard = addSprite(kCircuitBoard, casePopup);
    circuitBoard->setPosition(kCircuitBoard.at);  // raw
    boardDirt = addSprite(kBoardDirt, casePopup);
    boardDirt->setPosition(kBoardDirt.at);  // raw
    caseDirt = addSprite(kCaseDirt, casePopup);
    addGroup(fanPieces, kFanPiecePicture, kFanPieces, 0, casePopup);
    for (int n = 1; n <= fanPieces.count(); ++n) fanPieces[n]->setScale(1);
    addGroup(caseCobwebs, kCobwebPicture, kCaseCobwebs, 0, casePopup);
    for (int n = 1; n <= caseCobwebs.count(); ++n) caseCobwebs[n]->setScale(1);
    newFan = addSprite(kNewFan, casePopup);
    newFan->setScale(0);  // grows in for stage 31
    caseBinBack = addSprite(kCaseBinBack, casePopup);
    caseBinBack->setScale(0);
    caseBinFront = addSprite(kCaseBinFront, casePopup);
    caseBinFront->setScale(0);
}

void OfficeCleaning::buildWiringCloseUp() {
    engine::Sprite* backdrop = addSprite(kWiringBackdrop, wiringPopup);
    backdrop->setPosition(kWiringBackdrop.at);  // raw: centred
    engine::Sprite* board = addSprite(kWiringBoard, wiringPopup);
    board->setPosition(kWiringBoard.at);  // raw
    for (int n = 1; n <= kWireCount; ++n) {
        const Wire& row = kWires[n - 1];
        engine::Sprite* wire = addSprite(row.joinedPicture, row.at, 0, wiringPopup);
        wire->setScale(1);
        wire->setTexture(row.cutPicture);  // it starts cut
        wire->setTag(kWireAtRest);
        wires.add(wire);
        // Lines are drawn in room space: the drawer sits at the close-up's origin.
        lineDrawers[static_cast<std::size_t>(n)] = engine::DrawNode::create();
        wiringPopup->addChild(lineDrawers[static_cast<std::size_t>(n)], kLineDrawerZ);
    }
}

// --- Stages 25 and 35: the screwdriver ----------------------------------------------------------

void OfficeCleaning::useScrewdriver() {
    dragHeld();
    if (!engine::contains(boxInRoom(screwdriver), positionInRoom(computerCase))) return;
    const bool opening = stage == 25;
    auto turn = [] {
        return engine::Animate::create({kScrewdriverTurn[0], kScrewdriverTurn[1]}, kScrewdriverFrameSeconds);
    };
    // Wherever it met the case, it goes to both screws in turn.
    screwdriver->runAction(engine::Sequence::create({
        engine::MoveTo::create(kStepSeconds, design(kScrewPoints[0])),
        engine::CallFunc::create([this] { playEffect(kScrewSound); }),
        turn(),
        engine::MoveTo::create(kStepSeconds, design(kScrewPoints[1])),
        engine::CallFunc::create([this] { playEffect(kScrewSound); }),
        turn(),
        engine::DelayTime::create(kStepSeconds),
        engine::CallFunc::create([this, opening] {
            if (opening) computerCase->setTexture(kCaseOpen);
        }),
        engine::MoveTo::create(kStepSeconds, toolHome),
    }));
    hintLayer->func_HideAllHints();
    toolHeld = false;
    nextStage();
}

// --- Stage 31: the new fan ------------------------------------------------------------------------

void OfficeCleaning::fitNewFan() {
    dragHeld();
    const bool fitted = placeAt(design(kFanPlace), [this] { playEffect("ObjectPutSnd.mp3"); });
    if (fitted) nextStage();
}

// --- Stage 34: the tap that shuts the case --------------------------------------------------------

void OfficeCleaning::tapCaseShut() {
    if (!stageEntered() || !tapToAdvance(computerCase)) return;
    hudLayer->ToolTapSound();
    computerCase->setTexture(kCaseShut);
}

// --- Stage 33: the wires ----------------------------------------------------------------------------

void OfficeCleaning::takeWireEnd() {
    toolProbe->setScale(1);
    toolProbe->setPosition(touchPoint);
    const engine::Rect probe = boxInRoom(toolProbe);
    // The last wire with an end under the probe is taken (the higher number wins); a joined
    // wire stays joined.
    int taken = 0;
    int fromTag = kWireAtRest;
    Vec2 from;
    for (int n = 1; n <= wires.count(); ++n) {
        if (wires[n]->tag() == rooms::kDoneTag) continue;
        const Wire& row = kWires[n - 1];
        if (engine::contains(probe, design(row.firstEnd))) {
            taken = n, fromTag = kFromFirstEnd, from = design(row.firstEnd);
        } else if (engine::contains(probe, design(row.secondEnd))) {
            taken = n, fromTag = kFromSecondEnd, from = design(row.secondEnd);
        }
    }
    if (taken == 0) return;
    hudLayer->ToolTapSound();
    holdInstead(nullptr);  // only the line follows the finger
    toolHome = from;
    wires[taken]->setTag(fromTag);
    selectedIndex = taken;
    HintFunc(0);
    SoundPlay(kWireSound, kWireSoundSeconds);  // nothing while a throttled sound is on
}

void OfficeCleaning::drawWire() {
    toolProbe->setPosition(touchPoint);
    const int n = selectedIndex;
    engine::Sprite* wire = wires[n];
    if (!wire) return;
    const Wire& row = kWires[n - 1];
    engine::DrawNode* line = lineDrawers[static_cast<std::size_t>(n)];
    line->clear();
    line->drawLine(toolHome, touchPoint, kLineWidth, row.colour);
    Vec2 target;
    if (wire->tag() == kFromFirstEnd) {
        target = design(row.secondEnd);
    } else if (wire->tag() == kFromSecondEnd) {
        target = design(row.firstEnd);
    } else {
        return;
    }
    if (!engine::contains(boxInRoom(toolProbe), target)) return;
    line->clear();
    wire->setTag(rooms::kDoneTag);
    wire->setTexture(row.joinedPicture);
    StopAllSound(0);
    toolHeld = false;
    selectedIndex = 0;
    if (!wires.allTagged(rooms::kDoneTag)) {
        hudLayer->ToolTapSound();
        // Not held any more before the hints, so that they mark the wires still cut (held, the
        // joined wire would have no other end to show, and nothing would be shown at all).
        HintFunc(0);
        return;
    }
    Show_ToolParticle(background->position());
    hintLayer->func_HideAllHints();
    nextStage();
}

void OfficeCleaning::releaseWire() {
    if (!toolHeld) return;
    StopAllSound(0);
    endWireDrag();
    HintFunc(0);  // at once: nothing flies home
}

void OfficeCleaning::endWireDrag() {
    if (engine::Sprite* wire = wires[selectedIndex]) {
        wire->setTag(kWireAtRest);
        lineDrawers[static_cast<std::size_t>(selectedIndex)]->clear();
    }
    toolHeld = false;
    selectedIndex = 0;
}

void OfficeCleaning::showWireHints() {
    if (toolHeld) {
        engine::Sprite* wire = wires[selectedIndex];
        if (!wire) return;
        const Wire& row = kWires[selectedIndex - 1];
        if (wire->tag() == kFromFirstEnd) showArrowAt(design(row.secondEnd));
        if (wire->tag() == kFromSecondEnd) showArrowAt(design(row.firstEnd));
        return;
    }
    for (int n = 1; n <= wires.count(); ++n) {
        if (wires[n]->tag() == rooms::kDoneTag) continue;
        const Wire& row = kWires[n - 1];
        hintLayer->func_ShowMultiArrowHint(n, design(row.firstEnd));
        hintLayer->func_ShowMultiArrowHint(kSecondEndArrowFactor * n, design(row.secondEnd));
    }
}

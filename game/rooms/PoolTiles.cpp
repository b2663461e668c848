// PoolCleaning: the tile close-up (tilePopup) and its stages 13 to 15: the shovel carries the
// two cracked tiles into the bin, the glue tube spreads the glue by itself once it is over the
// tile beds, and the two new tiles are laid.
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/PoolCleaning.h"
#include "rooms/PoolTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace pool;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kToolsInWait = 1.0f;
constexpr float kToolsOutWait = 0.5f;
constexpr float kThrowStepSeconds = 0.5f;
constexpr Vec2 kAboveBin{0, 150};  // unscaled
constexpr int kCrackOnShovelZ = 30;
constexpr int kInsideBinZ = 6;
constexpr float kGlueStepSeconds = 0.5f;
constexpr float kGlueStrokeSeconds = 2.0f;
constexpr float kGlueSoundSeconds = 1.0f;
constexpr float kGlueFadeWait = 0.5f;
constexpr float kGlueFadeSeconds = 2.0f;
constexpr float kHintAfterItem = 1.0f;
constexpr float kCloseUpScale = 1.0f;  // the close-up's tools and tiles open to 1.0
}  // namespace

void PoolCleaning::buildTileCloseUp() {
    engine::Sprite* backdrop = addSprite(kTileBackdrop, tilePopup);
    backdrop->setPosition(kTileBackdrop.at);  // unscaled: centred
    tileGlue = addSprite(kTileGlue, tilePopup);
    tileGlue->setOpacity(0);
    for (int n = 1; n <= static_cast<int>(std::size(kTileCracks)); ++n) {
        engine::Sprite* crack = addSprite(uikit::numbered(kTileCrackPicture, n), kTileCracks[n - 1], 0, tilePopup);
        crack->setScale(kCloseUpScale);
        tileCracks.add(crack);
        engine::Sprite* panel = addSprite(uikit::numbered(kTilePanelPicture, n), kTilePanelsAt, 0, tilePopup);
        panel->setScale(0);
        tilePanels.add(panel);
    }
    tileBinBack = addSprite(kTileBinBack, tilePopup);
    tileBinFront = addSprite(kTileBinFront, tilePopup);
    shovel = addSprite(kShovel, tilePopup);
    glueTube = addSprite(kGlueTube, tilePopup);
    for (engine::Node* hidden : {tileBinBack, tileBinFront, shovel, glueTube}) hidden->setScale(0);
}

// --- PlayFunc's work -------------------------------------------------------------------------------------

void PoolCleaning::openTileCloseUp() {
    openCloseUp(tilePopup);
    selectedIndex = 0;
    for (engine::Node* node : {tileBinBack, tileBinFront, shovel}) {
        node->runAction(engine::Sequence::create({
            engine::DelayTime::create(kToolsInWait),
            engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, kCloseUpScale)),
        }));
    }
}

void PoolCleaning::bringGlueTubeIn() {
    for (engine::Node* node : {tileBinBack, tileBinFront, shovel}) {
        node->runAction(engine::Sequence::create({
            engine::DelayTime::create(kToolsOutWait),
            engine::EaseBackIn::create(engine::ScaleTo::create(kMoveSeconds, 0.0f)),
        }));
    }
    glueTube->runAction(engine::Sequence::create({
        engine::DelayTime::create(kToolsInWait),
        engine::EaseBackOut::create(engine::ScaleTo::create(kMoveSeconds, kCloseUpScale)),
    }));
}

void PoolCleaning::bringFirstPanelIn() {
    selectedIndex = 1;
    outsideCrack->setVisible(false);
    tilePanels[1]->runAction(engine::ScaleTo::create(kMoveSeconds, kCloseUpScale));
}

// --- Stage 13: the shovel and the cracked tiles -------------------------------------------------------------

engine::Sprite* PoolCleaning::crackOnShovel() const {
    engine::Sprite* crack = tileCracks[selectedIndex];
    // A crack already thrown keeps its number until it is inside the bin: it is not on the
    // shovel any more.
    if (!crack || crack->tag() == rooms::kDoneTag) return nullptr;
    return crack;
}

void PoolCleaning::dragShovel() {
    dragHeld();
    if (engine::Sprite* crack = crackOnShovel()) {
        placeInRoom(crack, toolProbe->position());  // it rides on the blade
        if (engine::intersects(boxInRoom(crack), kTileBinMouth)) throwCrackIntoBin(crack);
    } else if (selectedIndex == 0) {
        takeCrackOnShovel();
    }
}

void PoolCleaning::takeCrackOnShovel() {
    const Vec2 blade = toolProbe->position();  // 35 left of the finger
    for (int n = 1; n <= tileCracks.count(); ++n) {
        engine::Sprite* crack = tileCracks[n];
        if (crack->tag() == rooms::kDoneTag) continue;  // thrown: shrinking into the bin or gone
        const engine::Rect box = boxInRoom(crack);
        if (box.size.width <= 0 || box.size.height <= 0 || !engine::contains(box, blade)) continue;
        playEffect("ObjectPutSnd.mp3");
        hudLayer->ToolTapSound();
        selectedIndex = n;
        crack->setLocalZOrder(kCrackOnShovelZ);
        HintFunc(0);  // now the arrow to the bin
        return;       // one crack on the blade at a time
    }
}

void PoolCleaning::throwCrackIntoBin(engine::Sprite* crack) {
    toolHeld = false;
    hintLayer->func_HideAllHints();
    crack->setTag(rooms::kDoneTag);
    const Vec2 bin = tileBinBack->position();  // the crack and the bin share the close-up
    crack->runAction(engine::Sequence::create({
        engine::MoveTo::create(kThrowStepSeconds, bin + kAboveBin),
        engine::CallFunc::create([this, crack] {
            crack->setLocalZOrder(kInsideBinZ);
            selectedIndex = 0;
            Show_ToolParticle(positionInRoom(tileBinBack));
            playEffect("TrashSound.mp3");
        }),
        engine::Spawn::create({
            engine::MoveTo::create(kThrowStepSeconds, bin),
            engine::RotateBy::create(kThrowStepSeconds, 0),
            engine::ScaleTo::create(kThrowStepSeconds, 0),
        }),
    }));
    finishGroupItem(tileCracks, kHintAfterItem);
}

void PoolCleaning::releaseShovel() {
    if (!toolHeld) return;
    engine::Sprite* crack = crackOnShovel();
    // With nothing on it the shovel stays where it was let go, and the hints stay as they are.
    if (!crack) return;
    crack->setPosition(design(kTileCracks[selectedIndex - 1]));
    selectedIndex = 0;
    releaseHeld();
}

// --- Stage 14: the glue ------------------------------------------------------------------------------------------

void PoolCleaning::spreadGlue() {
    dragHeld();
    if (!engine::contains(boxInRoom(glueTube), positionInRoom(tileGlue))) return;
    hintLayer->func_HideAllHints();
    glueTube->setTexture(kGlueTubeOpenPicture);
    glueTube->runAction(engine::Sequence::create({
        engine::MoveTo::create(kGlueStepSeconds, design(kGlueStrokeFrom)),
        engine::CallFunc::create([this] { SoundPlay("WaterDropSoap.mp3", kGlueSoundSeconds); }),
        engine::MoveTo::create(kGlueStrokeSeconds, design(kGlueStrokeTo)),
        engine::CallFunc::create([this] {
            StopAllSound(0);
            Show_ToolParticle(positionInRoom(tileGlue));
        }),
        engine::MoveTo::create(kGlueStepSeconds, toolHome),
        engine::ScaleTo::create(kGlueStepSeconds, 0),
    }));
    tileGlue->runAction(engine::Sequence::create({
        engine::DelayTime::create(kGlueFadeWait),
        engine::FadeTo::create(kGlueFadeSeconds, 255),
    }));
    toolHeld = false;  // the stroke cannot be interrupted: the tube leaves the finger at once
    nextStage();
}

// --- Stage 15: the new tiles ----------------------------------------------------------------------------------------

void PoolCleaning::pickUpPanel() {
    // selectedIndex is 0 during the glue stroke (stage 15 begins at the drop, its PlayFunc 4 s
    // later brings panel 1 up) and 3 once both are laid: no panel to take then.
    engine::Sprite* panel = tilePanels[selectedIndex];
    if (panel) pickUpTool(panel);
}

void PoolCleaning::dragPanel() {
    dragHeld();
    const int n = selectedIndex;
    engine::Sprite* panel = tilePanels[n];
    if (!panel) return;
    const bool placed = placeAt(design(kPanelPlaces[n - 1]), [this] {
        playEffect("ObjectPutSnd.mp3");
        Show_ToolParticle(positionInRoom(tileGlue));
    });
    if (!placed) return;
    Show_ToolParticle(positionInRoom(panel));
    ++selectedIndex;
    if (engine::Sprite* next = tilePanels[selectedIndex]) {
        next->runAction(engine::ScaleTo::create(kMoveSeconds, kCloseUpScale));
        scheduleHintFunc(kHintAfterItem);
    } else {
        nextStage();
    }
}

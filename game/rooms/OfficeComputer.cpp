// OfficeCleaning: the computer screen close-up (computerPopup) and its stages 11 to 14: the
// cleaning bottle sprays four drops onto the dusty screen, the towel wipes dust and drops away,
// and a tap puts the plug in.
#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/OfficeTables.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace office;

void OfficeCleaning::buildComputerCloseUp() {
    engine::Sprite* backdrop = addSprite(kComputerBackdrop, computerPopup);
    backdrop->setPosition(kComputerBackdrop.at);  // raw: centred
    plug = addSprite(kPlug, computerPopup);
    cleanScreen = addSprite(kCleanScreen, computerPopup);
    dirtyScreen = addSprite(kDirtyScreen, computerPopup);
    addGroup(drops, kDropPicture, kDrops, 0, computerPopup);
    for (int n = 1; n <= drops.count(); ++n) drops[n]->setOpacity(0);
}

// --- Stage 12: four drops, one per half second ----------------------------------------------------

void OfficeCleaning::sprayScreen() {
    dragHeld();
    spray->setPosition(touchPoint + toolStage().probeOffset);  // the mist leaves the nozzle
    const bool allSprayed = treatTargetsOnce(bottle, drops, rooms::ProbeHit::BoxesMeet, [this](int n) {
        spray->start();
        drops[n]->runAction(engine::FadeTo::create(kDropFadeSeconds, 255));
    });
    if (allSprayed) finishToolStage();
}

// --- Stage 13: the towel takes dust and drops together ---------------------------------------------

void OfficeCleaning::wipeScreen() {
    rubAwayOne(dirtyScreen, [this] {
        for (int n = 1; n <= drops.count(); ++n) drops[n]->setOpacity(dirtyScreen->opacity());
    });
}

// --- Stage 14: the plug -------------------------------------------------------------------------------

void OfficeCleaning::tapPlug() {
    if (!stageEntered() || !tapToAdvance(plug)) return;
    hudLayer->ToolTapSound();
    plug->setTexture(kPlugIn);
}

// PoolCleaning: room 5, the swimming pool, a family A room in eighteen stages: litter into the
// bin, leaves netted and emptied into it, broom, mop, scrub brush, soap spray and towel in the
// main view; the deck-chair close-up (wipe, knock the broken part off, put it back cleaned);
// the tile close-up (shovel two cracked tiles away, glue, two new tiles); then the hose fills
// the pool, three toys go on the water and the level-complete panel opens. Its data is
// PoolTables.h; the frame (FamilyARoom) does the touch gate, pick-up, rub rule, release and
// sounds. Sources: PoolCleaning.cpp (set-up, the stage switches, PlayFunc's work, hints),
// PoolDeck.cpp (stages 1 to 8), PoolChair.cpp (9 to 12), PoolTiles.cpp (13 to 15) and
// PoolWater.cpp (16 to 18). Its sprite fields are non-owning references to children of the
// room layer or of a close-up layer.
#pragma once

#include "rooms/common/FamilyARoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
class Scene;
}

class PoolCleaning : public FamilyARoom {
public:
    /// A new scene holding a new pool layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased pool; null when the base layer fails to initialise.
    static PoolCleaning* create();
    PoolCleaning();

    // --- Main view --------------------------------------------------------------------------------
    engine::Sprite* poolChair = nullptr;      // tapped in stage 8
    engine::Sprite* poolChairDirt = nullptr;  // hidden once the chair is mended
    engine::Sprite* poolEmpty = nullptr;      // tapped in stage 12
    engine::Sprite* outsideCrack = nullptr;   // hidden once the new tiles are laid
    engine::Sprite* insideDirt = nullptr;     // stage 7 (tag 200 once wiped)
    rooms::SpriteGroup sprayDrops;            // 1..10, stages 6 and 7
    engine::Sprite* greenStains = nullptr;    // stage 5
    engine::Sprite* poolWater = nullptr;      // fades in in stage 16
    rooms::SpriteGroup mopDirts;              // 1..8, stage 4
    rooms::SpriteGroup broomDirts;            // 1..6, stage 3
    rooms::SpriteGroup leaves;                // 1..11, stage 2
    rooms::SpriteGroup trashPieces;           // 1..15, stage 1
    rooms::SpriteGroup floatObjects;          // 1..3, stage 17

    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* netBack = nullptr;   // the held part; tag 100 while it holds all leaves
    engine::Sprite* netFront = nullptr;  // follows netBack
    engine::Sprite* broom = nullptr;
    engine::Sprite* mop = nullptr;
    engine::Sprite* scrubTool = nullptr;
    engine::Sprite* sprayTool = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* hammer = nullptr;
    engine::Sprite* hosePipe = nullptr;  // tag 100 once the water runs

    // --- Deck-chair close-up (z 20, scale 0 until it opens) ----------------------------------------
    engine::Layer* chairPopup = nullptr;
    engine::Sprite* chairRepair = nullptr;
    engine::Sprite* chairPart = nullptr;
    engine::Sprite* chairRepairDirt = nullptr;

    // --- Tile close-up (z 20, scale 0 until it opens) ----------------------------------------------
    engine::Layer* tilePopup = nullptr;
    engine::Sprite* tileGlue = nullptr;
    rooms::SpriteGroup tileCracks;  // 1..2, stage 13
    rooms::SpriteGroup tilePanels;  // 1..2, stage 15
    engine::Sprite* tileBinBack = nullptr;
    engine::Sprite* tileBinFront = nullptr;
    engine::Sprite* shovel = nullptr;
    engine::Sprite* glueTube = nullptr;

    engine::ParticleEmitter* waterFlow = nullptr;
    engine::ParticleEmitter* sprayMist = nullptr;

protected:
    void buildScene() override;
    void playStage(int stage) override;
    void showStageHints(int stage) override;
    void touchBeganInStage(int stage) override;
    void touchMovedInStage(int stage) override;
    void touchEndedInStage(int stage) override;

private:
    // Set-up
    void buildMainView();
    void buildChairCloseUp();
    void buildTileCloseUp();
    void buildEmitters();
    void buildTools();

    // PlayFunc's work (PoolCleaning.cpp)
    void bringBinAndNetIn(engine::Node* back, engine::Node* front, engine::Vec2 work);
    void takeAway(engine::Node* tool, engine::Vec2 start);
    void swapTools(engine::Node* leaving, engine::Vec2 leaveTo, engine::Node* entering,
                   engine::Vec2 work);
    void takeBinAndNetAway();
    void openCloseUp(engine::Layer* closeUp);
    void openChairCloseUp();
    void bringHammerIn();
    void sendChairPartToBeCleaned();
    void closeChairCloseUp();
    void openTileCloseUp();
    void bringGlueTubeIn();
    void bringFirstPanelIn();
    void bringHoseIn();
    void bringFirstToyIn();
    void endRoom();

    // Hints (PoolCleaning.cpp)
    void showBinOrTrashHints();
    void showBinOrLeafHints();
    void showShovelHints();
    void showPanelHints();
    void showToyHints();

    // Main-view stages (PoolDeck.cpp)
    void dragTrashPiece();
    void dragNet();
    void catchLeaves();
    void emptyNetIntoBin();
    void releaseNet();
    void rubWithHeldTool(const rooms::SpriteGroup& targets);
    void scrubGreenStains();
    void spraySoapDrops();
    void wipeSoapAndDirt();

    // Chair close-up (PoolChair.cpp)
    void wipeChair();
    void knockChairPartOff();
    void putChairPartBack();
    void tapPoolWhenChairIsClosed();

    // Tile close-up (PoolTiles.cpp)
    engine::Sprite* crackOnShovel() const;
    void dragShovel();
    void takeCrackOnShovel();
    void throwCrackIntoBin(engine::Sprite* crack);
    void releaseShovel();
    void spreadGlue();
    void pickUpPanel();
    void dragPanel();

    // Hose, toys, end (PoolWater.cpp)
    void turnHose();
    void openHose();
    void closeHose();
    void pickUpToy();
    void dragToy();

    /// Puts a close-up's child at a point of the room layer's space.
    void placeInRoom(engine::Node* node, engine::Vec2 roomPoint);

    rooms::SpriteGroup insideDirtAsGroup_;  // insideDirt, for the rub rule
};

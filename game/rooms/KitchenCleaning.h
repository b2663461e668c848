// KitchenCleaning: room 4, the kitchen, a family A room in eighteen stages: trash sorted into a
// grey (dry) and a blue (wet) bin, fallen objects put back, broom, mop, cobwebs and the worktop
// in the main view; then the pipe under the sink (a close-up puzzle of six pieces), the sink
// (towel, soap, sponge, tap) and the fridge (trash, towel, thirteen objects from a basket), and
// the level-complete panel. Its data is KitchenTables.h; the frame (FamilyARoom) does the touch
// gate, pick-up, rub rule, throws, release and sounds.
// Sources: KitchenCleaning.cpp (set-up, the stage switches, the main view), KitchenPipe.cpp,
// KitchenSink.cpp and KitchenFridge.cpp (the close-ups). Its sprite fields are non-owning
// references to children of the room layer or of a close-up layer.
#pragma once

#include "rooms/common/FamilyARoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class Scene;
}
namespace kitchen {
struct KitchenTool;
}

class KitchenCleaning : public FamilyARoom {
public:
    /// A new scene holding a new kitchen layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased kitchen; null when the base layer fails to initialise.
    static KitchenCleaning* create();
    KitchenCleaning();

    // --- Main view --------------------------------------------------------------------------------
    engine::Sprite* sinkDirty = nullptr;
    rooms::SpriteGroup kitchenWebs;        // 1..6, stage 5
    rooms::SpriteGroup platformDirts;      // 1..2, stage 6 (wiped: tag 200)
    rooms::SpriteGroup kitchenBroomDirts;  // 1..3, stage 3
    rooms::SpriteGroup kitchenMopDirts;    // 1..5, stage 4
    rooms::SpriteGroup shelfObjects;       // 1..7, hidden until put back
    rooms::SpriteGroup droppedObjects;     // 1..7, stage 2
    rooms::SpriteGroup dryTrash;           // 1..6, stage 1, grey bin
    rooms::SpriteGroup wetTrash;           // 1..6, stage 1, blue bin
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* blueBinBack = nullptr;
    engine::Sprite* blueBinFront = nullptr;
    /// Stage 1: the dragged piece is dry trash (false: wet).
    bool heldIsDry = false;

    engine::Sprite* broom = nullptr;
    engine::Sprite* mop = nullptr;
    engine::Sprite* webTool = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* liquidTool = nullptr;
    engine::Sprite* sponge = nullptr;

    // --- Close-ups (z 20, scale 0 until they open) -------------------------------------------------
    engine::Layer* pipePopup = nullptr;
    rooms::SpriteGroup pipePieces;  // 1..6, stage 8
    /// Pipe pieces brought into the panel so far (0..6).
    int piecesShown = 0;

    engine::Layer* sinkPopup = nullptr;
    engine::Sprite* sinkSpongeDirt = nullptr;
    engine::Sprite* sinkTowelDirt = nullptr;
    rooms::SpriteGroup sinkDrops;  // 1..4, stage 11
    engine::Sprite* sinkFoam = nullptr;
    engine::Sprite* sinkWater = nullptr;
    engine::Sprite* sinkTap = nullptr;

    engine::Layer* fridgePopup = nullptr;
    engine::Sprite* fridgeDirt = nullptr;
    rooms::SpriteGroup fridgeTrash;     // 1..11, stage 15
    rooms::SpriteGroup arrangeShadows;  // 1..13, stage 17: the places, black until filled
    rooms::SpriteGroup arrangeObjects;  // 1..13, stage 17: out of the basket one at a time
    engine::Sprite* fridgeBinBack = nullptr;
    engine::Sprite* fridgeBinFront = nullptr;
    engine::Sprite* basketBack = nullptr;
    engine::Sprite* basketFront = nullptr;
    /// Arrange objects brought out of the basket so far (0..14: past 13 nothing more comes).
    int objectsShown = 0;

    /// The last stage whose PlayFunc has run. A tap task counts only once its own PlayFunc has
    /// run: before that the previous close-up or tool is still waiting to leave.
    int playedStage = 0;

protected:
    void buildScene() override;
    void playStage(int stage) override;
    void showStageHints(int stage) override;
    void touchBeganInStage(int stage) override;
    void touchMovedInStage(int stage) override;
    void touchEndedInStage(int stage) override;

private:
    // Set-up (KitchenCleaning.cpp, KitchenPipe.cpp, KitchenSink.cpp, KitchenFridge.cpp)
    void buildMainView();
    void buildBins();
    void buildTools();
    engine::Sprite* addKitchenTool(const kitchen::KitchenTool& tool);
    void buildPipeCloseUp();
    void buildSinkCloseUp();
    void buildFridgeCloseUp();

    // PlayFunc's work
    void bringBinsIn();
    void takeBinsAway();
    void swapTools(engine::Node* leaving, engine::Node* entering, engine::Vec2 work);
    void sendAway(engine::Node* tool);
    void openCloseUp(engine::Layer* closeUp);
    void closeCloseUp(engine::Layer* closeUp);
    void openPipeCloseUp();
    void openSinkCloseUp();
    void openFridgeCloseUp();
    void takeFridgeBinAway();
    void bringBasketOut();
    void endRoom();

    // Hints
    void showBinOrTrashHints();
    void showShelfOrObjectHints();
    void showSinkWipeHints();
    void showFridgeBinOrTrashHints();
    void showShadowOrBasketHint();

    // Taps
    void tapSinkArea();
    void tapAnywhere();
    bool tapCountsNow() const { return playedStage == stage; }

    // Main-view stages
    void pickUpTrash();
    void dragTrash();
    void dragDroppedObject();
    void rubOnePatchPerMove(const rooms::SpriteGroup& targets);
    void wipeWorktop();

    // Pipe stage
    void dragPipePiece();
    void bringPieceIntoPanel(int n, engine::Vec2 slot);
    float panelScale(const engine::Node* piece) const;

    // Sink stages
    void pickUpSoapBottle();
    void releaseSoapBottle();
    void wipeSink();
    void pourSoap();
    void latherSink();
    void turnSinkTap();
    void openSinkTap();
    void closeSinkTap();

    // Fridge stages
    void dragFridgeTrash();
    void wipeFridge();
    void dragArrangeObject();
    void bringObjectOutOfBasket(int n);

    engine::Vec2 toolExit() const;

    rooms::SpriteGroup trashInPickOrder_;  // dry 1, wet 1, dry 2, wet 2, ...: the pick-up order
};

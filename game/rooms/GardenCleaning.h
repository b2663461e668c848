// GardenCleaning: room 7, the garden, a family B room of five tasks and no progress bar: the
// flower-bed close-up (dig, sow, water), twelve pieces of litter into two bins, the bench
// close-up (leaves, old plank, new plank, screws, hammer, paint), four fence stains, and the
// fountain close-up (garbage, then a pipe puzzle on a board) which ends the room. Its data is
// GardenTables.h; the frame (FamilyBRoom) does the touch gate, the rub rule, the sound timer
// (toolProbe) and the arrow parking; `background`'s running actions are the room's busy timer.
// Sources: GardenCleaning.cpp (set-up, the switches, main-view entries, hints and openers),
// GardenMainView.cpp (tasks 2 and 4), GardenFlowerBed.cpp, GardenBench.cpp, GardenFountain.cpp.
// Its sprite fields are non-owning references to children of the room layer or of a close-up.
#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class FiniteTimeAction;
class ParticleEmitter;
class Scene;
}
namespace garden {
struct MixedPoint;
}

class GardenCleaning : public FamilyBRoom {
public:
    /// A new scene holding a new garden layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased garden; null when the base layer fails to initialise.
    static GardenCleaning* create();
    GardenCleaning();

    /// Shows the grown flowers and closes the flower bed once all three flowers are live; acts
    /// only while the child waters (flowerStep 3), so the close-up closes once however many
    /// grow callbacks a flower has piled up.
    void Func_FlowerGrowDone();
    /// A sparkle at the laid pipe `pipeIndex`, then the first held-back piece (opacity 0) fades
    /// in at `trayPoint`, the slot the laid piece came from.
    void func_PipeShow();

    /// The description of a task number (1..5), or null.
    static const char* taskName(int toolNumber);
    /// Live: opacity exactly 255.
    static bool isLive(const engine::Node* node) { return node && node->opacity() == 255; }
    /// Whether the busy timer runs (background runs an action).
    bool isBusy() const;

    // --- Main view -----------------------------------------------------------------------------
    engine::Sprite* greenBinTarget = nullptr;
    engine::Sprite* blueBinTarget = nullptr;
    engine::Sprite* flowerBed = nullptr;
    engine::Sprite* grownFlowers = nullptr;
    engine::Sprite* bench = nullptr;
    engine::Sprite* benchPaint = nullptr;
    engine::Sprite* benchCrack = nullptr;
    engine::Sprite* benchDust = nullptr;
    rooms::SpriteGroup fenceStains;  // 1..4, task 4
    rooms::SpriteGroup dryLitter;    // 1..6, task 2, blue bin
    rooms::SpriteGroup wetLitter;    // 1..6, task 2, green bin
    engine::Sprite* fountain = nullptr;
    rooms::SpriteGroup fountainDirt;  // 1..6
    engine::Sprite* fountainCrack = nullptr;
    engine::Sprite* leakingWater = nullptr;
    engine::Sprite* fountainWater = nullptr;
    engine::Layer* flowerPopup = nullptr;
    engine::Layer* benchPopup = nullptr;
    engine::Layer* fountainPopup = nullptr;
    engine::Sprite* blueBinBack = nullptr;
    engine::Sprite* blueBinFront = nullptr;
    engine::Sprite* greenBinBack = nullptr;
    engine::Sprite* greenBinFront = nullptr;
    engine::Sprite* cloth = nullptr;
    /// Where each litter piece was built (it returns there); [1..6], entry 0 unused.
    std::array<engine::Vec2, 7> dryHomes{};
    std::array<engine::Vec2, 7> wetHomes{};

    // --- Flower-bed close-up ---------------------------------------------------------------------
    rooms::SpriteGroup soils;      // 1..3, opacity 0 until dug
    rooms::SpriteGroup sownSeeds;  // 1..3, opacity 0 until sown; the pots' spot markers
    rooms::SpriteGroup flowers;    // 1..3, opacity 250 and scale 0 until grown
    engine::Sprite* shovel = nullptr;
    engine::Sprite* seedBag = nullptr;
    engine::Sprite* wateringCan = nullptr;
    engine::Sprite* looseSeed = nullptr;
    engine::ParticleEmitter* shower = nullptr;

    // --- Bench close-up --------------------------------------------------------------------------
    engine::Sprite* popupBench = nullptr;
    engine::Sprite* benchTarget = nullptr;
    rooms::SpriteGroup leaves;  // 1..8
    engine::Sprite* newPlank = nullptr;
    engine::Sprite* brokenPlank = nullptr;
    engine::Sprite* blower = nullptr;
    engine::Sprite* hammer = nullptr;
    rooms::SpriteGroup screws;       // 1..2
    rooms::SpriteGroup holeMarkers;  // 1..2
    rooms::SpriteGroup paintPots;    // 1..3
    /// potSmoke[1..3]: the stopped smoke of each pot; entry 0 unused.
    std::array<engine::ParticleEmitter*, 4> potSmoke{};
    engine::Sprite* paintLayer = nullptr;

    // --- Fountain close-up and pipe board ---------------------------------------------------------
    engine::Sprite* bigFountain = nullptr;
    rooms::SpriteGroup garbage;  // 1..6
    engine::Sprite* fountainBinTarget = nullptr;
    engine::Sprite* fountainBinBack = nullptr;
    engine::Sprite* fountainBinFront = nullptr;
    engine::Sprite* pipeCrack = nullptr;
    engine::Sprite* closeUpWater = nullptr;
    engine::Sprite* closeUpLeak = nullptr;
    engine::Layer* pipeBoardLayer = nullptr;
    engine::Sprite* brokenPipe = nullptr;
    engine::Sprite* wholePipe = nullptr;
    rooms::SpriteGroup pipePieces;  // 1..6, in the tray
    rooms::SpriteGroup laidPipes;   // 1..6, opacity 0 until laid

    // --- Room state ------------------------------------------------------------------------------
    int trashKind = 0;  // 1 wet, 2 dry
    int wetIndex = 0;
    int dryIndex = 0;
    int binnedCount = 0;
    int fenceCount = 0;
    int flowerStep = 0;  // 0 closed, 1 dig, 2 sow, 3 water, 4 closing
    bool flowerToolHeld = false;
    int digIndex = 0;
    int sowIndex = 0;
    int dugCount = 0;
    int sownCount = 0;
    int benchStep = 0;  // 0 closed, 1 leaves, 2 old plank, 3 new plank, 4 screws, 5 hammer, 6 paint, 7 closing
    int blownCount = 0;
    int screwIndex = 0;
    int hammeredIndex = 0;
    int paintIndex = 0;
    /// paintUsed[1..3]: colour k has been sprayed before; entry 0 unused.
    std::array<bool, 4> paintUsed{};
    int fountainStep = 0;  // 0 closed, 1 garbage, 2 the crack, 3 pipes
    int garbageIndex = 0;
    int clearedCount = 0;
    int pipeIndex = 0;
    engine::Vec2 trayPoint;
    int laidCount = 0;
    int pipeHintIndex = 0;
    /// The tray deal drawn at build time (1..4).
    int trayDeal = 0;

protected:
    /// A main-view, bench or fountain drag, or a flower-bed tool: one finger at a time for all.
    bool isDragging() const override { return toolHeld || flowerToolHeld; }
    void buildScene() override;
    void enterTool(int toolNumber) override;
    void showToolHints(int toolNumber) override;
    void touchBeganForTool(int toolNumber) override;
    void touchMovedForTool(int toolNumber) override;
    void touchEndedForTool(int toolNumber) override;

private:
    // Set-up (GardenCleaning.cpp and the close-up sources)
    void buildMainView();
    void buildBinsAndCloth();
    void buildFlowerCloseUp();
    void buildBenchCloseUp();
    void buildFountainCloseUp();
    void buildPipeBoard();
    engine::Vec2 mixed(const garden::MixedPoint& point) const;

    // Main view: entries, hints and the openers (GardenCleaning.cpp)
    void enterBins();
    void sendLitterAndBinsAway();
    void enterCloth();
    void showArrowAtOpener(const engine::Node* opener);
    void showLitterArrows();
    bool mayOpen(const engine::Node* opener, const engine::Layer* closeUp, int step) const;
    void openFlowerBed();
    void openBench();
    void openFountain();

    // Litter and fence (GardenMainView.cpp)
    void pickLitter();
    void dragLitter();
    void binLitter(engine::Sprite* piece, engine::Sprite* binTarget, bool wet);
    void litterBinned();
    void releaseLitter();
    engine::Sprite* heldLitter() const;
    void pickCloth();
    void wipeFence();
    void releaseCloth();
    void releaseMainView(int toolNumber);

    // Flower bed (GardenFlowerBed.cpp)
    void enterFlowerStep();
    void enterShovel();
    void enterSeedBag();
    void enterWateringCan();
    void closeFlowerBed();
    void showFlowerHint();
    void touchBeganInFlowerBed();
    void touchMovedInFlowerBed();
    void touchEndedInFlowerBed();
    void pickShovel();
    void dig();
    void digPot(int k);
    void potDug(int k);
    void shovelHome();
    void pickLooseSeed();
    void dragLooseSeed();
    void sowPot(int k);
    void potSown(int k);
    void pickWateringCan();
    void water();
    void releaseFlowerTool();

    // Bench (GardenBench.cpp)
    void enterBenchStep();
    void enterScrews();
    void enterHammerForScrews();
    void enterPaintPots();
    void closeBench();
    void showBenchHint();
    void touchBeganOnBench();
    void touchMovedOnBench();
    void touchEndedOnBench();
    bool pickBenchTool(engine::Sprite* tool);
    void blowLeaves();
    void leavesBlown();
    void strikeOldPlank();
    void fitNewPlank();
    void pickScrew();
    void dragScrew();
    void dropScrew(int hole);
    void screwLanded();
    void pickHammerForScrews();
    void hammerScrews();
    void strikeScrew(int k);
    void screwStruck();
    void pickPaintPot();
    void spray();
    void paintDone();
    void releaseBenchTool();
    engine::FiniteTimeAction* threeStrikes();

    // Fountain and pipes (GardenFountain.cpp)
    void enterFountainStep();
    void enterFountainBin();
    void clearBasin();
    void enterPipeBoard();
    void showFountainHint();
    void touchBeganInFountain();
    void touchMovedInFountain();
    void touchEndedInFountain();
    void pickGarbage();
    void dragGarbage();
    void binGarbage(engine::Sprite* piece);
    void garbageBinned();
    void releaseGarbage();
    void tapPipeCrack();
    void pickPipePiece();
    void dragPipePiece();
    void releasePipePiece();
    void layPipe(int k);
    void pipeLaid();
    void fountainMended();

    // Shared moves and tests
    /// Puts `node` (a child of the room or of a close-up) under touchPoint + `offset`.
    void followTouch(engine::Node* node, engine::Vec2 offset = {});
    /// The probe under touchPoint + `offset`.
    void moveProbe(engine::Vec2 offset);
    /// Whether the boxes of two nodes (room space) meet; a node shrunk to nothing meets nothing.
    bool meets(const engine::Node* a, const engine::Node* b) const;
    /// Live and under the finger (the box holds touchPoint).
    bool touchedLive(const engine::Node* node) const;
    /// Runs the busy timer for `seconds` on background.
    void startBusy(float seconds);
    /// A node's position in the space of its parent for a room point.
    engine::Vec2 inParent(const engine::Node* node, engine::Vec2 roomPoint) const;
};

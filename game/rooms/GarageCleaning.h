// GarageCleaning: room 8, the garage, a family A room in twenty-five stages: trash into the bin
// and objects onto their silhouettes (1, 2), the tool-board close-up (3 to 5), the helmet
// close-up (5 to 10), oil stains soaped, scrubbed and wiped, cobwebs, wall dirt sprayed and
// wiped (10 to 15), then the car: it drives in, is blown, soaped, scrubbed, rinsed, dried,
// screwed and welded (16 to 24), and the level-complete panel opens (25). Its data is
// GarageTables.h; the frame (FamilyARoom) does the touch gate, pick-up, rub rule, release and
// sounds. Sources: GarageCleaning.cpp (set-up, the stage switches, the main view),
// GarageToolBoard.cpp and GarageHelmet.cpp (the close-ups), GarageCar.cpp (the car).
// Its sprite fields are non-owning references to children of the room layer, of a close-up
// layer, of an oil stain or of the car.
//
// What it does differently from the usual frame (all in kSetup and the tool table): the touch
// lock silences moves too and reduces a release to showing the menu button; held tools are at
// z 30; pick-ups and taps leave the icon ad alone; wiped stains and wall spots take the second
// done tag (200); the probe is hidden.
#pragma once

#include <array>

#include "rooms/common/FamilyARoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
class Scene;
}

class GarageCleaning : public FamilyARoom {
public:
    /// A new scene holding a new garage layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased garage; null when the base layer fails to initialise.
    static GarageCleaning* create();
    GarageCleaning();
    /// The frame's set-up steps, then the (empty) per-frame update the room schedules.
    bool init() override;

    // --- Main view --------------------------------------------------------------------------------
    engine::Sprite* looseTools = nullptr;
    engine::Sprite* toolBoard = nullptr;
    engine::Sprite* helmet = nullptr;
    rooms::SpriteGroup wallDirts;    // 1..4, stages 14 (tag 100 sprayed) and 15 (tag 200 wiped)
    rooms::SpriteGroup sprayFilms;   // 1..4, the spray film on each spot
    rooms::SpriteGroup cobwebs;      // 1..6, stage 13
    rooms::SpriteGroup oilStains;    // 1..6, stages 11 (tag 100 scrubbed) and 12 (tag 200 wiped)
    rooms::SpriteGroup stainDrops;   // 1..6, the soap drop on each stain, stage 10
    std::array<rooms::SpriteGroup, 7> stainFoam;  // [1..6]: the four foam bubbles of stain n
    rooms::SpriteGroup objectTargets;  // 1..6, the silhouettes of stage 2
    rooms::SpriteGroup objects;        // 1..6, stage 2
    rooms::SpriteGroup trashPieces;    // 1..14, stage 1

    // --- The car --------------------------------------------------------------------------------
    engine::Sprite* car = nullptr;
    engine::Sprite* carScrew = nullptr;
    engine::Sprite* carDirt = nullptr;
    rooms::SpriteGroup scratches;     // 1..2, stage 24
    engine::Sprite* carFoam = nullptr;
    rooms::SpriteGroup looseParts;    // 1..9, stage 17
    rooms::SpriteGroup carSoapDrops;  // 1..10, stage 18
    rooms::SpriteGroup waterDrops;    // 1..30, stages 20 and 21

    // --- Close-ups (z 50, scale 0 until they open) ------------------------------------------------
    engine::Layer* toolBoardPopup = nullptr;
    rooms::SpriteGroup outlines;      // 1..8
    rooms::SpriteGroup boardTools;    // 1..8, tool n hangs on outline n
    engine::Layer* helmetPopup = nullptr;
    engine::Sprite* brokenHelmet = nullptr;
    engine::Sprite* newVisor = nullptr;
    rooms::SpriteGroup visorPieces;   // 1..4, stage 6
    engine::Sprite* popupBinBack = nullptr;
    engine::Sprite* popupBinFront = nullptr;
    engine::Sprite* looseScrew = nullptr;
    engine::Sprite* screwInPlace = nullptr;
    engine::Sprite* helmetScrewdriver = nullptr;

    // --- Emitters, bin, tools ---------------------------------------------------------------------
    engine::ParticleEmitter* sprayMist = nullptr;
    engine::ParticleEmitter* waterFlow = nullptr;
    engine::ParticleEmitter* blowerAir = nullptr;
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* webTool = nullptr;
    engine::Sprite* sprayTool = nullptr;
    engine::Sprite* towel = nullptr;
    engine::Sprite* soapTool = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::Sprite* blower = nullptr;
    engine::Sprite* screw = nullptr;
    engine::Sprite* screwdriver = nullptr;
    engine::Sprite* weldingTool = nullptr;
    engine::Sprite* weldingFlame = nullptr;  // child of the welding tool, shown while held
    engine::Sprite* hose = nullptr;

    /// The stage whose PlayFunc ran last (a stage's tap counts only once it has been set up).
    int playedStage = 0;

protected:
    void buildScene() override;
    void playStage(int stage) override;
    void showStageHints(int stage) override;
    void touchBeganInStage(int stage) override;
    void touchMovedInStage(int stage) override;
    void touchEndedInStage(int stage) override;

private:
    // Set-up (GarageCleaning.cpp, GarageToolBoard.cpp, GarageHelmet.cpp, GarageCar.cpp)
    void buildMainView();
    void buildOilStains();
    void buildObjects();
    void buildCar();
    void buildToolBoardCloseUp();
    void buildHelmetCloseUp();
    void buildEmittersAndBin();
    void buildTools();

    // PlayFunc's work
    void bringBinIn();
    void takeBinAway();
    void bringToolIn(engine::Node* tool, const rooms::ToolSprite& row);
    void takeToolAway(engine::Node* tool, const rooms::ToolSprite& row);
    void swapTools(engine::Node* leaving, const rooms::ToolSprite& leavingRow, engine::Node* entering,
                   const rooms::ToolSprite& enteringRow);
    void openCloseUp(engine::Layer* closeUp);
    void closeCloseUp(engine::Layer* closeUp, float wait);
    void openToolBoard();
    void offerBoardTool(int n, float wait);
    void closeToolBoard();
    void openHelmet();
    void bringNewVisorIn();
    void closeHelmet();
    void driveCarIn();
    void carHasArrived();
    void endRoom();

    // Hints
    void showBinOrTrashHints();
    void showSilhouetteOrObjectHints();
    void blinkSilhouette(int n);
    void showStainHints(bool (*wanted)(const GarageCleaning&, int));
    void showPopupBinOrPieceHints();
    void showHandTo(const engine::Node* from, const engine::Node* to);
    void showCarHint(bool needed);

    // Main-view stages
    void dragTrashPiece();
    void dragObject();
    void releaseObject();
    void tapHelmet();
    void pickUpSoapTool();
    void releaseSoapTool();
    void soapOilStains();
    void scrubOilStains();
    void wipeOilStains();
    void cleanCobwebs();
    void sprayWallDirt();
    void wipeWallDirt();

    // Close-up stages
    void pickUpBoardTool();
    void hangBoardTool();
    void dragVisorPiece();
    void placeNewVisor();
    void putScrewIn();
    void tightenHelmetScrew();

    // Car stages
    void pickUpBlower();
    void blowLooseParts();
    void releaseBlower();
    void soapCar();
    void scrubCar();
    void pickUpHose();
    void rinseCar();
    void stopHose();
    void releaseHose();
    void dryCar();
    void putCarScrewIn();
    void tightenCarScrew();
    void pickUpWeldingTool();
    void weldScratches();
    void releaseWeldingTool();

    /// The screwdriver turn of stages 9 and 23: `driver` moves to `at`, turns (its frames) and
    /// flies home shrinking; `turned` shows and turns its frames after 0.5 s.
    void turnScrew(engine::Sprite* driver, engine::Vec2 at, const char* const (&driverFrames)[2],
                   engine::Sprite* turned, const char* const (&screwFrames)[2]);
};

// OfficeCleaning: room 3, the office, a family A room in thirty-six stages: trash, towel, books,
// cobwebs and items in the main view, then six close-ups that open over it: the chair (needle,
// scissors, iron), the computer screen (spray, towel, plug), the mouse (towel, cover, broken
// and new parts), the keyboard (sponge, brush, key parts), the inside of the computer case
// (cobwebs, board, fan pieces, dirt, new fan) and its wiring (three wires joined by lines);
// the screwdriver opens the case first and shuts it last, and its leaving opens the
// level-complete panel. Its data is OfficeTables.h; the frame (FamilyARoom) does the touch
// gate, pick-up, rub rule, throws, placements, release and sounds.
// Sources: OfficeCleaning.cpp (set-up, the stage switches, shared stage operations),
// OfficeMainView.cpp (stages 1 to 6), OfficeChair.cpp (7 to 10), OfficeComputer.cpp (11 to 14),
// OfficeMouse.cpp (15 to 20), OfficeKeyboard.cpp (21 to 24), OfficeCase.cpp (25 to 36).
// Its sprite fields are non-owning references to children of the room layer or of a close-up.
#pragma once

#include <array>
#include <functional>

#include "rooms/common/FamilyARoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class DrawNode;
class ParticleEmitter;
class ProgressBar;
class Scene;
}

class OfficeCleaning : public FamilyARoom {
public:
    /// Number of wires in the wiring close-up.
    static constexpr int kWireCount = 3;

    /// A new scene holding a new office layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased office; null when the base layer fails to initialise.
    static OfficeCleaning* create();
    OfficeCleaning();
    /// The frame's set-up steps, then the icon-ad frame's pulse.
    bool init() override;

    /// Whether PlayFunc has done the current stage's entry work (a tap stage waits for it).
    bool stageEntered() const { return enteredStage_ == stage; }

    // --- Main view --------------------------------------------------------------------------------
    engine::Sprite* computer = nullptr;
    engine::Sprite* computerCase = nullptr;
    engine::Sprite* deskChair = nullptr;
    engine::Sprite* keyboard = nullptr;
    engine::Sprite* mouse = nullptr;
    engine::Sprite* brokenChair = nullptr;
    rooms::SpriteGroup dirtSpots;    // 1..13, stage 2 (done tag 200); 13 is the case's dirty face
    rooms::SpriteGroup cobwebs;      // 1..3, stage 4
    rooms::SpriteGroup itemPlaces;   // 1..3, the silhouettes of stage 5
    rooms::SpriteGroup items;        // 1..3, stage 5
    rooms::SpriteGroup shelfPlaces;  // 1..5: top 1, top 2, bottom 1, bottom 2, bottom 3
    rooms::SpriteGroup floorBooks;   // 1..3, stage 3
    rooms::SpriteGroup trashPieces;  // 1..11, stage 1
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::ParticleEmitter* spray = nullptr;

    engine::Sprite* towel = nullptr;
    engine::Sprite* webTool = nullptr;
    engine::Sprite* needle = nullptr;       // the needle with thread; the reel while it sews
    engine::Sprite* looseNeedle = nullptr;  // what follows the finger in stage 8
    engine::Sprite* scissors = nullptr;
    engine::Sprite* iron = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::Sprite* brush = nullptr;
    engine::Sprite* screwdriver = nullptr;

    // --- Close-ups (z 10, scale 0 until they open), built in this order ---------------------------
    engine::Layer* chairPopup = nullptr;
    engine::Layer* computerPopup = nullptr;
    engine::Layer* mousePopup = nullptr;
    engine::Layer* keyboardPopup = nullptr;
    engine::Layer* casePopup = nullptr;
    engine::Layer* wiringPopup = nullptr;

    engine::Sprite* tornWool = nullptr;
    engine::ProgressBar* stitchBar = nullptr;  // replaced by the cut stitches in stage 9

    engine::Sprite* plug = nullptr;
    engine::Sprite* cleanScreen = nullptr;
    engine::Sprite* dirtyScreen = nullptr;
    rooms::SpriteGroup drops;  // 1..4, stage 12

    engine::Sprite* mouseBody = nullptr;
    rooms::SpriteGroup brokenParts;  // 1..6, stage 19
    rooms::SpriteGroup newParts;     // 1..6, stage 20: new part n goes where broken part n lay
    engine::Sprite* insideDirt = nullptr;
    engine::Sprite* mouseCover = nullptr;
    engine::Sprite* coverDirt = nullptr;
    engine::Sprite* mouseBinBack = nullptr;
    engine::Sprite* mouseBinFront = nullptr;

    engine::Sprite* keyboardKeys = nullptr;
    engine::Sprite* keyboardDust = nullptr;   // the second dirt layer, stage 23
    engine::Sprite* keyboardGrime = nullptr;  // the first dirt layer, stage 22
    rooms::SpriteGroup keyParts;              // 1..6, stage 24

    engine::Sprite* circuitBoard = nullptr;
    engine::Sprite* boardDirt = nullptr;
    engine::Sprite* caseDirt = nullptr;
    rooms::SpriteGroup fanPieces;    // 1..4, stage 29
    rooms::SpriteGroup caseCobwebs;  // 1..5, stage 27
    engine::Sprite* newFan = nullptr;
    engine::Sprite* caseBinBack = nullptr;
    engine::Sprite* caseBinFront = nullptr;

    rooms::SpriteGroup wires;  // 1..3, stage 33 (tag 10 / 20 while dragged, 100 joined)
    std::array<engine::DrawNode*, kWireCount + 1> lineDrawers{};  // [1..3]

protected:
    void buildScene() override;
    void playStage(int stage) override;
    void showStageHints(int stage) override;
    void touchBeganInStage(int stage) override;
    void touchMovedInStage(int stage) override;
    void touchEndedInStage(int stage) override;

private:
    // Set-up (each in the source of its close-up)
    void buildMainView();
    void buildTools();
    void buildChairCloseUp();
    void buildComputerCloseUp();
    void buildMouseCloseUp();
    void buildKeyboardCloseUp();
    void buildCaseCloseUp();
    void buildWiringCloseUp();
    void pulseIconAdFrame();

    // PlayFunc's work (OfficeCleaning.cpp)
    void bringToolIn(engine::Node* tool, engine::Vec2 spot);
    void sendToolOut(engine::Node* tool, engine::Vec2 spot);
    void swapTools(engine::Node* leaving, engine::Node* entering, engine::Vec2 spot);
    void openCloseUp(engine::Layer* closeUp);
    void closeCloseUp(engine::Layer* closeUp, float wait);
    void growIn(engine::Node* node);
    void growIn(const rooms::SpriteGroup& group);
    void shrinkAway(engine::Node* node);
    void bringBinIn();
    void takeBinAway();
    void enterScreenSpray();
    void enterMouseRepair();
    void enterKeyboardRepair();
    void enterCaseUnscrewing();
    void enterCaseCleaning();
    void endRoom();

    // Hints (OfficeCleaning.cpp)
    void showBinOrPieces(const engine::Node* bin, const rooms::SpriteGroup& pieces);
    void showArrowOnOrRing(const engine::Node* tool, const engine::Node* target);
    void showHandFrom(const engine::Node* tool, engine::Vec2 to);
    void showShelfOrBooks();       // OfficeMainView.cpp
    void showSilhouetteOrItems();  // OfficeMainView.cpp
    void showWireHints();          // OfficeCase.cpp

    // Shared stage operations (OfficeCleaning.cpp)
    void tapWhenEntered(engine::Node* target);
    bool pickUpShowing(engine::Sprite* tool, const char* heldPicture);
    void releaseShowing(engine::Sprite* tool, const char* restPicture);
    void throwPiece(const rooms::SpriteGroup& pieces, engine::Rect mouth, const engine::Node* bin);
    void rubAwayOne(engine::Sprite* dirt, const std::function<void()>& rubbed = {});
    void sweepCobwebs(const rooms::SpriteGroup& webs);

    // Main view (OfficeMainView.cpp)
    void wipeDirtSpots();
    void shelveBook();
    void placeItem();
    void releaseItem();

    // Chair (OfficeChair.cpp)
    void tapTornWool();
    void pickUpNeedle();
    void sewSeat();
    void releaseNeedle();
    void cutThread();
    void ironSeat();

    // Computer screen (OfficeComputer.cpp)
    void sprayScreen();
    void wipeScreen();
    void tapPlug();

    // Mouse (OfficeMouse.cpp)
    void tapMouseCover();
    void fitNewPart();

    // Keyboard (OfficeKeyboard.cpp)
    void fitKeyPart();

    // Case and wiring (OfficeCase.cpp)
    void useScrewdriver();
    void fitNewFan();
    void tapCaseShut();
    void takeWireEnd();
    void drawWire();
    void releaseWire();
    void endWireDrag();

    int enteredStage_ = 0;  // the stage whose PlayFunc ran last
};

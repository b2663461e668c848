// BathRoomCleaning: room 1, the bathroom, a family A room in nineteen stages: trash into the
// bin, dropped items back on the shelf, broom, mop, cobwebs, spray and towel in the main view,
// then the bathtub close-up (soap, sponge, shower, towel, tap) and the toilet close-up (germs,
// brush, toilet liquid, shower), and the level-complete panel. Its data is BathRoomTables.h;
// the frame (FamilyARoom) does the touch gate, pick-up, rub rule, release and sounds.
// Sources: BathRoomCleaning.cpp (set-up, handlers, main view), BathRoomTub.cpp and
// BathRoomToilet.cpp (the close-ups). Its sprite fields are non-owning references to children
// of the room layer or of a close-up layer.
//
// How one stage reads on the frame, the broom (stage 3), for the engineer of the next room:
//   kStages             {3, "sweep 3 dirt patches", 2, 0.5f}   lock 2 s after PlayFunc, next 0.5 s
//   kToolStages         {3, 20, kBar, {}, {0, -100}, "BroomSound.mp3"}   z, bar, offsets, sound
//   playStage           case 3: bringIn(broom, workPoint(kBroom));
//   showStageHints      case 3: showToolOrTargets(broom, broomDirts, dirty);   ring or arrows
//   touchBeganInStage   case 3: pickUpTool(broom);
//   touchMovedInStage   case 3: rubWithHeldTool(broomDirts);   dragHeld, rubTargets, finishToolStage
//   touchEndedInStage   the frame's release (the tool flies home, the ring 0.5 s later)
#pragma once

#include "rooms/common/FamilyARoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
class Scene;
}

class BathRoomCleaning : public FamilyARoom {
public:
    /// A new scene holding a new bathroom layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased bathroom; null when the base layer fails to initialise.
    static BathRoomCleaning* create();
    BathRoomCleaning();

    // --- Main view --------------------------------------------------------------------------------
    engine::Sprite* toiletSeat = nullptr;
    engine::Sprite* toiletSeatDirt = nullptr;
    engine::Sprite* tubOutside = nullptr;
    engine::Sprite* tubOutsideDirt = nullptr;
    engine::Sprite* tubOutsideWater = nullptr;
    rooms::SpriteGroup wallStains;    // 1..4, stages 6 and 7 (tag 100 sprayed, 200 wiped)
    rooms::SpriteGroup sprayDrops;    // 1..4, the spray film on each stain
    rooms::SpriteGroup cobwebs;       // 1..5, stage 5
    rooms::SpriteGroup broomDirts;    // 1..3, stage 3
    rooms::SpriteGroup mopDirts;      // 1..5, stage 4
    rooms::SpriteGroup droppedItems;  // 1..3, stage 2
    rooms::SpriteGroup trashPieces;   // 1..14, stage 1
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;

    engine::Sprite* broom = nullptr;
    engine::Sprite* mop = nullptr;
    engine::Sprite* webTool = nullptr;
    engine::Sprite* sprayTool = nullptr;
    engine::Sprite* towel = nullptr;

    // --- Close-ups (z 20, scale 0 until they open) -------------------------------------------------
    engine::Layer* tubPopup = nullptr;
    engine::Sprite* tubWater = nullptr;
    engine::Sprite* tubDirt = nullptr;
    engine::Sprite* tap = nullptr;
    engine::Sprite* tapOpen = nullptr;
    engine::Sprite* tapClosed = nullptr;
    rooms::SpriteGroup liquidDrops;  // 1..7, stage 9
    rooms::SpriteGroup waterDrops;   // 1..21, stages 11 and 12
    engine::Sprite* fullFoam = nullptr;

    engine::Layer* toiletPopup = nullptr;
    engine::Sprite* toiletDirtUpper = nullptr;
    engine::Sprite* toiletDirtLower = nullptr;
    engine::Sprite* liquidSpread = nullptr;
    rooms::SpriteGroup germs;  // 1..5, stage 15

    engine::Sprite* liquidTool = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::Sprite* shower = nullptr;
    engine::Sprite* toiletBrush = nullptr;
    engine::Sprite* germsBottle = nullptr;
    engine::Sprite* toiletLiquid = nullptr;

    engine::ParticleEmitter* waterFlow = nullptr;
    engine::ParticleEmitter* sprayMist = nullptr;
    engine::ParticleEmitter* showerSpray = nullptr;

protected:
    void buildScene() override;
    void playStage(int stage) override;
    void showStageHints(int stage) override;
    void touchBeganInStage(int stage) override;
    void touchMovedInStage(int stage) override;
    void touchEndedInStage(int stage) override;

private:
    // Set-up (BathRoomCleaning.cpp, BathRoomTub.cpp, BathRoomToilet.cpp)
    void buildMainView();
    void buildTubCloseUp();
    void buildToiletCloseUp();
    void buildTools();

    // PlayFunc's work
    void bringBinIn();
    void takeBinAway();
    void swapTools(engine::Node* leaving, engine::Vec2 leaveTo, engine::Node* entering,
                   engine::Vec2 work);
    void openCloseUp(engine::Layer* closeUp);
    void closeTubCloseUp();
    void openToiletCloseUp();
    void takeSeatDirtAway();
    void endRoom();

    // Hints
    void showBinOrTrashHints();
    void showPlaceOrItemHints();

    // Main-view stages
    void dragTrashPiece();
    void dragDroppedItem();
    void rubWithHeldTool(const rooms::SpriteGroup& targets);
    void sprayWallStains();
    void wipeSprayedStains();

    // Bathtub stages
    void pickUpSoapBottle();
    void pickUpShower();
    void pourSoap();
    void latherTub();
    void rinseTub();
    void dryTub();
    void turnTap();
    void openTap();
    void closeTap();

    // Toilet stages
    void sprayGerms();
    void brushToilet();
    void pourToiletLiquid();
    void rinseToilet();

    // Releases that differ
    void releaseSoapBottle();
    void releaseShower();
    void stopShower();
    void followWithShower();

    engine::Vec2 toolExit() const;
};

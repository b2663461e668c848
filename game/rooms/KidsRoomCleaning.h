// KidsRoomCleaning: room 6, the playroom, a family B room of nine tasks played in order: litter
// into two bins, four toys back in place (toy 3 by a tap), the school-bag close-up (open, pack
// five things, close), broom, mop, spray and towel on the wall, a towel on the bed, and the
// mirror close-up (four pieces), which ends the room in the level-complete panel. Its data is
// KidsRoomTables.h; the frame (FamilyBRoom) does the touch gate, the rub rule, the sound timer
// (toolProbe) and the arrow parking.
// Sources: KidsRoomCleaning.cpp (set-up, the switches, entries and hints), KidsRoomMainView.cpp
// (tasks 1, 2 and 4 to 8), KidsRoomBag.cpp (task 3), KidsRoomMirror.cpp (task 9).
// Its sprite fields are non-owning references to children of the room layer or of a close-up.
//
// Decisions of this room beyond its description:
//   - A main-view move acts only while toolHeld is set; a close-up move only while its thing or
//     piece is held. A swipe with nothing held moves nothing and counts nothing.
//   - Something is picked only when it is live (visible, opacity 255) and idle (no running
//     action): a toy jumping to its place or a tool flying home cannot be taken again.
//   - Of several things under the finger only the last in the test order is picked.
//   - The main-view school bag opens its close-up only while the close-up is closed and still,
//     so a tap while it opens or shrinks away cannot open it again over task 4.
//   - The bag's closing tap sets bagStep to 0 at once, so a second tap during the close
//     cannot start a second close.
//   - Every released tool (spray bottle and towels too, not only broom and mop) takes its
//     targets' arrows with it and has its own arrow back 0.2 s later, so that no arrow keeps
//     pointing at the wall or the bed while nothing is held and none points at the tool.
//   - A bag thing let go away from the bag takes the arrow into the bag with it; the arrows on
//     the things are back when it lies on the table again (0.2 s), as for litter and toys.
//   - A mirror piece's sparkle plays above the mirror close-up (z 91), not at z 70 under it.
//   - While the spray bottle is held, numbered arrows 3 to 15 also mark the drops not yet
//     sprayed full (drop n: arrow n + 2): the drops are invisible until sprayed, and the two
//     wall-stain arrows alone do not say that the whole wall is to be sprayed.
#pragma once

#include <array>

#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
class Scene;
}
namespace playroom {
struct HintRow;
struct RubTask;
}

class KidsRoomCleaning : public FamilyBRoom {
public:
    /// A new scene holding a new playroom layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased playroom; null when the base layer fails to initialise.
    static KidsRoomCleaning* create();
    KidsRoomCleaning();

    // --- Main view ---------------------------------------------------------------------------------
    engine::Sprite* greenBinTarget = nullptr;
    engine::Sprite* blueBinTarget = nullptr;
    rooms::SpriteGroup dryLitter;      // 1..6, task 1, blue bin
    rooms::SpriteGroup wetLitter;      // 1..6, task 1, green bin
    rooms::SpriteGroup toyPlaces;      // 1..4, the ghosts of the toys' places
    rooms::SpriteGroup misplacedToys;  // 1..4, task 2
    engine::Sprite* mirror = nullptr;
    engine::Sprite* mirrorCrack = nullptr;
    engine::Sprite* schoolBag = nullptr;
    engine::Sprite* books = nullptr;
    rooms::SpriteGroup floorStains;  // 1..4, task 4
    rooms::SpriteGroup wetStains;    // 1..5, task 5
    rooms::SpriteGroup wallStains;   // 1..2, task 7
    rooms::SpriteGroup waterDrops;   // 1..13, brought up in task 6, wiped in task 7
    rooms::SpriteGroup bedStains;    // 1..6, task 8
    engine::Sprite* blueBinBack = nullptr;
    engine::Sprite* blueBinFront = nullptr;
    engine::Sprite* greenBinBack = nullptr;
    engine::Sprite* greenBinFront = nullptr;
    engine::Sprite* broom = nullptr;
    engine::Sprite* mop = nullptr;
    engine::Sprite* sprayBottle = nullptr;
    engine::ParticleEmitter* sprayMist = nullptr;
    engine::Sprite* wallTowel = nullptr;
    engine::Sprite* bedTowel = nullptr;

    // --- School-bag close-up (task 3) ----------------------------------------------------------------
    engine::Layer* bagPopup = nullptr;
    rooms::SpriteGroup tableThings;   // 1..5
    rooms::SpriteGroup packedThings;  // 1..5, opacity 0 until packed
    engine::Sprite* openBag = nullptr;
    engine::Sprite* bagFront = nullptr;
    engine::Sprite* bagTarget = nullptr;

    // --- Mirror close-up (task 9) --------------------------------------------------------------------
    engine::Layer* mirrorPopup = nullptr;
    engine::Sprite* brokenMirror = nullptr;
    rooms::SpriteGroup mirrorPieces;  // 1..4
    rooms::SpriteGroup slotMarkers;   // 1..4
    /// pieceStarts[1..4]: where each piece waits (dealt at build time); entry 0 is unused.
    std::array<engine::Vec2, 5> pieceStarts{};
    /// The deal of the start points, 1..4.
    int pieceDeal = 0;

    // --- Room state ----------------------------------------------------------------------------------
    int trashKind = 0;  // 1 wet, 2 dry
    int wetIndex = 0;
    int dryIndex = 0;
    int objectIndex = 0;
    int binnedCount = 0;
    int placedCount = 0;
    int floorStainCount = 0;
    int wetStainCount = 0;
    int dropCount = 0;  // drops sprayed full
    int wipeCount = 0;  // wall stains and drops wiped
    int bedStainCount = 0;
    int bagStep = 0;  // 0 closed, 1 waiting for the opening tap, 2 packing, 3 waiting for the closing tap
    bool bagThingHeld = false;
    int bagThingIndex = 0;
    int packedCount = 0;
    bool mirrorPieceHeld = false;
    int mirrorPieceIndex = 0;
    int mendedCount = 0;

    /// The description of a task number (1..9), or null.
    static const char* taskName(int toolNumber);
    /// The probe offset of the tool of task `toolNumber` (4..8).
    static engine::Vec2 probeOffset(int toolNumber);

protected:
    /// A main-view drag, a bag thing or a mirror piece: one finger at a time for all.
    bool isDragging() const override { return toolHeld || bagThingHeld || mirrorPieceHeld; }
    void buildScene() override;
    void enterTool(int toolNumber) override;
    void showToolHints(int toolNumber) override;
    void touchBeganForTool(int toolNumber) override;
    void touchMovedForTool(int toolNumber) override;
    void touchEndedForTool(int toolNumber) override;

private:
    // Set-up (KidsRoomCleaning.cpp, KidsRoomBag.cpp, KidsRoomMirror.cpp)
    void buildMainView();
    void buildBinsAndTools();
    void buildBagCloseUp();
    void buildMirrorCloseUp();
    engine::Sprite* addToolSprite(const rooms::ToolSprite& tool, int opacity);

    // Tool entry on the main view
    void enterBins();
    void sendLitterAndBinsAway();
    void slideToolIn(engine::Sprite* tool, const rooms::ToolSprite& row);

    // Hints
    void showHintRow(int toolNumber);
    void showLitterHints(const playroom::HintRow& row);
    void showToyHints(const playroom::HintRow& row);
    void showArrowsOnLive(const rooms::SpriteGroup& group, engine::Vec2 offset, int firstNumber = 1);
    void showToolOrTargets(int toolNumber, const playroom::HintRow& row);
    void showArrowsOnTargets(const rooms::SpriteGroup& targets);
    void showSprayTargets();

    // Main view (KidsRoomMainView.cpp)
    void pickLitter();
    void dragLitter();
    void binLitter(engine::Sprite* piece, engine::Sprite* target, bool wet);
    void releaseLitter();
    engine::Sprite* heldLitter() const;
    void pickToy();
    void putToyRightByTap(int k);
    void dragToy();
    void releaseToy();
    void pickRubTool(int toolNumber);
    void rubWithTool(int toolNumber, int& counter);
    void finishRubTask(int toolNumber, engine::Sprite* tool);
    void releaseRubTool(int toolNumber);
    void pickSprayBottle();
    void sprayWall();
    void finishSpraying();
    void releaseSprayBottle();
    void wipeWall();
    void finishWiping(int drop);

    // School-bag close-up (KidsRoomBag.cpp)
    void openBagCloseUp();
    void bagOpened();
    void enterBagStep();
    void showBagHint();
    void touchBeganInBag();
    void tapToOpenBag();
    void pickTableThing();
    void dragTableThing();
    void packThing(int k);
    void thingPacked();
    void releaseTableThing();
    void tapToCloseBag();
    bool bagClosedAndStill() const;

    // Mirror close-up (KidsRoomMirror.cpp)
    void openMirrorCloseUp();
    void showMirrorHint();
    void pickMirrorPiece();
    void dragMirrorPiece();
    void releaseMirrorPiece();
    void fitMirrorPiece(int k);
    void pieceLanded(int k);
    void mendMirror();

    // Shared tests and helpers
    /// Visible at opacity exactly 255.
    static bool isLive(const engine::Node* node);
    /// Live, under the finger and idle.
    bool pickable(const engine::Node* node) const;
    /// The last number in 1..count whose sprite is pickable, or 0.
    int lastPickable(const rooms::SpriteGroup& group) const;
    /// Whether touchPoint lies in `node`'s box (room space), whatever its opacity.
    bool touches(const engine::Node* node) const;
    /// Whether two nodes' boxes (room space) meet.
    bool meet(const engine::Node* a, const engine::Node* b) const;
    /// touchPoint in the space of `closeUp` (the same as the room's once it is open).
    engine::Vec2 touchIn(const engine::Node* closeUp) const;
    engine::Sprite* toolOf(int toolNumber) const;
    const rooms::SpriteGroup* targetsOf(int toolNumber) const;
};

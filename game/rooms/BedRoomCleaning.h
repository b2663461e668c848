// BedRoomCleaning: room 2, the bedroom, a family B room of ten tasks: litter into two bins,
// objects back in place, cobwebs, the window close-up (spray, napkin), the photo close-up (a
// three-piece jigsaw), broom, mop, clothes to the shelf, then the pillow and the bedsheet
// dress-up panels, whose locked styles a rewarded video unlocks for good (stored under
// "dressup_key_%d_%d"). Its data is BedRoomTables.h; the frame (FamilyBRoom) does the touch
// gate, the rub rule, the sound timer (the bed pillow) and the arrow parking.
// Sources: BedRoomCleaning.cpp (set-up, the switches, entries and hints), BedRoomMainView.cpp
// (tasks 1 to 3 and 6 to 8), BedRoomWindow.cpp (task 4), BedRoomPhoto.cpp (task 5),
// BedRoomDressUp.cpp (tasks 9 and 10, the lock badges, the video offer and the reward).
// Its sprite fields are non-owning references to children of the room layer or of a close-up.
// It is the rewarded-ad listener only from the watch button on; the frame drops that
// registration when the room leaves the scene, so a late reward reaches nobody.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "bridge/AdHarborRewardListener.h"
#include "engine/button.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
class Scene;
}
namespace bedroom {
struct MixedPoint;
struct HintRow;
}

class BedRoomCleaning : public FamilyBRoom, public AdHarborRewardListener {
public:
    /// A new scene holding a new bedroom layer.
    static engine::Scene* createScene();
    /// A new, initialised, autoreleased bedroom; null when the base layer fails to initialise.
    static BedRoomCleaning* create();
    BedRoomCleaning();
    /// Makes this room number 2 (WhichLevel), then the frame's set-up.
    bool init() override;

    /// The video offer's two buttons (tag 1 watch, tag 2 close); acts on touch-ended only, and
    /// at most once a second (the debounce is a delay on `background`).
    void OnButtonClickVideoAd(engine::Button* sender, engine::Button::TouchEventType type);

    // AdHarborRewardListener: only the reward does something.
    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    /// Unlocks and stores all seven styles of `dressCategory`, then stops listening.
    void onUserEarnedReward() override;

    /// One dress-up category's panel, buttons, thumbnails (1..7) and lock badges (1..7).
    struct DressUpSet {
        engine::Sprite* panel = nullptr;
        engine::Sprite* doneButton = nullptr;
        engine::Sprite* downButton = nullptr;
        engine::Sprite* upButton = nullptr;
        rooms::SpriteGroup thumbnails;
        rooms::SpriteGroup badges;  // a badge at opacity 0 marks an unlocked style
    };

    // --- Main view ---------------------------------------------------------------------------------
    engine::Sprite* bedPillow = nullptr;  // also the sound timer
    engine::Sprite* bedSheet = nullptr;
    engine::Sprite* wallPhotoFrame = nullptr;
    engine::Sprite* greenBinTarget = nullptr;
    engine::Sprite* blueBinTarget = nullptr;
    rooms::SpriteGroup dryLitter;         // 1..4, task 1, blue bin
    rooms::SpriteGroup wetLitter;         // 1..6, task 1, green bin
    rooms::SpriteGroup objectPlaces;      // 1..7, ghosts of the objects' places
    rooms::SpriteGroup misplacedObjects;  // 1..7, task 2
    rooms::SpriteGroup cobwebs;           // 1..3, task 3
    rooms::SpriteGroup floorStains;       // 1..3, task 6
    rooms::SpriteGroup wetStains;         // 1..4, task 7
    rooms::SpriteGroup clothes;           // 1..4, task 8
    rooms::SpriteGroup shelfPlaces;       // 1..4, ghosts of the clothes on the shelf
    engine::Sprite* blueBinBack = nullptr;
    engine::Sprite* blueBinFront = nullptr;
    engine::Sprite* greenBinBack = nullptr;
    engine::Sprite* greenBinFront = nullptr;
    engine::Sprite* cobwebBrush = nullptr;
    engine::Sprite* windowDirt = nullptr;
    engine::Sprite* broom = nullptr;
    engine::Sprite* mop = nullptr;

    // --- Window close-up (task 4) -------------------------------------------------------------------
    engine::Layer* windowPopup = nullptr;
    engine::Sprite* glassDirt = nullptr;
    engine::Sprite* sprayBottle = nullptr;
    engine::ParticleEmitter* sprayMist = nullptr;
    engine::Sprite* waterDrops = nullptr;
    engine::Sprite* napkin = nullptr;

    // --- Photo close-up (task 5) --------------------------------------------------------------------
    engine::Layer* photoPopup = nullptr;
    engine::Sprite* brokenPhoto = nullptr;
    rooms::SpriteGroup loosePieces;   // 1..3
    rooms::SpriteGroup placedPieces;  // 1..3, hidden until placed
    rooms::SpriteGroup slotMarkers;   // 1..3, opacity 0 once filled
    /// pieceStarts[1..3]: where each loose piece waits (dealt at build time).
    std::array<engine::Vec2, 4> pieceStarts{};

    // --- Dress-up (tasks 9 and 10) and the video offer ----------------------------------------------
    /// dressUp[1] pillows, dressUp[2] bedsheets; entry 0 is unused.
    std::array<DressUpSet, 3> dressUp{};
    engine::Button* videoDimmer = nullptr;
    engine::Layer* videoPopup = nullptr;
    engine::Button* watchButton = nullptr;
    engine::Button* closeButton = nullptr;

    // --- Room state ---------------------------------------------------------------------------------
    int windowStep = 0;  // 0 closed, 1 spray, 2 napkin, 3 closing
    bool windowToolHeld = false;
    int trashKind = 0;  // 1 wet, 2 dry
    int wetIndex = 0;
    int dryIndex = 0;
    int objectIndex = 0;
    int clothesIndex = 0;
    int binnedCount = 0;
    int placedCount = 0;
    int webCount = 0;
    int floorStainCount = 0;
    int wetStainCount = 0;
    int clothesCount = 0;
    bool pieceHeld = false;
    int pieceIndex = 0;
    int jigsawCount = 0;
    int dressCategory = 0;  // 1 pillows, 2 bedsheets: the category of the last tapped thumbnail
    int buttonTag = 0;      // tag of the last video-offer button

    /// The description of a task number (1..10), or null.
    static const char* taskName(int toolNumber);
    /// The settings key of a style's unlock: "dressup_key_<category>_<style>".
    static std::string unlockKey(int category, int style);

protected:
    /// A main-view drag, the spray or napkin, or a jigsaw piece: one finger at a time for all.
    bool isDragging() const override { return toolHeld || windowToolHeld || pieceHeld; }
    void buildScene() override;
    void enterTool(int toolNumber) override;
    void showToolHints(int toolNumber) override;
    void touchBeganForTool(int toolNumber) override;
    void touchMovedForTool(int toolNumber) override;
    void touchEndedForTool(int toolNumber) override;

private:
    // Set-up (BedRoomCleaning.cpp, BedRoomWindow.cpp, BedRoomPhoto.cpp, BedRoomDressUp.cpp)
    void buildMainView();
    void buildBinsAndTools();
    void buildWindowCloseUp();
    void buildPhotoCloseUp();
    void buildDressUpPanels();
    void buildDressUpSet(int category);
    void buildLockBadges();
    void buildVideoOffer();
    engine::Sprite* addToolSprite(const rooms::ToolSprite& tool, engine::Node* parent = nullptr);
    engine::Vec2 mixed(const bedroom::MixedPoint& point) const;

    // Tool entry on the main view
    void enterBins();
    void sendLitterAndBinsAway();
    void enterCobwebBrush();
    void enterRubTool(engine::Sprite* tool, const rooms::ToolSprite& row, bool hidesBar);
    void enterShelfTask();

    // Hints
    void showHintRow(int toolNumber);
    void showLitterArrows(engine::Vec2 offset);
    void showArrowsOnLive(const rooms::SpriteGroup& group, engine::Vec2 offset, int firstNumber = 1);
    void showItemsOrPlace(const rooms::SpriteGroup& items, const rooms::SpriteGroup& places, int heldIndex,
                          engine::Vec2 offset);
    void showArrowAtTool(int toolNumber, const bedroom::HintRow& row);
    void showRingOnTask(int toolNumber, const bedroom::HintRow& row);
    void showWindowHint();
    void showJigsawHint();

    // Main view (BedRoomMainView.cpp)
    void pickLitter();
    void dragLitter();
    void binLitter(engine::Sprite* piece, engine::Sprite* binTarget, bool wet);
    void releaseLitter();
    void pickObject();
    void dragObject();
    void releaseObject();
    void pickGarment();
    void dragGarment();
    void releaseGarment();
    void pickRubTool(engine::Sprite* tool, const rooms::SpriteGroup& targets);
    void rubWithTool(int toolNumber, engine::Sprite* tool, const rooms::SpriteGroup& targets, int& counter);
    void finishRubTask(int toolNumber, engine::Sprite* tool);
    void releaseCobwebBrush();
    void releaseBroomOrMop();
    void setRubProgress(const rooms::SpriteGroup& targets, int denominator);

    // Window close-up (BedRoomWindow.cpp)
    void openWindowCloseUp();
    void windowOpened();
    void enterWindowStep();
    void enterSprayBottle();
    void enterNapkin();
    void closeWindowCloseUp();
    void touchBeganInWindow();
    void touchMovedInWindow();
    void touchEndedInWindow();
    void pickSprayBottle();
    void spray();
    void finishSpraying();
    void pickNapkin();
    void dryGlass();
    void finishDrying();

    // Photo close-up (BedRoomPhoto.cpp)
    void openPhotoCloseUp();
    void pickJigsawPiece();
    void dragJigsawPiece();
    void fitJigsawPiece(int k);
    void pieceFitted(int k);
    void finishJigsaw();
    void releaseJigsawPiece();

    // Dress-up and the video offer (BedRoomDressUp.cpp)
    void enterDressUp(int category);
    void touchDressUp(int category);
    void showPage(int category, int page);
    void pressDone(int category);
    void tapStyle(int category, int style);
    void applyStyle(int category, int style);
    void openVideoOffer();
    void closeVideoOffer();

    // Shared tests and moves
    /// Live (opacity exactly 255), under the finger and idle.
    bool pickable(const engine::Node* node) const;
    /// Finishes a dragged object or garment on its ghost: jump there, fade out, then `done`.
    void dropOnGhost(engine::Sprite* item, engine::Sprite* ghost, int ghostZ, std::function<void()> done);
    void setBar(float percent);
};

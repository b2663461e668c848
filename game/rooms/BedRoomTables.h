// BedRoomTables: the bedroom's data, in the order the room lists it: the main view's scene (bed,
// litter, objects, cobwebs, stains, clothes, bins, tools), the window and photo close-ups, the
// dress-up panels, the video offer, then the task table, the rub table and the hint table.
// Design points (1366 x 768, y up) unless a row says "raw" (used as it stands). Read by
// BedRoomCleaning and its close-up sources.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyBRoom.h"

namespace bedroom {

using engine::Vec2;
using rooms::SceneSprite;
using rooms::ToolSprite;

/// A point given as a design part (times designScale) plus a raw part: (150 - 500 x sx, ...).
struct MixedPoint {
    Vec2 scaled;
    Vec2 raw;
};

// --- Main view, in the order init builds it ----------------------------------------------------

constexpr const char* kBackground = "BedRoom_Bg.png";
// The pillow's running delay is also the room's sound timer.
constexpr SceneSprite kBedPillow{"Bedroom_Pillow_1.png", {810, 407}, 0};
constexpr SceneSprite kBedSheet{"Bedroom_Bedsheet_1.png", {912, 208}, 0};
constexpr SceneSprite kWallPhotoFrame{"BedRoom_PhotFrame_Unset.png", {761, 590}, 0};  // task 5
constexpr const char* kWallPhotoMended = "BedRoom_PhotFrame_set.png";
constexpr int kProbeZ = -7;  // behind the background
constexpr SceneSprite kGreenBinTarget{"DummyDot.png", {93, 160}, -1};  // wet litter lands here
constexpr SceneSprite kBlueBinTarget{"DummyDot.png", {250, 160}, -1};  // dry litter lands here

constexpr int kSceneZ = 1;  // litter, objects, webs, stains and clothes
constexpr const char* kDryLitterPicture = "BedRoom_Dry_Dirt%d.png";
constexpr Vec2 kDryLitter[] = {{491, 219}, {985, 252}, {598, 113}, {835, 165}};
constexpr const char* kWetLitterPicture = "BedRoom_Wet_Dirt%d.png";
constexpr Vec2 kWetLitter[] = {{660, 74}, {497, 105}, {579, 377}, {956, 168}, {569, 63}, {937, 298}};

// Ghost of each object at its proper place (opacity 150, hidden until its object is picked).
constexpr const char* kObjectPlacePicture = "BedRoom_Item_%d.png";
constexpr Vec2 kObjectPlaces[] = {{618, 404}, {93, 532}, {130, 530}, {120, 443},
                                  {560, 420}, {130, 613}, {949, 602}};
constexpr const char* kMisplacedPicture = "BedRoom_Unset_Item_%d.png";  // object n goes to place n
constexpr Vec2 kMisplacedObjects[] = {{328, 261}, {259, 249}, {669, 383}, {49, 203},
                                      {1078, 228}, {937, 367}, {1041, 70}};
constexpr int kGhostOpacity = 150;

// Built interleaved: web 1, stain 1, web 2, stain 2, web 3, stain 3.
constexpr const char* kCobwebPicture = "BedRoom_SpiderWeb.png";
constexpr Vec2 kCobwebs[] = {{212, 625}, {1200, 604}, {636, 307}};
constexpr const char* kFloorStainPicture = "BedRoom_FloorDirt_%d.png";
constexpr Vec2 kFloorStains[] = {{562, 208}, {1242, 84}, {254, 102}};
constexpr const char* kWetStainPicture = "BedRoom_MopDirt_%d.png";
constexpr Vec2 kWetStains[] = {{1187, 164}, {149, 91}, {124, 211}, {622, 82}};

// Folded clothes and their ghosts on the shelf (second copies of the same pictures, visible).
constexpr const char* kClothesPicture = "BedRoom_Fold_Dress_%d.png";
constexpr Vec2 kClothes[] = {{858, 222}, {326, 208}, {1081, 615}, {761, 319}};
constexpr Vec2 kShelfPlaces[] = {{121, 349}, {120, 360}, {125, 276}, {124, 284}};

// Two bins in halves: litter lands between them at z 6.
constexpr SceneSprite kBlueBinBack{"Dustbin_Blue.png", {241, 87}, 5};
constexpr SceneSprite kBlueBinFront{"Dustbin_BlueFront.png", {241, 87}, 7};
constexpr SceneSprite kGreenBinBack{"Dustbin_Green.png", {90, 87}, 5};
constexpr SceneSprite kGreenBinFront{"Dustbin_GreenFront.png", {90, 87}, 7};
constexpr int kBinnedZ = 6;

// Tools: picture, z, home, raw start offset from home. Built at opacity 254, live on arrival.
constexpr ToolSprite kCobwebBrush{"Spaider_Web.png", 0, {86, 171}, {-1000, 0}};
constexpr SceneSprite kWindowDirt{"BedRoom_WindowDirt.png", {439, 541}, 0};  // task 4
constexpr int kWindowCloseUpZ = 50;
constexpr int kPhotoCloseUpZ = 70;
constexpr ToolSprite kBroom{"BroomTool.png", 10, {115, 117}, {-1500, 0}};
constexpr ToolSprite kMop{"MopTool.png", 10, {115, 117}, {-1500, 0}};
constexpr int kToolBuiltOpacity = 254;
constexpr int kHeldZ = 10;  // a picked piece, object or tool
constexpr Vec2 kToolLeaves{1500, 0};  // raw: a finished main-view tool leaves to the right

constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {1180, 615}, 100};  // scale 0, hidden

// --- Window close-up (a layer at z 50, children at z 0 in this order) --------------------------

constexpr SceneSprite kWindowBackdrop{"Bedroom_WindowPopup_Bg.png", {683, 384}};
constexpr SceneSprite kGlassDirt{"BedRoom_Windowlyr_Dirt.png", {706, 329}};
constexpr ToolSprite kSprayBottle{"BedRoom_LyrWindow_Spray.png", 0, {1232, 197}, {1000, 0}};
constexpr const char* kSprayMistFile = "spray.plist";
constexpr Vec2 kSprayMistAt{200, 200};
constexpr int kSprayMistZ = 10;
constexpr SceneSprite kWaterDrops{"BedRoom_LyrWindow_WaterDrops.png", {702, 321}};  // opacity 0
constexpr ToolSprite kNapkin{"BedRoom_LyrWindow_Napkin.png", 0, {1226, 187}, {1000, 0}};
constexpr Vec2 kWindowToolLeaves{1000, 0};  // raw

// --- Photo close-up (a layer at z 70, children at z 0 unless noted) ---------------------------

constexpr SceneSprite kPhotoBackdrop{"BedRoom_PF_Bg.png", {683, 384}};
constexpr SceneSprite kBrokenPhoto{"BedRoom_PF_Photo_Broken.png", {565, 416}};
constexpr const char* kMendedPhoto = "BedRoom_PF_Photo_New.png";
constexpr SceneSprite kPieceTray{"BedRoom_PF_Panel.png", {1178, 340}};
constexpr const char* kLoosePiecePicture = "BedRoom_PF_Jigsaw_p%d.png";
constexpr const char* kPlacedPiecePicture = "BedRoom_PF_Piece_%d.png";  // hidden until placed
constexpr const char* kSlotMarkerPicture = "DummyDot.png";               // z -1, opacity 255
constexpr int kSlotMarkerZ = -1;
constexpr Vec2 kPieceTargets[] = {{754, 311}, {513, 388}, {360, 449}};
// Where the loose pieces start, dealt by one draw r in 1..3 at build time: row r - 1.
constexpr Vec2 kPieceStartDeals[3][3] = {
    {{1166, 573}, {1170, 358}, {1189, 143}},
    {{1189, 143}, {1170, 358}, {1166, 573}},
    {{1170, 358}, {1166, 573}, {1189, 143}},
};

// --- Dress-up panels (category 1 pillows, 2 bedsheets; children of the room at z 10) -----------

constexpr int kPillows = 1;
constexpr int kBedsheets = 2;
constexpr int kStylesPerCategory = 7;
constexpr int kPageOneLast = 4;  // styles 1..4 on page 1, 5..7 on page 2 in the same slots
constexpr int kDressUpZ = 10;
constexpr int kBadgeZ = 11;
constexpr const char* kPanelPicture = "BedRoom_Panel.png";
constexpr const char* kDoneButtonPicture = "Bedroom_DoneBtn.png";  // opacity 0 until an item is on
constexpr const char* kDownButtonPicture = "BedRoom_DownBtn.png";
constexpr const char* kUpButtonPicture = "BedRoom_UpBtn.png";
constexpr const char* kPillowThumbnailPicture = "Bedroom_panel_BPillow_%d.png";    // opacity 254
constexpr const char* kBedsheetThumbnailPicture = "Bedroom_panel_BedSheet_%d.png";  // opacity 255
constexpr const char* kPillowPicture = "Bedroom_Pillow_%d.png";
constexpr const char* kBedsheetPicture = "Bedroom_Bedsheet_%d.png";
constexpr const char* kLockBadgePicture = "KVP_RZT_Video_Button.png";
constexpr float kBadgeScale = 0.6f;  // times uniformScale
constexpr const char* kUnlockKeyPattern = "dressup_key_%d_%d";  // category, style: 1 = unlocked

constexpr MixedPoint kPanelHome{{137, -20}, {0, 355}};
constexpr MixedPoint kDoneButtonAt{{247, -20}, {0, 645}};
constexpr MixedPoint kPillowDownBuiltAt{{-250, -20}, {150, 60}};
constexpr MixedPoint kBedsheetDownBuiltAt{{-500, -20}, {150, 60}};
constexpr MixedPoint kUpBuiltAt{{-500, -20}, {150, 667}};
constexpr Vec2 kDownButtonAt{150, 60};
constexpr Vec2 kUpButtonAt{150, 667};
constexpr Vec2 kDownButtonGone{-350, 60};
constexpr Vec2 kUpButtonGone{-350, 667};
constexpr int kPageButtonDimmed = 150;
constexpr Vec2 kStyleSlots[] = {{134, 547}, {140, 409}, {140, 265}, {145, 124},
                                {134, 547}, {140, 409}, {140, 265}};
constexpr Vec2 kPanelAway{-1000, 0};  // raw: the panel and thumbnails wait 1000 to the left

// --- Video offer popup (z 1000) -----------------------------------------------------------------

constexpr int kVideoOfferZ = 1000;
constexpr const char* kDimmerPicture = "BlackBg.png";  // a button: swallows touches while shown
constexpr Vec2 kDimmerParking{2000, 2000};
constexpr Vec2 kDimmerClosedParking{5120, 3840};
constexpr Vec2 kDimmerAt{683, 384};  // raw
constexpr Vec2 kOfferPopupParking{2000, 2000};
constexpr const char* kOfferCardPicture = "Watch_ad_popup.png";
constexpr MixedPoint kOfferCardAt{{500, 384}, {200, 0}};
constexpr const char* kWatchButtonPicture = "Watch_ad_btn.png";
constexpr MixedPoint kWatchButtonAt{{384, 333}, {320, -130}};
constexpr const char* kCloseButtonPicture = "A_Close_btn.png";
constexpr MixedPoint kCloseButtonAt{{633, 500}, {300, 40}};
constexpr float kCloseButtonScale = 1.1f;  // times uniformScale
constexpr int kWatchTag = 1;
constexpr int kCloseTag = 2;

// --- Task table ---------------------------------------------------------------------------------

struct TaskRow {
    int toolNumber;
    const char* task;
};
constexpr TaskRow kTasks[] = {
    {1, "sort ten pieces of litter into the two bins"},
    {2, "put seven objects back in their places"},
    {3, "wipe three cobwebs with the brush"},
    {4, "window close-up: spray the glass, dry it with the napkin"},
    {5, "photo close-up: three-piece jigsaw"},
    {6, "sweep three floor stains"},
    {7, "mop four wet stains"},
    {8, "put four folded clothes on the shelf"},
    {9, "choose a pillow, press Done"},
    {10, "choose a bedsheet, press Done"},
};

// --- Rub table (tasks 3, 6, 7; the window's two steps) -----------------------------------------

constexpr rooms::TimedSound kCobwebSound{"CleanWebSound.mp3", 5.98f, true};
constexpr rooms::TimedSound kBroomSound{"BroomSound.mp3", 0.91f};
constexpr rooms::TimedSound kMopSound{"MopSound.mp3", 3.42f};
constexpr rooms::TimedSound kSpraySound{"CleanWebSound.mp3", 0.94f, true};
constexpr rooms::TimedSound kNapkinSound{"TowelRubSound.mp3", 0.61f};

struct RubTask {
    int toolNumber;
    Vec2 probeOffset;             ///< from the finger
    const rooms::TimedSound* sound;
    bool soundOnEveryMove;        ///< before the target test (cobwebs) or only on a touched target
    int progressDenominator;      ///< 255 x targets
};
constexpr RubTask kRubTasks[] = {
    {3, {0, 123}, &kCobwebSound, true, 765},
    {6, {0, -108}, &kBroomSound, false, 765},
    {7, {0, -108}, &kMopSound, false, 1020},
};
constexpr int kRubStep = 5;
constexpr Vec2 kProgressAt{731, 641};  // the HUD bar during rubbing

constexpr Vec2 kSprayProbeOffset{-40, 90};
constexpr int kDropsFull = 250;        // the spray step ends on the move that finds this or more
constexpr int kSprayStep = 5;
constexpr float kSprayProgressStep = 1.96f;
constexpr Vec2 kNapkinProbeOffset{0, 136};
constexpr int kNapkinStep = 2;
constexpr int kGlassClean = 3;  // the napkin step ends on the move that finds the dirt below this

// --- Hint table -----------------------------------------------------------------------------------

enum class HintKind {
    ArrowsOnGroup,  ///< numbered arrows on the task's live pieces (offset above each)
    ArrowAtTool,    ///< the single arrow at the tool where it lies (offset above)
    RingOn,         ///< the ring on the thing to tap
    HandToTarget,   ///< the hand from a tool's home (or a piece's start) to its target
    None,           ///< the dress-up panels
};
struct HintRow {
    int toolNumber;
    HintKind kind;
    Vec2 offset;
    float delay;
};
constexpr HintRow kHints[] = {
    {1, HintKind::ArrowsOnGroup, {0, 50}, 0},
    {2, HintKind::ArrowsOnGroup, {0, 40}, 0},
    {3, HintKind::ArrowAtTool, {0, 0}, 0.2f},
    {4, HintKind::RingOn, {0, 0}, 0.5f},
    {5, HintKind::RingOn, {0, 0}, 0.5f},
    {6, HintKind::ArrowAtTool, {0, 70}, 0.3f},
    {7, HintKind::ArrowAtTool, {0, 100}, 0.3f},
    {8, HintKind::ArrowsOnGroup, {0, 40}, 0},
    {9, HintKind::None, {0, 0}, 0},
    {10, HintKind::None, {0, 0}, 0},
};
constexpr float kSprayHandDelay = 0.1f;   // window step 1: bottle home -> glass
constexpr float kNapkinHandDelay = 0.2f;  // window step 2: napkin home -> glass
constexpr float kJigsawHandDelay = 0.5f;  // a loose piece's start -> its target
constexpr Vec2 kAboveBin{0, 100};         // the arrow over a held piece's bin
constexpr Vec2 kAboveGhost{0, 40};        // the arrow over a held object's or garment's place
constexpr float kDropArrowDelay = 0.5f;

// --- What the room tells the frame ---------------------------------------------------------------

constexpr rooms::FamilyBSetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .searchFolders = {},
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 255}},
    .firstToolEntryDelay = 0.7f,
    .movesIgnoredWhilePopup = true,
    .stopsEffectsOnTouchEnd = true,
    .touchEndOrder = rooms::TouchEndOrder::ShowButtonsFirst,
};

}  // namespace bedroom

// KidsRoomTables: the playroom's data, in the order the room lists it: the main view's scene
// (bin targets, litter, toys, mirror, bag, stains, drops, bins, tools, mist), the school-bag
// close-up, the mirror close-up, then the task table, the rub table and the hint table.
// Design points (1366 x 768, y up); "offset" values are unscaled. Read by KidsRoomCleaning and
// its close-up sources.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyBRoom.h"

namespace playroom {

using engine::Vec2;
using rooms::SceneSprite;
using rooms::ToolSprite;

// --- Main view, in the order init builds it ----------------------------------------------------

constexpr const char* kBackground = "KidsRoom_Bg.png";
// The probe of the rubbing tools; its running delay is also the room's sound timer.
constexpr int kProbeZ = -1;
// Invisible drop targets over the bins' mouths (tinted only to tell them apart).
constexpr SceneSprite kGreenBinTarget{"DummyDot.png", {1148, 160}, -1};  // wet litter
constexpr SceneSprite kBlueBinTarget{"DummyDot.png", {1299, 160}, -1};   // dry litter
constexpr engine::Color3B kGreenTint{0, 255, 0};
constexpr engine::Color3B kBlueTint{0, 0, 255};

// Built interleaved: dry 1, wet 1, dry 2, wet 2, ...
constexpr const char* kDryLitterPicture = "KidsRoom_Dry_Dirt%d.png";
constexpr Vec2 kDryLitter[] = {{478, 121}, {250, 301}, {605, 358}, {817, 168}, {946, 294}, {1320, 209}};
constexpr const char* kWetLitterPicture = "KidsRoom_Wet_Dirt_%d.png";
constexpr Vec2 kWetLitter[] = {{676, 254}, {1139, 303}, {492, 178}, {1170, 219}, {379, 331}, {269, 92}};

// Built interleaved: place 1, toy 1, place 2, toy 2, ... Toy n goes to place n.
constexpr const char* kToyPlacePicture = "KidsRoom_set_obj_%d.png";  // ghosts, visible
constexpr Vec2 kToyPlaces[] = {{420, 600}, {1326, 527}, {702, 375}, {1327, 402}};
constexpr int kGhostOpacity = 150;
constexpr const char* kMisplacedToyPicture = "KidsRoom_unset_obj_%d.png";
constexpr Vec2 kMisplacedToys[] = {{165, 154}, {1036, 233}, {761, 311}, {659, 151}};
constexpr int kTappedToy = 3;  // put right by a tap alone

constexpr SceneSprite kMirror{"KidsRoom_Mirror.png", {158, 519}};  // opens the mirror close-up
constexpr SceneSprite kMirrorCrack{"KidsRoom_Mirror_Crack.png", {158, 519}};
constexpr SceneSprite kSchoolBag{"KidsRoom_Bag.png", {944, 482}};  // opens the bag close-up
constexpr SceneSprite kBooks{"KidsRoom_Bag_Books.png", {944, 460}};

constexpr const char* kFloorStainPicture = "KidsRoom_Broom_Dirt_%d.png";
constexpr Vec2 kFloorStains[] = {{1197, 259}, {1160, 72}, {656, 119}, {168, 67}};
constexpr const char* kWetStainPicture = "KidsRoom_Mop_Dirt_%d.png";
constexpr Vec2 kWetStains[] = {{1041, 139}, {1278, 268}, {1251, 101}, {757, 276}, {541, 217}};
constexpr const char* kWallStainPicture = "KidsRoom_WallDirt_%d.png";
constexpr Vec2 kWallStains[] = {{772, 510}, {152, 389}};
// Opacity 0 until the spray brings them up (task 6); the wall towel wipes them (task 7).
constexpr const char* kWaterDropPicture = "KidsRoom_Spray_WaterDrop.png";
constexpr Vec2 kWaterDrops[] = {
    {1095, 564}, {1141, 438}, {969, 571}, {818, 578}, {667, 566}, {754, 451}, {518, 574},
    {364, 584},  {242, 562},  {127, 521}, {43, 380},  {183, 396}, {580, 555},
};
constexpr const char* kBedStainPicture = "KidsRoom_Bed_Dirt_%d.png";
constexpr Vec2 kBedStains[] = {{314, 419}, {479, 421}, {259, 302}, {156, 189}, {285, 177}, {426, 252}};

// Two bins in halves: binned litter lands between them at z 6.
constexpr SceneSprite kBlueBinBack{"Dustbin_Blue.png", {1298, 90}, 5};
constexpr SceneSprite kBlueBinFront{"Dustbin_BlueFront.png", {1298, 90}, 7};
constexpr SceneSprite kGreenBinBack{"Dustbin_Green.png", {1143, 90}, 5};
constexpr SceneSprite kGreenBinFront{"Dustbin_GreenFront.png", {1143, 90}, 7};
constexpr int kBinnedZ = 6;
constexpr Vec2 kLitterLeaves{1000, 0};  // raw: task 2 sends the litter and the bins out

// Tools: picture, z, home, raw start offset from home. Broom, mop and bottle are built at
// opacity 254 and are live once their entry has faded them to 255.
constexpr ToolSprite kBroom{"BroomTool.png", 10, {115, 117}, {-1500, 0}};
constexpr ToolSprite kMop{"MopTool.png", 10, {115, 145}, {-1500, 0}};
constexpr ToolSprite kSprayBottle{"KidsRoom_SprayTool.png", 10, {1243, 115}, {1500, 0}};
constexpr const char* kSprayMistFile = "spray.plist";  // stopped until the bottle is held
constexpr Vec2 kSprayMistAt{200, 200};
constexpr int kSprayMistZ = 10;
constexpr ToolSprite kWallTowel{"KidsRoom_Towel.png", 10, {1244, 102}, {1000, 0}};
constexpr ToolSprite kBedTowel{"KidsRoom_Towel.png", 10, {1244, 102}, {1000, 0}};
constexpr int kToolBuiltOpacity = 254;
constexpr int kHeldZ = 10;  // a picked litter piece or bag thing

constexpr int kBagCloseUpZ = 30;
constexpr int kMirrorCloseUpZ = 90;
constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {70, 480}, 100};  // hidden, scale 0

// --- School-bag close-up (a layer at z 30, children at z 0 unless noted) ------------------------

constexpr SceneSprite kBagBackdrop{"KidsRoom_Bag_Bg.png", {683, 384}};
// Built interleaved: table thing 1, packed thing 1, ... Thing n is packed as packed thing n.
constexpr const char* kTableThingPicture = "KidsRoom_Table_Obj_%d.png";
constexpr Vec2 kTableThings[] = {{337, 172}, {376, 159}, {1069, 151}, {436, 155}, {937, 154}};
constexpr const char* kPackedThingPicture = "KidsRoom_BagObj_%d.png";  // opacity 0 until packed
constexpr Vec2 kPackedThings[] = {{640, 390}, {660, 399}, {721, 387}, {671, 389}, {737, 360}};
constexpr int kPackedThingZ = 5;
constexpr SceneSprite kOpenBag{"KidsRoom_BagOpen.png", {725, 258}};  // hidden until opened
constexpr SceneSprite kBagFront{"KidsRoom_BagShadow_close.png", {725, 258}, 6};
constexpr const char* kBagOpenFront = "KidsRoom_Bag_OpenFront.png";  // the front while open
// Tap target on the clasp (open, close) and, from the opening on, the drop target in the mouth.
constexpr SceneSprite kBagTarget{"DummyDot.png", {642, 271}, -1};
constexpr Vec2 kBagMouth{695, 387};
constexpr Vec2 kPackArrowAt{711, 400};  // where the arrow points while a thing is held

// --- Mirror close-up (a layer at z 90, children at z 0 unless noted) -----------------------------

constexpr SceneSprite kMirrorBackdrop{"KidsRoom_Popup_Mirror_Bg.png", {683, 384}};
constexpr SceneSprite kBrokenMirror{"KidsRoom_Mirrpopup_BrokenMirror.png", {678, 409}};
constexpr const char* kMendedMirror = "KidsRoom_Mirrpopup_NewMirror.png";
// Built interleaved: piece 1, slot marker 1, ... Piece n fits slot n only.
constexpr const char* kMirrorPiecePicture = "KidsRoom_MirrorPopup_Part_%d.png";
constexpr const char* kSlotMarkerPicture = "DummyDot.png";
constexpr int kSlotMarkerZ = -1;
constexpr Vec2 kMirrorTargets[] = {{642, 296}, {728, 297}, {680, 425}, {683, 532}};
// Where the pieces start, dealt by one draw r in 1..4 at build time: row r - 1.
constexpr Vec2 kMirrorStartDeals[4][4] = {
    {{1102, 591}, {249, 577}, {278, 259}, {1080, 240}},
    {{278, 259}, {1102, 591}, {1080, 240}, {249, 577}},
    {{1080, 240}, {278, 259}, {249, 577}, {1102, 591}},
    {{249, 577}, {1102, 591}, {1080, 240}, {278, 259}},
};
constexpr int kPlacedPieceOpacity = 253;  // a placed piece is no longer live

// --- Task table ------------------------------------------------------------------------------------

struct TaskRow {
    int toolNumber;
    const char* task;
};
constexpr TaskRow kTasks[] = {
    {1, "sort twelve pieces of litter into the two bins"},
    {2, "put four toys back (toy 3 by a tap)"},
    {3, "school-bag close-up: open the bag, pack five things, close it"},
    {4, "sweep four floor stains with the broom"},
    {5, "mop five wet stains"},
    {6, "spray the wall: thirteen water drops"},
    {7, "wipe the wall: two wall stains and the thirteen drops"},
    {8, "wipe six stains off the bed"},
    {9, "mirror close-up: fit four mirror pieces"},
};
constexpr int kBagTask = 3;
constexpr int kBroomTask = 4;
constexpr int kMirrorTask = 9;

// --- Rub table (tasks 4 to 8) ------------------------------------------------------------------------

constexpr rooms::TimedSound kBroomSound{"BroomSound.mp3", 0.91f};
constexpr rooms::TimedSound kMopSound{"MopSound.mp3", 3.42f};
constexpr rooms::TimedSound kSpraySound{"SpraySound.mp3", 0.94f};

struct RubTask {
    int toolNumber;
    Vec2 probeOffset;               ///< from the finger
    const rooms::TimedSound* sound;
    int step;                       ///< opacity a move takes off (the spray: adds to a drop)
    float barPerTarget;             ///< HUD bar percentage points per finished target
    float barAtEnd;                 ///< added once when the task ends
};
constexpr RubTask kRubTasks[] = {
    {4, {0, -108}, &kBroomSound, 5, 25.0f, 100.0f},  // broom, 4 floor stains
    {5, {0, -108}, &kMopSound, 5, 20.0f, 0.0f},      // mop, 5 wet stains
    {6, {-40, 90}, &kSpraySound, 10, 5.0f, 100.0f},  // spray, 13 drops brought up
    {7, {0, 81}, &kMopSound, 3, 8.2f, 100.0f},       // wall towel: stains (bar per wiped drop)
    {8, {0, 81}, &kMopSound, 5, 16.67f, 100.0f},     // bed towel, 6 bed stains
};
/// The rub row of task `toolNumber` (4..8); the first row for other numbers.
constexpr const RubTask& rubTask(int toolNumber) {
    for (const RubTask& row : kRubTasks) {
        if (row.toolNumber == toolNumber) return row;
    }
    return kRubTasks[0];
}
/// The tool of task `toolNumber` (4..8); the bed towel for other numbers.
constexpr const ToolSprite& toolRow(int toolNumber) {
    switch (toolNumber) {
    case 4: return kBroom;
    case 5: return kMop;
    case 6: return kSprayBottle;
    case 7: return kWallTowel;
    default: return kBedTowel;
    }
}
constexpr Vec2 kProgressAt{731, 641};  // the HUD bar while a tool is held
constexpr int kDropFull = 255;         // a sprayed drop counts at this opacity
constexpr int kDropNearlyFull = 240;   // below this a spraying move adds the step
constexpr int kDropWipeStep = 25;      // the wall towel on a drop
constexpr int kWipesToFinish = 13;     // wall stains and drops wiped
constexpr Vec2 kToolLeaves{1500, 0};   // raw: a finished main-view tool leaves to the right
constexpr Vec2 kBedTowelLeaves{2000, 0};

// --- Hint table ---------------------------------------------------------------------------------------

enum class HintKind {
    ArrowsOnGroup,  ///< numbered arrows on what is left to carry (offset above each)
    ArrowAtTool,    ///< the single arrow at the tool's home (offset); its targets while held
    ArrowAtThing,   ///< the single arrow at a scene thing (offset)
};
struct HintRow {
    int toolNumber;
    HintKind kind;
    Vec2 offset;
    float delay;  ///< passed to the overlay (the single arrow does not use it)
};
constexpr HintRow kHints[] = {
    {1, HintKind::ArrowsOnGroup, {0, 50}, 0},
    {2, HintKind::ArrowsOnGroup, {0, 40}, 0},
    {3, HintKind::ArrowAtThing, {0, 70}, 0.5f},   // the school bag
    {4, HintKind::ArrowAtTool, {0, 70}, 0.3f},
    {5, HintKind::ArrowAtTool, {50, 140}, 0.3f},
    {6, HintKind::ArrowAtTool, {0, 80}, 0.3f},
    {7, HintKind::ArrowAtTool, {0, 80}, 0.3f},
    {8, HintKind::ArrowAtTool, {0, 80}, 0.3f},
    {9, HintKind::ArrowAtThing, {0, 0}, 0.3f},    // the mirror
};
constexpr Vec2 kAboveBin{0, 100};         // the arrow while a litter piece is held
constexpr Vec2 kAboveGhost{0, 40};        // the arrow while a toy is held
constexpr float kCarryArrowDelay = 0.5f;  // litter and toys
constexpr Vec2 kAboveTableThing{0, 50};   // bag close-up, packing
constexpr float kBagRingDelay = 0.2f;     // bag close-up, open and close
constexpr float kPackArrowDelay = 0.2f;
constexpr float kMirrorHandDelay = 0.5f;  // a piece's start -> its target
constexpr int kHintedPieces = 3;          // the hand names piece 1, 2 or 3 (never 4)

// --- What the room tells the frame --------------------------------------------------------------------

constexpr rooms::FamilyBSetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 255}},
    .firstToolEntryDelay = 0.7f,
    .movesIgnoredWhilePopup = true,
    .stopsEffectsOnTouchEnd = true,
    // Effects stop first; then nothing more while the exit popup is open, else the menu button.
    .touchEndOrder = rooms::TouchEndOrder::PopupTestFirst,
};

}  // namespace playroom

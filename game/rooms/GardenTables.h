// GardenTables: the garden's data, in the order the room lists it: the main view's scene (bin
// targets, flower bed, bench, fence, litter, fountain, close-up layers, bins, cloth), the
// flower-bed, bench and fountain close-ups with the pipe board and its tray deals, then the
// tools' working ends, the timings and the task table. Design points (1366 x 768, y up); a
// MixedPoint is a design part (times designScale) plus a raw part. Read by GardenCleaning and
// its close-up sources.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyBRoom.h"

namespace garden {

using engine::Vec2;
using rooms::SceneSprite;

/// A point given as a design part (times designScale) plus a raw part: (1148 - 190 x sx, ...).
struct MixedPoint {
    Vec2 scaled;
    Vec2 raw;
};

// --- Main view, in the order init builds it ----------------------------------------------------

constexpr const char* kBackground = "Garden_Bg.png";
// The probe is also the room's sound timer; it hides behind the background.
constexpr int kProbeZ = -1;
constexpr const char* kTargetPicture = "DummyDot.png";
constexpr int kTargetZ = -1;
constexpr MixedPoint kGreenBinTarget{{-190, 160}, {1148, 0}};  // wet litter lands here
constexpr MixedPoint kBlueBinTarget{{-190, 160}, {1299, 0}};   // dry litter lands here
constexpr engine::Color3B kGreenTint{0, 255, 0};
constexpr engine::Color3B kBlueTint{0, 0, 255};

constexpr SceneSprite kFlowerBed{"Garden_FlowerBg.png", {274, 162}};      // opener of task 1
constexpr SceneSprite kGrownFlowers{"Garden_Flower_Grown.png", {221, 172}};  // hidden until grown
constexpr SceneSprite kBench{"Garden_Bench.png", {686, 394}};              // opener of task 3
constexpr SceneSprite kBenchPaint{"Garden_Branch_Color_3.png", {686, 430}};  // opacity 0
constexpr const char* kBenchPaintPicture = "Garden_Branch_Color_%d.png";   // by paintIndex
constexpr SceneSprite kBenchCrack{"Garden_Bench_Crack.png", {686, 394}};
constexpr SceneSprite kBenchDust{"Garden_Bench_dust.png", {686, 394}};

constexpr const char* kFenceStainPicture = "Garden_Fencing_Dirt_%d.png";
constexpr Vec2 kFenceStains[] = {{48, 502}, {275, 500}, {663, 502}, {1037, 496}};

// Built interleaved: dry 1, wet 1, dry 2, wet 2, ...
constexpr const char* kDryLitterPicture = "KidsRoom_Dry_Dirt%d.png";
constexpr Vec2 kDryLitter[] = {{223, 408}, {96, 383}, {1073, 400}, {1201, 284}, {1032, 210}, {616, 82}};
constexpr const char* kWetLitterPicture = "KidsRoom_Wet_Dirt_%d.png";
constexpr Vec2 kWetLitter[] = {{939, 389}, {506, 190}, {193, 329}, {1161, 209}, {740, 313}, {487, 116}};
constexpr int kLitterCount = 6;  // of each kind

constexpr SceneSprite kFountain{"Garden_Fountain.png", {783, 151}};  // opener of task 5
constexpr int kFountainPartsZ = 2;
constexpr const char* kFountainDirtPicture = "GardenCleaning_Fountain_Dirt_%d.png";
constexpr Vec2 kFountainDirt[] = {{724, 267}, {804, 291}, {856, 265}, {842, 231}, {787, 196}, {703, 216}};
constexpr SceneSprite kFountainCrack{"GardenCleaing_Fountain_Crack.png", {688, 215}, kFountainPartsZ};
constexpr SceneSprite kLeakingWater{"GardenCleaning_Fountain_Water.png", {673, 47}, kFountainPartsZ};
constexpr SceneSprite kFountainWater{"GardenCleaning_Fountain_wtr_1.png", {680, 126}, kFountainPartsZ};

constexpr int kFlowerCloseUpZ = 40;
constexpr int kBenchCloseUpZ = 40;
constexpr int kFountainCloseUpZ = 30;

// Two bins in halves: litter lands between them at z 6. They wait 1500 to the right.
constexpr const char* kBlueBinBackPicture = "Dustbin_Blue.png";
constexpr const char* kBlueBinFrontPicture = "Dustbin_BlueFront.png";
constexpr const char* kGreenBinBackPicture = "Dustbin_Green.png";
constexpr const char* kGreenBinFrontPicture = "Dustbin_GreenFront.png";
constexpr MixedPoint kBlueBinHome{{-190, 90}, {1298, 0}};
constexpr MixedPoint kGreenBinHome{{-190, 90}, {1143, 0}};
constexpr int kBinBackZ = 5;
constexpr int kBinFrontZ = 7;
constexpr int kBinnedZ = 6;
constexpr int kHeldLitterZ = 10;
constexpr int kBinnedOpacity = 250;  // a piece in a bin; also how the hints tell it

constexpr SceneSprite kCloth{"BedRoom_LyrWindow_Napkin.png", {1116, 150}, 7};  // home; task 4

constexpr Vec2 kWaitsRight{1500, 0};  // raw: where main-view things wait and go
constexpr Vec2 kLitterLeaves{1000, 0};  // raw

constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {70, 480}, 100};  // hidden, scale 0

// --- Flower-bed close-up (a layer at z 40, children at z 0) ------------------------------------

constexpr SceneSprite kFlowerBackdrop{"Garden_FlowerGrow_PopupBg.png", {683, 384}};
constexpr const char* kSoilPicture = "Garden_Flower_soil_1.png";     // opacity 0
constexpr const char* kSoilFramePattern = "Garden_Flower_soil_%d.png";  // frames 1..3 of a dig
constexpr Vec2 kSoil[] = {{175, 230}, {475, 230}, {775, 230}};
// The sown seed of pot k is also its spot marker: the tools' probes meet it.
constexpr const char* kSeedPicture = "Garden_Flower_seed.png";
constexpr Vec2 kSownSeeds[] = {{171, 235}, {476, 235}, {779, 235}};  // opacity 0
constexpr const char* kFlowerPicture = "Garden_Flower_3.png";
constexpr Vec2 kFlowers[] = {{157, 380}, {447, 380}, {751, 380}};  // opacity 250, scale 0
constexpr int kUngrownOpacity = 250;
constexpr SceneSprite kShovel{"Garden_Showel_Tool.png", {1165, 369}};    // home; waits 1500 right
constexpr SceneSprite kSeedBag{"Garden_Flower_seedBag.png", {1165, 369}};
constexpr SceneSprite kWateringCan{"Garden_WateringCan_1.png", {1165, 369}};
constexpr Vec2 kLooseSeedAt{1190, 475};  // the seed the child drags, and where it goes back
constexpr const char* kShowerFile = "SideShowerParticle.plist";
constexpr Vec2 kShowerAt{32, 202};  // in the can's own space
constexpr int kShowerZ = 10;
constexpr Vec2 kDigPoints[] = {{291, 375}, {575, 370}, {873, 364}};
constexpr int kPotCount = 3;

// --- Bench close-up (a layer at z 40, children at z 0 unless noted) -----------------------------

constexpr SceneSprite kBenchBackdrop{"Garden_Bench_Bg.png", {683, 384}};
constexpr SceneSprite kPopupBench{"Garden_Popup_Bench.png", {697, 384}};
constexpr SceneSprite kBenchTarget{"DummyDot.png", {726, 373}, -1};
constexpr const char* kLeafPicture = "Garden_Popup_Branch_Dirt_%d.png";
constexpr Vec2 kLeaves[] = {{928, 396}, {848, 387}, {769, 385}, {708, 383},
                            {633, 392}, {551, 382}, {474, 390}, {416, 392}};
constexpr SceneSprite kNewPlank{"Garden_Popup_cut_Bench.png", {682, 126}, 3};  // home; waits 1500 right
constexpr Vec2 kPlankFitted{697, 345};
constexpr SceneSprite kBrokenPlank{"Garden_Popup_cut_Branch_3.png", {697, 340}};
constexpr SceneSprite kBlower{"GardenCleaning_Bench_Blower.png", {1145, 372}};  // built at home
constexpr SceneSprite kHammer{"GardenCleaning_Bench_Hammer.png", {1145, 372}};  // waits 1000 right
constexpr Vec2 kHammerWaits{1000, 0};  // raw
constexpr const char* kScrewPicture = "GardenCleaning_Bench_Screw.png";
constexpr Vec2 kScrewHomes[] = {{1224, 266}, {1254, 266}};  // z 10, wait 1500 right
constexpr int kScrewZ = 10;
constexpr Vec2 kHoleMarkers[] = {{1011, 385}, {380, 385}};  // DummyDot, z -1
constexpr float kHoleMarkerScale = 0.5f;                    // times uniformScale, until step 5
constexpr const char* kPaintPotPicture = "Garden_Popup_Branch_color_Thumb%d.png";
constexpr Vec2 kPaintSlots[] = {{499, 95}, {664, 99}, {834, 96}};  // z 10, built 500 below
constexpr Vec2 kPotsWaitBelow{0, -500};  // raw
constexpr int kPaintPotZ = 10;
constexpr const char* kSmokeFile = "pizzaSmoke.plist";
constexpr Vec2 kSmokeAt{32, 202};  // in the pot's own space, z 10
constexpr engine::Color4B kPotOneSmoke{255, 150, 243, 255};
constexpr SceneSprite kPaintLayer{"Garden_Popup_Branch_Color_1.png", {696, 446}};  // opacity 0
constexpr const char* kPaintLayerPattern = "Garden_Popup_Branch_Color_%d.png";

constexpr Vec2 kScrewPlaces[] = {{1014, 379}, {375, 383}};  // where a screw sits in its hole
constexpr Vec2 kStrikePoint{783, 389};                      // the hammer over the broken plank
constexpr Vec2 kHammerHintTo{759, 385};
constexpr Vec2 kStrikeFromScrew{30, 50};                    // the hammer beside a screw
constexpr int kLeafCount = 8;
constexpr int kScrewCount = 2;

// --- Fountain close-up (a layer at z 30, children at z 0 unless noted) -------------------------

constexpr SceneSprite kFountainBackdrop{"GardenClean_Fountain_Bg.png", {683, 384}};
constexpr SceneSprite kBigFountain{"GardenClean_LyrFountain_Fountain.png", {618, 324}};
constexpr const char* kGarbagePicture = "GardenClean_lyrFountain_Garbage_%d.png";
constexpr Vec2 kGarbage[] = {{595, 584}, {728, 567}, {466, 547}, {788, 510}, {508, 470}, {682, 453}};
constexpr int kGarbageZ = 5;
constexpr int kHeldGarbageZ = 10;
constexpr SceneSprite kFountainBinTarget{"DummyDot.png", {1266, 166}, -1};
constexpr SceneSprite kFountainBinBack{"Dustbin_Blue.png", {1260, 90}, 4};    // wait 1000 right
constexpr SceneSprite kFountainBinFront{"Dustbin_BlueFront.png", {1260, 90}, 6};
constexpr Vec2 kFountainWaits{1000, 0};  // raw
constexpr SceneSprite kPipeCrack{"GardenClean_LyrFountain_Crack.png", {450, 430}};  // opens the board
constexpr SceneSprite kCloseUpWater{"GardenClean_LyrFountain_Water.png", {409, 121}};
constexpr SceneSprite kCloseUpLeak{"GardenClean_LyrFountain_WaterLeak_Anim1.png", {427, 267}};
constexpr int kPipeBoardZ = 5;
constexpr int kGarbageCount = 6;

// --- Pipe board (a layer at z 5 inside the fountain close-up, children at z 0) -----------------

constexpr SceneSprite kPipeBackdrop{"GardenCleaning_Pipe_BlackBg.jpg", {683, 384}};
constexpr SceneSprite kPipeBoard{"Gardencleaning_PipeBoard.png", {568, 338}};
constexpr SceneSprite kPipeTray{"Gardenclening_PipePanel.png", {1146, 338}};
constexpr SceneSprite kBrokenPipe{"GardenCleaning_Pipe_Cut.png", {552, 351}};
constexpr SceneSprite kWholePipe{"GardenCleaning_Pipe_Full.png", {552, 351}};  // hidden for good
constexpr const char* kPipePiecePicture = "GardenCleaning_Thumb_Pipe_%d.png";
constexpr const char* kLaidPipePicture = "GardenCleaning_Use_Pipe_%d.png";
constexpr Vec2 kLaidPipes[] = {{716, 498}, {840, 209}, {267, 525}, {319, 187}, {904, 424}, {510, 285}};
constexpr Vec2 kTraySlots[] = {{1157, 530}, {1154, 387}, {1160, 250}, {1154, 126}};
constexpr int kPipeCount = 6;
constexpr int kTraySlotCount = 4;

/// One way the tray is dealt at build time: the two pieces held back (opacity 0), the piece in
/// each slot, and the piece the hand hint shows.
struct TrayDeal {
    int heldBack[2];
    int slotPiece[kTraySlotCount];
    int pipeHintIndex;
};
// Row r - 1 for the draw r in 1..4.
constexpr TrayDeal kTrayDeals[] = {
    {{1, 2}, {3, 4, 5, 6}, 3},
    {{3, 4}, {1, 2, 5, 6}, 1},
    {{5, 6}, {4, 3, 1, 2}, 4},
    {{2, 4}, {6, 5, 3, 1}, 1},
};

// --- Tools' working ends: the probe's offset from the finger (raw) -----------------------------

constexpr Vec2 kShovelProbe{-129, -124};
constexpr Vec2 kCanProbe{-174, -20};
constexpr Vec2 kClothProbe{0, 136};  // only the sound timer: the cloth rubs with its own box
constexpr Vec2 kBlowerProbe{-90, 0};
constexpr Vec2 kHammerProbe{-50, 0};
constexpr Vec2 kPaintProbe{0, 100};

// --- Rub sounds and their sound-timer lengths --------------------------------------------------

constexpr rooms::TimedSound kClothSound{"TowelRubSound.mp3", 0.61f};
constexpr rooms::TimedSound kShowerSound{"tool1_shower.mp3", 3.08f};
constexpr rooms::TimedSound kBlowerSound{"BroomSound.mp3", 0.91f};
constexpr rooms::TimedSound kSpraySound{"ColorSpray.mp3", 2.91f};
constexpr const char* kDigSound = "garden_dig.mp3";  // loops while the shovel digs
constexpr const char* kHammerSound = "HammerHitBench.mp3";
constexpr const char* kPopupSound = "popup_open.mp3";
constexpr const char* kTrashSound = "TrashSound.mp3";
constexpr const char* kPutSound = "ObjectPutSnd.mp3";

constexpr int kFenceRubStep = 5;   // a stain below step + 1 is clean
constexpr int kSprayStep = 2;      // paint layer gain per spraying move
constexpr int kSprayFullBelow = 253;

// --- Timings (seconds) -------------------------------------------------------------------------

constexpr float kBusySeconds = 1.0f;       // the busy timer after a release
constexpr float kBenchOpenBusy = 1.1f;     // the bench task starts busy
constexpr float kPipeLaidBusy = 1.3f;      // no piece is picked this long after a lay
constexpr float kMoveSeconds = 0.5f;       // most tool moves
constexpr float kOpenSeconds = 0.5f;       // a close-up grows or shrinks
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kMainHintDelay = 0.8f;     // the arrow hint's delay argument on the main view
constexpr float kHandHintDelay = 0.5f;     // the bench's hand hints

// --- Task table -------------------------------------------------------------------------------

struct TaskRow {
    int toolNumber;
    const char* task;
};
constexpr TaskRow kTasks[] = {
    {1, "flower bed: dig three holes, sow three seeds, water them"},
    {2, "sort twelve pieces of litter into the two bins"},
    {3, "bench: leaves, old plank, new plank, screws, hammer, paint"},
    {4, "wipe four stains off the fence"},
    {5, "fountain: six pieces of garbage, then the pipe puzzle"},
};
constexpr int kLastTask = 5;

// --- What the room tells the frame -------------------------------------------------------------

constexpr rooms::FamilyBSetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .searchFolders = {},
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 255}},
    .firstToolEntryDelay = 0.5f,
    .movesIgnoredWhilePopup = false,
    .stopsEffectsOnTouchEnd = false,
    .touchEndOrder = rooms::TouchEndOrder::PopupTestFirst,
};

}  // namespace garden

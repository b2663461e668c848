// PoolTables: the swimming pool's data, in the order the room lists it: the main view's scene,
// the positions of its groups, the bin, the tools, the two close-ups, the emitters, the stage
// table and the tool table. Design points (1366 x 768, y up); "offset" values are unscaled.
// Read by PoolCleaning.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyARoom.h"

namespace pool {

using engine::Rect;
using engine::Vec2;
using rooms::progressAt;
using rooms::SceneSprite;
using rooms::ToolSprite;

// --- Main view ---------------------------------------------------------------------------------

constexpr const char* kBackground = "Pool_Cleaning_BG.png";
constexpr SceneSprite kPoolChair{"Pool_Chair_PopUp.png", {152, 426}, 1};  // tapped in stage 8
constexpr SceneSprite kPoolChairDirt{"Pool_Chair_PopUp_Dirt.png", {152, 426}, 1};
constexpr SceneSprite kPoolEmpty{"Pool_Empty.png", {913, 253}, 0};  // tapped in stage 12
constexpr SceneSprite kOutsideCrack{"Pool_TilesCrack_Outside.png", {992, 77}, 0};
constexpr SceneSprite kInsideDirt{"Pool_Inside_Dirt.png", {898, 274}, 0};  // stage 7
constexpr const char* kSprayDropPicture = "Sprey_Drop_01.png";  // all ten, opacity 0
constexpr SceneSprite kGreenStains{"Pool_Green_Stains.png", {913, 284}, 0};  // stage 5
constexpr SceneSprite kPoolWater{"Pool_Water.png", {913, 252}, 0};  // opacity 0, stage 16

constexpr const char* kMopDirtPicture = "Pool_Mop_Dirt_ (%d).png";  // 1..6; 7 and 8 use 6
constexpr int kMopDirtPictures = 6;
constexpr const char* kBroomDirtPicture = "Pool_Floor_Dirt_ (1).png";
constexpr const char* kBroomDirtLatePicture = "Pool_Floor_Dirt_ (2).png";  // pieces 5 and 6
constexpr int kFirstLateBroomDirt = 5;
constexpr const char* kLeafPicture = "Pool_Lefts_ (%d).png";
constexpr const char* kTrashPicture = "Pool_BinDirt_%d.png";
constexpr const char* kFloatObjectPicture = "Pool_Float_Obj_ (%d).png";
constexpr Vec2 kFloatObjectsAt{168, 107};   // all three wait 500 to the left of it
constexpr Vec2 kFloatObjectShift{500, 0};

constexpr Vec2 kSprayDrops[] = {{710, 342},  {635, 290}, {825, 350}, {940, 305}, {1052, 291},
                                {1159, 262}, {1021, 201}, {900, 204}, {790, 222}, {698, 254}};
constexpr Vec2 kMopDirts[] = {{578, 76}, {1252, 154}, {1048, 431}, {513, 447},
                              {727, 111}, {111, 260}, {233, 136},  {1320, 381}};
constexpr Vec2 kBroomDirts[] = {{1263, 38}, {114, 223}, {117, 64}, {400, 52}, {500, 464}, {1001, 460}};
constexpr Vec2 kLeaves[] = {{652, 217}, {1105, 236}, {776, 188}, {1104, 153}, {605, 257}, {872, 289},
                            {968, 168}, {961, 246},  {694, 289}, {794, 264},  {877, 149}};
constexpr Vec2 kTrashPieces[] = {
    {398, 397},  {1068, 72}, {249, 188}, {1334, 451}, {337, 479}, {46, 340},  {1341, 107}, {515, 408},
    {1130, 395}, {1063, 478}, {640, 472}, {924, 479}, {436, 235}, {688, 29}, {1306, 323},
};
constexpr Vec2 kFloatPlaces[] = {{813, 404}, {1050, 234}, {737, 270}};  // where toy n goes

// A dragged trash piece or the full net that touches the mouth (unscaled, fixed) is emptied.
constexpr Rect kBinMouth{49, 175, 100, 50};

// --- Tools -------------------------------------------------------------------------------------
// picture, z, work point, start offset from the work point

constexpr ToolSprite kBinBack{"BR_BinBlue_Back.png", 5, {102, 114}, {-500, 0}};
constexpr ToolSprite kBinFront{"BR_BinBlue_Front.png", 15, {102, 114}, {-500, 0}};
constexpr ToolSprite kNetBack{"Pool_net_Tool_Back.png", 5, {1167, 323}, {500, 0}};
constexpr ToolSprite kNetFront{"Pool_net_Tool_Front.png", 15, {1167, 323}, {500, 0}};
constexpr ToolSprite kBroom{"BR_Broom_Tool.png", 10, {1140, 378}, {500, 0}};
constexpr ToolSprite kMop{"BR_MopTool.png", 10, {1140, 378}, {500, 0}};
constexpr ToolSprite kScrubTool{"Pool_CleaningTool_1.png", 10, {1324, 567}, {1000, 0}};
constexpr ToolSprite kSprayTool{"BR_SprayTool.png", 10, {1311, 339}, {1000, 0}};
constexpr ToolSprite kTowel{"BR_TovelTool.png", 30, {1311, 339}, {1000, 0}};
constexpr ToolSprite kHammer{"Pool_Chair_Hammer.png", 30, {89, 354}, {-500, 0}};
constexpr ToolSprite kHosePipe{"Garage_Pipe.png", 10, {1381, -80}, {500, 0}};

// --- Deck-chair close-up (chairPopup) -----------------------------------------------------------

constexpr SceneSprite kChairBackdrop{"Pool_Chair_Repair_BG_2.png", {683, 384}};  // unscaled
constexpr SceneSprite kChairRepair{"Pool_Chair_Repair.png", {409, 260}};
constexpr SceneSprite kChairPart{"Pool_Chair_Part_Dirt.png", {249, 362}};  // put back here
constexpr const char* kChairPartCleanPicture = "Pool_Chair-Part_Clean.png";
constexpr SceneSprite kChairRepairDirt{"Pool_Chair_Repair_Dirt.png", {409, 260}};
constexpr Vec2 kTowelAtChair{947, 359};
constexpr Vec2 kTowelLeavesChair{1000, 0};
constexpr Vec2 kHammerStrikesAt{281, 390};
constexpr Vec2 kChairPartFallsTo{144, 194};
constexpr Vec2 kChairPartCleaningTrip{-500, 0};  // off to the left and back, cleaned

// --- Tile close-up (tilePopup) ------------------------------------------------------------------

constexpr SceneSprite kTileBackdrop{"Pool_Tile_BG_1.png", {683, 384}};  // unscaled
constexpr SceneSprite kTileGlue{"Pool_Tiles_Glue.png", {847, 236}};       // opacity 0
constexpr const char* kTileCrackPicture = "Pool_Tiles_Crack_0%d.png";     // scale 1.0
constexpr const char* kTilePanelPicture = "Pool_Tiles_%d_Panal.png";      // scale 0
constexpr Vec2 kTileCracks[] = {{965, 246}, {743, 227}};
constexpr Vec2 kTilePanelsAt{189, 139};
constexpr Vec2 kPanelPlaces[] = {{967, 242}, {746, 224}};  // where panel n goes
constexpr SceneSprite kTileBinBack{"BR_BinBlue_Back.png", {143, 106}};    // scale 0
constexpr SceneSprite kTileBinFront{"BR_BinBlue_Front.png", {143, 106}};  // scale 0
constexpr SceneSprite kShovel{"Pool_Tiles_Showel.png", {1172, 118}};      // scale 0
constexpr SceneSprite kGlueTube{"Pool_Glue-Close.png", {1229, 181}};      // scale 0
constexpr const char* kGlueTubeOpenPicture = "Pool_Glue-open.png";
constexpr Rect kTileBinMouth{85, 169, 100, 30};  // unscaled, fixed
constexpr Vec2 kGlueStrokeFrom{645, 110};
constexpr Vec2 kGlueStrokeTo{1039, 139};
constexpr Vec2 kShovelTarget{827, 337};   // the arrow for an empty shovel, between the cracks
constexpr Vec2 kCrackBinTarget{146, 200};  // the arrow for a crack on the shovel

// --- Particle emitters (stopped) ----------------------------------------------------------------

constexpr const char* kWaterFlowFile = "WaterFlow.plist";  // endless, while the hose runs
constexpr Vec2 kWaterFlowAt{1089, 191};
constexpr float kWaterFlowRotation = 130;
constexpr int kWaterFlowZ = 20;
constexpr const char* kSprayMistFile = "WaterSpary.plist";  // 0.5 s per spray
constexpr float kSprayMistSeconds = 0.5f;
constexpr int kSprayMistZ = 50;
constexpr Vec2 kSprayMistOffset{-35, 70};  // from the finger, stage 6

// --- Hints that stand on no sprite ---------------------------------------------------------------

constexpr Vec2 kScrubRing{1206, 331};  // on the scrub brush's handle
constexpr Vec2 kHoseRing{1155, 117};   // on the hose's nozzle

// --- Stage table ---------------------------------------------------------------------------------
// stage, task, touch lock (and HintFunc) after PlayFunc, the next stage's PlayFunc after

constexpr rooms::StageRow kStages[] = {
    {1, "throw 15 litter pieces into the bin", 1, 1.0f},
    {2, "net 11 leaves and empty the net into the bin", 2, 1.0f},
    {3, "sweep 6 deck dirt patches", 2, 0.5f},
    {4, "mop 8 puddles", 2, 0.5f},
    {5, "scrub the green stains", 2, 0.5f},
    {6, "spray 10 soap drops", 2, 0.5f},
    {7, "wipe the soap and the dirt", 2, 0.5f},
    {8, "tap the deck chair", 2, 0.0f},
    {9, "wipe the chair", 2, 0.5f},
    {10, "knock the broken part off", 2, 2.0f},
    {11, "put the cleaned part back", 3, 1.5f},
    {12, "tap the pool", 2, 0.0f},
    {13, "shovel 2 cracked tiles into the bin", 2, 1.0f},
    {14, "spread the glue", 2, 4.0f},
    {15, "lay 2 new tiles", 1, 2.0f},
    {16, "open and close the hose", 2, 1.0f},
    {17, "put 3 toys on the water", 1, 2.0f},
    {18, "level complete", 0, 0.0f},
};
constexpr int kLastStage = 18;

// --- Tool table ----------------------------------------------------------------------------------
// stage, z while held, progress bar (unscaled), tool offset, probe offset, sound

constexpr auto kBar = progressAt(683, 600);
constexpr rooms::ToolStage kToolStages[] = {
    {1, 20, rooms::kNoProgressBar, {}, {}, nullptr},                              // a litter piece
    {2, 20, rooms::kNoProgressBar, {}, {-75, 0}, nullptr},                        // net
    {3, 20, kBar, {}, {0, -100}, "BroomSound.mp3"},                               // broom
    {4, 20, kBar, {}, {0, -120}, "MopSound.mp3"},                                 // mop
    {5, 20, kBar, {200, 250}, {0, -80}, "CleanWebSound.mp3"},                     // scrub brush
    {6, 30, rooms::kNoProgressBar, {}, {-35, 75}, "SpraySound.mp3"},              // soap spray
    {7, 30, kBar, {}, {}, "TowelRubSound.mp3"},                                   // towel
    {9, 30, kBar, {}, {}, "CleanWebSound.mp3"},                                   // towel (chair)
    {10, 30, rooms::kNoProgressBar, {}, {}, nullptr},                             // hammer
    {11, 30, rooms::kNoProgressBar, {}, {}, nullptr},                             // chair part
    {13, 25, rooms::kNoProgressBar, {}, {-35, 0}, nullptr},                       // shovel
    {14, 30, rooms::kNoProgressBar, {}, {}, "WaterDropSoap.mp3"},                 // glue tube
    {15, 5, rooms::kNoProgressBar, {}, {}, nullptr},                              // a new tile
    {17, 5, rooms::kNoProgressBar, {}, {}, nullptr},                              // a toy
};

// The broom and the mop rub one dirt patch per move: the first one under the probe.
constexpr rooms::RubScan kDeckRubScan = rooms::RubScan::FirstRubbedOnly;

// --- What the room tells the frame ---------------------------------------------------------------

constexpr const char* kSearchFolders[] = {"SwimmingPool Use", "Garage View Use", "Sounds"};
constexpr rooms::FamilyASetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 90,
             .searchFolders = kSearchFolders,
             .iconAdFrame = {.present = false}},
    .stages = kStages,
    .toolStages = kToolStages,
    .lock = {.began = true, .moved = false, .ended = false},
    .hidesIconAdOnTouch = false,
    .hidesProbe = false,
    .hasKeyListener = true,
    .showsBtnsBeforeRelease = false,
};

}  // namespace pool

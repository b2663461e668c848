// BathRoomTables: the bathroom's data, in the order the room lists it: the main view's scene,
// the bin, the tools, the two close-ups, the emitters, the stage table and the tool table.
// Design points (1366 x 768, y up); "offset" values are unscaled. Read by BathRoomCleaning.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyARoom.h"

namespace bathroom {

using engine::Rect;
using engine::Vec2;
using rooms::progressAt;
using rooms::SceneSprite;
using rooms::ToolSprite;

// --- Main view ---------------------------------------------------------------------------------

constexpr const char* kBackground = "BathRoomView_Bg.png";
constexpr SceneSprite kToiletSeat{"BR_ToiletSeat_Outside.png", {648, 301}};  // tapped in stage 14
constexpr SceneSprite kToiletSeatDirt{"BR_ToiletSeat_Outside_Dirt.png", {646, 333}};
constexpr SceneSprite kTubOutside{"BR_Tub_Outsite.png", {1176, 181}};  // tapped in stage 8
constexpr SceneSprite kTubOutsideDirt{"BR_Tub_Outsite_Dirt.png", {1176, 181}};
constexpr SceneSprite kTubOutsideWater{"BR_Tub_Outsite_Water.png", {1182, 211}};  // opacity 0

constexpr const char* kWallStainPicture = "BR_WallDirt_ (%d).png";
constexpr const char* kSprayDropPicture = "Sprey_Drop_01.png";  // one on each stain, opacity 0
constexpr Vec2 kWallStains[] = {{464, 451}, {973, 390}, {99, 380}, {1042, 430}};

constexpr const char* kCobwebPicture = "BR_Web_1.png";
constexpr Vec2 kCobwebs[] = {{1163, 610}, {725, 610}, {187, 611}, {123, 342}, {737, 318}};

constexpr const char* kBroomDirtPicture = "BR_Broom_Dirt_ (%d).png";
constexpr Vec2 kBroomDirts[] = {{824, 148}, {984, 72}, {370, 108}};

constexpr const char* kMopDirtPicture = "BR_MopDirt_ (%d).png";
constexpr Vec2 kMopDirts[] = {{294, 172}, {784, 143}, {1067, 54}, {525, 28}, {497, 193}};

constexpr const char* kDroppedItemPicture = "BR_ItemsDroped_%d.png";
constexpr const char* kPlacedItemPicture = "BR_Items_%d.png";  // the item standing on the shelf
constexpr Vec2 kDroppedItems[] = {{837, 184}, {808, 23}, {311, 57}};
constexpr Vec2 kItemPlaces[] = {{903, 618}, {1060, 590}, {973, 618}};  // dropped item n goes to n

constexpr const char* kTrashPicture = "BR_BinDirt_ (%d).png";
constexpr Vec2 kTrashPieces[] = {
    {988, 194}, {1329, 138}, {167, 413}, {968, 72},  {549, 223},  {678, 308}, {151, 445},
    {205, 194}, {700, 476},  {1242, 269}, {1068, 579}, {410, 157}, {902, 570}, {102, 28},
};

// The bin waits 500 to the left and comes in for stage 1. A dragged piece that touches the
// mouth (unscaled, fixed) is thrown away.
constexpr SceneSprite kBinBack{"BR_Bin_Back.png", {189, 66}, 5};
constexpr SceneSprite kBinFront{"BR_Bin_Front.png", {189, 66}, 15};
constexpr Vec2 kBinShift{500, 0};
constexpr Rect kBinMouth{130, 113, 115, 50};

// --- Tools -------------------------------------------------------------------------------------
// picture, z, work point, start offset from the work point

constexpr ToolSprite kBroom{"BR_Broom_Tool.png", 10, {955, 245}, {1000, 0}};
constexpr ToolSprite kMop{"BR_MopTool.png", 10, {930, 284}, {1000, 0}};
constexpr ToolSprite kWebTool{"BR_SpiderWebTool.png", 10, {886, 334}, {1000, 0}};
constexpr ToolSprite kSprayTool{"BR_SprayTool.png", 10, {1223, 456}, {1000, 0}};
constexpr ToolSprite kTowel{"BR_TovelTool.png", 30, {1223, 456}, {1000, 0}};
// Every main-view tool leaves to the same point, 1000 to the right of the broom's place.
constexpr Vec2 kToolExit{955, 245};
constexpr Vec2 kToolExitOffset{1000, 0};

// Close-up tools: z 25, in from the left (bathtub) or the right (toilet).
constexpr ToolSprite kLiquidTool{"BR_LiquidTool_2.png", 25, {203, 355}, {-500, 0}};
constexpr const char* kLiquidToolHeld = "BR_LiquidTool_1.png";  // tilted while held
constexpr ToolSprite kSponge{"BathTubPop_SpongeTool.png", 25, {203, 355}, {-500, 0}};
constexpr ToolSprite kShower{"BathTubPop_ShowerTool.png", 25, {1290, 136}, {500, 0}};
constexpr Vec2 kShowerAtToilet{1025, 136};
constexpr Vec2 kShowerLeavesToilet{1000, 0};
constexpr ToolSprite kToiletBrush{"BR_ToiletBrush.png", 25, {1025, 324}, {500, 0}};
constexpr ToolSprite kGermsBottle{"BR_Germs_Bottle.png", 25, {1025, 324}, {500, 0}};
constexpr ToolSprite kToiletLiquid{"BR_ToileLiquid.png", 25, {1025, 324}, {500, 0}};
constexpr Vec2 kTowelInTub{203, 355};
constexpr Vec2 kTowelLeavesTub{1290, 136};  // plus 500: where the shower went

// --- Bathtub close-up (tubPopup) --------------------------------------------------------------

constexpr SceneSprite kTubBackdrop{"BathTubPop_Bg.png", {683, 384}};  // unscaled
constexpr SceneSprite kTubWater{"BathTubPop_Water.png", {720, 380}};  // opacity 0
constexpr SceneSprite kTubDirt{"BathTubPop_Dirt.png", {742, 293}};
constexpr SceneSprite kTap{"BathTubPop_WaterTap.png", {768, 538}};
constexpr SceneSprite kTapOpen{"BathTubPop_WaterTap_Open.png", {780, 485}};  // hidden
constexpr SceneSprite kTapClosed{"BathTubPop_WaterTapClose.png", {802, 503}};
constexpr const char* kLiquidDropPicture = "BathTubPop_LiquidDrop_%d.png";  // 1 or 2 at random
constexpr Vec2 kLiquidDrops[] = {{829, 452}, {418, 535}, {530, 388}, {1032, 241},
                                 {923, 88},  {647, 182}, {468, 285}};
constexpr const char* kWaterDropPicture = "BathTubPop_WaterDrop.png";
constexpr Vec2 kWaterDrops[] = {
    {566, 146}, {459, 269}, {489, 381}, {416, 372}, {407, 463}, {417, 538}, {546, 550},
    {651, 547}, {549, 240}, {744, 546}, {822, 460}, {883, 407}, {936, 358}, {1014, 275},
    {1036, 174}, {937, 108}, {809, 67}, {930, 179}, {772, 157}, {655, 221}, {656, 110},
};
constexpr SceneSprite kFullFoam{"BathTub_FullFoam.png", {732, 306}};  // opacity 0

// --- Toilet close-up (toiletPopup) -------------------------------------------------------------

constexpr SceneSprite kToiletBackdrop{"BR_Toilet_Bg.png", {683, 384}};  // unscaled
constexpr SceneSprite kToiletDirtUpper{"BR_Toilet_Dirt_2.png", {642, 397}};
constexpr SceneSprite kToiletDirtLower{"BR_Toilet_Dirt_1.png", {646, 261}};
constexpr SceneSprite kLiquidSpread{"BR_ToileLiquidSpread.png", {646, 261}};  // opacity 0
constexpr const char* kGermPicture = "BR_Toilet_Germs_ (%d).png";
constexpr Vec2 kGerms[] = {{589, 287}, {715, 257}, {662, 220}, {652, 301}, {598, 236}};

// --- Particle emitters (z 50, stopped) ---------------------------------------------------------

constexpr const char* kWaterFlowFile = "WaterFlow.plist";  // endless, while the tap is open
constexpr Vec2 kWaterFlowAt{723, 492};
constexpr const char* kSprayMistFile = "WaterSpary.plist";  // 0.5 s per spray
constexpr float kSprayMistSeconds = 0.5f;
constexpr const char* kShowerSprayFile = "WaterShowerPart.plist";  // endless, while held
constexpr Vec2 kSprayMistOffset{-35, 70};   // from the finger, stage 6
constexpr Vec2 kGermMistOffset{-25, 63};    // from the finger, stage 15
constexpr Vec2 kShowerSprayOffset{-180, 138};

constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {2000, 480}, 100};

// --- Stage table ---------------------------------------------------------------------------------
// stage, task, touch lock (and HintFunc) after PlayFunc, the next stage's PlayFunc after

constexpr rooms::StageRow kStages[] = {
    {1, "throw 14 trash pieces into the bin", 1, 1.0f},
    {2, "put 3 dropped items on the shelf", 1, 1.0f},
    {3, "sweep 3 dirt patches", 2, 0.5f},
    {4, "mop 5 dirt patches", 2, 0.5f},
    {5, "remove 5 cobwebs", 2, 0.5f},
    {6, "spray 4 wall stains", 2, 0.5f},
    {7, "wipe the 4 sprayed stains", 2, 0.5f},
    {8, "tap the bathtub", 1, 0.0f},
    {9, "pour soap liquid", 2, 0.5f},
    {10, "lather with the sponge", 2, 0.5f},
    {11, "rinse with the shower", 2, 0.5f},
    {12, "dry 21 water drops", 2, 0.5f},
    {13, "open and close the tap", 0, 1.0f},
    {14, "tap the toilet", 1, 0.0f},
    {15, "spray 5 germs", 2, 0.5f},
    {16, "brush the toilet", 2, 0.5f},
    {17, "pour toilet liquid", 2, 3.0f},
    {18, "rinse with the shower", 2, 0.5f},
    {19, "close-up closes, level complete", 0, 0.0f},
};
constexpr int kLastStage = 19;

// --- Tool table ----------------------------------------------------------------------------------
// stage, z while held, progress bar (unscaled), tool offset, probe offset, sound

constexpr auto kBar = progressAt(683, 600);
constexpr rooms::ToolStage kToolStages[] = {
    {1, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // a trash piece
    {2, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // a dropped item
    {3, 20, kBar, {}, {0, -100}, "BroomSound.mp3"},                        // broom
    {4, 20, kBar, {}, {0, -120}, "MopSound.mp3"},                          // mop
    {5, 20, progressAt(683, 500), {}, {0, 75}, "CleanWebSound.mp3"},       // cobweb tool
    {6, 20, rooms::kNoProgressBar, {}, {-35, 75}, "SpraySound.mp3"},       // spray
    {7, 20, kBar, {}, {}, "TowelRubSound.mp3"},                            // towel
    {9, 30, rooms::kNoProgressBar, {}, {-78, 55}, "WaterDropSoap.mp3"},    // soap bottle
    {10, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // sponge
    {11, 30, kBar, {0, -200}, {-195, 138}, "WaterHose.mp3"},               // shower
    {12, 30, kBar, {}, {}, "TowelRubSound.mp3"},                           // towel
    {15, 30, rooms::kNoProgressBar, {}, {-50, 63}, "SpraySound.mp3"},      // germs spray
    {16, 30, kBar, {}, {-100, 0}, "brushing-1.mp3"},                       // toilet brush
    {17, 30, rooms::kNoProgressBar, {}, {}, "ToiletliquidTool.mp3"},       // toilet liquid
    {18, 30, kBar, {0, -200}, {-195, 138}, "WaterHose.mp3"},               // shower
};

// --- What the room tells the frame ---------------------------------------------------------------

constexpr const char* kSearchFolders[] = {"Sounds"};
constexpr rooms::FamilyASetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 90,
             .searchFolders = kSearchFolders,
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 0}},
    .stages = kStages,
    .toolStages = kToolStages,
    .lock = {.began = true, .moved = false, .ended = false},
    .hidesIconAdOnTouch = true,
    .hidesProbe = false,
    .hasKeyListener = false,
    .showsBtnsBeforeRelease = true,
};

}  // namespace bathroom

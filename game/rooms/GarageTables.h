// GarageTables: the garage's data, in the order the room lists it: the main view's scene, the
// car, the emitters, the bin, the tools, the tool-board and helmet close-ups, the stage table
// and the tool table. Design points (1366 x 768, y up); "offset" and "raw" values are unscaled.
// Read by GarageCleaning.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyARoom.h"

namespace garage {

using engine::Rect;
using engine::Vec2;
using rooms::progressAt;
using rooms::SceneSprite;
using rooms::ToolSprite;

// --- Main view ---------------------------------------------------------------------------------

constexpr const char* kBackground = "GarageView_BG.png";
constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {70, 480}, 100};  // hidden, scale 0
constexpr SceneSprite kLooseTools{"Garage_Play_Tools_UnSet.png", {574, 320}};  // hidden at stage 5
constexpr SceneSprite kToolBoard{"Garage_Play_Tools_Board.png", {584, 585}};  // tapped at stage 3
constexpr const char* kToolBoardSet = "Garage_Play_Tools_Board_Set.png";      // from stage 5 on
constexpr SceneSprite kHelmet{"Helmet_Play_Crack.png", {1101, 523}};  // tapped at stage 5
constexpr const char* kHelmetFixed = "Helmet_Play_Fixed.png";          // from stage 10 on

constexpr const char* kWallDirtPicture = "Garage_WallDirt_ (%d).png";
constexpr const char* kSprayFilmPicture = "Sprey_Drop_01.png";  // one on each spot, opacity 0
constexpr Vec2 kWallDirts[] = {{856, 606}, {583, 399}, {327, 459}, {1189, 617}};

constexpr const char* kCobwebPicture = "BR_Web_1.png";
constexpr Vec2 kCobwebs[] = {{758, 645}, {941, 634}, {1277, 638}, {1046, 650}, {175, 508}, {127, 636}};

// Each oil stain carries a soap drop (pink or green at random, scale 0) at its centre and four
// foam bubbles (opacity 0) scattered up to 25 around it.
constexpr const char* kOilStainPicture = "Garage_Oil_ (%d).png";
constexpr Vec2 kOilStains[] = {{1134, 212}, {370, 125}, {752, 57}, {721, 257}, {422, 240}, {1049, 81}};
constexpr const char* kSoapDropPicture = "BathTubPop_LiquidDrop_%d.png";  // %d = 1 or 2
constexpr const char* kFoamBubblePicture = "BathTubPop_LiquidForm.png";
constexpr int kFoamBubblesPerStain = 4;
constexpr float kFoamSpread = 25;  // unscaled, each way from the stain's centre

// Object n belongs on silhouette n (a black, invisible copy of the object in its place).
constexpr const char* kObjectTargetPicture = "Garage_Obj_Set_ (%d).png";
constexpr const char* kObjectPicture = "Garage_Obj_UnSet_ (%d).png";
constexpr Vec2 kObjectTargets[] = {{363, 609}, {232, 605}, {1167, 403}, {1239, 549}, {1269, 411}, {1067, 408}};
constexpr Vec2 kObjects[] = {{344, 334}, {211, 320}, {231, 63}, {799, 356}, {906, 466}, {486, 84}};

constexpr const char* kTrashPicture = "Garage_BinObj_ (%d).png";
constexpr Vec2 kTrashPieces[] = {
    {698, 104}, {855, 93},   {1295, 159}, {377, 276}, {314, 185}, {1294, 386}, {231, 517},
    {891, 447}, {58, 175},   {1193, 511}, {1076, 378}, {203, 234}, {1000, 310}, {849, 241},
};

// --- The car (stages 16 to 25) -----------------------------------------------------------------
// Children of the car are in the car's own space (origin at its picture's lower left).

constexpr SceneSprite kCar{"Garage_Car.png", {777, 275}};
constexpr Vec2 kCarWaitsOffset{1366, 0};  // off screen to the right until stage 16
constexpr float kCarWaitSeconds = 1.0f;
constexpr float kCarDriveSeconds = 5.0f;
constexpr SceneSprite kCarScrew{"Garage_Screw_02.png", {582, 92}};  // hidden until stage 22
constexpr const char* kCarDirtPicture = "Garage_Car_Dirt.png";      // at the car's centre
constexpr const char* kScratchPicture = "Garage_Car_Scratch_%d.png";
constexpr Vec2 kScratches[] = {{261, 132}, {550, 204}};
constexpr const char* kCarFoamPicture = "Garage_CarFoam.png";  // at the car's centre, opacity 0
constexpr const char* kLoosePartPicture = "Garage_Car_Left_ (%d).png";
constexpr Vec2 kLooseParts[] = {{339, 391}, {655, 120}, {448, 304}, {247, 382}, {598, 289},
                                {28, 190},  {153, 339}, {47, 314},  {525, 328}};
constexpr Vec2 kBlownAway{-1000, 0};  // raw: a blown part flies off to the left
constexpr float kBlowSeconds = 2.0f;

// In the room's space.
constexpr Vec2 kCarSoapDrops[] = {{685, 452}, {801, 453}, {992, 378}, {971, 269}, {798, 293},
                                  {790, 195}, {650, 257}, {614, 335}, {504, 265}, {524, 386}};
constexpr const char* kWaterDropPicture = "BathTubPop_WaterDrop.png";  // opacity 0
constexpr Vec2 kWaterDrops[] = {
    {807, 459}, {745, 454}, {665, 450}, {606, 419}, {537, 381}, {476, 367}, {476, 289}, {523, 228},
    {563, 320}, {592, 228}, {683, 206}, {641, 296}, {735, 354}, {834, 348}, {761, 269}, {757, 196},
    {816, 164}, {880, 214}, {826, 258}, {936, 266}, {1057, 248}, {1081, 309}, {1054, 361}, {967, 383},
    {1000, 311}, {916, 357}, {879, 406}, {648, 363}, {530, 283}, {787, 397},
};
constexpr float kDropDrySeconds = 0.5f;

constexpr Vec2 kCarScrewdriverAt{1050, 156};  // where the screwdriver turns the car screw
constexpr const char* kCarScrewdriverFrames[] = {"Garage_ScrewDriver_2.png", "Garage_ScrewDriver_1.png"};
constexpr const char* kCarScrewFrames[] = {"Garage_Screw_02.png", "Garage_Screw_03.png"};

// --- Particle emitters ---------------------------------------------------------------------------

constexpr const char* kSprayMistFile = "WaterSpary.plist";  // z 50, 0.5 s per spray
constexpr float kSprayMistSeconds = 0.5f;
constexpr int kSprayMistZ = 50;
constexpr Vec2 kSprayMistOffset{-35, 70};
constexpr const char* kWaterFlowFile = "WaterFlow.plist";  // z 20, endless, while the hose is held
constexpr Vec2 kWaterFlowAt{1089, 191};
constexpr float kWaterFlowRotation = 130;
constexpr int kWaterFlowZ = 20;
constexpr Vec2 kWaterFlowOffset{-50, 90};
constexpr const char* kBlowerAirFile = "BlowerPart.plist";  // z 50, endless, while the blower is held
constexpr int kBlowerAirZ = 50;
constexpr Vec2 kBlowerAirOffset{-100, 5};

// --- The bin (stage 1) ---------------------------------------------------------------------------
// It waits 500 to the right and comes in for stage 1. A dragged piece that touches the mouth
// (raw) is thrown away.

constexpr SceneSprite kBinBack{"BR_BinBlue_Back.png", {1165, 88}, 5};
constexpr SceneSprite kBinFront{"BR_BinBlue_Front.png", {1165, 88}, 15};
constexpr Vec2 kBinWaitsOffset{500, 0};
constexpr Rect kBinMouth{1115, 156, 115, 50};
constexpr Vec2 kAboveBin{0, 50};  // raw: where the arrow points over a bin

// --- Tools ---------------------------------------------------------------------------------------
// picture, z, work point, start offset from the work point. Every tool enters to its work point
// and leaves to where it started.

constexpr Vec2 kToolWork{1244, 116};
constexpr Vec2 kToolWaits{500, 0};
constexpr ToolSprite kWebTool{"BR_SpiderWebTool.png", 10, kToolWork, kToolWaits};
constexpr ToolSprite kSprayTool{"BR_SprayTool.png", 10, kToolWork, kToolWaits};
constexpr ToolSprite kTowel{"BR_TovelTool.png", 30, kToolWork, kToolWaits};
constexpr ToolSprite kSoapTool{"BR_LiquidTool_2.png", 25, kToolWork, kToolWaits};
constexpr const char* kSoapToolHeld = "BR_LiquidTool_1.png";  // tilted while held
constexpr ToolSprite kSponge{"BathTubPop_SpongeTool.png", 25, kToolWork, kToolWaits};
constexpr ToolSprite kBlower{"Garage_Blower.png", 25, kToolWork, kToolWaits};
constexpr ToolSprite kScrew{"Garage_Screw_01.png", 25, kToolWork, kToolWaits};
constexpr ToolSprite kScrewdriver{"Garage_ScrewDriver_1.png", 25, kToolWork, kToolWaits};
constexpr ToolSprite kWeldingTool{"Garage_Welding_Tool.png", 25, kToolWork, kToolWaits};
constexpr SceneSprite kWeldingFlame{"Fire_Animaction_01.png", {-60, 170}, -1};  // child, hidden
// The hose lies mostly below the screen; the ring marks the part that shows.
constexpr ToolSprite kHose{"Garage_Pipe.png", 25, {1330, -81}, kToolWaits};
constexpr Vec2 kHoseRing{1100, 117};

// --- Tool-board close-up (stages 3 to 5) ---------------------------------------------------------

constexpr SceneSprite kBoardBackdrop{"Garage_Tools_bg.png", {683, 384}};  // raw: centred
constexpr const char* kOutlinePicture = "GarageTool_SetShadow_ (%d).png";
constexpr const char* kBoardToolPicture = "GarageTool_Set_ (%d).png";  // tool n hangs on outline n
constexpr Vec2 kOutlines[] = {{448, 158}, {452, 279}, {437, 406}, {902, 507},
                              {906, 345}, {916, 240}, {932, 147}, {435, 532}};
constexpr Vec2 kBoardToolWork{1161, 87};  // where the tool on offer waits (scale 0, 500 right before)
constexpr float kFirstBoardToolWait = 1.0f;
constexpr float kNextBoardToolWait = 0.5f;
constexpr float kBoardHintAfterPlace = 1.5f;

// --- Helmet close-up (stages 5 to 10) ------------------------------------------------------------

constexpr SceneSprite kHelmetBackdrop{"Garage_Helmet_Bg.png", {683, 384}};  // raw: centred
constexpr SceneSprite kBrokenHelmet{"Helmet_Broken.png", {617, 338}};
constexpr SceneSprite kNewVisor{"Helmet_Glass.png", {1093, 368}};  // 500 right before, scale 0
constexpr Vec2 kVisorPlace{570, 352};
constexpr const char* kVisorPiecePicture = "Helmet_Glass_Part_%d.png";
constexpr Vec2 kVisorPieces[] = {{513, 356}, {623, 335}, {465, 334}, {703, 313}};
constexpr SceneSprite kPopupBinBack{"BR_BinBlue_Back.png", {1121, 88}};       // scale 0
constexpr SceneSprite kPopupBinFront{"BR_BinBlue_Front.png", {1121, 88}, 10};  // scale 0
constexpr Rect kPopupBinMouth{1070, 152, 115, 50};
constexpr SceneSprite kLooseScrew{"Helmet_Screw_1.png", {1084, 380}};          // scale 0
constexpr SceneSprite kScrewInPlace{"Helmet_Screw_2.png", {740, 348}};         // scale 0
constexpr SceneSprite kHelmetScrewdriver{"Helmet_ScrewDriver_1.png", {1084, 380}};  // scale 0
constexpr Vec2 kHelmetScrewdriverAt{860, 362};  // where it turns the screw
constexpr const char* kHelmetScrewdriverFrames[] = {"Helmet_ScrewDriver_2.png", "Helmet_ScrewDriver_1.png"};
constexpr const char* kHelmetScrewFrames[] = {"Helmet_Screw_2.png", "Helmet_Screw_3.png"};

// Screwdriver turns (helmet and car): 0.25 s a frame, four times round.
constexpr float kTurnFrameSeconds = 0.25f;
constexpr unsigned kTurnLoops = 4;

// --- Stage table ---------------------------------------------------------------------------------
// stage, task, touch lock (and HintFunc) after PlayFunc, the next stage's PlayFunc after

constexpr rooms::StageRow kStages[] = {
    {1, "throw the 14 trash pieces into the bin", 1, 1.0f},
    {2, "put the 6 objects on their silhouettes", 1, 1.0f},
    {3, "tap the tool board", 1, 0.0f},
    {4, "hang the 8 tools on the board", 2, 1.0f},
    {5, "tap the broken helmet", 2, 0.0f},
    {6, "throw the 4 visor pieces into the bin", 2, 1.0f},
    {7, "put the new visor on the helmet", 2, 1.0f},
    {8, "put the screw in", 1, 1.0f},
    {9, "tighten it with the screwdriver", 1, 4.0f},
    {10, "soap the 6 oil stains", 2, 0.5f},
    {11, "scrub them with the sponge", 2, 0.5f},
    {12, "wipe them with the towel", 2, 0.5f},
    {13, "clean the 6 cobwebs", 2, 0.5f},
    {14, "spray the 4 wall dirt spots", 2, 0.5f},
    {15, "wipe them with the towel", 2, 0.5f},
    {16, "the car drives in", 6, 0.0f},  // its drive ends the stage
    {17, "blow the 9 loose parts off the car", 2, 0.5f},
    {18, "put 10 soap drops on the car", 2, 0.5f},
    {19, "scrub the car into foam", 2, 0.5f},
    {20, "rinse it with the hose", 2, 0.5f},
    {21, "dry the 30 water drops", 2, 0.5f},
    {22, "put the screw in the car", 2, 1.0f},
    {23, "tighten it with the screwdriver", 2, 4.0f},
    {24, "weld the 2 scratches", 2, 0.5f},
    {25, "the welder leaves, level complete", 2, 0.0f},
};
constexpr int kLastStage = 25;

// --- Tool table ----------------------------------------------------------------------------------
// stage, z while held, progress bar (raw), tool offset, probe offset, sound

constexpr auto kBar = progressAt(683, 600);
constexpr rooms::ToolStage kToolStages[] = {
    {1, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a trash piece
    {2, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // an object
    {4, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a board tool
    {6, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a visor piece
    {7, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // the new visor
    {8, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // the loose screw
    {9, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // the helmet screwdriver
    {10, 30, rooms::kNoProgressBar, {}, {-78, 55}, "WaterDropSoap.mp3"},  // soap tool
    {11, 30, kBar, {}, {}, "CleanWebSound.mp3"},                          // sponge
    {12, 30, kBar, {}, {}, "CleanWebSound.mp3"},                          // towel
    {13, 30, kBar, {}, {0, 75}, "CleanWebSound.mp3"},                     // web tool
    {14, 30, rooms::kNoProgressBar, {}, {-35, 75}, "SpraySound.mp3"},     // spray tool
    {15, 30, kBar, {}, {}, "TowelRubSound.mp3"},                          // towel
    {17, 30, rooms::kNoProgressBar, {}, {-120, 5}, "BlowDryer.mp3"},      // blower
    {18, 30, rooms::kNoProgressBar, {}, {-78, 55}, "WaterDropSoap.mp3"},  // soap tool
    {19, 30, kBar, {}, {}, "CleanWebSound.mp3"},                          // sponge
    {20, 30, kBar, {250, -175}, {-100, 100}, nullptr},                    // hose (its loop plays)
    {21, 30, kBar, {}, {}, "TowelRubSound.mp3"},                          // towel
    {22, 30, rooms::kNoProgressBar, {}, {}, nullptr},                     // screw
    {23, 30, rooms::kNoProgressBar, {}, {}, nullptr},                     // screwdriver
    {24, 30, kBar, {}, {-100, 75}, "BlowTorchSound.mp3"},                 // welding tool
};
constexpr const char* kHoseSound = "WaterHose.mp3";  // loops while the hose is held

// --- What the room tells the frame ---------------------------------------------------------------

constexpr const char* kSearchFolders[] = {"Garage View Use", "Sounds"};
constexpr rooms::FamilyASetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .searchFolders = kSearchFolders,
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 255}},
    .stages = kStages,
    .toolStages = kToolStages,
    // Tools may still be sliding: a touch neither picks nor drags, and a lifted finger only
    // brings the menu button back.
    .lock = {.began = true, .moved = true, .ended = true, .endedShowsBtns = true},
    .hidesIconAdOnTouch = false,
    .hidesProbe = true,
    .hasKeyListener = true,
    .showsBtnsBeforeRelease = false,
};

}  // namespace garage

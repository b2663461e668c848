// KitchenTables: the kitchen's data, in the order the room lists it: the main view's scene,
// the bins, the close-ups' places, the tools, the pipe, sink and fridge close-ups, the stage
// table and the tool table. Design points (1366 x 768, y up); "offset" values are unscaled.
// Read by KitchenCleaning and its close-up sources.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyARoom.h"

namespace kitchen {

using engine::Rect;
using engine::Vec2;
using rooms::progressAt;
using rooms::SceneSprite;

// --- Main view ---------------------------------------------------------------------------------

constexpr const char* kBackground = "Kitchen_BG.png";
constexpr SceneSprite kSinkDirty{"Kitchen_Sink_Dirty.png", {955, 405}};  // decoration only

constexpr const char* kWebPicture = "BR_Web_1.png";  // all six cobwebs, stage 5
constexpr Vec2 kWebs[] = {{1243, 588}, {887, 424}, {592, 461}, {306, 567}, {371, 488}, {67, 248}};

constexpr const char* kPlatformDirtPicture = "Kitchen_PlatFormDirt_%d.png";  // stage 6
constexpr Vec2 kPlatformDirts[] = {{939, 312}, {441, 321}};

constexpr const char* kBroomDirtPicture = "Kitchen_BroomDirt (%d).png";  // stage 3
constexpr Vec2 kBroomDirts[] = {{900, 186}, {870, 69}, {509, 126}};

constexpr const char* kMopDirtPicture = "Kitchen_mop_Dirt_ (%d).png";  // stage 4
constexpr Vec2 kMopDirts[] = {{631, 212}, {986, 101}, {411, 240}, {838, 245}, {255, 40}};

// Object n is created twice: standing on its shelf (hidden until put back), then fallen on the
// floor with its dropped look (object 3 has none and keeps its shelf picture). Stage 2.
constexpr const char* kShelfObjectPicture = "Kitchen_Obj_%d.png";
constexpr const char* kDroppedObjectPicture = "Kitchen_Obj_%d_Dropped.png";
constexpr int kObjectWithoutDroppedLook = 3;
constexpr Vec2 kShelfPlaces[] = {{522, 523}, {462, 526}, {1116, 398}, {1221, 282},
                                 {1146, 531}, {1201, 462}, {1169, 308}};
constexpr Vec2 kDroppedPlaces[] = {{1163, 157}, {520, 252}, {615, 26}, {823, 132},
                                   {1151, 523}, {466, 430}, {1198, 277}};

// Trash, created in pairs (dry n, then wet n); dry goes into the grey bin, wet into the blue.
constexpr const char* kDryTrashPicture = "Kitchen_Dry_BinObj_ (%d).png";
constexpr const char* kWetTrashPicture = "Kitchen_Wet_BinObj_ (%d).png";
constexpr Vec2 kDryTrash[] = {{280, 242}, {816, 309}, {1131, 402}, {1050, 386}, {780, 248}, {962, 230}};
constexpr Vec2 kWetTrash[] = {{1041, 73}, {683, 217}, {161, 169}, {952, 127}, {232, 146}, {710, 514}};
constexpr int kTrashPairs = 6;

// The bins wait 1000 to the left and come in for stage 1. A dragged piece is thrown the moment
// its box meets its own bin's mouth (unscaled, fixed); the other bin's mouth means nothing to it.
constexpr SceneSprite kBinBack{"BR_Bin_Back.png", {355, 85}, 5};
constexpr SceneSprite kBinFront{"BR_Bin_Front.png", {355, 85}, 15};
constexpr SceneSprite kBlueBinBack{"BR_BinBlue_Back.png", {510, 85}, 5};
constexpr SceneSprite kBlueBinFront{"BR_BinBlue_Front.png", {510, 85}, 15};
constexpr Vec2 kBinShift{1000, 0};
constexpr Rect kDryBinMouth{299, 144, 115, 50};
constexpr Rect kWetBinMouth{459, 144, 115, 50};
constexpr Vec2 kAboveBin{0, 50};  // the held piece's arrow, over its bin's back

// The cupboard under the sink, tapped in stages 7 and 9 (unscaled), and the rings of the taps.
constexpr Rect kSinkArea{874, 365, 150, 120};
constexpr Vec2 kSinkAreaRing{958, 400};
constexpr Vec2 kTapAnywhereRing{682, 372};  // stage 14: any touch opens the fridge

// --- Tools -------------------------------------------------------------------------------------
// picture, z, where it waits (design point plus unscaled offset), where it works

struct KitchenTool {
    const char* picture;
    int z;
    Vec2 start;
    Vec2 startOffset;
    Vec2 work;
};
constexpr KitchenTool kBroom{"BR_Broom_Tool.png", 10, {934, 219}, {1000, 0}, {934, 219}};
constexpr KitchenTool kMop{"BR_MopTool.png", 10, {934, 219}, {1000, 0}, {934, 219}};
constexpr KitchenTool kWebTool{"BR_SpiderWebTool.png", 10, {934, 219}, {1000, 0}, {934, 219}};
constexpr KitchenTool kTowel{"BR_TovelTool.png", 30, {706, 167}, {1366, 0}, {706, 167}};
constexpr Vec2 kTowelInSink{1199, 269};
constexpr Vec2 kTowelAtFridge{1145, 326};
constexpr KitchenTool kLiquidTool{"BR_LiquidTool_2.png", 25, {203, 355}, {-500, 0}, {164, 300}};
constexpr const char* kLiquidToolHeld = "BR_LiquidTool_1.png";  // tilted while held
constexpr KitchenTool kSponge{"BathTubPop_SpongeTool.png", 25, {203, 355}, {-500, 0}, {164, 300}};
// Every tool leaves to the same point, 800 to the right of the broom's place.
constexpr Vec2 kToolExit{934, 219};
constexpr Vec2 kToolExitOffset{800, 0};

constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {70, 480}, 100};

// --- Pipe close-up (pipePopup, stage 8) ---------------------------------------------------------

constexpr SceneSprite kPipeBackdrop{"Pipe_BG.png", {683, 384}};  // unscaled
constexpr SceneSprite kPipeBackdropOverlay{"Pipe_BG_Transp.png", {683, 384}};  // unscaled
constexpr SceneSprite kPipe{"Pipe_popup.png", {523, 356}};
constexpr SceneSprite kPipePanel{"Pipe_Panel.png", {1101, 350}};
constexpr SceneSprite kPipeCut{"Pipe_Cut.png", {523, 356}};
constexpr const char* kPipePiecePicture = "Pipe_Pieces_ (%d).png";
constexpr Vec2 kPipeTargets[] = {{374, 527}, {561, 272}, {479, 316}, {332, 317}, {721, 222}, {656, 503}};
constexpr Vec2 kPanelSlots[] = {{1096, 516}, {1101, 352}, {1098, 204}};
// A piece wider than this waits in the panel shrunk to kPanelWidth; a narrower one at scale 1.
constexpr float kWidePiece = 150;
constexpr float kPanelWidth = 115;

// --- Sink close-up (sinkPopup, stages 10 to 13) -------------------------------------------------

constexpr SceneSprite kSinkBackdrop{"Sink_BG.png", {683, 384}};  // unscaled
constexpr SceneSprite kSinkSpongeDirt{"Sink_Sponge_Dirt.png", {658, 305}};  // washed off by the tap
constexpr SceneSprite kSinkTowelDirt{"Sink_Towel_Dirt.png", {673, 284}};  // stage 10
constexpr const char* kSinkDropPicture = "BathTubPop_LiquidDrop_%d.png";  // 1 or 2 at random
constexpr Vec2 kSinkDrops[] = {{479, 355}, {849, 361}, {515, 241}, {835, 225}};  // stage 11, scale 0
constexpr SceneSprite kSinkFoam{"Sink_Foam_Full.png", {673, 300}};  // stage 12, opacity 0
constexpr SceneSprite kSinkWater{"Sink_Water_01.png", {684, 272}};  // hidden until the tap opens
constexpr const char* kSinkWaterSecondFrame = "Sink_Water_02.png";
constexpr float kSinkWaterFrameSeconds = 0.25f;
constexpr SceneSprite kSinkTap{"Sink_Tap.png", {675, 476}};  // stage 13
constexpr Vec2 kSinkWipeArrow{668, 132};  // the towel's arrow in stage 10: a fixed point

// --- Fridge close-up (fridgePopup, stages 15 to 18) ---------------------------------------------

constexpr SceneSprite kFridgeBackdrop{"Fridge_BG.png", {683, 384}};  // unscaled
constexpr SceneSprite kFridgeOpen{"Fridge_Open.png", {694, 345}};
constexpr SceneSprite kFridgeFront{"Fridge_Front.png", {843, 300}, 5};
constexpr SceneSprite kFridgeDirt{"Fridge_Dirt.png", {689, 317}, 5};  // stage 16
constexpr const char* kFridgeTrashPicture = "Fridge_Bin_Obj_ (%d).png";  // stage 15
constexpr Vec2 kFridgeTrash[] = {{533, 492}, {628, 515}, {719, 485}, {564, 339}, {685, 350}, {517, 225},
                                 {602, 217}, {684, 214}, {843, 223}, {874, 382}, {804, 424}};
// Stage 17: object n comes out of the basket and goes to place n, where its shadow (the same
// picture in black) waits; shadow n is created right before object n.
constexpr const char* kArrangePicture = "Fridge_Arrange_Obj_ (%d).png";
constexpr Vec2 kArrangePlaces[] = {{527, 496}, {616, 513}, {709, 507}, {510, 368}, {607, 350},
                                   {704, 366}, {544, 221}, {666, 217}, {891, 240}, {799, 451},
                                   {843, 440}, {829, 273}, {896, 422}};
constexpr Vec2 kBasketAt{207, 215};  // the arrange objects wait here, in the basket
constexpr int kShadowZ = 0;
constexpr int kArrangeObjectZ = 7;    // between the basket's halves
constexpr int kArrangeObjectRestZ = 6;  // after a release
constexpr SceneSprite kFridgeBinBack{"BR_BinBlue_Back.png", {207, 215}, 5};
constexpr SceneSprite kFridgeBinFront{"BR_BinBlue_Front.png", {207, 215}, 15};
constexpr SceneSprite kBasketBack{"Fridge_Basket_Back.png", {207, 215}, 5};
constexpr SceneSprite kBasketFront{"Fridge_Basket_Front.png", {207, 215}, 15};
constexpr Rect kFridgeBinMouth{148, 281, 115, 50};
// The held object's shadow pulses between these opacities, 1 s each way.
constexpr int kShadowPulseHigh = 150;
constexpr int kShadowPulseLow = 50;

// --- Stage table ---------------------------------------------------------------------------------
// stage, task, touch lock (and HintFunc) after PlayFunc, the next stage's PlayFunc after

constexpr rooms::StageRow kStages[] = {
    {1, "sort 6 dry and 6 wet pieces of trash into the grey and the blue bin", 1, 1.0f},
    {2, "put 7 fallen objects back", 1, 1.0f},
    {3, "sweep 3 dirt patches", 1, 0.5f},
    {4, "mop 5 dirt patches", 2, 0.5f},
    {5, "remove 6 cobwebs", 2, 0.5f},
    {6, "wipe 2 worktop dirts", 2, 0.5f},
    {7, "tap the cupboard under the sink", 0.5f, 0.0f},
    {8, "fit 6 pipe pieces", 0.5f, 1.0f},
    {9, "tap the cupboard again", 1, 0.0f},
    {10, "wipe the sink", 2, 0.5f},
    {11, "pour 4 soap drops", 2, 0.5f},
    {12, "lather", 2, 0.5f},
    {13, "open and close the tap", 1, 1.0f},
    {14, "tap anywhere", 2, 0.0f},
    {15, "throw 11 pieces of fridge trash in the bin", 2, 1.0f},
    {16, "wipe the fridge", 2, 0.5f},
    {17, "arrange 13 objects in the fridge", 2, 1.0f},
    {18, "close-up closes, level complete", 0, 0.0f},
};
constexpr int kLastStage = 18;

// --- Tool table ----------------------------------------------------------------------------------
// stage, z while held, progress bar (unscaled), tool offset, probe offset, sound

constexpr auto kBar = progressAt(683, 600);
constexpr rooms::ToolStage kToolStages[] = {
    {1, 20, rooms::kNoProgressBar, {}, {}, nullptr},                     // a trash piece
    {2, 20, rooms::kNoProgressBar, {}, {}, nullptr},                     // a fallen object
    {3, 20, kBar, {}, {0, -100}, "BroomSound.mp3"},                      // broom
    {4, 20, kBar, {}, {0, -120}, "MopSound.mp3"},                        // mop
    {5, 20, kBar, {}, {0, 75}, "CleanWebSound.mp3"},                     // cobweb tool
    {6, 20, kBar, {}, {}, "TowelRubSound.mp3"},                          // towel on the worktop
    {8, 20, rooms::kNoProgressBar, {}, {}, nullptr},                     // a pipe piece
    {10, 20, kBar, {}, {}, "TowelRubSound.mp3"},                         // towel in the sink
    {11, 20, rooms::kNoProgressBar, {}, {-78, 55}, "WaterDropSoap.mp3"}, // soap bottle
    {12, 20, kBar, {}, {}, "CleanWebSound.mp3"},                         // sponge
    {15, 20, rooms::kNoProgressBar, {}, {}, nullptr},                    // a fridge trash piece
    {16, 20, kBar, {}, {}, "TowelRubSound.mp3"},                         // towel in the fridge
    {17, 20, rooms::kNoProgressBar, {}, {}, nullptr},                    // an arrange object
};

// --- What the room tells the frame ---------------------------------------------------------------

constexpr const char* kSearchFolders[] = {"Kitchen Use", "Sounds"};
constexpr rooms::FamilyASetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .searchFolders = kSearchFolders,
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 0, .opacity = 255}},
    .stages = kStages,
    .toolStages = kToolStages,
    .lock = {.began = true, .moved = false, .ended = true},  // a release during the lock does nothing
    .hidesIconAdOnTouch = true,
    .hidesProbe = false,
    .hasKeyListener = true,
    .showsBtnsBeforeRelease = false,
};

}  // namespace kitchen

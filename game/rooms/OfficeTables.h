// OfficeTables: the office's data, in the order the room lists it: the main view's scene (room
// objects, dirt spots, cobwebs, items, books, trash, bin), the tools, the six close-ups (chair,
// computer screen, mouse, keyboard, case inside, wiring), the stage table and the tool table.
// Design points (1366 x 768, y up); "raw" points and "offset" values are unscaled. Read by
// OfficeCleaning and its close-up sources.
#pragma once

#include "engine/math.h"
#include "rooms/common/FamilyARoom.h"

namespace office {

using engine::Color4F;
using engine::Rect;
using engine::Vec2;
using rooms::progressAt;
using rooms::SceneSprite;
using rooms::ToolSprite;

// --- Main view ---------------------------------------------------------------------------------

constexpr const char* kBackground = "OfficeView_BG.png";
constexpr SceneSprite kIconAdFrame{"Ad_Icon.png", {70, 480}, 100};  // hidden, pulsing
constexpr float kIconAdPulse = 1.1f;                                // times uniformScale, 0.5 s each way

constexpr SceneSprite kComputer{"OfficeView_Play_Computer_Dirty.png", {445, 430}};  // tapped in stage 11
constexpr const char* kComputerClean = "OfficeView_Play_Computer_Clean.png";        // from stage 15
constexpr SceneSprite kComputerCase{"OfficeView_Play_CPU_Clean.png", {221, 464}};   // under dirt spot 13
constexpr const char* kCaseOpen = "OfficeView_Play_CPU_Open.png";                   // unscrewed, stage 25
constexpr const char* kCaseShut = "OfficeView_Play_CPU_Clean.png";                  // the stage-34 tap
constexpr SceneSprite kDeskChair{"OfficeView_Chair.png", {179, 176}};               // scenery
constexpr SceneSprite kKeyboard{"OfficeView_Play_Keyboard_Dirty.png", {320, 326}};  // tapped in stage 21
constexpr const char* kKeyboardClean = "OfficeView_Play_Keyboard_Clean.png";        // from stage 24
constexpr SceneSprite kMouse{"OfficeView_Play_Mouse_Dirty.png", {440, 296}};        // tapped in stage 15
constexpr const char* kMouseClean = "OfficeView_Play_Mouse_Clean.png";              // from stage 20
constexpr SceneSprite kBrokenChair{"OfficeView_Play_Chair_Broken.png", {707, 355}}; // tapped in stage 6

// Dirt spots 1..13, towelled in stage 2 (done tag 200). Spot 13 is the case's dirty face.
constexpr SceneSprite kDirtSpots[] = {
    {"OfficeView_WallDirt_ (1).png", {190, 592}},  {"OfficeView_WallDirt_ (2).png", {383, 586}},
    {"OfficeView_WallDirt_ (3).png", {875, 379}},  {"OfficeView_WallDirt_ (4).png", {1189, 560}},
    {"OfficeView_WallDirt_ (5).png", {1100, 358}}, {"OfficeView_TableDirt_ (1).png", {525, 104}},
    {"OfficeView_TableDirt_ (2).png", {348, 204}}, {"OfficeView_TableDirt_ (3).png", {344, 130}},
    {"OfficeView_TableDirt_ (4).png", {343, 54}},  {"OfficeView_ChairDirt_ (1).png", {143, 255}},
    {"OfficeView_ChairDirt_ (2).png", {697, 395}}, {"OfficeView_ChairDirt_ (3).png", {682, 250}},
    {"OfficeView_Play_CPU_Dirty.png", {221, 464}},
};

constexpr const char* kCobwebPicture = "BR_Web_1.png";
constexpr Vec2 kCobwebs[] = {{961, 610}, {711, 573}, {941, 426}};  // stage 4

// Stage 5: item k goes onto its silhouette k (the same picture as the item in place, tinted
// black at opacity 0; it blinks while item k is held).
constexpr const char* kItemPlacePicture = "OfficeView_SetItems_%d.png";
constexpr Vec2 kItemPlaces[] = {{432, 603}, {932, 345}, {1099, 516}};
constexpr const char* kItemPicture = "OfficeView_UnSetItems_%d.png";
constexpr Vec2 kItems[] = {{573, 43}, {884, 279}, {1133, 257}};
constexpr int kSilhouetteBright = 150;
constexpr int kSilhouetteDim = 50;

// Stage 3: the shelf places (created first), then the floor books; floor book n goes to shelf
// place kShelfPlaceOfBook[n - 1] (numbered 1..5 as listed).
struct ShelfPlace {
    const char* picture;
    Vec2 at;
    bool shown;  // a book already standing there
};
constexpr ShelfPlace kShelfPlaces[] = {
    {"OfficeView_Book_Top_1.png", {873, 624}, true},
    {"OfficeView_Book_Top_2.png", {762, 627}, false},
    {"OfficeView_Book_Bottom_1.png", {932, 511}, false},
    {"OfficeView_Book_Bottom_2.png", {887, 511}, true},
    {"OfficeView_Book_Bottom_3.png", {836, 519}, false},
};
constexpr const char* kFloorBookPicture = "OfficeView_Book_Floor_ (%d).png";
constexpr Vec2 kFloorBooks[] = {{753, 48}, {1286, 113}, {919, 206}};
constexpr int kShelfPlaceOfBook[] = {3, 5, 2};  // bottom 1, bottom 3, top 2

constexpr const char* kTrashPicture = "OfficeView_BinDirt_ (%d).png";
constexpr Vec2 kTrashPieces[] = {
    {1006, 247}, {824, 230}, {1177, 181}, {521, 300}, {209, 361}, {856, 39},
    {43, 49},    {352, 363}, {951, 148},  {1294, 22}, {1011, 31},
};

// The bin waits 500 to the right and comes in for stage 1. A piece whose box meets the mouth
// (raw) is thrown.
constexpr SceneSprite kBinBack{"BR_BinBlue_Back.png", {1146, 51}, 5};
constexpr SceneSprite kBinFront{"BR_BinBlue_Front.png", {1146, 51}, 15};
constexpr Vec2 kBinWaits{500, 0};
constexpr Rect kBinMouth{1115, 156, 115, 50};
constexpr Vec2 kAboveBin{0, 50};  // raw: where the single arrow marks a bin

constexpr const char* kSprayFile = "WaterSpary.plist";  // the cleaning bottle's spray, stage 12
constexpr float kSpraySeconds = 0.5f;
constexpr int kSprayZ = 50;

// --- Tools -------------------------------------------------------------------------------------
// picture, z, the point it waits off screen from (plus the offset: 500 to the right). Every
// tool enters at one of the spots below and leaves to that spot plus kLeaveOffset.

constexpr ToolSprite kTowel{"BR_TovelTool.png", 30, {1043, 186}, {500, 0}};
constexpr ToolSprite kWebTool{"BR_SpiderWebTool.png", 20, {1043, 186}, {500, 0}};
constexpr ToolSprite kNeedle{"ChairPop_Needle_Wtih_Rop.png", 20, {1189, 192}, {500, 0}};
constexpr SceneSprite kLooseNeedle{"ChairPop_Needel_Movble.png", {100000, 100000}, 20};  // raw
constexpr ToolSprite kScissors{"ChairPop_Sessior_Panle.png", 20, {1189, 192}, {500, 0}};
constexpr ToolSprite kIron{"ChairPop_Iron.png", 20, {1189, 192}, {500, 0}};
constexpr ToolSprite kBottle{"Computer_Pop_Gadget-Cleaning-Bottle-Thumb.png", 20, {1244, 116}, {500, 0}};
constexpr ToolSprite kSponge{"BathTubPop_SpongeTool.png", 25, {1244, 116}, {500, 0}};
constexpr ToolSprite kBrush{"Office_BrushTool.png", 25, {1244, 116}, {500, 0}};
constexpr ToolSprite kScrewdriver{"Garage_ScrewDriver_1.png", 25, {1244, 116}, {500, 0}};

constexpr Vec2 kMainToolSpot{1043, 186};     // towel, web tool, screwdriver in the main view
constexpr Vec2 kChairToolSpot{1189, 192};    // needle, scissors, iron
constexpr Vec2 kCloseUpToolSpot{1244, 116};  // bottle, towel, sponge, brush in the close-ups
constexpr Vec2 kCaseToolSpot{1230, 336};     // web tool, towel, brush inside the case
constexpr Vec2 kLeaveOffset{500, 0};

constexpr int kCloseUpZ = 10;  // the six close-ups, under the tools (20..30)

// --- Chair close-up (chairPopup) ----------------------------------------------------------------

constexpr SceneSprite kChairBackdrop{"ChairPop_Background.png", {683, 384}};  // raw
constexpr SceneSprite kTornWool{"ChairPop_Wool_Animation_01.png", {670, 492}};
constexpr const char* kWoolPushedBack = "ChairPop_Wool_Animation_02.png";    // the stage-7 tap
constexpr SceneSprite kStitchBar{"ChairPop_Wool_Animation_03.png", {665, 497}};  // fills from the right
constexpr const char* kCutStitches = "ChairPop_Wool_Animation_04.png";       // after the scissors

constexpr const char* kNeedleWithThread = "ChairPop_Needle_Wtih_Rop.png";
constexpr const char* kReel = "ChairPop_Reel.png";  // what stays in the tray while the needle sews
constexpr Vec2 kSewFrom{961, 517};
constexpr Vec2 kSewTo{640, 576};
constexpr Vec2 kNeedleParked{10000, 10000};          // raw, after sewing
constexpr Vec2 kNeedleParkedAfterMiss{10000, 10010};  // raw, after a drag that missed the wool
constexpr const char* kNeedleSound = "NeedleTool.mp3";  // loops while the needle sews

constexpr const char* kScissorsOpen = "ChairPop_Sessior_Animation_01.png";
constexpr const char* kScissorsClosed = "ChairPop_Sessior_Animation_02.png";
constexpr Vec2 kCutPoint{566, 510};
constexpr const char* kScissorSound = "ScissorTool.mp3";

constexpr const char* kIronHeld = "ChairPop_Iron_Movble.png";

// --- Computer screen close-up (computerPopup) ----------------------------------------------------

constexpr SceneSprite kComputerBackdrop{"Computer_Pop_BG.png", {683, 384}};  // raw
constexpr SceneSprite kPlug{"Computer_Pop_Plug_Un-set.png", {999, 488}};
constexpr const char* kPlugIn = "Computer_Pop_Plug_Set.png";
constexpr SceneSprite kCleanScreen{"Computer_Pop_Clean.png", {670, 379}};
constexpr SceneSprite kDirtyScreen{"Computer_Pop_Dirty.png", {670, 379}};
constexpr const char* kDropPicture = "Computer_Pop_Drop.png";
constexpr Vec2 kDrops[] = {{535, 557}, {790, 555}, {544, 390}, {784, 385}};  // opacity 0 until sprayed
constexpr const char* kBottleHeld = "Computer_Pop_Gadget-Cleaning-Bottle_Use.png";
constexpr float kDropFadeSeconds = 0.5f;

// --- Mouse close-up (mousePopup) ----------------------------------------------------------------

constexpr SceneSprite kMouseBackdrop{"Office_Mouse_BG.png", {683, 384}};  // raw
constexpr SceneSprite kMouseBody{"OfficeMouse_BackNew.png", {742, 346}};
// Broken part n and new part n are added in turn; new part n goes where broken part n lay.
constexpr const char* kBrokenPartPicture = "Office_Mouse_CrackParts_ (%d).png";
constexpr Vec2 kBrokenParts[] = {{693, 468}, {746, 429}, {747, 355}, {786, 247}, {811, 244}, {807, 427}};
constexpr const char* kNewPartPicture = "Office_Mouse_SetParts_ (%d).png";
constexpr Vec2 kNewParts[] = {{1110, 594}, {1112, 512}, {1111, 405}, {1112, 295}, {1111, 211}, {1111, 124}};
constexpr SceneSprite kInsideDirt{"OfficeMouse_Dirt_Back.png", {741, 357}};
constexpr SceneSprite kMouseCover{"OfficeMouse_Front.png", {741, 347}};
constexpr SceneSprite kCoverDirt{"OfficeMouse_Dirt_Fornt.png", {741, 347}};
constexpr SceneSprite kMouseBinBack{"BR_BinBlue_Back.png", {92, 221}, 0};
constexpr SceneSprite kMouseBinFront{"BR_BinBlue_Front.png", {92, 221}, 10};
constexpr Rect kMouseBinMouth{36, 278, 115, 50};
constexpr Vec2 kCoverSlide{-350, 0};  // raw, 0.5 s
constexpr float kCoverSlideSeconds = 0.5f;

// --- Keyboard close-up (keyboardPopup) ----------------------------------------------------------

constexpr SceneSprite kKeyboardBackdrop{"OfficeKeyBoard_BG.png", {683, 384}};  // raw
constexpr SceneSprite kKeyboardPanel{"OfficeKeyboard_Panel.png", {570, 340}};
constexpr SceneSprite kKeyboardSidePanel{"OfficeKeyboard_Side-Panel.png", {1099, 340}};
constexpr SceneSprite kKeyboardKeys{"Office_KeyBoard_Keyboard.png", {569, 332}};
constexpr SceneSprite kKeyboardDust{"Office_KeyBoard_Dirt_02.png", {569, 332}};   // brushed, stage 23
constexpr SceneSprite kKeyboardGrime{"Office_KeyBoard_Dirt_01.png", {569, 332}};  // sponged, stage 22
constexpr const char* kKeyPartPicture = "OfficeKeyboard_Parts_ (%d).png";
constexpr Vec2 kKeyParts[] = {{1098, 579}, {1102, 498}, {1100, 401}, {1099, 314}, {1099, 232}, {1098, 136}};
constexpr Vec2 kKeyPartPlaces[] = {{394, 420}, {240, 368}, {537, 271}, {529, 320}, {888, 369}, {522, 470}};
constexpr int kKeyPartWithTrayPicture = 3;
constexpr const char* kKeyPartInTray = "OfficeKeyboard_PartsPanal_ (3).png";

// --- Case-inside close-up (casePopup) -----------------------------------------------------------

constexpr SceneSprite kCaseBackdrop{"Office_CPU_BG.png", {683, 384}};  // raw
constexpr SceneSprite kCircuitBoard{"Office_CPU_MB.png", {683, 336}};  // raw
constexpr SceneSprite kBoardDirt{"Office_CPU_MB_Dirt.png", {683, 336}};  // raw, towelled, stage 28
constexpr SceneSprite kCaseDirt{"Office_CPU_Dirt.png", {852, 375}};    // brushed, stage 30
constexpr const char* kFanPiecePicture = "Office_Fan_Crack_ (%d).png";
constexpr Vec2 kFanPieces[] = {{854, 338}, {890, 389}, {806, 378}, {864, 415}};
constexpr Vec2 kCaseCobwebs[] = {{976, 561}, {399, 557}, {747, 399}, {398, 111}, {972, 109}};
constexpr SceneSprite kNewFan{"Office_CPU_MB_Fan.png", {1235, 148}};
constexpr Vec2 kFanPlace{855, 376};
constexpr SceneSprite kCaseBinBack{"BR_BinBlue_Back.png", {137, 173}, 0};
constexpr SceneSprite kCaseBinFront{"BR_BinBlue_Front.png", {137, 173}, 10};
constexpr Rect kCaseBinMouth{79, 239, 115, 50};

// --- Wiring close-up (wiringPopup) --------------------------------------------------------------

constexpr SceneSprite kWiringBackdrop{"Office_CPU_BG.png", {683, 384}};  // raw
constexpr SceneSprite kWiringBoard{"Office_Wire_BG.png", {683, 336}};   // raw

struct Wire {
    Vec2 at;
    const char* cutPicture;
    const char* joinedPicture;
    Vec2 firstEnd;
    Vec2 secondEnd;
    Color4F colour;
};
constexpr Wire kWires[] = {
    {{459, 349}, "Office_Wire_Red_Cut.png", "Office_Wire_Red_Joint.png", {469, 516}, {499, 257}, {1, 0, 0, 1}},
    {{611, 348}, "Office_Wire_Green_Cut.png", "Office_Wire_Green_Joint.png", {643, 415}, {592, 210}, {0, 1, 0, 1}},
    {{764, 348}, "Office_Wire_Yellow_Cut.png", "Office_Wire_Yellow_Joint.png", {743, 504}, {766, 286}, {1, 1, 0, 1}},
};
constexpr int kLineDrawerZ = 1;
constexpr float kLineWidth = 30;
// A wire's tag: dragged from its first end, from its second end, joined (the done tag); 0 else.
constexpr int kFromFirstEnd = 10;
constexpr int kFromSecondEnd = 20;
constexpr int kWireAtRest = 0;
constexpr const char* kWireSound = "ElectricWire.mp3";
constexpr float kWireSoundSeconds = -1;  // turned off again at the next scheduler tick

// --- Screwdriver (stages 25 and 35) -------------------------------------------------------------

constexpr Vec2 kScrewPoints[] = {{392, 561}, {281, 560}};
constexpr const char* kScrewdriverTurn[] = {"Garage_ScrewDriver_2.png", "Garage_ScrewDriver_1.png"};
constexpr float kScrewdriverFrameSeconds = 0.25f;
constexpr const char* kScrewSound = "ScrewDriverGarage.mp3";

// --- Stage table ---------------------------------------------------------------------------------
// stage, task, HintFunc after PlayFunc, the next stage's PlayFunc after. The office has no touch
// lock: taps and pick-ups count at once (a tap stage waits for its own PlayFunc, see the room).

constexpr rooms::StageRow kStages[] = {
    {1, "throw 11 trash pieces into the bin", 1, 1.0f},
    {2, "towel 13 dirt spots", 2, 0.5f},
    {3, "put 3 floor books on the shelf", 2, 1.0f},
    {4, "clean 3 cobwebs", 2, 0.5f},
    {5, "put 3 items on their silhouettes", 2, 1.0f},
    {6, "tap the broken chair", 1, 0.0f},
    {7, "tap the torn wool", 1, 0.0f},
    {8, "stitch the seat with the needle", 2, 3.0f},
    {9, "cut the thread with the scissors", 2, 2.0f},
    {10, "iron the seat", 2, 0.5f},
    {11, "tap the computer", 2, 0.0f},
    {12, "spray 4 drops on the screen", 2, 0.5f},
    {13, "wipe the screen", 2, 0.5f},
    {14, "tap the plug", 2, 0.0f},
    {15, "tap the mouse", 2, 0.0f},
    {16, "wipe the mouse cover", 2, 0.5f},
    {17, "tap the mouse cover", 2, 0.5f},
    {18, "wipe inside the mouse", 2, 0.5f},
    {19, "throw 6 broken parts into the bin", 2, 1.0f},
    {20, "fit 6 new parts", 2, 1.0f},
    {21, "tap the keyboard", 2, 0.0f},
    {22, "sponge the keyboard", 2, 0.5f},
    {23, "brush the keyboard", 2, 0.5f},
    {24, "fit 6 key parts", 2, 1.0f},
    {25, "unscrew the case", 2, 3.0f},
    {26, "tap the case", 2, 0.0f},
    {27, "clean 5 cobwebs in the case", 2, 0.5f},
    {28, "wipe the circuit board", 2, 0.5f},
    {29, "throw 4 fan pieces into the bin", 2, 1.0f},
    {30, "brush the case", 2, 0.5f},
    {31, "fit the new fan", 2, 1.0f},
    {32, "tap the case", 2, 0.0f},
    {33, "join 3 wires", 2, 1.0f},
    {34, "tap the case", 2, 0.0f},
    {35, "screw the case shut", 2, 3.0f},
    {36, "the screwdriver leaves, level complete", 2, 0.0f},
};

// --- Tool table ----------------------------------------------------------------------------------
// stage, z while held, progress bar (raw), tool offset, probe offset (raw), sound

constexpr auto kBar = progressAt(683, 600);
constexpr rooms::ToolStage kToolStages[] = {
    {1, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // a trash piece
    {2, 30, kBar, {}, {}, "TowelRubSound.mp3"},                            // towel
    {3, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // a floor book
    {4, 30, progressAt(383, 600), {}, {0, 75}, "CleanWebSound.mp3"},       // web tool
    {5, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // an item
    {8, 20, rooms::kNoProgressBar, {}, {}, nullptr},                       // needle (the reel keeps z 20)
    {9, 30, rooms::kNoProgressBar, {}, {}, nullptr},                       // scissors
    {10, 30, kBar, {}, {}, "ClothIron.mp3"},                               // iron
    {12, 30, rooms::kNoProgressBar, {}, {-35, 100}, "SpraySound.mp3"},     // cleaning bottle
    {13, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // towel
    {16, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // towel
    {18, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // towel
    {19, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a broken part
    {20, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a new part
    {22, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // sponge
    {23, 30, kBar, {}, {}, "BroomSound.mp3"},                              // brush
    {24, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a key part
    {25, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // screwdriver
    {27, 30, kBar, {}, {0, 75}, "CleanWebSound.mp3"},                      // web tool
    {28, 30, kBar, {}, {}, "CleanWebSound.mp3"},                           // towel
    {29, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a fan piece
    {30, 30, kBar, {}, {}, "BroomSound.mp3"},                              // brush
    {31, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // new fan
    {33, 20, rooms::kNoProgressBar, {}, {}, nullptr},                      // a wire end (nothing moves)
    {35, 30, rooms::kNoProgressBar, {}, {}, nullptr},                      // screwdriver
};

// --- What the room tells the frame ---------------------------------------------------------------

constexpr rooms::FamilyASetup kSetup{
    .room = {.backgroundPicture = kBackground,
             .hintZ = 99,
             .searchFolders = {},
             .iconAdFrame = {.present = true, .at = kIconAdFrame.at, .scale = 1, .opacity = 255}},
    .stages = kStages,
    .toolStages = kToolStages,
    .lock = {.began = false, .moved = false, .ended = false},
    .hidesIconAdOnTouch = true,
    .hidesProbe = true,
    .hasKeyListener = true,
    .showsBtnsBeforeRelease = true,
};

}  // namespace office

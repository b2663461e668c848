// BedRoomCleaning: set-up, the handler switches (close-ups first, then toolNumber), the tool
// entries and the hints. The tasks themselves are in BedRoomMainView.cpp, BedRoomWindow.cpp,
// BedRoomPhoto.cpp and BedRoomDressUp.cpp.
#include "rooms/BedRoomCleaning.h"

#include <cstdio>

#include "state/Globals.h"
#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "rooms/BedRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace bedroom;

namespace {
constexpr int kRoomNumber = 2;
constexpr float kSlideSeconds = 0.5f;
constexpr float kEntryWait = 0.5f;
constexpr Vec2 kLeaveLeft{-1000, 0};  // raw: task 2 sends the litter and the bins out

// A linear search that has to yield a valid reference: a task number with no row gets the first
// one. That matters only for callers that go on to use the row; showHintRow looks one up for every
// number but then does nothing for 9 and 10.
const HintRow& hintRow(int toolNumber) {
    for (const HintRow& row : kHints) {
        if (row.toolNumber == toolNumber) return row;
    }
    return kHints[0];
}
}  // namespace

engine::Scene* BedRoomCleaning::createScene() { return rooms::createRoomScene<BedRoomCleaning>(); }

BedRoomCleaning* BedRoomCleaning::create() { return engine::createAutoreleased<BedRoomCleaning>(); }

BedRoomCleaning::BedRoomCleaning() : FamilyBRoom(kSetup) {}

bool BedRoomCleaning::init() {
    WhichLevel = kRoomNumber;  // before anything else of the set-up
    return FamilyBRoom::init();
}

const char* BedRoomCleaning::taskName(int toolNumber) {
    for (const TaskRow& row : kTasks) {
        if (row.toolNumber == toolNumber) return row.task;
    }
    return nullptr;
}

std::string BedRoomCleaning::unlockKey(int category, int style) {
    // The longest key fits: 12 characters of prefix, two numbers of at most 11 characters each,
    // one underscore and the closing zero make 36 of the 48. Category 2 and style 5 give
    // "dressup_key_2_5". The lock badges and the reward both build their keys here, so a change to
    // the pattern would orphan the unlocks already stored.
    char key[48];
    std::snprintf(key, sizeof key, kUnlockKeyPattern, category, style);
    return key;
}

// Only the first part goes through the design conversion; the raw part is added afterwards,
// unscaled. Putting the sum through design() would shift every point that has a raw part.
Vec2 BedRoomCleaning::mixed(const MixedPoint& point) const { return design(point.scaled) + point.raw; }

// The null test comes first, so a sprite that was not built simply cannot be picked. Opacity
// doubles as a state here: 254 is refused just like 0, which is why the entry actions end by
// setting or fading to exactly 255.
bool BedRoomCleaning::pickable(const engine::Node* node) const {
    // Live and idle: an object still jumping to its place, or a tool still flying home, cannot be
    // taken again (it would be counted twice, or fight the finger).
    return node && node->opacity() == 255 && touchedAndIdle(node);
}

void BedRoomCleaning::setBar(float percent) { hudLayer->progressBar->setPercentage(percent); }

// --- Set-up ---------------------------------------------------------------------------------------

void BedRoomCleaning::buildScene() {
    buildMainView();
    buildBinsAndTools();
    buildDressUpPanels();
    buildVideoOffer();
}

void BedRoomCleaning::buildMainView() {
    bedPillow = addSprite(kBedPillow);
    // The timer is a second reference to the pillow sprite, not a node of its own. The pillow task
    // later swaps only the texture, so the reference stays good.
    soundTimer = bedPillow;
    bedSheet = addSprite(kBedSheet);
    wallPhotoFrame = addSprite(kWallPhotoFrame);
    addToolProbe(kProbeZ);
    greenBinTarget = addSprite(kGreenBinTarget);
    blueBinTarget = addSprite(kBlueBinTarget);
    addGroup(dryLitter, kDryLitterPicture, kDryLitter, kSceneZ);
    addGroup(wetLitter, kWetLitterPicture, kWetLitter, kSceneZ);
    addGroup(objectPlaces, kObjectPlacePicture, kObjectPlaces, kSceneZ);
    for (int n = 1; n <= objectPlaces.count(); ++n) {
        // These ghosts are faint and also hidden, while the shelf ghosts at the end of this method
        // only get the faint opacity.
        objectPlaces[n]->setOpacity(kGhostOpacity);
        objectPlaces[n]->setVisible(false);
    }
    addGroup(misplacedObjects, kMisplacedPicture, kMisplacedObjects, kSceneZ);
    // One loop fills two groups, with its length taken from kCobwebs; kFloorStains must therefore
    // have at least as many entries. Groups count from 1 and the tables from 0, hence n - 1.
    for (int n = 1; n <= static_cast<int>(std::size(kCobwebs)); ++n) {
        cobwebs.add(addSprite(kCobwebPicture, kCobwebs[n - 1], kSceneZ));
        floorStains.add(addSprite(uikit::numbered(kFloorStainPicture, n), kFloorStains[n - 1], kSceneZ));
    }
    addGroup(wetStains, kWetStainPicture, kWetStains, kSceneZ);
    addGroup(clothes, kClothesPicture, kClothes, kSceneZ);
    // The shelf ghosts use the same picture pattern as the clothes, so that ghost n shows garment
    // n. The two tables must keep the same order.
    addGroup(shelfPlaces, kClothesPicture, kShelfPlaces, kSceneZ);
    for (int n = 1; n <= shelfPlaces.count(); ++n) shelfPlaces[n]->setOpacity(kGhostOpacity);
}

// The tool is built from its table row, then moved to its start point and given the built opacity.
// It waits there until its task's entry slides it to the work point and sets opacity 255, the
// value pickable() asks for.
engine::Sprite* BedRoomCleaning::addToolSprite(const rooms::ToolSprite& tool, engine::Node* parent) {
    engine::Sprite* sprite = addSprite(tool.picture, tool.work, tool.z, parent);
    sprite->setPosition(startPoint(tool));
    sprite->setOpacity(kToolBuiltOpacity);
    return sprite;
}

void BedRoomCleaning::buildBinsAndTools() {
    blueBinBack = addSprite(kBlueBinBack);
    blueBinFront = addSprite(kBlueBinFront);
    greenBinBack = addSprite(kGreenBinBack);
    greenBinFront = addSprite(kGreenBinFront);
    cobwebBrush = addToolSprite(kCobwebBrush);
    windowDirt = addSprite(kWindowDirt);
    windowPopup = addCloseUp(kWindowCloseUpZ);
    buildWindowCloseUp();
    photoPopup = addCloseUp(kPhotoCloseUpZ);
    buildPhotoCloseUp();
    broom = addToolSprite(kBroom);
    mop = addToolSprite(kMop);
}

// --- The handler switches -------------------------------------------------------------------------

void BedRoomCleaning::enterTool(int n) {
    // An open close-up takes over whatever n is. The photo needs no entry move, so only its hint
    // is scheduled; the window has steps of its own, counted in windowStep, and picks the entry by
    // them. The other handlers test the two close-ups in the same order.
    if (isOpen(photoPopup)) {
        scheduleShowHint(0.2f);
        return;
    }
    if (isOpen(windowPopup)) {
        enterWindowStep();
        return;
    }
    switch (n) {
    case 1: enterBins(); break;
    case 2: sendLitterAndBinsAway(); break;
    case 3: enterCobwebBrush(); break;
    // Nothing slides in for these two: the player taps the dirty window or the photo frame, and
    // the hint is a ring on it.
    case 4:
    case 5: scheduleShowHint(0.5f); break;
    case 6: enterRubTool(broom, kBroom, false); break;
    case 7: enterRubTool(mop, kMop, true); break;
    case 8: enterShelfTask(); break;
    case 9: enterDressUp(kPillows); break;
    case 10: enterDressUp(kBedsheets); break;
    default: break;
    }
}

void BedRoomCleaning::showToolHints(int n) {
    // Hide first: a ring or numbered arrow started twice would run two animations at once.
    hintLayer->func_HideAllHints();
    if (isOpen(photoPopup)) {
        showJigsawHint();
        return;
    }
    if (isOpen(windowPopup)) {
        showWindowHint();
        return;
    }
    showHintRow(n);
}

void BedRoomCleaning::touchBeganForTool(int n) {
    if (isOpen(photoPopup)) {
        pickJigsawPiece();
        return;
    }
    if (isOpen(windowPopup)) {
        touchBeganInWindow();
        return;
    }
    switch (n) {
    case 1: pickLitter(); break;
    case 2: pickObject(); break;
    case 3: pickRubTool(cobwebBrush, cobwebs); break;
    case 4: openWindowCloseUp(); break;
    case 5: openPhotoCloseUp(); break;
    case 6: pickRubTool(broom, floorStains); break;
    case 7: pickRubTool(mop, wetStains); break;
    case 8: pickGarment(); break;
    case 9: touchDressUp(kPillows); break;
    case 10: touchDressUp(kBedsheets); break;
    default: break;
    }
}

// On the main view tasks 4, 5, 9 and 10 act on touch-down alone, so they have no case here or in
// touchEndedForTool.
void BedRoomCleaning::touchMovedForTool(int n) {
    if (isOpen(photoPopup)) {
        dragJigsawPiece();
        return;
    }
    if (isOpen(windowPopup)) {
        touchMovedInWindow();
        return;
    }
    switch (n) {
    case 1: dragLitter(); break;
    case 2: dragObject(); break;
    // The last argument is passed by reference, so the shared rub method counts in the field that
    // belongs to this task.
    case 3: rubWithTool(3, cobwebBrush, cobwebs, webCount); break;
    case 6: rubWithTool(6, broom, floorStains, floorStainCount); break;
    case 7: rubWithTool(7, mop, wetStains, wetStainCount); break;
    case 8: dragGarment(); break;
    default: break;
    }
}

void BedRoomCleaning::touchEndedForTool(int n) {
    if (isOpen(photoPopup)) {
        releaseJigsawPiece();
        return;
    }
    if (isOpen(windowPopup)) {
        touchEndedInWindow();
        return;
    }
    // A finger that came down on nothing ends here. The flag is cleared before the switch, so a
    // release method finds toolHeld already false and cannot use it to tell whether something was
    // carried. The close-ups return earlier because they keep their own flags, windowToolHeld and
    // pieceHeld.
    if (!toolHeld) return;
    toolHeld = false;
    switch (n) {
    case 1: releaseLitter(); break;
    case 2: releaseObject(); break;
    case 3: releaseCobwebBrush(); break;
    case 6:
    case 7: releaseBroomOrMop(); break;
    case 8: releaseGarment(); break;
    default: break;
    }
}

// --- Tool entry on the main view ------------------------------------------------------------------

void BedRoomCleaning::enterBins() {
    // The bins are in place already: the moves keep the task's rhythm, nothing visibly moves.
    for (engine::Sprite* half : {blueBinBack, blueBinFront, greenBinBack, greenBinFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kSlideSeconds, half->position()),
        }));
    }
    // The arrows point at the litter and not at the bins, so they need not wait for the bins'
    // actions, which last 1.0 s.
    scheduleShowHint(0.7f);
}

void BedRoomCleaning::sendLitterAndBinsAway() {
    // MoveTo takes an absolute target, fixed now and not when the wait ends: a piece at x = 300 is
    // sent to x = -700.
    auto leave = [](engine::Node* node, Vec2 from) {
        node->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kSlideSeconds, from + kLeaveLeft),
        }));
    };
    // Every piece is sent, whether or not it is still visible, from wherever it lies at this
    // moment.
    for (const rooms::SpriteGroup* litter : {&dryLitter, &wetLitter}) {
        for (int n = 1; n <= litter->count(); ++n) leave((*litter)[n], (*litter)[n]->position());
    }
    leave(blueBinBack, design(kBlueBinBack.at));
    // The front half is given the back half's place as its origin, so both halves end at the same
    // point.
    leave(blueBinFront, design(kBlueBinBack.at));
    leave(greenBinBack, design(kGreenBinBack.at));
    leave(greenBinFront, design(kGreenBinBack.at));
    // 0.5 s of waiting plus 0.5 s of sliding: the hint for the misplaced objects comes as the
    // litter and bins finish leaving.
    scheduleShowHint(1.0f);
}

// The brush becomes live 0.9 s after entry (0.2 + 0.5 + 0.2). Opacity and hint change in the same
// callback, so the arrow does not invite a touch that pickable() would still refuse.
void BedRoomCleaning::enterCobwebBrush() {
    cobwebBrush->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.2f),
        engine::MoveTo::create(kSlideSeconds, workPoint(kCobwebBrush)),
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([this] {
            cobwebBrush->setOpacity(255);
            Func_ShowHint();
        }),
    }));
}

// Shared by broom and mop; only the mop asks for the bar to be hidden. The tool turns live when
// its 0.5 s slide ends, and the hint follows 0.2 s later.
void BedRoomCleaning::enterRubTool(engine::Sprite* tool, const rooms::ToolSprite& row, bool hidesBar) {
    if (hidesBar) hudLayer->HideProgressBar();
    tool->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, workPoint(row)),
        engine::CallFunc::create([this, tool] {
            tool->setOpacity(255);
            scheduleShowHint(0.2f);
        }),
    }));
}

void BedRoomCleaning::enterShelfTask() {
    hudLayer->HideProgressBar();
    scheduleShowHint(0.5f);
}

// --- Hints ------------------------------------------------------------------------------------------

void BedRoomCleaning::showHintRow(int n) {
    const HintRow& row = hintRow(n);
    switch (n) {
    case 1: showLitterArrows(row.offset); break;
    case 2: showItemsOrPlace(misplacedObjects, objectPlaces, objectIndex, row.offset); break;
    case 3:
    case 6:
    case 7: showArrowAtTool(n, row); break;
    case 4:
    case 5: showRingOnTask(n, row); break;
    case 8: showItemsOrPlace(clothes, shelfPlaces, clothesIndex, row.offset); break;
    default: break;  // 9, 10: the dress-up panel shows no hint
    }
}

// Each sprite has an arrow number of its own, so a second group can follow the first without
// reusing numbers. A sprite that is not fully opaque has its arrow parked, or an arrow from an
// earlier call could go on pointing at it.
void BedRoomCleaning::showArrowsOnLive(const rooms::SpriteGroup& group, Vec2 offset, int firstNumber) {
    for (int k = 1; k <= group.count(); ++k) {
        const int arrow = firstNumber + k - 1;
        if (group[k]->opacity() == 255) {
            hintLayer->func_ShowMultiArrowHint(arrow, positionInRoom(group[k]) + offset);
        } else {
            parkArrow(arrow);
        }
    }
}

void BedRoomCleaning::showItemsOrPlace(const rooms::SpriteGroup& items, const rooms::SpriteGroup& places,
                                       int heldIndex, Vec2 offset) {
    // The second test covers an index that has no place: the arrows then go to the live items
    // instead of reading a null sprite.
    if (toolHeld && places[heldIndex]) {  // a stale call while an item is carried: its place
        hintLayer->func_ShowArrowHint(kDropArrowDelay, positionInRoom(places[heldIndex]) + kAboveGhost);
        return;
    }
    showArrowsOnLive(items, offset);
}

void BedRoomCleaning::showLitterArrows(Vec2 offset) {
    if (toolHeld) {  // a stale call while a piece is carried: keep pointing at its bin
        // Kind 1, wet, belongs to the green bin; any other value means the blue one.
        const engine::Sprite* bin = trashKind == 1 ? greenBinBack : blueBinBack;
        hintLayer->func_ShowArrowHint(0, bin->position() + kAboveBin);
        return;
    }
    showArrowsOnLive(dryLitter, offset, 1);
    // Wet arrows continue after the dry ones: with 4 dry and 6 wet pieces they are numbers 5 to
    // 10.
    showArrowsOnLive(wetLitter, offset, dryLitter.count() + 1);
}

void BedRoomCleaning::showArrowAtTool(int n, const HintRow& row) {
    // Anything but 3 or 6 means the mop, so this may be called for the three rub tasks only. Tool
    // and targets are chosen by the same tests and must stay in step.
    engine::Sprite* tool = n == 3 ? cobwebBrush : n == 6 ? broom : mop;
    const rooms::SpriteGroup& targets = n == 3 ? cobwebs : n == 6 ? floorStains : wetStains;
    if (toolHeld) {  // while rubbing: the targets left
        for (int k = 1; k <= targets.count(); ++k) {
            // Above 0 rather than exactly 255: a target at opacity 120 still needs rubbing and
            // keeps its arrow, though showArrowsOnLive would pass over it.
            if (targets[k]->opacity() > 0) hintLayer->func_ShowMultiArrowHint(k, positionInRoom(targets[k]));
        }
        return;
    }
    // At the tool where it lies: the broom and the mop stay where the finger let them go.
    hintLayer->func_ShowArrowHint(row.delay, tool->position() + row.offset);
}

void BedRoomCleaning::showRingOnTask(int n, const HintRow& row) {
    const engine::Node* thing = n == 4 ? windowDirt : wallPhotoFrame;
    hintLayer->func_ShowRoundHint(row.delay, positionInRoom(thing));
}

// KidsRoomCleaning: set-up, the handler switches (the mirror close-up first, then the bag
// close-up, then toolNumber), the tool entries and the hints. The tasks themselves are in
// KidsRoomMainView.cpp, KidsRoomBag.cpp and KidsRoomMirror.cpp.
#include "rooms/KidsRoomCleaning.h"

#include <iterator>

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

using engine::Vec2;
using namespace playroom;

namespace {
// Entry moves wait first and then slide for this long, so a hint delay below has to be read
// against wait plus slide: the bins and the leaving litter finish 0.5 + 0.5 = 1.0 s after entry.
constexpr float kSlideSeconds = 0.5f;
constexpr float kEntryWait = 0.5f;
constexpr float kToolEntryWait = 0.1f;
constexpr float kToolFadeSeconds = 0.2f;
constexpr float kBinsHintDelay = 0.7f;
constexpr float kLitterLeavesHintDelay = 1.0f;
constexpr float kCloseUpTaskHintDelay = 0.3f;  // tasks 3 and 9, and the open mirror close-up
constexpr float kToolHintDelay = 0.5f;

// Falls back to the first row for a number with no row, so the caller gets a valid reference as
// long as kHints is not empty.
const HintRow& hintRow(int toolNumber) {
    for (const HintRow& row : kHints) {
        if (row.toolNumber == toolNumber) return row;
    }
    return kHints[0];
}
}  // namespace

engine::Scene* KidsRoomCleaning::createScene() { return rooms::createRoomScene<KidsRoomCleaning>(); }

KidsRoomCleaning* KidsRoomCleaning::create() { return engine::createAutoreleased<KidsRoomCleaning>(); }

KidsRoomCleaning::KidsRoomCleaning() : FamilyBRoom(kSetup) {}

// Returns nullptr for a number without a row in kTasks, so test the result before using it as
// text.
const char* KidsRoomCleaning::taskName(int toolNumber) {
    for (const TaskRow& row : kTasks) {
        if (row.toolNumber == toolNumber) return row.task;
    }
    return nullptr;
}

Vec2 KidsRoomCleaning::probeOffset(int toolNumber) { return rubTask(toolNumber).probeOffset; }

// --- Shared tests ------------------------------------------------------------------------------------

bool KidsRoomCleaning::isLive(const engine::Node* node) {
    // Opacity must be exactly 255: a piece at 254, part-way through a fade, already counts as
    // gone. Null is allowed and gives false.
    return node && node->isVisible() && node->opacity() == 255;
}

// isLive comes first so that a null node stops there and never reaches touchedAndIdle.
bool KidsRoomCleaning::pickable(const engine::Node* node) const {
    // Live and idle: a toy still jumping to its place, or a tool still flying home, cannot be
    // taken again (it would be counted twice, or fight the finger).
    return isLive(node) && touchedAndIdle(node);
}

// Groups count from 1, which leaves 0 free to mean "nothing hit". The scan goes on after a hit, so
// when pieces 2 and 4 overlap under the finger the result is 4.
int KidsRoomCleaning::lastPickable(const rooms::SpriteGroup& group) const {
    int hit = 0;
    for (int k = 1; k <= group.count(); ++k) {
        if (pickable(group[k])) hit = k;
    }
    return hit;
}

// Tests the place only. Unlike pickable it ignores visibility, opacity and running actions, so the
// caller has to decide whether a tap counts at that moment, as the bag does with bagStep.
bool KidsRoomCleaning::touches(const engine::Node* node) const {
    return node && engine::contains(boxInRoom(node), touchPoint);
}

bool KidsRoomCleaning::meet(const engine::Node* a, const engine::Node* b) const {
    return engine::intersects(boxInRoom(a), boxInRoom(b));
}

// touchPoint is in this layer's space, while a child of a close-up is placed in the close-up's own
// scaled space. Going through world space keeps the dragged piece under the finger. A close-up at
// scale 0 has no usable inverse, so call this only while it is showing.
Vec2 KidsRoomCleaning::touchIn(const engine::Node* closeUp) const {
    return closeUp->convertToNodeSpace(convertToWorldSpace(touchPoint));
}

// The numbers are the same task numbers the handler switches use. Tasks without a tool of their
// own give nullptr.
engine::Sprite* KidsRoomCleaning::toolOf(int n) const {
    switch (n) {
    case 4: return broom;
    case 5: return mop;
    case 6: return sprayBottle;
    case 7: return wallTowel;
    case 8: return bedTowel;
    default: return nullptr;
    }
}

// Must cover the same numbers as toolOf: showToolOrTargets dereferences the result without a test,
// which holds because showHintRow sends it only 4 to 8.
const rooms::SpriteGroup* KidsRoomCleaning::targetsOf(int n) const {
    switch (n) {
    case 4: return &floorStains;
    case 5: return &wetStains;
    case 6: return &waterDrops;
    case 7: return &wallStains;
    case 8: return &bedStains;
    default: return nullptr;
    }
}

// --- Set-up ---------------------------------------------------------------------------------------

void KidsRoomCleaning::buildScene() {
    buildMainView();
    buildBinsAndTools();
    // The popup has to exist before its contents are built, because buildBagCloseUp passes it as
    // the parent of each sprite it adds.
    bagPopup = addCloseUp(kBagCloseUpZ);
    buildBagCloseUp();
    mirrorPopup = addCloseUp(kMirrorCloseUpZ);
    buildMirrorCloseUp();
}

void KidsRoomCleaning::buildMainView() {
    addToolProbe(kProbeZ);
    // This is the same node as the probe, not a second one, so stopping all actions on either
    // stops them for both. It has to follow addToolProbe.
    soundTimer = toolProbe;
    greenBinTarget = addSprite(kGreenBinTarget);
    greenBinTarget->setColor(kGreenTint);
    blueBinTarget = addSprite(kBlueBinTarget);
    blueBinTarget->setColor(kBlueTint);
    // The loop is sized by kDryLitter but reads kWetLitter too, so the wet table needs at least as
    // many rows. Pictures and groups count from 1, the tables from 0: picture 1 takes row 0.
    for (int n = 1; n <= static_cast<int>(std::size(kDryLitter)); ++n) {
        dryLitter.add(addSprite(uikit::numbered(kDryLitterPicture, n), kDryLitter[n - 1], 0));
        wetLitter.add(addSprite(uikit::numbered(kWetLitterPicture, n), kWetLitter[n - 1], 0));
    }
    // Place and toy are added in the same pass, so toy k belongs to toyPlaces[k]. showToyHints
    // relies on that pairing; reordering just one of the two tables would send toys to the wrong
    // ghost.
    for (int n = 1; n <= static_cast<int>(std::size(kToyPlaces)); ++n) {
        engine::Sprite* ghost = addSprite(uikit::numbered(kToyPlacePicture, n), kToyPlaces[n - 1], 0);
        ghost->setOpacity(kGhostOpacity);
        toyPlaces.add(ghost);
        misplacedToys.add(addSprite(uikit::numbered(kMisplacedToyPicture, n), kMisplacedToys[n - 1], 0));
    }
    mirror = addSprite(kMirror);
    mirrorCrack = addSprite(kMirrorCrack);
    schoolBag = addSprite(kSchoolBag);
    books = addSprite(kBooks);
    addGroup(floorStains, kFloorStainPicture, kFloorStains, 0);
    addGroup(wetStains, kWetStainPicture, kWetStains, 0);
    addGroup(wallStains, kWallStainPicture, kWallStains, 0);
    addGroup(waterDrops, kWaterDropPicture, kWaterDrops, 0);
    // Drops start unseen. showSprayTargets keeps an arrow on each one until its opacity reaches
    // kDropFull.
    for (int n = 1; n <= waterDrops.count(); ++n) waterDrops[n]->setOpacity(0);
    addGroup(bedStains, kBedStainPicture, kBedStains, 0);
}

engine::Sprite* KidsRoomCleaning::addToolSprite(const rooms::ToolSprite& tool, int opacity) {
    engine::Sprite* sprite = addTool(tool);
    sprite->setOpacity(opacity);
    return sprite;
}

void KidsRoomCleaning::buildBinsAndTools() {
    blueBinBack = addSprite(kBlueBinBack);
    blueBinFront = addSprite(kBlueBinFront);
    greenBinBack = addSprite(kGreenBinBack);
    greenBinFront = addSprite(kGreenBinFront);
    broom = addToolSprite(kBroom, kToolBuiltOpacity);
    mop = addToolSprite(kMop, kToolBuiltOpacity);
    sprayBottle = addToolSprite(kSprayBottle, kToolBuiltOpacity);
    sprayMist = engine::ParticleEmitter::create(kSprayMistFile);
    sprayMist->setPosition(design(kSprayMistAt));
    sprayMist->stop();
    addChild(sprayMist, kSprayMistZ);
    // The towels are built fully opaque, so the fade at the end of slideToolIn changes nothing
    // visible on them, though it still keeps them busy for its 0.2 s.
    wallTowel = addToolSprite(kWallTowel, 255);
    bedTowel = addToolSprite(kBedTowel, 255);
}

// --- The handler switches -------------------------------------------------------------------------

void KidsRoomCleaning::enterTool(int n) {
    // All the handler switches test the mirror, then the bag, then the task number. Keep that
    // order the same in each, or a touch could begin in one view and be dragged or released in
    // another.
    if (isOpen(mirrorPopup)) {
        scheduleShowHint(kCloseUpTaskHintDelay);
        return;
    }
    // toolNumber does not change while the bag is packed, so the entry scheduled by the clasp tap
    // arrives here and moves the bag on a step. The broom's number is set only after the close-up
    // has shrunk to 0, and that entry then reaches the switch.
    if (isOpen(bagPopup)) {
        enterBagStep();
        return;
    }
    switch (n) {
    case 1: enterBins(); break;
    case 2: sendLitterAndBinsAway(); break;
    // Nothing slides in for these two: the player taps something already standing in the main
    // view, so only the hint is due.
    case 3:
    case 9: scheduleShowHint(kCloseUpTaskHintDelay); break;
    case 4: slideToolIn(broom, kBroom); break;
    case 5: slideToolIn(mop, kMop); break;
    case 6: slideToolIn(sprayBottle, kSprayBottle); break;
    case 7: slideToolIn(wallTowel, kWallTowel); break;
    case 8:
        parkArrow(1);  // the wall stains' arrows, if the wall task ended before they were wiped
        parkArrow(2);
        slideToolIn(bedTowel, kBedTowel);
        break;
    default: break;
    }
}

void KidsRoomCleaning::showToolHints(int n) {
    // Hide first: a ring or numbered arrow started twice would run two animations at once.
    hintLayer->func_HideAllHints();
    if (isOpen(mirrorPopup)) {
        showMirrorHint();
        return;
    }
    if (isOpen(bagPopup)) {
        showBagHint();
        return;
    }
    showHintRow(n);
}

void KidsRoomCleaning::touchBeganForTool(int n) {
    if (isOpen(mirrorPopup)) {
        pickMirrorPiece();
        return;
    }
    if (isOpen(bagPopup)) {
        touchBeganInBag();
        return;
    }
    switch (n) {
    case 1: pickLitter(); break;
    case 2: pickToy(); break;
    case 3: openBagCloseUp(); break;
    case 4:
    case 5:
    case 7:
    case 8: pickRubTool(n); break;
    case 6: pickSprayBottle(); break;
    case 9: openMirrorCloseUp(); break;
    default: break;
    }
}

void KidsRoomCleaning::touchMovedForTool(int n) {
    // Both close-ups come before the toolHeld test because the bag keeps its own flag,
    // bagThingHeld, and picking a table thing leaves toolHeld alone. With the test first, table
    // things could not be dragged.
    if (isOpen(mirrorPopup)) {
        dragMirrorPiece();
        return;
    }
    if (isOpen(bagPopup)) {
        dragTableThing();
        return;
    }
    // Nothing held, nothing moves: the indices keep naming the last piece after it is binned.
    if (!toolHeld) return;
    switch (n) {
    case 1: dragLitter(); break;
    case 2: dragToy(); break;
    case 4: rubWithTool(4, floorStainCount); break;
    case 5: rubWithTool(5, wetStainCount); break;
    case 6: sprayWall(); break;
    case 7: wipeWall(); break;
    case 8: rubWithTool(8, bedStainCount); break;
    default: break;
    }
}

void KidsRoomCleaning::touchEndedForTool(int n) {
    if (isOpen(mirrorPopup)) {
        releaseMirrorPiece();
        return;
    }
    if (isOpen(bagPopup)) {
        releaseTableThing();
        return;
    }
    if (!toolHeld) return;
    // Cleared before the release handler runs, so a hint shown from then on points at the loose
    // pieces or the tool's home instead of the carried piece's goal.
    toolHeld = false;
    switch (n) {
    case 1: releaseLitter(); break;
    case 2: releaseToy(); break;
    case 4:
    case 5:
    case 7:
    case 8: releaseRubTool(n); break;
    case 6: releaseSprayBottle(); break;
    default: break;
    }
}

// --- Tool entry on the main view ------------------------------------------------------------------

void KidsRoomCleaning::enterBins() {
    // The bins are in place already: the moves keep the task's rhythm, nothing visibly moves.
    for (engine::Sprite* half : {blueBinBack, blueBinFront, greenBinBack, greenBinFront}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kSlideSeconds, half->position()),
        }));
    }
    // Due at 0.7 s, before the bins' sequences end at 1.0 s. That does no harm, since the bins'
    // positions stay the same throughout.
    scheduleShowHint(kBinsHintDelay);
}

void KidsRoomCleaning::sendLitterAndBinsAway() {
    // The start is passed separately from the node so that one half can leave from the other's
    // place. The goal is absolute and worked out now, before the 0.5 s wait, so later changes of
    // position do not alter it.
    auto leave = [](engine::Node* node, Vec2 from) {
        node->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kSlideSeconds, from + kLitterLeaves),
        }));
    };
    for (const rooms::SpriteGroup* litter : {&dryLitter, &wetLitter}) {
        for (int n = 1; n <= litter->count(); ++n) leave((*litter)[n], (*litter)[n]->position());
    }
    leave(blueBinBack, blueBinBack->position());
    leave(blueBinFront, blueBinFront->position());
    leave(greenBinBack, greenBinBack->position());
    leave(greenBinFront, greenBinBack->position());  // the front follows the back half's place
    // Matches the 0.5 s wait plus the 0.5 s slide, so the toy arrows come when the litter has
    // left.
    scheduleShowHint(kLitterLeavesHintDelay);
}

// The tool arrives at 0.6 s and is opaque at 0.8 s; until then pickable refuses it. The hint is
// due at 0.5 s, which works because it aims at the row's work point and not at the moving sprite.
void KidsRoomCleaning::slideToolIn(engine::Sprite* tool, const rooms::ToolSprite& row) {
    tool->runAction(engine::Sequence::create({
        engine::DelayTime::create(kToolEntryWait),
        engine::MoveTo::create(kSlideSeconds, workPoint(row)),
        engine::FadeTo::create(kToolFadeSeconds, 255),
    }));
    scheduleShowHint(kToolHintDelay);
}

// --- Hints ------------------------------------------------------------------------------------------

void KidsRoomCleaning::showHintRow(int n) {
    // For an unknown number this is the fallback row, but the switch then draws nothing, so the
    // wrong row is never shown.
    const HintRow& row = hintRow(n);
    switch (n) {
    case 1: showLitterHints(row); break;
    case 2: showToyHints(row); break;
    case 3: hintLayer->func_ShowArrowHint(row.delay, positionInRoom(schoolBag) + row.offset); break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: showToolOrTargets(n, row); break;
    case 9: hintLayer->func_ShowArrowHint(row.delay, positionInRoom(mirror) + row.offset); break;
    default: break;
    }
}

// Piece k gets arrow firstNumber + k - 1, live or not, so numbers do not shift as pieces go. An
// arrow whose piece is gone is parked.
void KidsRoomCleaning::showArrowsOnLive(const rooms::SpriteGroup& group, Vec2 offset, int firstNumber) {
    for (int k = 1; k <= group.count(); ++k) {
        const int arrow = firstNumber + k - 1;
        if (isLive(group[k])) {
            hintLayer->func_ShowMultiArrowHint(arrow, positionInRoom(group[k]) + offset);
        } else {
            parkArrow(arrow);
        }
    }
}

void KidsRoomCleaning::showLitterHints(const HintRow& row) {
    if (toolHeld) {  // a late call while a piece is carried: keep pointing at its bin
        // Kind 1 points at the green bin, any other value at the blue one.
        const engine::Sprite* bin = trashKind == 1 ? greenBinBack : blueBinBack;
        hintLayer->func_ShowArrowHint(kCarryArrowDelay, bin->position() + kAboveBin);
        return;
    }
    showArrowsOnLive(dryLitter, row.offset, 1);
    // Numbering continues after the dry pieces: with three of them, wet piece 1 gets arrow 4.
    // Starting at 1 again would pull the dry arrows over to the wet litter.
    showArrowsOnLive(wetLitter, row.offset, dryLitter.count() + 1);
}

void KidsRoomCleaning::showToyHints(const HintRow& row) {
    // Without a place for the held index this falls through to the arrows on the toys.
    if (toolHeld && toyPlaces[objectIndex]) {  // a late call while a toy is carried: its place
        hintLayer->func_ShowArrowHint(kCarryArrowDelay, positionInRoom(toyPlaces[objectIndex]) + kAboveGhost);
        return;
    }
    showArrowsOnLive(misplacedToys, row.offset);
}

void KidsRoomCleaning::showToolOrTargets(int n, const HintRow& row) {
    if (toolHeld) {  // a late call while the tool is held: its targets
        // The spray needs its own routine because its drops are finished when full, while the
        // other tools' stains are finished at opacity 0.
        if (n == 6) {
            showSprayTargets();
        } else {
            showArrowsOnTargets(*targetsOf(n));
        }
        return;
    }
    // At the tool's home: a released tool flies back there.
    hintLayer->func_ShowArrowHint(row.delay, workPoint(toolRow(n)) + row.offset);
}

// A stain rubbed down to opacity 100 still needs work and keeps its arrow; showArrowsOnLive would
// drop it as soon as it left 255.
void KidsRoomCleaning::showArrowsOnTargets(const rooms::SpriteGroup& targets) {
    for (int k = 1; k <= targets.count(); ++k) {
        if (targets[k]->opacity() == 0) {
            parkArrow(k);
        } else {
            hintLayer->func_ShowMultiArrowHint(k, positionInRoom(targets[k]));
        }
    }
}

void KidsRoomCleaning::showSprayTargets() {
    // Wall stains get arrows whatever their opacity; here only the drops show progress.
    for (int k = 1; k <= wallStains.count(); ++k) {
        hintLayer->func_ShowMultiArrowHint(k, positionInRoom(wallStains[k]));
    }
    // Drops are numbered after the stains: with two wall stains, drop 1 uses arrow 3.
    const int first = wallStains.count() + 1;
    for (int k = 1; k <= waterDrops.count(); ++k) {
        if (waterDrops[k]->opacity() == kDropFull) {
            parkArrow(first + k - 1);
        } else {
            hintLayer->func_ShowMultiArrowHint(first + k - 1, positionInRoom(waterDrops[k]));
        }
    }
}

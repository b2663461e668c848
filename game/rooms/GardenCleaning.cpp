// GardenCleaning: set-up, the handler switches (close-ups first, then toolNumber), the main
// view's tool entries and hints, and the three openers. The tasks themselves are in
// GardenMainView.cpp, GardenFlowerBed.cpp, GardenBench.cpp and GardenFountain.cpp.
#include "rooms/GardenCleaning.h"

#include <utility>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/GardenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garden;

namespace {
// Shared by the bins' arrival and by the departure of bins and litter, so everything that moves in
// one entry sets off at the same moment.
constexpr float kEntryWait = 0.5f;
constexpr float kOpenerHintDelay = 0.5f;  // tasks 1 and 5: Func_ShowHint after the entry
constexpr float kLitterHintDelay = 0.7f;
constexpr float kClothHintDelay = 0.5f;
constexpr float kFlowerStepDelay = 0.5f;
constexpr float kBenchStepDelay = 0.5f;
constexpr float kFountainOpenWait = 0.2f;
constexpr float kFountainStepDelay = 0.2f;
// Both arrow offsets are added after positions are in room units, so they do not pass through
// design().
constexpr Vec2 kOpenerArrowAbove{0, 100};
constexpr Vec2 kLitterArrowAbove{0, 50};
// Dry and wet litter share one run of numbered arrows: dry piece k uses arrow k (1..6), wet piece
// k uses 7 + k - 1 (7..12), so the two groups never claim the same arrow.
constexpr int kFirstWetArrow = 7;
}  // namespace

engine::Scene* GardenCleaning::createScene() { return rooms::createRoomScene<GardenCleaning>(); }

GardenCleaning* GardenCleaning::create() { return engine::createAutoreleased<GardenCleaning>(); }

GardenCleaning::GardenCleaning() : FamilyBRoom(kSetup) {}

// Searches the task table by toolNumber, not by row position. A number with no row gives null, so
// a caller has to test the result before using it as text.
const char* GardenCleaning::taskName(int n) {
    for (const TaskRow& row : kTasks) {
        if (row.toolNumber == n) return row.task;
    }
    return nullptr;
}

// Any action on background counts, not just the delays from startBusy, so running another action
// on that node would also make the room busy.
bool GardenCleaning::isBusy() const { return background->numberOfRunningActions() > 0; }

// The delay changes nothing on screen; its presence on background is the whole signal. Overlapping
// calls add separate delays, and the room stays busy until the last of them ends.
void GardenCleaning::startBusy(float seconds) { background->runAction(engine::DelayTime::create(seconds)); }

// Only the `scaled` part goes through design(); `raw` is already in room units and is added
// unchanged.
Vec2 GardenCleaning::mixed(const MixedPoint& point) const { return design(point.scaled) + point.raw; }

// For a child of the room the point is already in the right space. For a child of a close-up it
// goes through world space, which takes in the close-up's own position and scale. A node without a
// parent gets the room point back.
Vec2 GardenCleaning::inParent(const engine::Node* node, Vec2 roomPoint) const {
    const engine::Node* parent = node->parent();
    if (!parent || parent == this) return roomPoint;
    return parent->convertToNodeSpace(convertToWorldSpace(roomPoint));
}

// The offset is added before the conversion, so it is a distance in room units even when the node
// sits in a scaled close-up.
void GardenCleaning::followTouch(engine::Node* node, Vec2 offset) {
    node->setPosition(inParent(node, touchPoint + offset));
}

// Sets the room point directly, without inParent, unlike followTouch.
void GardenCleaning::moveProbe(Vec2 offset) { toolProbe->setPosition(touchPoint + offset); }

bool GardenCleaning::meets(const engine::Node* a, const engine::Node* b) const {
    const engine::Rect boxA = boxInRoom(a);
    const engine::Rect boxB = boxInRoom(b);
    // A node at scale 0, such as a flower not yet grown, still has a box reduced to a point, and
    // that point could lie inside the other box. Requiring a positive width and height on both
    // sides rules such a hit out.
    const bool sized = boxA.size.width > 0 && boxA.size.height > 0 && boxB.size.width > 0 && boxB.size.height > 0;
    return sized && engine::intersects(boxA, boxB);
}

bool GardenCleaning::touchedLive(const engine::Node* node) const {
    // isLive comes first because it also rejects null; inParent reads the node's parent and needs
    // a real node.
    return isLive(node) && uikit::boxHolds(node, inParent(node, touchPoint));
}

// --- Set-up ---------------------------------------------------------------------------------------

void GardenCleaning::buildScene() {
    // Each popup pointer is assigned just before the function that fills its close-up. Until then
    // the pointer is null, so the pairs must stay in this order.
    buildMainView();
    flowerPopup = addCloseUp(kFlowerCloseUpZ);
    buildFlowerCloseUp();
    benchPopup = addCloseUp(kBenchCloseUpZ);
    buildBenchCloseUp();
    fountainPopup = addCloseUp(kFountainCloseUpZ);
    buildFountainCloseUp();
    buildBinsAndCloth();
}

void GardenCleaning::buildMainView() {
    addToolProbe(kProbeZ);
    // Two names for one node: an action started on soundTimer runs on toolProbe. The pointer is
    // copied here, so this must follow addToolProbe.
    soundTimer = toolProbe;
    // The empty point is a placeholder; the real place mixes scaled and raw parts, so setPosition
    // supplies it through mixed().
    greenBinTarget = addSprite(kTargetPicture, {}, kTargetZ);
    greenBinTarget->setPosition(mixed(kGreenBinTarget));
    greenBinTarget->setColor(kGreenTint);
    blueBinTarget = addSprite(kTargetPicture, {}, kTargetZ);
    blueBinTarget->setPosition(mixed(kBlueBinTarget));
    blueBinTarget->setColor(kBlueTint);
    flowerBed = addSprite(kFlowerBed);
    grownFlowers = addSprite(kGrownFlowers);
    // Hidden by visibility, which leaves the opacity alone. benchPaint below starts at opacity 0
    // instead, so isLive is false for it.
    grownFlowers->setVisible(false);
    bench = addSprite(kBench);
    benchPaint = addSprite(kBenchPaint);
    benchPaint->setOpacity(0);
    benchCrack = addSprite(kBenchCrack);
    benchDust = addSprite(kBenchDust);
    addGroup(fenceStains, kFenceStainPicture, kFenceStains, 0);
    // Pieces and homes count from 1, the tables from 0: piece 1 reads kDryLitter[0] and is stored
    // in dryHomes[1]. The home arrays have 7 entries, so kLitterCount may not exceed 6.
    for (int k = 1; k <= kLitterCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        dryLitter.add(addSprite(uikit::numbered(kDryLitterPicture, k), kDryLitter[k - 1], 0));
        dryHomes[slot] = design(kDryLitter[k - 1]);
        wetLitter.add(addSprite(uikit::numbered(kWetLitterPicture, k), kWetLitter[k - 1], 0));
        wetHomes[slot] = design(kWetLitter[k - 1]);
    }
    fountain = addSprite(kFountain);
    addGroup(fountainDirt, kFountainDirtPicture, kFountainDirt, kFountainPartsZ);
    fountainCrack = addSprite(kFountainCrack);
    leakingWater = addSprite(kLeakingWater);
    fountainWater = addSprite(kFountainWater);
}

void GardenCleaning::buildBinsAndCloth() {
    // Builds one half of a bin, shifted by kWaitsRight from its home; enterBins later slides it to
    // mixed(home). Back and front share a home and differ in picture and z.
    auto binHalf = [this](const char* picture, const MixedPoint& home, int z) {
        engine::Sprite* half = addSprite(picture, {}, z);
        half->setPosition(mixed(home) + kWaitsRight);
        return half;
    };
    blueBinBack = binHalf(kBlueBinBackPicture, kBlueBinHome, kBinBackZ);
    blueBinFront = binHalf(kBlueBinFrontPicture, kBlueBinHome, kBinFrontZ);
    greenBinBack = binHalf(kGreenBinBackPicture, kGreenBinHome, kBinBackZ);
    greenBinFront = binHalf(kGreenBinFrontPicture, kGreenBinHome, kBinFrontZ);
    cloth = addSprite(kCloth);
    // Replaces the position addSprite gave it. The shift is added after design(), and enterCloth
    // moves the cloth to the unshifted point.
    cloth->setPosition(design(kCloth.at) + kWaitsRight);
}

// --- The handler switches -------------------------------------------------------------------------

void GardenCleaning::enterTool(int n) {
    // An open close-up takes the entry before n is looked at. That is how the openers can start a
    // close-up's first step through scheduleToolEntry while toolNumber still names the main-view
    // task.
    if (isOpen(flowerPopup)) {
        enterFlowerStep();
        return;
    }
    if (isOpen(benchPopup)) {
        enterBenchStep();
        return;
    }
    if (isOpen(fountainPopup)) {
        enterFountainStep();
        return;
    }
    switch (n) {
    case 1:
    // Nothing slides in for these two tasks; the child taps the flower bed or the fountain, so the
    // entry just schedules the arrow.
    case 5: scheduleShowHint(kOpenerHintDelay); break;
    case 2: enterBins(); break;
    case 3: sendLitterAndBinsAway(); break;
    case 4: enterCloth(); break;
    default: break;
    }
}

void GardenCleaning::showToolHints(int n) {
    // Hide first: a numbered arrow started twice would run two animations at once.
    hintLayer->func_HideAllHints();
    if (isOpen(flowerPopup)) {
        showFlowerHint();
        return;
    }
    if (isOpen(benchPopup)) {
        showBenchHint();
        return;
    }
    if (isOpen(fountainPopup)) {
        showFountainHint();
        return;
    }
    switch (n) {
    case 1: showArrowAtOpener(flowerBed); break;
    case 2: showLitterArrows(); break;
    case 3: showArrowAtOpener(bench); break;
    // Aims at the cloth's resting place rather than its current position, so the arrow is right
    // even if the cloth is still sliding in.
    case 4: hintLayer->func_ShowArrowHint(kMainHintDelay, design(kCloth.at) + kOpenerArrowAbove); break;
    case 5: showArrowAtOpener(fountain); break;
    default: break;
    }
}

void GardenCleaning::touchBeganForTool(int n) {
    if (isOpen(flowerPopup)) {
        touchBeganInFlowerBed();
        return;
    }
    if (isOpen(benchPopup)) {
        touchBeganOnBench();
        return;
    }
    if (isOpen(fountainPopup)) {
        touchBeganInFountain();
        return;
    }
    switch (n) {
    case 1: openFlowerBed(); break;
    case 2: pickLitter(); break;
    case 3: openBench(); break;
    case 4: pickCloth(); break;
    case 5: openFountain(); break;
    default: break;
    }
}

void GardenCleaning::touchMovedForTool(int n) {
    if (isOpen(flowerPopup)) {
        touchMovedInFlowerBed();
        return;
    }
    if (isOpen(benchPopup)) {
        touchMovedOnBench();
        return;
    }
    if (isOpen(fountainPopup)) {
        touchMovedInFountain();
        return;
    }
    // Only litter and cloth are dragged in the main view; the opener tasks 1, 3 and 5 act on the
    // first touch and ignore moves.
    switch (n) {
    case 2: dragLitter(); break;
    case 4: wipeFence(); break;
    default: break;
    }
}

void GardenCleaning::touchEndedForTool(int n) {
    if (isOpen(flowerPopup)) {
        touchEndedInFlowerBed();
        return;
    }
    if (isOpen(benchPopup)) {
        touchEndedOnBench();
        return;
    }
    if (isOpen(fountainPopup)) {
        touchEndedInFountain();
        return;
    }
    releaseMainView(n);
}

// --- Main view: entries and hints -------------------------------------------------------------------

void GardenCleaning::enterBins() {
    // Both halves of a bin get the same wait, duration and target, so they travel as one. The
    // target is absolute, so the slide ends at home wherever it began.
    for (auto [half, home] : {std::pair{blueBinBack, kBlueBinHome}, std::pair{blueBinFront, kBlueBinHome},
                              std::pair{greenBinBack, kGreenBinHome}, std::pair{greenBinFront, kGreenBinHome}}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kMoveSeconds, mixed(home)),
        }));
    }
    scheduleShowHint(kLitterHintDelay);
}

void GardenCleaning::sendLitterAndBinsAway() {
    for (auto [half, home] : {std::pair{blueBinBack, kBlueBinHome}, std::pair{blueBinFront, kBlueBinHome},
                              std::pair{greenBinBack, kGreenBinHome}, std::pair{greenBinFront, kGreenBinHome}}) {
        half->runAction(engine::Sequence::create({
            engine::DelayTime::create(kEntryWait),
            engine::MoveTo::create(kMoveSeconds, mixed(home) + kWaitsRight),
        }));
    }
    // Binned pieces are moved too, with no opacity test. The target is worked out from
    // piece->position() now, when the action is created, not after the wait.
    for (const rooms::SpriteGroup* litter : {&dryLitter, &wetLitter}) {
        for (int k = 1; k <= litter->count(); ++k) {
            engine::Sprite* piece = (*litter)[k];
            piece->runAction(engine::Sequence::create({
                engine::DelayTime::create(kEntryWait),
                engine::MoveTo::create(kMoveSeconds, piece->position() + kLitterLeaves),
            }));
        }
    }
    // toolNumber 3 is the bench task, so the hint scheduled here is the arrow at the bench, not
    // the litter arrows.
    scheduleShowHint(kLitterHintDelay);
}

void GardenCleaning::enterCloth() {
    cloth->runAction(engine::MoveTo::create(kMoveSeconds, design(kCloth.at)));
    scheduleShowHint(kClothHintDelay);
}

void GardenCleaning::showArrowAtOpener(const engine::Node* opener) {
    hintLayer->func_ShowArrowHint(kMainHintDelay, positionInRoom(opener) + kOpenerArrowAbove);
}

void GardenCleaning::showLitterArrows() {
    for (int k = 1; k <= dryLitter.count(); ++k) {
        // Skips binned pieces but keeps the numbering: with piece 3 binned, arrows 1, 2, 4, 5 and
        // 6 appear. Comparing with kBinnedOpacity instead of asking isLive means a piece at any
        // other opacity still gets its arrow.
        if (dryLitter[k]->opacity() != kBinnedOpacity) {
            hintLayer->func_ShowMultiArrowHint(k, positionInRoom(dryLitter[k]) + kLitterArrowAbove);
        }
    }
    for (int k = 1; k <= wetLitter.count(); ++k) {
        if (wetLitter[k]->opacity() != kBinnedOpacity) {
            hintLayer->func_ShowMultiArrowHint(kFirstWetArrow + k - 1, positionInRoom(wetLitter[k]) + kLitterArrowAbove);
        }
    }
}

// --- Openers --------------------------------------------------------------------------------------

// An opener opens its close-up once: only while its step is 0 (a finished close-up keeps its
// last step) and the close-up is not scaling. Without that, a tap on the bench or the flower
// bed while its finished close-up shrinks away (toolNumber has not moved on yet) would open it
// again at step 1, with nothing left to do in it, and the room could not be finished.
bool GardenCleaning::mayOpen(const engine::Node* opener, const engine::Layer* closeUp, int step) const {
    // The step stays 0 until the opening scale has finished, so during that time it is the action
    // count that stops a second tap from starting the opening again.
    return step == 0 && closeUp->numberOfRunningActions() == 0 && touchedLive(opener);
}

void GardenCleaning::openFlowerBed() {
    if (!mayOpen(flowerBed, flowerPopup, flowerStep)) return;
    // Comes after the mayOpen test, so a tap that misses leaves the buttons and hints as they
    // were.
    hudLayer->func_HideBtns();
    hintLayer->func_HideAllHints();
    hudLayer->ToolTapSound();
    playEffect(kPopupSound);
    flowerPopup->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kOpenSeconds, uniformScale),
        engine::CallFunc::create([this] {
            // The step is set before the entry is scheduled, so the flower bed is at step 1 when
            // that entry runs.
            flowerStep = 1;
            scheduleToolEntry(kFlowerStepDelay);
        }),
    }));
}

void GardenCleaning::openBench() {
    if (!mayOpen(bench, benchPopup, benchStep)) return;
    hudLayer->func_HideBtns();
    hintLayer->func_HideAllHints();
    playEffect(kPopupSound);
    benchPopup->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kOpenSeconds, uniformScale),
        engine::CallFunc::create([this] {
            benchStep = 1;
            scheduleToolEntry(kBenchStepDelay);
            // Started in the callback, so the busy time counts from the end of the scaling, not
            // from the tap.
            startBusy(kBenchOpenBusy);
        }),
    }));
}

void GardenCleaning::openFountain() {
    if (!mayOpen(fountain, fountainPopup, fountainStep)) return;
    hudLayer->func_HideBtns();
    hudLayer->ToolTapSound();
    playEffect(kPopupSound);
    fountainPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kFountainOpenWait),
        engine::ScaleTo::create(kOpenSeconds, uniformScale),
        engine::CallFunc::create([this] {
            fountainStep = 1;
            scheduleToolEntry(kFountainStepDelay);
        }),
    }));
}

// GardenRun (see GardenRun.h).
#include "GardenRun.h"

#include "state/Globals.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

// Plays a garden scene frame by frame on the game fixture and reads back what its hint overlay
// shows. Opening works by overwriting fields: toolNumber is set just after the first frame, and a
// close-up's step field once the tapped opener has brought it to 1, each before the scheduled
// entry reads it. Gestures go on to roomkit, with the finger's state kept here across press, slide
// and lift. Positions are in room space, and the room is looked up afresh on every call.
bool GardenHints::shows(int n) const {
    for (int shown : arrows) {
        if (shown == n) return true;
    }
    return false;
}

// The recording ad bridge is declared before game_, so it is in place before the fixture exists
// and outlives it.
GardenRun::GardenRun(std::uint32_t seed) : game_(roomkit::packOptions(seed)) {
    roomkit::resetGlobals();
    roomkit::useAppSearchFolders(game_.runner());
}

// The flag is a global, so a value left true would carry over into the next test of the same
// process.
GardenRun::~GardenRun() { isRectAdopen = false; }

GardenCleaning* GardenRun::open(int firstTask) {
    game_.runner().runWithScene(GardenCleaning::createScene());
    game_.step();
    GardenCleaning* garden = room();
    // The first tool entry runs 0.5 s after opening: it then enters the chosen task.
    if (garden && firstTask > 1) garden->toolNumber = firstTask;
    return garden;
}

GardenCleaning* GardenRun::openCloseUpAt(int task, const std::function<engine::Node*(GardenCleaning&)>& opener,
                                         int GardenCleaning::*step, int wantedStep, const Prepare& prepare) {
    GardenCleaning* garden = open(task);
    if (!garden) return nullptr;
    // As a child does: the opener is tapped once its arrow shows.
    if (!advanceUntil([&] { return hints().arrow; }, 2.0)) return nullptr;
    // The finger goes to the opener's own position, the arrow only tells when.
    tap(at(opener(*garden)));
    if (!advanceUntil([&] { return garden->*step == 1; }, 2.0)) return nullptr;
    // No frame runs between seeing step 1 and this write, so the pending entry finds the wanted
    // step: openBenchAt(3) waits for benchStep 1, then writes 3.
    garden->*step = wantedStep;
    if (prepare) prepare(*garden);
    // The step's entry runs 0.2 to 0.5 s after opening.
    if (!advanceUntil([&] { return !garden->isScheduled("Func_ToolEntry"); }, 1.0)) return nullptr;
    return garden;
}

GardenCleaning* GardenRun::openFlowerBedAt(int wantedStep, const Prepare& prepare) {
    return openCloseUpAt(1, [](GardenCleaning& g) { return g.flowerBed; }, &GardenCleaning::flowerStep, wantedStep, prepare);
}

GardenCleaning* GardenRun::openBenchAt(int wantedStep, const Prepare& prepare) {
    return openCloseUpAt(3, [](GardenCleaning& g) { return g.bench; }, &GardenCleaning::benchStep, wantedStep, prepare);
}

GardenCleaning* GardenRun::openFountainAt(int wantedStep, const Prepare& prepare) {
    return openCloseUpAt(5, [](GardenCleaning& g) { return g.fountain; }, &GardenCleaning::fountainStep, wantedStep, prepare);
}

bool GardenRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game_, done, maxSeconds);
}

bool GardenRun::waitIdle(const engine::Node* node, double maxSeconds) {
    // The node is read before every frame, so it must outlive the wait; an endlessly repeating
    // action uses up maxSeconds and gives false.
    return advanceUntil([&] { return node->numberOfRunningActions() == 0; }, maxSeconds);
}

void GardenRun::press(engine::Vec2 point) {
    game_.touchDown(point);
    fingerDown_ = true;
    game_.step();
}

void GardenRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) {
    fingerDown_ = true;
    roomkit::slide(game_, from, to, moves);
}

void GardenRun::glide(engine::Vec2 to, int moves) { roomkit::glide(game_, to, moves); }

void GardenRun::wiggle(engine::Vec2 centre, int moves, float radius) { roomkit::wiggle(game_, centre, moves, radius); }

void GardenRun::carry(engine::Vec2 from, engine::Vec2 to, int moves) {
    slide(from, to, moves);
    lift();
}

void GardenRun::tap(engine::Vec2 point) { roomkit::tap(game_, point); }

void GardenRun::lift() {
    fingerDown_ = false;
    roomkit::lift(game_);
}

engine::Vec2 GardenRun::at(const engine::Node* node) const { return uikit::positionIn(room(), node); }

engine::Vec2 GardenRun::centre(const engine::Node* node) const {
    const engine::Rect box = uikit::boxIn(room(), node);
    return {box.midX(), box.midY()};
}

GardenHints GardenRun::hints() const {
    GardenHints shown;
    const GardenCleaning* garden = room();
    // Without a room the result stays empty, so any() is false.
    if (!garden) return shown;
    const CommonHint& overlay = *garden->hintLayer;
    if (roomkit::onScreen(overlay.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = overlay.arrowHint->position();
    }
    if (roomkit::onScreen(overlay.handHint->position())) {
        shown.hand = true;
        shown.handFrom = overlay.handFrom();
        shown.handTo = overlay.handTo();
    }
    // Numbers start at 1 and go in ascending, each at most once, so arrows.size() is the count on
    // screen.
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        if (roomkit::onScreen(overlay.multiArrow(n)->position())) shown.arrows.push_back(n);
    }
    return shown;
}

int GardenRun::sparkleCount() const { return roomkit::sparkleCount(game_); }

int GardenRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(game_, fileName, since);
}

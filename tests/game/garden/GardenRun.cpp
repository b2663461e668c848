// GardenRun (see GardenRun.h).
#include "GardenRun.h"

#include <cmath>

#include "app/Globals.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/RoomKit.h"

namespace {

testkit::FixtureOptions packOptions(std::uint32_t seed) {
    testkit::FixtureOptions options;
    options.assetRoot = NESTSWEEP_ASSET_DIR;
    options.seed = seed;
    return options;
}

// The folders the app appends at start-up, in its order.
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

bool onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

}  // namespace

bool GardenHints::shows(int n) const {
    for (int shown : arrows) {
        if (shown == n) return true;
    }
    return false;
}

GardenRun::GardenRun(std::uint32_t seed) : game_(packOptions(seed)) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    game_.runner().files().setSearchPaths(kAppSearchFolders);
}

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
    tap(at(opener(*garden)));
    if (!advanceUntil([&] { return garden->*step == 1; }, 2.0)) return nullptr;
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
    const double end = game_.now() + maxSeconds;
    while (!done()) {
        if (game_.now() >= end) return false;
        game_.step();
    }
    return true;
}

bool GardenRun::waitIdle(const engine::Node* node, double maxSeconds) {
    return advanceUntil([&] { return node->numberOfRunningActions() == 0; }, maxSeconds);
}

void GardenRun::press(engine::Vec2 point) {
    game_.touchDown(point);
    fingerDown_ = true;
    game_.step();
}

void GardenRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) {
    game_.touchDown(from);
    fingerDown_ = true;
    glide(to, moves);
}

void GardenRun::glide(engine::Vec2 to, int moves) {
    const engine::Vec2 from = game_.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_.step();
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void GardenRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(i) * 1.3f;
        game_.step();
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

void GardenRun::carry(engine::Vec2 from, engine::Vec2 to, int moves) {
    slide(from, to, moves);
    lift();
}

void GardenRun::tap(engine::Vec2 point) {
    game_.tap(point);
    game_.step();
}

void GardenRun::lift() {
    game_.touchUp(game_.fingerPoint());
    fingerDown_ = false;
    game_.step();
}

engine::Vec2 GardenRun::at(const engine::Node* node) const { return rooms::positionIn(room(), node); }

engine::Vec2 GardenRun::centre(const engine::Node* node) const {
    const engine::Rect box = rooms::boxIn(room(), node);
    return {box.midX(), box.midY()};
}

GardenHints GardenRun::hints() const {
    GardenHints shown;
    const GardenCleaning* garden = room();
    if (!garden) return shown;
    const CommonHint& overlay = *garden->hintLayer;
    if (onScreen(overlay.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = overlay.arrowHint->position();
    }
    if (onScreen(overlay.handHint->position())) {
        shown.hand = true;
        shown.handFrom = overlay.handFrom();
        shown.handTo = overlay.handTo();
    }
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        if (onScreen(overlay.multiArrow(n)->position())) shown.arrows.push_back(n);
    }
    return shown;
}

int GardenRun::sparkleCount() const {
    int count = 0;
    game_.visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

int GardenRun::effectCount(const std::string& fileName, double since) const {
    int count = 0;
    for (const headless::AudioCall& call : game_.effectsPlayedSince(since)) {
        count += testkit::baseName(call.fullPath) == fileName;
    }
    return count;
}

// What the room tests' runs share (see RoomFixture.h).
#include "RoomFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/start/AppStart.h"
#include "state/Globals.h"

namespace roomkit {

// Drives a game fixture for the room tests: starts the app, moves a finger, waits for conditions,
// and reads back hints, sparkles and sounds. The state lives in the fixture passed in, apart from
// the globals that resetGlobals puts back. Gestures build on one another: slide presses and then
// glides, glide and wiggle move a finger that is already down, and lift ends the touch at its last
// point.
testkit::FixtureOptions packOptions(std::uint32_t seed) {
    testkit::FixtureOptions options;
    options.assetRoot = NESTSWEEP_ASSET_DIR;
    options.seed = seed;
    return options;
}

// These globals outlive a fixture, so values left by one test would reach the next in the same
// process.
void resetGlobals() {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
}

void startAppWithInstalledCaller(testkit::GameFixture& game) {
    app::AppPlatform platform;
    platform.javaSide = app::JavaSide::Jni;
    platform.assetRoots = game.runner().files().assetRoots();
    game.launch(std::make_unique<app::AppStart>(platform));
}

void useAppSearchFolders(engine::Runner& runner) {
    runner.files().setSearchPaths({"SwimmingPool Use", "Garage View Use", "Sounds", "Kitchen Use", "Office View Use"});
}

// The condition is tested before the clock, so one that already holds returns true without a step,
// and one met by the last step still counts. With maxSeconds 0 it is tested just once.
bool advanceUntil(testkit::GameFixture& game, const std::function<bool()>& done, double maxSeconds) {
    const double end = game.now() + maxSeconds;
    while (!done()) {
        if (game.now() >= end) return false;
        game.step();
    }
    return true;
}

// Starts from the finger's current point and steps before each move, so no step follows the last
// one. From (0, 0) to (100, 0) in 4 moves the finger visits x = 25, 50, 75 and 100.
void glide(testkit::GameFixture& game, engine::Vec2 to, int moves) {
    const engine::Vec2 from = game.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game.step();
        game.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void slide(testkit::GameFixture& game, engine::Vec2 from, engine::Vec2 to, int moves) {
    game.touchDown(from);
    glide(game, to, moves);
}

// Successive points lie 1.3 radians apart on the circle, a little under five to a turn. Passing
// the moves already made as phase lets a later call carry on round the circle instead of starting
// again at angle 0.
void wiggle(testkit::GameFixture& game, engine::Vec2 centre, int moves, float radius, int phase) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(phase + i) * 1.3f;
        game.step();
        game.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

void lift(testkit::GameFixture& game) {
    game.touchUp(game.fingerPoint());
    game.step();
}

void tap(testkit::GameFixture& game, engine::Vec2 point) {
    game.tap(point);
    game.step();
}

// The hint readers judge by position alone, so a hint counts as shown when it lies within these
// bounds, edges included, whatever its visibility.
bool onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

HintsShown readHints(const CommonHint& overlay) {
    HintsShown shown;
    if (onScreen(overlay.roundHint->position())) {
        shown.ring = true;
        shown.ringAt = overlay.roundHint->position();
    }
    if (onScreen(overlay.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = overlay.arrowHint->position();
    }
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        const engine::Vec2 at = overlay.multiArrow(n)->position();
        if (onScreen(at)) shown.arrows.push_back({n, at});
    }
    return shown;
}

bool HintsByNumber::shows(int n) const { return std::find(arrows.begin(), arrows.end(), n) != arrows.end(); }

HintsByNumber readHintsByNumber(const CommonHint& overlay) {
    const HintsShown seen = readHints(overlay);
    HintsByNumber shown;
    shown.ring = seen.ring;
    shown.ringAt = seen.ringAt;
    shown.arrow = seen.arrow;
    shown.arrowTip = seen.arrowTip;
    shown.hand = onScreen(overlay.handHint->position());
    for (const ShownArrow& arrow : seen.arrows) shown.arrows.push_back(arrow.number);
    return shown;
}

int sparkleCount(const testkit::GameFixture& game) {
    int count = 0;
    game.visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

std::vector<double> effectTimes(const testkit::GameFixture& game, const std::string& fileName, double since) {
    std::vector<double> times;
    for (const headless::AudioCall& call : game.effectsPlayedSince(since)) {
        if (testkit::baseName(call.fullPath) == fileName) times.push_back(call.time);
    }
    return times;
}

int effectCount(const testkit::GameFixture& game, const std::string& fileName, double since) {
    return static_cast<int>(effectTimes(game, fileName, since).size());
}

std::vector<double> effectsCutAtOnce(testkit::GameFixture& game, const std::string& fileName, double since) {
    using Kind = headless::AudioCall::Kind;
    const std::vector<headless::AudioCall>& calls = game.backend().audio.calls();
    std::vector<double> cut;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const headless::AudioCall& play = calls[i];
        if (play.kind != Kind::PlayEffect || play.time < since || testkit::baseName(play.fullPath) != fileName) continue;
        // Only calls logged after the play and stamped with exactly its time count. A play at 2.0
        // followed by a stop of its id at 2.0 is cut; a stop at the next step's time is not. The
        // break keeps one play from being listed twice.
        for (std::size_t j = i + 1; j < calls.size() && calls[j].time == play.time; ++j) {
            if (calls[j].kind == Kind::StopAllEffects || (calls[j].kind == Kind::StopEffect && calls[j].id == play.id)) {
                cut.push_back(play.time);
                break;
            }
        }
    }
    return cut;
}

}  // namespace roomkit

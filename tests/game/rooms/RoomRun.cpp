// RoomRun (see RoomRun.h).
#include "RoomRun.h"

#include <cmath>

#include "app/Globals.h"

namespace {

testkit::FixtureOptions packOptions() {
    testkit::FixtureOptions options;
    options.assetRoot = assetPack();
    return options;
}

// The folders the app appends at start-up, in its order.
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

}  // namespace

std::string assetPack() { return NESTSWEEP_ASSET_DIR; }

RoomRun::RoomRun(bool appSearchFolders) : game_(packOptions()) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    if (appSearchFolders) game_.runner().files().setSearchPaths(kAppSearchFolders);
}

RoomRun::~RoomRun() { isRectAdopen = false; }

void RoomRun::open(engine::Scene* scene) { game_.runner().runWithScene(scene); }

bool RoomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = game_.now() + maxSeconds;
    while (!done()) {
        if (game_.now() >= end) return false;
        game_.step();
    }
    return true;
}

bool RoomRun::onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

HintsShown RoomRun::read(const CommonHint& hints) {
    HintsShown shown;
    if (onScreen(hints.roundHint->position())) {
        shown.ring = true;
        shown.ringAt = hints.roundHint->position();
    }
    if (onScreen(hints.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = hints.arrowHint->position();
    }
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        const engine::Vec2 at = hints.multiArrow(n)->position();
        if (onScreen(at)) shown.arrows.push_back({n, at});
    }
    return shown;
}

std::vector<std::string> RoomRun::adCalls(std::size_t from) const {
    std::vector<std::string> names;
    const auto& calls = ads_->calls();
    for (std::size_t i = from; i < calls.size(); ++i) names.push_back(calls[i].method);
    return names;
}

void RoomRun::slideFinger(engine::Vec2 from, engine::Vec2 to, int moves) {
    game_.touchDown(from);
    for (int i = 1; i <= moves; ++i) {
        game_.step();
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void RoomRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(i) * 1.3f;
        game_.step();
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

int RoomRun::sparkleCount() const {
    int count = 0;
    game_.visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

std::vector<double> RoomRun::effectTimes(const std::string& fileName, double since) const {
    std::vector<double> times;
    for (const headless::AudioCall& call : game_.effectsPlayedSince(since)) {
        if (testkit::baseName(call.fullPath) == fileName) times.push_back(call.time);
    }
    return times;
}

int RoomRun::effectCount(const std::string& fileName, double since) const {
    return static_cast<int>(effectTimes(fileName, since).size());
}

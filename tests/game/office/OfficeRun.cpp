// OfficeRun (see OfficeRun.h).
#include "OfficeRun.h"

#include <cmath>

#include "app/Globals.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/RoomKit.h"

namespace {

testkit::FixtureOptions packOptions() {
    testkit::FixtureOptions options;
    options.assetRoot = NESTSWEEP_ASSET_DIR;
    return options;
}

// The folders the app appends at start-up, in its order (the office appends none itself).
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

}  // namespace

OfficeRun::OfficeRun() : game_(packOptions()) {
    WhichLevel = 3;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    game_.runner().files().setSearchPaths(kAppSearchFolders);
    game_.runner().runWithScene(OfficeCleaning::createScene());
    game_.step();
    room_ = game_.runningLayer<OfficeCleaning>();
}

OfficeRun::~OfficeRun() { isRectAdopen = false; }

bool OfficeRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = game_.now() + maxSeconds;
    while (!done()) {
        if (game_.now() >= end) return false;
        game_.step();
    }
    return true;
}

bool OfficeRun::onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

HintsShown OfficeRun::hints() const {
    const CommonHint& layer = *room_->hintLayer;
    HintsShown shown;
    if (onScreen(layer.roundHint->position())) {
        shown.ring = true;
        shown.ringAt = layer.roundHint->position();
    }
    if (onScreen(layer.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = layer.arrowHint->position();
    }
    if (onScreen(layer.handHint->position())) {
        shown.hand = true;
        shown.handAt = layer.handHint->position();
    }
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        const engine::Vec2 at = layer.multiArrow(n)->position();
        if (onScreen(at)) shown.arrows.push_back({n, at});
    }
    return shown;
}

bool OfficeRun::arrowParked(int n) const { return !onScreen(room_->hintLayer->multiArrow(n)->position()); }

engine::Rect OfficeRun::boxOf(const engine::Node* node) const { return rooms::boxIn(room_, node); }

engine::Vec2 OfficeRun::centreOf(const engine::Node* node) const {
    const engine::Rect box = boxOf(node);
    return {box.midX(), box.midY()};
}

engine::Vec2 OfficeRun::positionOf(const engine::Node* node) const { return rooms::positionIn(room_, node); }

void OfficeRun::moveFinger(engine::Vec2 to, int moves) {
    const engine::Vec2 from = game_.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        game_.step();
    }
}

void OfficeRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(i) * 1.3f;
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
        game_.step();
    }
}

int OfficeRun::sparkleCount() const {
    int count = 0;
    game_.visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

std::vector<double> OfficeRun::effectTimes(const std::string& fileName, double since) const {
    std::vector<double> times;
    for (const headless::AudioCall& call : game_.effectsPlayedSince(since)) {
        if (testkit::baseName(call.fullPath) == fileName) times.push_back(call.time);
    }
    return times;
}

int OfficeRun::effectCount(const std::string& fileName, double since) const {
    return static_cast<int>(effectTimes(fileName, since).size());
}

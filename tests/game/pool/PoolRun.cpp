// PoolRun (see PoolRun.h).
#include "PoolRun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/Globals.h"
#include "rooms/common/RoomKit.h"

namespace {

testkit::FixtureOptions packOptions() {
    testkit::FixtureOptions options;
    options.assetRoot = NESTSWEEP_ASSET_DIR;
    return options;
}

// The folders the app appends at start-up, in its order.
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

// The close-up a stage plays in opens with the close-up's first stage.
int openingStageFor(int stage) {
    if (stage >= 9 && stage <= 12) return 9;
    if (stage >= 13 && stage <= 15) return 13;
    return stage;
}

}  // namespace

PoolRun::PoolRun() : game_(packOptions()) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    game_.runner().files().setSearchPaths(kAppSearchFolders);
}

PoolRun::~PoolRun() { isRectAdopen = false; }

PoolCleaning* PoolRun::openAt(int stage) {
    game_.runner().runWithScene(PoolCleaning::createScene());
    room_ = game_.runningLayer<PoolCleaning>();
    if (!room_) {
        ADD_FAILURE() << "no pool layer";
        return nullptr;
    }
    const int opening = openingStageFor(stage);
    room_->stage = opening;  // the PlayFunc scheduled by init() plays it
    if (!waitForHints()) {
        ADD_FAILURE() << "no hints in stage " << opening;
        return nullptr;
    }
    if (stage != opening) {
        room_->hintLayer->func_HideAllHints();  // so that the wait sees this stage's hints
        room_->stage = stage;
        room_->PlayFunc(0);
        if (!waitForHints()) {
            ADD_FAILURE() << "no hints in stage " << stage;
            return nullptr;
        }
    }
    return room_;
}

bool PoolRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = game_.now() + maxSeconds;
    while (!done()) {
        if (game_.now() >= end) return false;
        game_.step();
    }
    return true;
}

bool PoolRun::waitForHints(double maxSeconds) {
    return advanceUntil([this] { return hints().any(); }, maxSeconds);
}

bool PoolRun::onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

HintsShown PoolRun::hints() const {
    HintsShown shown;
    const CommonHint& overlay = *room_->hintLayer;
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

bool PoolRun::arrowParked(int n) const { return !onScreen(room_->hintLayer->multiArrow(n)->position()); }

engine::Rect PoolRun::boxOf(const engine::Node* node) const { return rooms::boxIn(room_, node); }

engine::Vec2 PoolRun::centreOf(const engine::Node* node) const {
    const engine::Rect box = boxOf(node);
    return {box.midX(), box.midY()};
}

void PoolRun::slideFinger(engine::Vec2 from, engine::Vec2 to, int moves) {
    game_.touchDown(from);
    moveFinger(to, moves);
}

void PoolRun::moveFinger(engine::Vec2 to, int moves) {
    const engine::Vec2 from = game_.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_.step();
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void PoolRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(wigglePhase_++) * 1.3f;  // goes on round the circle
        game_.step();
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

std::vector<double> PoolRun::effectTimes(const std::string& fileName, double since) const {
    std::vector<double> times;
    for (const headless::AudioCall& call : game_.effectsPlayedSince(since)) {
        if (testkit::baseName(call.fullPath) == fileName) times.push_back(call.time);
    }
    return times;
}

int PoolRun::effectCount(const std::string& fileName, double since) const {
    return static_cast<int>(effectTimes(fileName, since).size());
}

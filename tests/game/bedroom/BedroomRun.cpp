// BedroomRun (see BedroomRun.h).
#include "BedroomRun.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/AppDelegate.h"
#include "app/Globals.h"

namespace {

// The folders the app appends at start-up, in its order.
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

bool onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

}  // namespace

BedroomRun::BedroomRun(BedroomOptions options) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    bridge::AdNetworkOptions ads;
    ads.interstitialAfterSeconds = 0.0;
    ads.rewardedVideoSeconds = options.rewardedVideoSeconds;
    network_ = std::make_unique<bridge::DesktopAdNetwork>(ads);
    desktopBridge_ = std::make_unique<DesktopBridge>(*network_);
    testkit::FixtureOptions fixture;
    fixture.assetRoot = NESTSWEEP_ASSET_DIR;
    fixture.settingsFolder = options.settingsFolder;
    game_ = std::make_unique<testkit::GameFixture>(fixture);
    desktopBridge_->attachClock(game_->runner());
    if (options.startApp) {
        game_->start<AppDelegate>();
        game_->step();
    } else {
        game_->runner().files().setSearchPaths(kAppSearchFolders);
    }
}

BedroomRun::~BedroomRun() {
    isRectAdopen = false;
    desktopBridge_->detachClock();
}

BedRoomCleaning* BedroomRun::open(int firstTask) {
    engine::Runner& runner = game_->runner();
    if (runner.runningScene()) {
        runner.replaceScene(BedRoomCleaning::createScene());
    } else {
        runner.runWithScene(BedRoomCleaning::createScene());
    }
    game_->step();
    BedRoomCleaning* bedroom = room();
    // The first tool entry runs 0.7 s after opening: it then enters the chosen task.
    if (bedroom && firstTask > 1) bedroom->toolNumber = firstTask;
    return bedroom;
}

bool BedroomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = game_->now() + maxSeconds;
    while (!done()) {
        if (game_->now() >= end) return false;
        game_->step();
    }
    return true;
}

void BedroomRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) {
    game_->touchDown(from);
    glide(to, moves);
}

void BedroomRun::glide(engine::Vec2 to, int moves) {
    const engine::Vec2 from = game_->fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_->step();
        game_->touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void BedroomRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(i) * 1.3f;
        game_->step();
        game_->touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

void BedroomRun::carry(engine::Vec2 from, engine::Vec2 to, int moves) {
    slide(from, to, moves);
    lift();
}

void BedroomRun::lift() {
    game_->touchUp(game_->fingerPoint());
    game_->step();
}

BedroomHints BedroomRun::hints() const {
    BedroomHints shown;
    const BedRoomCleaning* bedroom = room();
    if (!bedroom) return shown;
    const CommonHint& overlay = *bedroom->hintLayer;
    if (onScreen(overlay.roundHint->position())) {
        shown.ring = true;
        shown.ringAt = overlay.roundHint->position();
    }
    if (onScreen(overlay.arrowHint->position())) {
        shown.arrow = true;
        shown.arrowTip = overlay.arrowHint->position();
    }
    shown.hand = onScreen(overlay.handHint->position());
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        if (onScreen(overlay.multiArrow(n)->position())) shown.arrows.push_back(n);
    }
    return shown;
}

int BedroomRun::sparkleCount() const {
    int count = 0;
    game_->visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

std::vector<double> BedroomRun::effectTimes(const std::string& fileName, double since) const {
    std::vector<double> times;
    for (const headless::AudioCall& call : game_->effectsPlayedSince(since)) {
        if (testkit::baseName(call.fullPath) == fileName) times.push_back(call.time);
    }
    return times;
}

int BedroomRun::effectCount(const std::string& fileName, double since) const {
    return static_cast<int>(effectTimes(fileName, since).size());
}

int BedroomRun::adCallCount(const std::string& name) const {
    int count = 0;
    for (const bridge::DesktopAdNetwork::Call& call : network_->calls()) count += call.call.method == name;
    return count;
}

TemporaryFolder::TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/nestsweep-bedroom-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

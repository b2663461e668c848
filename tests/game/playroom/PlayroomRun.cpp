// PlayroomRun (see PlayroomRun.h).
#include "PlayroomRun.h"

#include <algorithm>
#include <cmath>

#include "app/Globals.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/RoomKit.h"

namespace {

// The folders the app appends at start-up, in its order.
const std::vector<std::string> kAppSearchFolders = {"SwimmingPool Use", "Garage View Use", "Sounds",
                                                     "Kitchen Use", "Office View Use"};

testkit::FixtureOptions packOptions(std::uint32_t seed) {
    testkit::FixtureOptions options;
    options.assetRoot = NESTSWEEP_ASSET_DIR;
    options.seed = seed;
    return options;
}

}  // namespace

bool PlayroomHints::shows(int n) const { return std::find(arrows.begin(), arrows.end(), n) != arrows.end(); }

PlayroomRun::PlayroomRun(bool appSearchFolders, std::uint32_t seed) : game_(packOptions(seed)) {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
    if (appSearchFolders) game_.runner().files().setSearchPaths(kAppSearchFolders);
}

PlayroomRun::~PlayroomRun() { isRectAdopen = false; }

KidsRoomCleaning* PlayroomRun::open(int firstTask) {
    engine::Runner& runner = game_.runner();
    if (runner.runningScene()) {
        runner.replaceScene(KidsRoomCleaning::createScene());
    } else {
        runner.runWithScene(KidsRoomCleaning::createScene());
    }
    game_.step();
    KidsRoomCleaning* playroom = room();
    // The first tool entry runs 0.7 s after opening: it then enters the chosen task.
    if (playroom && firstTask > 1) playroom->toolNumber = firstTask;
    return playroom;
}

KidsRoomCleaning* PlayroomRun::openAtTask(int firstTask) {
    KidsRoomCleaning* playroom = open(firstTask);
    if (!playroom) return nullptr;
    // Tools are live once their entry has faded them in (0.8 s); hints come by then too.
    if (!advanceUntil([&] { return hints().any(); }, 3.0)) return nullptr;
    game_.advance(0.5);
    return playroom;
}

bool PlayroomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = game_.now() + maxSeconds;
    while (!done()) {
        if (game_.now() >= end) return false;
        game_.step();
    }
    return true;
}

void PlayroomRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) {
    game_.touchDown(from);
    glide(to, moves);
}

void PlayroomRun::glide(engine::Vec2 to, int moves) {
    const engine::Vec2 from = game_.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_.step();
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
}

void PlayroomRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        const float angle = static_cast<float>(i) * 1.3f;
        game_.step();
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
    }
}

void PlayroomRun::lift() {
    game_.touchUp(game_.fingerPoint());
    game_.step();
}

void PlayroomRun::tapAt(engine::Vec2 point) {
    game_.tap(point);
    game_.step();
}

bool PlayroomRun::onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

engine::Vec2 PlayroomRun::centreOf(const KidsRoomCleaning& room, const engine::Node* node) {
    const engine::Rect box = rooms::boxIn(&room, node);
    return {box.midX(), box.midY()};
}

PlayroomHints PlayroomRun::hints() const {
    PlayroomHints shown;
    const KidsRoomCleaning* playroom = room();
    if (!playroom) return shown;
    const CommonHint& overlay = *playroom->hintLayer;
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

int PlayroomRun::sparkleCount() const {
    int count = 0;
    game_.visit([&](engine::Node* node) {
        auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
        if (emitter && emitter->definitionFileName() == "bigSparkles.plist") ++count;
    });
    return count;
}

int PlayroomRun::effectCount(const std::string& fileName, double since) const {
    int count = 0;
    for (const headless::AudioCall& call : game_.effectsPlayedSince(since)) {
        count += testkit::baseName(call.fullPath) == fileName;
    }
    return count;
}

// RoomRun (see RoomRun.h).
#include "RoomRun.h"

#include "state/Globals.h"

// Opens a room on the game fixture and hands the tests' waits, gestures and readings to `roomkit`,
// mostly by way of `game_`. The recording ad caller is declared before the fixture, so it is in
// place before the game is built and outlives it. A test opens a scene or starts the app first,
// then steps frames and reads the result.
std::string assetPack() { return NESTSWEEP_ASSET_DIR; }

RoomRun::RoomRun(bool appSearchFolders) : game_(roomkit::packOptions()) {
    roomkit::resetGlobals();
    if (appSearchFolders) roomkit::useAppSearchFolders(game_.runner());
}

// The flag is a global that outlives this object, so it is cleared before the next test can see
// it.
RoomRun::~RoomRun() { isRectAdopen = false; }

void RoomRun::open(engine::Scene* scene) { game_.runner().runWithScene(scene); }

void RoomRun::startApp() { roomkit::startAppWithInstalledCaller(game_); }

bool RoomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game_, done, maxSeconds);
}

bool RoomRun::onScreen(engine::Vec2 p) { return roomkit::onScreen(p); }

HintsShown RoomRun::read(const CommonHint& hints) { return roomkit::readHints(hints); }

std::vector<std::string> RoomRun::adCalls(std::size_t from) const {
    std::vector<std::string> names;
    const auto& calls = ads_->calls();
    // With 3 calls recorded, `from` 2 gives the last name and `from` 3 or more gives an empty
    // list.
    for (std::size_t i = from; i < calls.size(); ++i) names.push_back(calls[i].method);
    return names;
}

void RoomRun::slideFinger(engine::Vec2 from, engine::Vec2 to, int moves) { roomkit::slide(game_, from, to, moves); }

void RoomRun::wiggle(engine::Vec2 centre, int moves, float radius) { roomkit::wiggle(game_, centre, moves, radius); }

int RoomRun::sparkleCount() const { return roomkit::sparkleCount(game_); }

std::vector<double> RoomRun::effectTimes(const std::string& fileName, double since) const {
    return roomkit::effectTimes(game_, fileName, since);
}

int RoomRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(game_, fileName, since);
}

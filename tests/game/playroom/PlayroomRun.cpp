// PlayroomRun (see PlayroomRun.h).
#include "PlayroomRun.h"

#include "state/Globals.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

// The ad recorder is declared before the game, so it is built first and destroyed last; the
// globals are reset only after the fixture exists.
PlayroomRun::PlayroomRun(bool appSearchFolders, std::uint32_t seed) : game_(roomkit::packOptions(seed)) {
    roomkit::resetGlobals();
    if (appSearchFolders) roomkit::useAppSearchFolders(game_.runner());
}

// The flag is a global that outlives the run, so it is cleared here to keep it from leaking into
// the next test.
PlayroomRun::~PlayroomRun() { isRectAdopen = false; }

KidsRoomCleaning* PlayroomRun::open(int firstTask) { return roomkit::openRoom<KidsRoomCleaning>(game_, firstTask); }

// Null means either that no room opened or that no hint showed within 3 s, so callers must check
// before using it.
KidsRoomCleaning* PlayroomRun::openAtTask(int firstTask) {
    KidsRoomCleaning* playroom = open(firstTask);
    if (!playroom) return nullptr;
    // Tools are live once their entry has faded them in (0.8 s); hints come by then too.
    if (!advanceUntil([&] { return hints().any(); }, 3.0)) return nullptr;
    game_.advance(0.5);
    return playroom;
}

bool PlayroomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game_, done, maxSeconds);
}

void PlayroomRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) { roomkit::slide(game_, from, to, moves); }

void PlayroomRun::glide(engine::Vec2 to, int moves) { roomkit::glide(game_, to, moves); }

void PlayroomRun::wiggle(engine::Vec2 centre, int moves, float radius) { roomkit::wiggle(game_, centre, moves, radius); }

void PlayroomRun::lift() { roomkit::lift(game_); }

void PlayroomRun::tapAt(engine::Vec2 point) { roomkit::tap(game_, point); }

bool PlayroomRun::onScreen(engine::Vec2 p) { return roomkit::onScreen(p); }

// Takes the middle of the box rather than position(), so the result does not depend on the node's
// anchor or parent.
engine::Vec2 PlayroomRun::centreOf(const KidsRoomCleaning& room, const engine::Node* node) {
    const engine::Rect box = uikit::boxIn(&room, node);
    return {box.midX(), box.midY()};
}

// Read afresh on each call; without a running playroom it returns empty hints, so a waiting
// condition can poll it safely.
PlayroomHints PlayroomRun::hints() const {
    const KidsRoomCleaning* playroom = room();
    return playroom ? roomkit::readHintsByNumber(*playroom->hintLayer) : PlayroomHints{};
}

int PlayroomRun::sparkleCount() const { return roomkit::sparkleCount(game_); }

int PlayroomRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(game_, fileName, since);
}

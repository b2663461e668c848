// What every room test's run does the same way: a fixture on this build's asset pack, the
// game's globals as a new program run has them, the search folders the app sets at start-up;
// then waits on the virtual clock, finger gestures one move a frame, and what the scene shows
// (hints on screen, success bursts, effects played). Knows the hint overlay, not any one room.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "rooms/common/CommonHint.h"
#include "testkit/game_fixture.h"

namespace roomkit {

// --- Setting up --------------------------------------------------------------------------------
/// Fixture options on the asset pack of this build, the engine's random numbers from `seed`.
testkit::FixtureOptions packOptions(std::uint32_t seed = 1);
/// The globals a room reads, as a new program run has them (level 0, no ad open, no listener).
void resetGlobals();
/// The folders the app appends to the search path at start-up, in its order.
void useAppSearchFolders(engine::Runner& runner);
/// Starts the real app on `game`, wired by the app start as on the phone: whatever Java caller
/// is installed (a test's recorder in the place of JNI) stays behind the ad bridge.
void startAppWithInstalledCaller(testkit::GameFixture& game);

/// Runs a new scene of `Room` (in place of the running one, if any), then a frame; with
/// `firstTask` > 1 the room's first tool entry (a moment after opening) enters that task instead
/// of task 1 (what the skipped tasks leave behind is not done). The room, or null.
template <class Room>
Room* openRoom(testkit::GameFixture& game, int firstTask) {
    engine::Runner& runner = game.runner();
    if (runner.runningScene()) {
        runner.replaceScene(Room::createScene());
    } else {
        runner.runWithScene(Room::createScene());
    }
    game.step();
    Room* room = game.runningLayer<Room>();
    if (room && firstTask > 1) room->toolNumber = firstTask;
    return room;
}

// --- Time --------------------------------------------------------------------------------------
/// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
bool advanceUntil(testkit::GameFixture& game, const std::function<bool()>& done, double maxSeconds);

// --- The finger (a frame, then a move) ---------------------------------------------------------
/// With the finger down, `moves` moves along the line from where it is to `to`.
void glide(testkit::GameFixture& game, engine::Vec2 to, int moves);
/// Down at `from`, then glide() to `to`; the finger stays down.
void slide(testkit::GameFixture& game, engine::Vec2 from, engine::Vec2 to, int moves);
/// With the finger down, `moves` moves round a circle of `radius` about `centre`, starting at
/// angle step `phase` (each move turns 1.3 radians further).
void wiggle(testkit::GameFixture& game, engine::Vec2 centre, int moves, float radius, int phase = 0);
/// The finger up where it is, then a frame.
void lift(testkit::GameFixture& game);
/// Down, a frame, up at `point`, then a frame.
void tap(testkit::GameFixture& game, engine::Vec2 point);

// --- What the scene shows ----------------------------------------------------------------------
/// Whether a point is on the screen (with a margin for bobbing arrows); hint sprites off it are
/// parked.
bool onScreen(engine::Vec2 point);

/// A numbered arrow on screen: its number and the point its tip marks.
struct ShownArrow {
    int number;
    engine::Vec2 tip;
};

/// The ring, the single arrow and the numbered arrows the overlay shows now.
struct HintsShown {
    bool ring = false;
    engine::Vec2 ringAt;
    bool arrow = false;
    engine::Vec2 arrowTip;
    std::vector<ShownArrow> arrows;
    bool any() const { return ring || arrow || !arrows.empty(); }
};
HintsShown readHints(const CommonHint& overlay);

/// The same with the hand, the numbered arrows by number only.
struct HintsByNumber {
    bool ring = false;
    engine::Vec2 ringAt;
    bool arrow = false;
    engine::Vec2 arrowTip;
    bool hand = false;
    std::vector<int> arrows;
    bool any() const { return ring || arrow || hand || !arrows.empty(); }
    bool shows(int n) const;
};
HintsByNumber readHintsByNumber(const CommonHint& overlay);

/// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
int sparkleCount(const testkit::GameFixture& game);
/// Game times at which the effect with this file name (base name) was played since `since`.
std::vector<double> effectTimes(const testkit::GameFixture& game, const std::string& fileName, double since);
int effectCount(const testkit::GameFixture& game, const std::string& fileName, double since);
/// Game times (since `since`) at which the effect was started and stopped again in the same
/// frame (by its id or by stopping every effect): a sound that is never heard.
std::vector<double> effectsCutAtOnce(testkit::GameFixture& game, const std::string& fileName, double since);

}  // namespace roomkit

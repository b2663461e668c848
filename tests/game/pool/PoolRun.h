// PoolRun: the swimming pool opened on the game fixture the way the app opens it (the app's
// asset search folders, the globals reset, the ad bridge recorded), at its first stage or at a
// chosen one, plus the hint readings and finger gestures the pool's tests share. Knows the
// room's public fields; does not play it (PoolPlayer does).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/testing/RecordingJavaCaller.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/PoolCleaning.h"
#include "rooms/common/CommonHint.h"
#include "testkit/game_fixture.h"

/// What the hint overlay shows now (sprites off screen count as parked).
using ShownArrow = roomkit::ShownArrow;
using HintsShown = roomkit::HintsShown;

class PoolRun {
public:
    /// A fixture on the asset pack with the app's search folders, the globals reset and a
    /// recording ad bridge; no scene yet.
    PoolRun();
    ~PoolRun();

    /// Opens the pool; its first PlayFunc plays `stage` (a close-up stage opens its close-up
    /// first). Returns once that stage's hints show, that is once its touch lock is over; null
    /// (and a test failure) if they never do. What skipped stages would have left is the test's.
    PoolCleaning* openAt(int stage = 1);

    testkit::GameFixture& game() { return game_; }
    PoolCleaning* room() const { return room_; }

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
    /// Waits for any hint to show.
    bool waitForHints(double maxSeconds = 10.0);

    /// What the room's hint overlay shows now.
    HintsShown hints() const;
    /// Whether a point is on the screen (with a margin for bobbing arrows).
    static bool onScreen(engine::Vec2 point);
    /// Whether numbered arrow n is parked.
    bool arrowParked(int n) const;

    /// A node's box and centre in room space.
    engine::Rect boxOf(const engine::Node* node) const;
    engine::Vec2 centreOf(const engine::Node* node) const;

    /// The finger goes down at `from` and makes `moves` moves (one a frame) along the line to
    /// `to`; it stays down.
    void slideFinger(engine::Vec2 from, engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) to the line's end from where it is.
    void moveFinger(engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) in a circle of `radius` round `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 12);
    /// Lifts the finger where it is.
    void lift() { game_.touchUp(game_.fingerPoint()); }

    /// Effects played with this file name (base name) since game time `since`.
    int effectCount(const std::string& fileName, double since = -1) const;
    /// Game times at which that effect was played.
    std::vector<double> effectTimes(const std::string& fileName, double since = -1) const;

private:
    bridge::ScopedRecordingJavaCaller ads_;
    testkit::GameFixture game_;
    PoolCleaning* room_ = nullptr;
    int wigglePhase_ = 0;
};

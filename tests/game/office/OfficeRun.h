// OfficeRun: the office opened on the game fixture the way the app opens it (the app's asset
// search folders, the globals reset, the ad bridge recorded), plus what its tests read back:
// the hints on screen, effects played, sparkle bursts, boxes and centres in room space.
// Knows the office's public fields, nothing of its stage code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/testing/RecordingJavaCaller.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/OfficeCleaning.h"
#include "testkit/game_fixture.h"

using ShownArrow = roomkit::ShownArrow;

/// What the hint overlay shows now (sprites off screen count as parked), the hand as well.
struct HintsShown : roomkit::HintsShown {
    bool hand = false;
    engine::Vec2 handAt;
    bool any() const { return roomkit::HintsShown::any() || hand; }
};

class OfficeRun {
public:
    /// A fixture on the asset pack with the app's search folders, the globals reset and a
    /// recording ad bridge; the office opened at once (its first PlayFunc comes 1 s later).
    OfficeRun();
    ~OfficeRun();

    testkit::GameFixture& game() { return game_; }
    OfficeCleaning& room() { return *room_; }
    bool opened() const { return room_ != nullptr; }
    bridge::RecordingJavaCaller& ads() { return *ads_; }

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);

    /// What the hint overlay shows now.
    HintsShown hints() const;
    /// Whether a point is on the screen (with a margin for bobbing arrows).
    static bool onScreen(engine::Vec2 point);
    /// Whether numbered arrow n is parked.
    bool arrowParked(int n) const;

    /// A node's box, centre and position in room space (close-up children included).
    engine::Rect boxOf(const engine::Node* node) const;
    engine::Vec2 centreOf(const engine::Node* node) const;
    engine::Vec2 positionOf(const engine::Node* node) const;

    /// With the finger down, moves in `moves` frames along the line to `to`.
    void moveFinger(engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) in a small circle around `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 10);

    /// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
    int sparkleCount() const;
    /// Game times at which the effect was played since game time `since`.
    std::vector<double> effectTimes(const std::string& fileName, double since = -1) const;
    int effectCount(const std::string& fileName, double since = -1) const;

private:
    mutable bridge::ScopedRecordingJavaCaller ads_;  // its operator-> is not const
    testkit::GameFixture game_;
    OfficeCleaning* room_ = nullptr;
};

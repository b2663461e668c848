// GardenRun: the garden opened on the game fixture the way the app opens a room (the app's
// search folders, the globals reset, the ad bridge recorded), optionally at a later task or
// close-up step, plus the finger gestures and scene readings the garden tests share. Knows the
// room's public fields; looks at the scene by fields and picture names, never by pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bridge/testing/RecordingJavaCaller.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/GardenCleaning.h"
#include "testkit/game_fixture.h"

/// What the hint overlay shows now (sprites off screen count as parked).
struct GardenHints {
    bool arrow = false;
    engine::Vec2 arrowTip;
    bool hand = false;
    engine::Vec2 handFrom, handTo;
    std::vector<int> arrows;  // numbers of the numbered arrows on screen
    bool any() const { return arrow || hand || !arrows.empty(); }
    bool shows(int n) const;
};

class GardenRun {
public:
    /// A fixture on the asset pack with the engine's random generator seeded with `seed`.
    explicit GardenRun(std::uint32_t seed = 1);
    ~GardenRun();

    /// Opens a new garden; with `firstTask` > 1 its first tool entry enters that task instead
    /// (what the skipped tasks leave behind is not done). Returns the room, or null.
    GardenCleaning* open(int firstTask = 1);
    /// What a test sets up of the skipped steps before the chosen step enters.
    using Prepare = std::function<void(GardenCleaning&)>;
    /// Opens the garden at the task of the close-up, taps its opener and, once it is open, has
    /// its first entry play `step` instead of step 1 (the skipped steps are not done; `prepare`
    /// may set what they would have left). Waits for that entry. Null when it does not open.
    GardenCleaning* openFlowerBedAt(int step, const Prepare& prepare = {});
    GardenCleaning* openBenchAt(int step, const Prepare& prepare = {});
    GardenCleaning* openFountainAt(int step, const Prepare& prepare = {});
    GardenCleaning* room() const { return game_.runningLayer<GardenCleaning>(); }

    testkit::GameFixture& game() { return game_; }
    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
    /// Steps until `node` runs no action (at most `maxSeconds`).
    bool waitIdle(const engine::Node* node, double maxSeconds = 6.0);

    /// Finger down at `at`, then one frame; it stays down.
    void press(engine::Vec2 at);
    /// Whether the finger is down.
    bool fingerDown() const { return fingerDown_; }
    /// Finger down at `from`, `moves` moves (one a frame) along the line to `to`; stays down.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// With the finger down, `moves` moves (one a frame) along the line to `to`.
    void glide(engine::Vec2 to, int moves = 10);
    /// With the finger down, `moves` moves (one a frame) in a small circle around `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 6);
    /// Down at `from`, a slide to `to`, up there.
    void carry(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// Down and up at `at`, then one frame.
    void tap(engine::Vec2 at);
    /// Finger up where it is, then one frame.
    void lift();

    /// A node's position and box centre in room space.
    engine::Vec2 at(const engine::Node* node) const;
    engine::Vec2 centre(const engine::Node* node) const;
    /// What the room's hint overlay shows now.
    GardenHints hints() const;
    /// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
    int sparkleCount() const;
    /// Effects played with this file name since game time `since`.
    int effectCount(const std::string& fileName, double since = -1) const;

private:
    GardenCleaning* openCloseUpAt(int task, const std::function<engine::Node*(GardenCleaning&)>& opener,
                                  int GardenCleaning::*step, int wantedStep, const Prepare& prepare);

    bridge::ScopedRecordingJavaCaller ads_;
    testkit::GameFixture game_;
    bool fingerDown_ = false;
};

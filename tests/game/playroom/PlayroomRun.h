// PlayroomRun: the playroom opened on the game fixture the way the app opens it (the app's
// search folders, the globals reset, the ad bridge recorded), optionally at a later task; plus
// the finger gestures and scene readings the playroom tests share. Knows the room's public
// fields; looks at the scene by fields and picture names, never by pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/testing/RecordingJavaCaller.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/KidsRoomCleaning.h"
#include "testkit/game_fixture.h"

/// What the hint overlay shows now (sprites off screen count as parked).
using PlayroomHints = roomkit::HintsByNumber;

class PlayroomRun {
public:
    /// A fixture on the asset pack, the globals reset, a recording ad bridge, `seed` for the
    /// engine's random numbers. With `appSearchFolders` the search folders are set as the app
    /// sets them (tests that open the room without starting the app).
    explicit PlayroomRun(bool appSearchFolders = true, std::uint32_t seed = 1);
    ~PlayroomRun();

    /// Opens a new playroom scene; with `firstTask` > 1 the room's first tool entry (0.7 s after
    /// opening) enters that task instead of task 1 (what the skipped tasks leave is not done).
    KidsRoomCleaning* open(int firstTask = 1);
    /// The playroom of the running scene, or null.
    KidsRoomCleaning* room() const { return game_.runningLayer<KidsRoomCleaning>(); }

    testkit::GameFixture& game() { return game_; }
    bridge::RecordingJavaCaller& ads() { return *ads_; }

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
    /// Opens the room and waits until the hint of its first task (or `firstTask`) shows.
    KidsRoomCleaning* openAtTask(int firstTask);

    /// Finger down at `from`, `moves` moves (one a frame) along the line to `to`; stays down.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) along the line to `to`.
    void glide(engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) in a small circle around `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 10);
    /// Finger up where it is, then one frame.
    void lift();
    /// Down, one frame, up, one frame.
    void tapAt(engine::Vec2 point);

    /// What the room's hint overlay shows now.
    PlayroomHints hints() const;
    /// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
    int sparkleCount() const;
    /// Effects played with this file name since game time `since`.
    int effectCount(const std::string& fileName, double since = -1) const;

    /// Whether a point is on the screen (with a margin for bobbing arrows).
    static bool onScreen(engine::Vec2 point);
    /// The centre of a node's box in the room's space.
    static engine::Vec2 centreOf(const KidsRoomCleaning& room, const engine::Node* node);

private:
    mutable bridge::ScopedRecordingJavaCaller ads_;
    testkit::GameFixture game_;
};

// RoomRun: a room opened on the game fixture the way the app opens it (the app's asset search
// folders, the globals reset, the ad bridge recorded), plus the waits, hint readings and finger
// gestures the room tests share. Knows the frame's public fields, not any one room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/testing/RecordingJavaCaller.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/RoomLayer.h"
#include "rooms/common/Setting.h"
#include "testkit/game_fixture.h"

/// The asset pack of this build.
std::string assetPack();

/// What the hint overlay shows now (sprites off screen count as parked).
using ShownArrow = roomkit::ShownArrow;
using HintsShown = roomkit::HintsShown;

class RoomRun {
public:
    /// A fixture on the asset pack, the globals reset and a recording ad bridge; no scene yet.
    /// With `appSearchFolders` the search folders are set as the app sets them (for tests that
    /// open a room directly, without the app).
    explicit RoomRun(bool appSearchFolders = true);
    ~RoomRun();

    /// Runs `scene` at once (as the room dispatch would replace the running one).
    void open(engine::Scene* scene);
    /// Starts the real app on the fixture, wired by the app start as on the phone, with the
    /// recording ad bridge in the place of the JNI caller.
    void startApp();

    testkit::GameFixture& game() { return game_; }
    bridge::RecordingJavaCaller& ads() { return *ads_; }
    /// The first layer of type T in the running scene, or null.
    template <class T>
    T* layer() const {
        return game_.runningLayer<T>();
    }

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);

    /// What `hints` shows now.
    static HintsShown read(const CommonHint& hints);
    /// Whether a point is on the screen (with a margin for bobbing arrows).
    static bool onScreen(engine::Vec2 point);

    /// The ad bridge's method names called from call number `from` on.
    std::vector<std::string> adCalls(std::size_t from = 0) const;

    /// Down at `from`, then `moves` moves (one a frame) along the line to `to`; the finger stays
    /// down.
    void slideFinger(engine::Vec2 from, engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) in a small circle of `radius` around
    /// `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 12);

    /// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
    int sparkleCount() const;
    /// Effects played with this file name (base name) since game time `since`.
    int effectCount(const std::string& fileName, double since = -1) const;
    /// Game times at which the effect was played.
    std::vector<double> effectTimes(const std::string& fileName, double since = -1) const;

private:
    mutable bridge::ScopedRecordingJavaCaller ads_;  // its operator-> is not const
    testkit::GameFixture game_;
};

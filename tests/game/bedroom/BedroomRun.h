// BedroomRun: the bedroom opened on the game fixture wired by the app start as the desktop
// program is: the simulated ad network behind the ad bridge (ticked every frame), the globals
// reset; the app's search folders; optionally the real app started first and a settings folder
// kept between runs. Plus the finger gestures and scene readings the bedroom tests share. Knows the room's
// public fields; looks at the scene by fields and picture names, never by pixels.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/start/AppStart.h"
#include "bridge/desktop/DesktopAdNetwork.h"
#include "engine/engine.h"
#include "roomkit/RoomFixture.h"
#include "rooms/BedRoomCleaning.h"
#include "testkit/game_fixture.h"
#include "testkit/temporary_folder.h"

struct BedroomOptions {
    /// "" = a fresh temporary folder for this run only.
    std::string settingsFolder;
    /// Seconds from "RewardVideoAD" to the reward; nothing: no video is available.
    std::optional<double> rewardedVideoSeconds = 2.0;
    /// Start the real app (AppDelegate) first, as a new program run does.
    bool startApp = false;
};

/// What the hint overlay shows now (sprites off screen count as parked).
using BedroomHints = roomkit::HintsByNumber;

class BedroomRun {
public:
    explicit BedroomRun(BedroomOptions options = {});
    ~BedroomRun();

    /// Opens a new bedroom scene; with `firstTask` > 1 the room's first tool entry enters that
    /// task instead of task 1 (what the skipped tasks leave behind is not done). Null on failure.
    BedRoomCleaning* open(int firstTask = 1);
    /// The bedroom of the running scene, or null.
    BedRoomCleaning* room() const { return game_->runningLayer<BedRoomCleaning>(); }

    testkit::GameFixture& game() { return *game_; }
    bridge::DesktopAdNetwork& network() { return *network_; }
    engine::Settings& settings() { return game_->runner().settings(); }

    /// Steps frames until `done()` holds (checked before each frame) or `maxSeconds` pass.
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);

    /// Finger down at `from`, `moves` moves (one a frame) along the line to `to`; stays down.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) along the line to `to`.
    void glide(engine::Vec2 to, int moves);
    /// With the finger down, `moves` moves (one a frame) in a small circle around `centre`.
    void wiggle(engine::Vec2 centre, int moves, float radius = 8);
    /// Down at `from`, a slide to `to`, up there.
    void carry(engine::Vec2 from, engine::Vec2 to, int moves = 12);
    /// Finger up where it is, then one frame.
    void lift();

    /// What the room's hint overlay shows now.
    BedroomHints hints() const;
    /// Number of success bursts ("bigSparkles.plist" emitters) in the scene.
    int sparkleCount() const;
    /// Effects played with this file name since game time `since`.
    int effectCount(const std::string& fileName, double since = -1) const;
    std::vector<double> effectTimes(const std::string& fileName, double since = -1) const;
    /// Calls of the ad network's method `name` so far.
    int adCallCount(const std::string& name) const;

private:
    std::unique_ptr<app::AppStart> unstarted_;  // the app start when the fixture does not own it
    std::unique_ptr<testkit::GameFixture> game_;  // destroyed first (the runner goes first)
    bridge::DesktopAdNetwork* network_ = nullptr;
};

/// A fresh temporary folder (a settings file shared by two runs), removed at the end.
using testkit::TemporaryFolder;

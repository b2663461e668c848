// Monkey: `nestsweep --headless --monkey SEED --events N`. Plays the whole game from start-up
// with seeded random events weighted the way small children touch (taps, long presses, fast
// and slow drags, rubbing in place, two quick taps, the back key now and then, time passing in
// small and large steps), mostly on what the screen shows (sprites, hints, buttons). It goes
// from room to room (when a room has run a while or its panel opens: through the panel, the
// exit popup or the level selection), starts the app again when a run ends it, and checks the
// invariants (automation/MonkeyInvariants.h) after every event. On the first failure it stops
// and writes a replay script that plays that life again from its start-up and fails the same way.
// Does not judge how well the rooms play: the player bot does (automation/RoomPlayer.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"

namespace automation {

/// Exit statuses of a monkey run.
inline constexpr int kMonkeyOk = 0;
inline constexpr int kMonkeyFailed = 1;  ///< an invariant failed (or the game did not start)

/// How a long run is doing, between two events (for the soak's report).
struct MonkeyProgress {
    double wallSeconds = 0;
    long events = 0;
    long lives = 0;
    double gameSeconds = 0;      ///< over all lives, the running one included
    std::size_t texturesHeld = 0;  ///< pictures in the running life's texture cache
    std::size_t sceneNodes = 0;    ///< nodes of the running scene
    std::size_t replayBytes = 0;   ///< the running life's replay script so far (the monkey's own
                                   ///< memory: it grows with the life, the game's must not)
};

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 10000;
    /// Ends the run after this many seconds of wall time even when events remain (0: no limit);
    /// the soak runs by the clock.
    double wallSecondsLimit = 0;
    /// Called at the start, every `progressEverySeconds` of wall time and at the end (null: never).
    std::function<void(const MonkeyProgress&)> progress;
    double progressEverySeconds = 60;
    /// Where the replay script goes when an invariant fails ("" = monkey-SEED-replay.txt in the
    /// working folder).
    std::string replayPath;
    /// Files the pack lacks on purpose (pack paths): the missing-file invariant lets them be.
    std::vector<std::string> allowedMissing;
    /// Assets, window and ad network. The settings folder is the monkey's own: a new empty one
    /// for the run, kept across the app's restarts and removed at the end.
    SessionOptions session;
};

/// What a room saw of the monkey.
struct RoomCoverage {
    std::string sceneClass;
    long entries = 0;
    const char* progressField = "";  ///< "stage" or "toolNumber"
    int highestProgress = 0;
    long panelsOpened = 0;           ///< times its level-complete panel opened
};

struct MonkeyReport {
    // Coverage.
    long events = 0;
    long lives = 0;                  ///< app starts
    double gameSeconds = 0;          ///< over all lives
    double wallSeconds = 0;
    long popupsOpened = 0;
    std::map<int, RoomCoverage> rooms;  ///< by room number
    std::map<std::string, long> eventKinds;

    // The failure, if any.
    bool failed = false;
    std::string failure;             ///< the invariant that broke, or why the game did not start
    long failedEvent = 0;            ///< 1-based, counted over all lives
    long failedLife = 0;
    double failedAt = 0;             ///< game seconds into that life
    std::string replay;              ///< the replay script of that life

    /// The coverage lines that --monkey prints.
    std::string describe() const;
};

/// Plays `options.events` events; stops at the first invariant that fails.
MonkeyReport playMonkey(const MonkeyOptions& options);

/// playMonkey, printing the coverage to `out` and, on a failure, the seed, the event, the
/// failure and the replay script (also written to the replay path) to `err`.
int runMonkey(const MonkeyOptions& options, std::FILE* out, std::FILE* err);

}  // namespace automation

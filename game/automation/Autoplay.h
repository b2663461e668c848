// Autoplay: `nestsweep --headless --autoplay ROOM|all` and `nestsweep --demo DIR`. Starts the
// app, taps through to the level selection, opens each room as a child would and lets the
// player bot (automation/RoomPlayer.h) play it to its level-complete panel, printing one line
// per stage and a summary. The demo does the same for every room and writes a screenshot when
// each stage begins, one mid-task and, in the family B rooms, one as each step of a close-up
// begins, and one contact sheet per room.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"
#include "automation/RoomPlayer.h"

namespace automation {

/// Exit statuses.
inline constexpr int kAutoplayOk = 0;        ///< every room asked for finished
inline constexpr int kAutoplayFailed = 1;    ///< a room did not finish, or could not be reached
inline constexpr int kAutoplayUnusable = 2;  ///< the demo needs screenshots this build lacks

/// What to play.
struct AutoplayRequest {
    std::vector<int> rooms;        ///< room numbers in order (1..8)
    /// `all`: a room that does not finish is reported and the next one played (the run still
    /// fails); else the run stops there.
    bool wholeHouse = false;
    std::string screenshotPath;    ///< the last frame as a PNG ("" = none)
    std::string demoFolder;        ///< "" = no demo; else the screenshots and sheets go here
    /// "" = none; else every frame, touch and back key from the start is written here as a
    /// script (automation/ScriptRecorder.h) when the run ends, however it ends.
    std::string recordPath;
    PlayLimits limits;
};

/// Plays the request on a new session; returns the exit status. Stage lines and the summary go
/// to `out`, findings and faults to `err`.
int runAutoplay(const SessionOptions& options, const AutoplayRequest& request, std::FILE* out,
                std::FILE* err);

}  // namespace automation

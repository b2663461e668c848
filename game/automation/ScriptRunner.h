// ScriptRunner: plays a read script (automation/ScriptReader.h) on a run of the game: headless
// (the desktop's --script), or on the session a platform entry makes (the phone library's SDL
// loop). The game starts with the first command that needs it (so `seed` and `settings` lines
// before it apply to the start); it ends at the end of the script or when the game ends itself
// (the back key on the title screen). `dump` lines go to the given output, faults to the error
// stream. A script with `check` lines (a monkey replay) watches the invariants from the start
// and stops at the first check that fails (headless only). Does not read files: the caller
// hands it the script's text.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"
#include "automation/ScriptReader.h"

namespace automation {

/// Exit statuses of a script run.
inline constexpr int kScriptOk = 0;
inline constexpr int kScriptFailed = 1;     ///< the game did not start, a shot was not written
inline constexpr int kScriptMalformed = 2;  ///< a line of the script is wrong
inline constexpr int kScriptCheckFailed = 3;  ///< a `check` line found an invariant broken

/// Makes the session a script plays on from the options its `seed` and `settings` lines leave;
/// null (with `error` set) when it cannot.
using ScriptSessionMaker =
    std::function<std::unique_ptr<ScriptSession>(const SessionOptions& options, std::string& error)>;

/// Runs `commands` on a new headless session made from `options` (its settings folder and seed
/// may be replaced by the script's `settings` and `seed` lines). Returns the exit status.
int runScript(const std::vector<ScriptCommand>& commands, SessionOptions options, std::FILE* out,
              std::FILE* err);
/// The same on the session `makeSession` makes.
int runScript(const std::vector<ScriptCommand>& commands, SessionOptions options,
              const ScriptSessionMaker& makeSession, std::FILE* out, std::FILE* err);

/// Reads `text` and runs it; a malformed line is reported on `err` (with its number) and gives
/// kScriptMalformed before anything runs. Without a maker, headless.
int runScriptText(const std::string& text, const SessionOptions& options, std::FILE* out, std::FILE* err,
                  const ScriptSessionMaker& makeSession = {});

}  // namespace automation

// SettingsWrites: `nestsweep --settings-writes N`, the settings store written again and again
// through the program's own engine, for the test that kills the program at random moments. Each
// write sets one of a few keys ("write_check_1" to "write_check_16", in turn) to the next number
// of one sequence that goes on from what the store already holds, and prints
// "stored KEY VALUE" (flushed) once the store has returned from it, that is once the value is on
// the device. Whatever was printed must therefore be in the file after any kill.
// Does not play the game: the game's own keys are left alone.
#pragma once

#include <cstdio>

namespace engine {
class Settings;
}

namespace desktop {

/// The keys the writes go to, in turn.
inline constexpr int kWriteCheckKeys = 16;

/// Writes `count` values into `store`, one after another, saying each on `out`. 0, or 1 (with a
/// line on `err`) when a write failed and the store went over to memory only.
int writeSettingsValues(engine::Settings& store, long count, std::FILE* out, std::FILE* err);

}  // namespace desktop

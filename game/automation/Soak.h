// Soak: the monkey for a long stretch of wall time (`--monkey SEED --soak SECONDS`), reporting at
// intervals what a leak would make grow: the process's resident memory and its peak, the
// pictures the texture cache holds and the nodes of the running scene, with the events, app
// starts and game time so far, and the size of the life's replay script, which the monkey keeps
// in memory (it grows with a long life: read the memory with it taken off). The run stops at
// the first invariant that fails, as the monkey's does. Does not judge the figures: a person
// reads the curve.
#pragma once

#include <cstdio>

#include "automation/Monkey.h"

namespace automation {

/// The process's resident memory now and at its peak, in bytes (0 where the system does not say).
struct ProcessMemory {
    unsigned long long resident = 0;
    unsigned long long peak = 0;
};
ProcessMemory processMemory();

/// Plays the monkey of `options` for `seconds` of wall time, with a report line on `out` at the
/// start, every `reportEverySeconds` and at the end; the monkey's coverage after it. Returns the
/// monkey's exit status.
int runSoak(MonkeyOptions options, double seconds, double reportEverySeconds, std::FILE* out, std::FILE* err);

}  // namespace automation

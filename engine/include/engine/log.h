// Log: one line at a time to stderr, for faults a person can act on (a missing file, a broken
// definition). Not for per-frame chatter. Thread-safe at the line level (one fputs per line).
#pragma once

namespace engine {

/// Writes one printf-style line (a newline is added) to stderr.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

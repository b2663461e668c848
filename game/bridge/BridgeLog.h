// BridgeLog: one line per fault a person can act on (a Java class or method missing, a Java
// exception, rewarded-ad callbacks dropped). Never per-frame chatter: callers log a given
// fault once. Safe from any thread (the rewarded-ad callbacks log on the SDK's threads).
// The default sink writes to stderr; the app may route it to its own log (logcat on the phone).
#pragma once

#include <functional>
#include <string>

namespace bridge {

/// Writes one printf-style line (no newline needed) to the sink.
void bridgeLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Replaces the sink; an empty function restores stderr. The sink may be called on any thread
/// (one line at a time) and must not log through bridgeLog itself.
void setBridgeLogSink(std::function<void(const std::string& line)> sink);

}  // namespace bridge

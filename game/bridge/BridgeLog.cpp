// The bridge's log line and its replaceable sink (see BridgeLog.h).
#include "bridge/BridgeLog.h"

#include <cstdarg>   // va_list for the printf-style line
#include <cstdio>
#include <mutex>     // the sink may be replaced while an SDK thread logs

namespace bridge {

namespace {
std::mutex sinkMutex;
std::function<void(const std::string&)>& sinkSlot() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void bridgeLog(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sinkSlot()) {
        sinkSlot()(text);
    } else {
        std::fprintf(stderr, "bridge: %s\n", text);
    }
}

void setBridgeLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sinkSlot() = std::move(sink);
}

}  // namespace bridge

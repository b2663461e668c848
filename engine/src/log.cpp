// Log: formatted single lines to stderr.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void logLine(const char* format, ...) {
    // Long enough for a line that names a file and the folders searched for it.
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer - 1, format, args);
    va_end(args);
    std::size_t length = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (length > sizeof buffer - 2) length = sizeof buffer - 2;
    buffer[length] = '\n';
    buffer[length + 1] = '\0';
    std::fputs(buffer, stderr);
}

}  // namespace engine

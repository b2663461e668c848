// Soak (see Soak.h). Memory is read from /proc/self/status (Linux); elsewhere it reads 0.
#include "automation/Soak.h"

namespace automation {

namespace {

double mebibytes(unsigned long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

// Both fields start at 0 and stay there when the file cannot be opened or lacks the line, so 0
// means "not known" to the caller.
ProcessMemory processMemory() {
    ProcessMemory memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned long long kib = 0;
        // A return of 1 means the label matched and a number was read; other lines leave the field
        // alone. The blank in the format also skips tabs and padding, and kB counts 1024 bytes
        // here: "VmRSS: 2048 kB" gives 2097152.
        if (std::sscanf(line, "VmRSS: %llu kB", &kib) == 1) memory.resident = kib * 1024;
        if (std::sscanf(line, "VmHWM: %llu kB", &kib) == 1) memory.peak = kib * 1024;
    }
    std::fclose(status);
    return memory;
}

int runSoak(MonkeyOptions options, double seconds, double reportEverySeconds, std::FILE* out, std::FILE* err) {
    options.wallSecondsLimit = seconds;
    options.progressEverySeconds = reportEverySeconds;
    // Memory is read afresh inside the callback, so each line shows the process at that report.
    options.progress = [out](const MonkeyProgress& now) {
        const ProcessMemory memory = processMemory();
        std::fprintf(out,
                     "soak: %7.1f min wall, %9ld events, %5ld app starts, %9.0f s game time, memory %7.1f MiB "
                     "(peak %7.1f MiB), textures held %4zu, scene nodes %5zu, replay script %6.1f MiB\n",
                     now.wallSeconds / 60.0, now.events, now.lives, now.gameSeconds, mebibytes(memory.resident),
                     mebibytes(memory.peak), now.texturesHeld, now.sceneNodes, mebibytes(now.replayBytes));
        // Flushed per report so that a redirected log can be followed during a long run.
        std::fflush(out);
    };
    return runMonkey(options, out, err);
}

}  // namespace automation

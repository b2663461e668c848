// Start-up benchmark: how long the game program takes from process start until it has shown its
// first frame and gone, timed from outside as a whole process over several runs. The program is
// asked for one frame (--seconds 0.0167), so a run is start-up, one frame, and shutting down: an
// upper bound on start to first frame. A run of `--help` (the same binary loaded and linked,
// nothing started) is the floor.
//   warm: the asset pack and the binary are in the page cache (a run before the counted ones);
//   cold: before each run the pack's files and the binary are dropped from the page cache, so
//         every picture, sound and font is read from the disk again, and the settings folder is
//         a fresh empty one (a first start).
// Prints min / median / max wall milliseconds; passes no judgement.
// Usage: startup_bench [--runs N] [--pack DIR] -- PROGRAM [ARG ...]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Asks the kernel to forget the cached pages of a file (clean pages only; needs no privilege).
void dropFromPageCache(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

void dropTree(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) dropFromPageCache(it->path().string());
    }
}

// One run of `argv` with its output thrown away; the wall milliseconds, or -1 when it failed.
double timeRun(const std::vector<std::string>& args, const std::string& settingsFolder) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        setenv("NESTSWEEP_SETTINGS_DIR", settingsFolder.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const double ms = nowMs() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void printRow(const char* name, std::vector<double> ms, int failed) {
    if (ms.empty()) {
        std::printf("| %s | every run failed | | |\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("| %s | %.0f | %.0f | %.0f |", name, ms.front(), ms[ms.size() / 2], ms.back());
    if (failed) std::printf(" %d runs failed", failed);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string pack;
    std::vector<std::string> program;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            for (int j = i + 1; j < argc; ++j) program.push_back(argv[j]);
            break;
        }
        if (i + 1 < argc && std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--pack") == 0) pack = argv[++i];
    }
    if (program.empty()) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--pack DIR] -- PROGRAM [ARG ...]\n");
        return 2;
    }
    const std::string settings = (std::filesystem::temp_directory_path() / "nestsweep-startup-bench").string();
    std::error_code ignored;
    std::filesystem::create_directories(settings, ignored);

    std::vector<double> floor, warm, cold;
    int floorFailed = 0, warmFailed = 0, coldFailed = 0;
    auto record = [](std::vector<double>& into, int& failed, double ms) {
        if (ms < 0) ++failed;
        else into.push_back(ms);
    };
    const std::vector<std::string> help = {program.front(), "--help"};
    timeRun(program, settings);  // caches filled, the settings file written once
    for (int i = 0; i < runs; ++i) {
        record(floor, floorFailed, timeRun(help, settings));
        record(warm, warmFailed, timeRun(program, settings));
        const std::string fresh = settings + "-cold";
        std::filesystem::remove_all(fresh, ignored);
        std::filesystem::create_directories(fresh, ignored);
        if (!pack.empty()) dropTree(pack);
        dropFromPageCache(program.front());
        record(cold, coldFailed, timeRun(program, fresh));
    }
    std::printf("| start to first frame and exit (ms, %d runs) | min | median | max |\n|---|---|---|---|\n", runs);
    printRow("--help only (process floor)", floor, floorFailed);
    printRow("warm", warm, warmFailed);
    printRow("cold (pack dropped from the page cache, fresh settings)", cold, coldFailed);
    return 0;
}

// Start-up benchmark: how long the game program takes from process start until it has shown its
// first frame and gone, timed from outside as a whole process over several runs. The program is
// asked for one frame (--seconds 0.0167), so a run is start-up, one frame, and shutting down: an
// upper bound on start to first frame. A run of `--help` (the same binary loaded and linked,
// nothing started) is the floor.
//   warm: everything the program reads is in the page cache (a run before the counted ones);
//   cold: before each run every file the program reads is dropped from the page cache: the
//         files one run of it opened (its shared libraries, the GL driver and the X and font
//         files it loads, the asset pack, found by running it once under strace), the program
//         and its loader, and the whole pack; the settings folder is a fresh empty one (a first
//         start). A page that another running process maps cannot be dropped (the C library,
//         say): after each drop the pages still cached are counted (mincore) and printed.
// Without strace only the pack and the program are dropped, and it says so.
// Prints min / median / max wall milliseconds, and FIGURE lines (median warm and cold) when
// --figure NAME is given; passes no judgement.
// Usage: startup_bench [--runs N] [--pack DIR] [--figure NAME] -- PROGRAM [ARG ...]
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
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

void addTree(const std::string& folder, std::set<std::string>& files) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.insert(it->path().string());
    }
}

// Bytes of `path` in the page cache now (mincore over a mapping of it).
std::uint64_t cachedBytes(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    struct stat st {};
    std::uint64_t cached = 0;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* map = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long page = sysconf(_SC_PAGESIZE);
            const std::size_t pages = (static_cast<std::size_t>(st.st_size) + static_cast<std::size_t>(page) - 1) /
                                      static_cast<std::size_t>(page);
            std::vector<unsigned char> resident(pages);
            if (mincore(map, static_cast<std::size_t>(st.st_size), resident.data()) == 0) {
                for (unsigned char r : resident) {
                    if (r & 1) cached += static_cast<std::uint64_t>(page);
                }
            }
            munmap(map, static_cast<std::size_t>(st.st_size));
        }
    }
    close(fd);
    return cached;
}

std::uint64_t fileBytes(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// Runs `args` with its output thrown away and the settings folder given; its exit status, or -1
// when it could not run or did not exit.
int runQuietly(const std::vector<std::string>& args, const std::string& settingsFolder) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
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
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// One run of `args`; the wall milliseconds, or -1 when it failed.
double timeRun(const std::vector<std::string>& args, const std::string& settingsFolder) {
    const double start = nowMs();
    const int status = runQuietly(args, settingsFolder);
    const double ms = nowMs() - start;
    return status == 0 ? ms : -1;
}

// The regular files one run of `args` opened, from strace's record of its (and its threads' and
// children's) open calls that succeeded; false when strace is not there or the run failed.
bool filesOpenedBy(const std::vector<std::string>& args, const std::string& settingsFolder, std::set<std::string>& files) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) return false;
    const std::string log = (std::filesystem::temp_directory_path() / "nestsweep-startup-files.txt").string();
    std::vector<std::string> traced = {"/usr/bin/strace", "-f", "-qq", "-e", "trace=open,openat", "-o", log};
    traced.insert(traced.end(), args.begin(), args.end());
    const int status = runQuietly(traced, settingsFolder);
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        // 1234 openat(AT_FDCWD, "/usr/lib/.../libSDL2-2.0.so.0", O_RDONLY|O_CLOEXEC) = 3
        const std::size_t open = line.find('"');
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        const std::size_t result = line.rfind(" = ");
        if (close == std::string::npos || result == std::string::npos || line.compare(result, 4, " = -") == 0) continue;
        const std::string path = line.substr(open + 1, close - open - 1);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) files.insert(std::filesystem::canonical(path, error).string());
    }
    std::remove(log.c_str());
    return status == 0;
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
    std::string figure;
    std::vector<std::string> program;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            for (int j = i + 1; j < argc; ++j) program.push_back(argv[j]);
            break;
        }
        if (i + 1 < argc && std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--pack") == 0) pack = argv[++i];
        else if (i + 1 < argc && std::strcmp(argv[i], "--figure") == 0) figure = argv[++i];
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
    // What a cold start must read again: every file a run opens, the program, its loader, the pack.
    std::set<std::string> coldFiles;
    const bool traced = filesOpenedBy(program, settings, coldFiles);
    std::error_code ignoredError;
    coldFiles.insert(std::filesystem::canonical(program.front(), ignoredError).string());
    for (const char* loader : {"/lib64/ld-linux-x86-64.so.2", "/lib/ld-linux-aarch64.so.1"}) {
        if (std::filesystem::exists(loader)) coldFiles.insert(std::filesystem::canonical(loader, ignoredError).string());
    }
    if (!pack.empty()) addTree(pack, coldFiles);
    std::uint64_t coldBytes = 0;
    for (const std::string& f : coldFiles) coldBytes += fileBytes(f);
    std::printf("cold runs drop %zu files (%.1f MiB) from the page cache%s\n", coldFiles.size(),
                static_cast<double>(coldBytes) / (1024.0 * 1024.0),
                traced ? ": every file one run opened (strace), the program, its loader and the pack"
                       : ": strace is missing or the traced run failed, so only the program, its loader and the pack");
    std::uint64_t stillCachedMost = 0;
    std::vector<std::pair<std::uint64_t, std::string>> stayed;  // after the last drop, by size
    for (int i = 0; i < runs; ++i) {
        record(floor, floorFailed, timeRun(help, settings));
        record(warm, warmFailed, timeRun(program, settings));
        const std::string fresh = settings + "-cold";
        std::filesystem::remove_all(fresh, ignored);
        std::filesystem::create_directories(fresh, ignored);
        for (const std::string& f : coldFiles) dropFromPageCache(f);
        std::uint64_t stillCached = 0;
        stayed.clear();
        for (const std::string& f : coldFiles) {
            const std::uint64_t bytes = cachedBytes(f);
            stillCached += bytes;
            if (bytes > 0) stayed.emplace_back(bytes, f);
        }
        stillCachedMost = std::max(stillCachedMost, stillCached);
        record(cold, coldFailed, timeRun(program, fresh));
    }
    std::printf("| start to first frame and exit (ms, %d runs) | min | median | max |\n|---|---|---|---|\n", runs);
    printRow("--help only (process floor)", floor, floorFailed);
    printRow("warm", warm, warmFailed);
    printRow("cold (every file it reads dropped from the page cache, fresh settings)", cold, coldFailed);
    std::printf("after each drop at most %.1f MiB of those %.1f MiB stayed in the page cache: pages that other running "
                "processes map (shared libraries such as the C library) cannot be dropped\n",
                static_cast<double>(stillCachedMost) / (1024.0 * 1024.0), static_cast<double>(coldBytes) / (1024.0 * 1024.0));
    std::sort(stayed.rbegin(), stayed.rend());
    for (std::size_t i = 0; i < stayed.size() && i < 8; ++i) {
        std::printf("  still cached: %6.1f MiB %s\n", static_cast<double>(stayed[i].first) / (1024.0 * 1024.0),
                    stayed[i].second.c_str());
    }
    if (!figure.empty()) {
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? -1.0 : v[v.size() / 2];
        };
        std::printf("FIGURE %s_warm_ms %.0f\n", figure.c_str(), median(warm));
        std::printf("FIGURE %s_cold_ms %.0f\n", figure.c_str(), median(cold));
        std::printf("FIGURE %s_cold_still_cached_mib %.1f\n", figure.c_str(), static_cast<double>(stillCachedMost) / (1024.0 * 1024.0));
    }
    return 0;
}

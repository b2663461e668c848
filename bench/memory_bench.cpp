// Memory benchmark: the game's resident memory, drawn as a window would draw it (the SDL software
// renderer into an off-screen surface at 1366 x 768, so every picture shown is decoded and held
// as a window holds it). Two runs, one a process (the peak is the process's own high-water mark):
//   scene changes (the default): rooms entered and left through the exit popup, over and over,
//     drawn every frame. After every tenth scene change it prints the resident set, the heap in
//     use, and the textures the render device holds; at the end the growth per change, a
//     straight line fitted through the second half (the first visits fill the caches).
//   --playthrough: the player bot plays all eight rooms one after another, drawn every K-th
//     frame (a picture stays on screen far longer than K frames); the peak after each room.
// Prints figures; passes no judgement.
// Usage: memory_bench [--assets DIR] [--changes N] [--draw-every K] [--playthrough]
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RoomTable.h"
#include "automation/FrontEnd.h"
#include "automation/HeadlessSession.h"
#include "automation/RoomPlayer.h"
#include "automation/ToolOffsets.h"
#include "engine/runner.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_render_device.h"

namespace {

double residentMiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMiB() {
    double peak = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            long kib = 0;
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) peak = static_cast<double>(kib) / 1024.0;
        }
        std::fclose(f);
    }
    return peak;
}

double heapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Least-squares slope of y over x.
double slope(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d != 0 ? (n * sxy - sx * sy) / d : 0;
}

// The bot plays rooms 1 to 8 from the level selection; false when a room could not be played.
bool playThrough(automation::HeadlessSession& session, automation::FrontEnd& frontEnd,
                 sdl::OffscreenRenderer& offscreen) {
    automation::ToolOffsets offsets;
    std::string error;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (!frontEnd.openRoom(room, error)) {
            std::fprintf(stderr, "memory bench: room %d did not open %s\n", room, error.c_str());
            return false;
        }
        automation::RoomPlayer player(session, offsets, "room " + std::to_string(room));
        const automation::RoomPlay play = player.play();
        std::printf("room %d %s: %s, %.0f s of game time: resident %6.1f MiB, peak %6.1f MiB, heap %6.1f MiB, "
                    "textures %zu\n",
                    room, play.roomClass.c_str(), play.finished ? "finished" : "NOT finished", play.gameSeconds,
                    residentMiB(), peakMiB(), heapMiB(), offscreen.device().stats().texturesCached);
        std::fflush(stdout);
        if (room < kRoomCount && !frontEnd.backToLevelSelection(error)) {
            std::fprintf(stderr, "memory bench: after room %d: %s\n", room, error.c_str());
            return false;
        }
    }
    std::printf("peak resident over the playthrough of all eight rooms: %.1f MiB\n", peakMiB());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = NESTSWEEP_ASSET_DIR;
    int changes = 100;
    int drawEvery = 0;
    bool playthrough = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--playthrough") == 0) playthrough = true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) assets = argv[i + 1];
        if (std::strcmp(argv[i], "--changes") == 0) changes = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--draw-every") == 0) drawEvery = std::max(1, std::atoi(argv[i + 1]));
    }
    if (drawEvery == 0) drawEvery = playthrough ? 6 : 1;
    automation::SessionOptions options;
    options.assetFolder = assets;
    options.settingsFolder = (std::filesystem::temp_directory_path() / "nestsweep-bench-settings").string();
    options.sdlTextMeasure = true;
    automation::HeadlessSession session(options);
    if (!session.startApp()) {
        std::fprintf(stderr, "memory bench: the game did not start\n");
        return 1;
    }
    sdl::OffscreenRenderer offscreen;
    long frame = 0;
    session.setStepper([&](engine::Runner& runner, float dt) {
        runner.step(dt);
        if (++frame % drawEvery == 0) offscreen.render(runner);
    });
    automation::FrontEnd frontEnd(session);
    std::string error;
    if (!frontEnd.reachLevelSelection(error)) {
        std::fprintf(stderr, "memory bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("start: resident %.1f MiB, heap %.1f MiB, textures %zu\n", residentMiB(), heapMiB(),
                offscreen.device().stats().texturesCached);
    if (playthrough) return playThrough(session, frontEnd, offscreen) ? 0 : 1;
    std::vector<double> at, resident, heap;
    int room = 0;
    for (int change = 1; change <= changes; change += 2) {
        // One visit is two scene changes: into a room, and out through the popup.
        room = room % kRoomCount + 1;
        if (!frontEnd.openRoom(room, error) ||
            !frontEnd.backToLevelSelection(error)) {
            std::fprintf(stderr, "memory bench: room %d: %s\n", room, error.c_str());
            return 1;
        }
        const int done = change + 1;
        if (done > changes / 2) {
            at.push_back(done);
            resident.push_back(residentMiB());
            heap.push_back(heapMiB());
        }
        if (done % 10 == 0) {
            std::printf("after %3d changes: resident %6.1f MiB, peak %6.1f MiB, heap %6.1f MiB, textures %zu\n", done,
                        residentMiB(), peakMiB(), heapMiB(), offscreen.device().stats().texturesCached);
            std::fflush(stdout);
        }
    }
    std::printf("growth over the second half: resident %+.3f MiB per change, heap %+.3f MiB per change; peak %.1f MiB\n",
                slope(at, resident), slope(at, heap), peakMiB());
    return 0;
}

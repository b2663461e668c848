// Game frame benchmark: every frame of a drawn playthrough (bench/game/playthrough.h: the
// start-up screen, the title, the level selection, all eight rooms played by the bot with its
// input, and every kind of scene change), each frame stepped and drawn the way a window does
// it: the game reads and decodes its pictures with the SDL backend's picture reader (as the
// window's program does, scene building included), and the SDL software renderer draws the
// frame at 1366 x 768 into an off-screen surface. Run it on one core (scripts/bench.sh pins it).
//   - per frame: the wall time and the thread's CPU time of the whole frame (step, pictures read
//     ahead, draw): slowest, p99 and p50, per place; the slowest frames named;
//   - at moments of play (every Nth frame, and each place once it has settled): the frame drawn
//     again by the engine's device and by plain SDL calls (bench/game/yardstick.h), the images
//     compared pixel by pixel, and the time ratio;
//   - the app's launch before the first frame (the start-up screen built), timed on its own.
// --without-preload plays with no picture read ahead (the figures before that change). Prints
// figures ("FIGURE name value" lines for scripts/bench.sh); passes no judgement.
// Usage: game_frame_bench [--assets DIR] [--without-preload] [--moment-every N] [--turns N]
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "game/frame_figures.h"
#include "game/place.h"
#include "game/playthrough.h"
#include "game/yardstick.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_render_device.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr long kSettledFrames = 60;  // a place's own moment: once its opening is over

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FrameRecord {
    long number = 0;
    double gameSeconds = 0;
    double wallMs = 0;
    double cpuMs = 0;
    double stepMs = 0;     // the runner's step, pictures read ahead included
    double preloadMs = 0;  // of which reading pictures ahead
    double drawMs = 0;     // the draw list built and drawn
    int place = 0;
    bool switched = false;   // the scene changed in this frame's step
    std::size_t madeTextures = 0;
    std::size_t preloadPending = 0;  // pictures still queued after the frame
};

struct Options {
    std::string assets = NESTSWEEP_ASSET_DIR;
    bool withoutPreload = false;
    long momentEvery = 300;
    int turns = 7;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--without-preload") o.withoutPreload = true;
        else if (a == "--assets" && more) o.assets = argv[++i];
        else if (a == "--moment-every" && more) o.momentEvery = std::max(1L, std::atol(argv[++i]));
        else if (a == "--turns" && more) o.turns = std::max(1, std::atoi(argv[++i]));
    }
    return o;
}

void printPlaces(const std::vector<FrameRecord>& frames, const std::vector<std::string>& places) {
    std::printf("\n| place | frames | p50 (ms) | p99 (ms) | slowest (ms) | slowest CPU (ms) | frames over 16.7 ms |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (std::size_t p = 0; p < places.size(); ++p) {
        std::vector<double> wall;
        double cpu = 0;
        int over = 0;
        for (const FrameRecord& f : frames) {
            if (f.place != static_cast<int>(p)) continue;
            wall.push_back(f.wallMs);
            cpu = std::max(cpu, f.cpuMs);
            if (f.wallMs > kBudgetMs) ++over;
        }
        const bench::Spread s = bench::spreadOf(wall);
        std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.2f | %d |\n", places[p].c_str(), wall.size(), s.p50, s.p99, s.max,
                    cpu, over);
    }
}

void printFrameRows(const std::vector<FrameRecord>& frames, const std::vector<std::string>& places, std::size_t count) {
    std::printf("| frame | game s | place | wall (ms) | CPU (ms) | step (ms) | of it read ahead (ms) | draw (ms) | scene "
                "switched | textures made | pictures still queued |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < frames.size() && i < count; ++i) {
        const FrameRecord& f = frames[i];
        std::printf("| %ld | %.2f | %s | %.2f | %.2f | %.2f | %.2f | %.2f | %s | %zu | %zu |\n", f.number, f.gameSeconds,
                    places[static_cast<std::size_t>(f.place)].c_str(), f.wallMs, f.cpuMs, f.stepMs, f.preloadMs, f.drawMs,
                    f.switched ? "yes" : "", f.madeTextures, f.preloadPending);
    }
}

// The slowest frames by wall time and by CPU time (a frame slow in wall time alone waited for the
// machine), and every scene change: the frame whose step built the new scene (the one before
// the switch: a dispatch builds it, the next step switches to it) and the switch.
void printSlowest(std::vector<FrameRecord> frames, const std::vector<std::string>& places) {
    std::vector<FrameRecord> switches;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].switched) continue;
        if (i > 0) switches.push_back(frames[i - 1]);
        switches.push_back(frames[i]);
    }
    std::sort(frames.begin(), frames.end(), [](const FrameRecord& a, const FrameRecord& b) { return a.wallMs > b.wallMs; });
    std::printf("\nthe slowest frames (wall):\n");
    printFrameRows(frames, places, 12);
    std::sort(frames.begin(), frames.end(), [](const FrameRecord& a, const FrameRecord& b) { return a.cpuMs > b.cpuMs; });
    std::printf("\nthe slowest frames (CPU):\n");
    printFrameRows(frames, places, 12);
    std::printf("\nevery scene change (the frame that built the new scene, then the one whose step switched to it):\n");
    printFrameRows(switches, places, switches.size());
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    const char* prefix = options.withoutPreload ? "before_" : "";
    sdl::OffscreenRenderer offscreen;
    if (!offscreen.ok()) {
        std::fprintf(stderr, "bench: %s\n", offscreen.error().c_str());
        return 1;
    }
    automation::SessionOptions sessionOptions;
    sessionOptions.assetFolder = options.assets;
    sessionOptions.settingsFolder = (std::filesystem::temp_directory_path() / "nestsweep-frame-bench").string();
    std::error_code ignored;
    std::filesystem::remove_all(sessionOptions.settingsFolder, ignored);
    sessionOptions.seed = 1;
    sessionOptions.sdlTextMeasure = true;
    sessionOptions.images = &offscreen.images();
    sessionOptions.renderer = &offscreen.device();
    sessionOptions.readPicturesAhead = !options.withoutPreload;
    automation::HeadlessSession session(sessionOptions);

    double t0 = bench::now();
    const double c0 = threadCpuSeconds();
    if (!session.startApp()) {
        std::fprintf(stderr, "bench: the game did not start\n");
        return 1;
    }
    std::printf("app launch before the first frame (start-up screen built, its pictures decoded): %.1f ms wall, %.1f ms CPU\n",
                (bench::now() - t0) * 1e3, (threadCpuSeconds() - c0) * 1e3);

    std::vector<FrameRecord> frames;
    frames.reserve(100000);
    std::vector<std::string> places;
    std::map<std::string, int> placeIndex;
    std::map<int, long> framesInPlace;
    std::vector<bench::Moment> moments;
    engine::DrawList list;
    sdl::SdlRenderDevice& device = offscreen.device();
    session.setStepper([&](engine::Runner& runner, float dt) {
        FrameRecord f;
        f.number = static_cast<long>(frames.size()) + 1;
        const engine::Scene* before = runner.runningScene();
        const std::size_t made = device.stats().texturesMade;
        const double wall0 = bench::now();
        const double cpu0 = threadCpuSeconds();
        runner.step(dt);
        const double wall1 = bench::now();
        runner.buildDrawList(list);
        offscreen.render(list);
        f.wallMs = (bench::now() - wall0) * 1e3;
        f.stepMs = (wall1 - wall0) * 1e3;
        f.drawMs = f.wallMs - f.stepMs;
        f.preloadMs = options.withoutPreload ? 0 : runner.preloader().lastAdvanceSeconds() * 1e3;
        f.cpuMs = (threadCpuSeconds() - cpu0) * 1e3;
        f.gameSeconds = runner.totalTime();
        f.switched = runner.runningScene() != before;
        f.madeTextures = device.stats().texturesMade - made;
        f.preloadPending = runner.preloader().pending();
        const std::string place = bench::placeOf(runner);
        auto [at, fresh] = placeIndex.emplace(place, static_cast<int>(places.size()));
        if (fresh) places.push_back(place);
        f.place = at->second;
        const long inPlace = ++framesInPlace[f.place];
        frames.push_back(f);
        // Moments for the yardstick, between frames (not counted in any frame's time).
        if (!options.withoutPreload && (f.number % options.momentEvery == 0 || inPlace == kSettledFrames)) {
            bench::Moment m;
            m.place = place;
            m.frame = f.number;
            m.vertices = list.vertices().size();
            m.result = bench::measureYardstick(list, device, offscreen.sdlRenderer(), options.turns);
            moments.push_back(m);
        }
    });
    std::string error;
    t0 = bench::now();
    const bool played = bench::playThrough(session, error);
    const double wallSeconds = bench::now() - t0;
    if (!played) std::fprintf(stderr, "bench: the playthrough stopped: %s\n", error.c_str());
    std::printf("%s playthrough: %zu frames drawn, %.1f s of game time in %.1f s wall%s\n",
                options.withoutPreload ? "with no picture read ahead," : "", frames.size(),
                session.now(), wallSeconds, played ? "" : " (stopped early)");

    printPlaces(frames, places);
    printSlowest(frames, places);
    std::vector<double> wall;
    std::vector<double> cpu;
    int over = 0;
    for (const FrameRecord& f : frames) {
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
        if (f.wallMs > kBudgetMs) ++over;
    }
    const bench::Spread w = bench::spreadOf(wall);
    const bench::Spread c = bench::spreadOf(cpu);
    std::printf("\nevery frame: p50 %.2f ms, p99 %.2f ms, slowest %.2f ms wall (CPU: p99 %.2f, slowest %.2f ms); %d of "
                "%zu frames over 16.7 ms\n",
                w.p50, w.p99, w.max, c.p99, c.max, over, frames.size());
    std::printf("FIGURE %smax_frame_ms %.2f\n", prefix, w.max);
    std::printf("FIGURE %smax_frame_cpu_ms %.2f\n", prefix, c.max);
    std::printf("FIGURE %sp99_frame_ms %.2f\n", prefix, w.p99);
    std::printf("FIGURE %sframes_over_budget %d\n", prefix, over);
    if (!options.withoutPreload) bench::printMoments(moments, "software", prefix);
    return played ? 0 : 1;
}

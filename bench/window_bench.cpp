// Window benchmark: the game in a real window, drawn by the window's own renderer (OpenGL: Mesa
// under Xvfb here, its whole GL stack loaded into the process), with the desktop program's
// picture reader, font renderer, render device and sound device, played by the bot at full
// speed (every frame drawn and presented, no waiting between frames). One of three runs a
// process, so that each peak is its own:
//   --playthrough (default): bench/game/playthrough.h; the resident set after each room and its
//     peak (VmHWM) over the whole run;
//   --changes N: N scene changes (a room entered, left through the exit popup's YES), the
//     resident set after each visit, and its growth per change fitted over the second half
//     (the first visits fill the caches);
//   --yardstick: the playthrough with, at moments of play, the frame drawn by the engine's device
//     and by plain SDL calls on the window's renderer (bench/game/yardstick.h), images compared;
//     only those moments are drawn (the yardstick draws the frame itself first).
// Prints figures ("FIGURE name value" lines); passes no judgement. Needs a display (xvfb-run).
// --without-preload plays with no picture read ahead (the figures before that change).
// Usage: window_bench [--assets DIR] [--playthrough | --changes N | --yardstick] [--moment-every N]
//                     [--without-preload]
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"
#include "engine/runner.h"
#include "game/frame_figures.h"
#include "game/place.h"
#include "game/playthrough.h"
#include "game/yardstick.h"
#include "sdl/sdl_audio_device.h"
#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_render_device.h"

namespace {

double statusMiB(const char* key) {
    double value = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(key);
        while (std::fgets(line, sizeof line, f)) {
            long kib = 0;
            if (std::strncmp(line, key, n) == 0 && std::sscanf(line + n, ": %ld kB", &kib) == 1) {
                value = static_cast<double>(kib) / 1024.0;
            }
        }
        std::fclose(f);
    }
    return value;
}

double sampledPeak = 0;  // the largest VmRSS read so far

double residentMiB() {
    const double now = statusMiB("VmRSS");
    sampledPeak = std::max(sampledPeak, now);
    return now;
}
// The kernel's high-water mark is brought up to date now and then, so a resident set read in
// between can stand above it: the peak is the larger of the two.
double peakMiB() { return std::max(statusMiB("VmHWM"), sampledPeak); }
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

enum class Run { Playthrough, Changes, Yardstick };

}  // namespace

int main(int argc, char** argv) {
    std::string assets = NESTSWEEP_ASSET_DIR;
    Run run = Run::Playthrough;
    int changes = 100;
    long momentEvery = 600;
    bool withoutPreload = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--playthrough") run = Run::Playthrough;
        else if (a == "--without-preload") withoutPreload = true;
        else if (a == "--yardstick") run = Run::Yardstick;
        else if (a == "--changes" && more) {
            run = Run::Changes;
            changes = std::max(2, std::atoi(argv[++i]));
        } else if (a == "--assets" && more) assets = argv[++i];
        else if (a == "--moment-every" && more) momentEvery = std::max(1L, std::atol(argv[++i]));
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window bench: no display (%s): run it under xvfb-run\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("NestSweep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1366, 768, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window bench: no window renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("window renderer: %s (%s)\n", info.name, reinterpret_cast<const char*>(SDL_GetHint(SDL_HINT_RENDER_DRIVER) ? SDL_GetHint(SDL_HINT_RENDER_DRIVER) : "default"));
    const char* prefix = withoutPreload ? "before_" : "";
    int result = 0;
    {
        sdl::SdlImageSource images;
        sdl::SdlFontRenderer fonts;
        sdl::SdlRenderDevice device(renderer, images, fonts);
        sdl::SdlAudioDevice audio(sdl::SdlAudioDevice::Opening::Now);
        automation::SessionOptions options;
        options.assetFolder = assets;
        options.settingsFolder = (std::filesystem::temp_directory_path() / "nestsweep-window-bench").string();
        std::error_code ignored;
        std::filesystem::remove_all(options.settingsFolder, ignored);
        options.seed = 1;
        options.sdlTextMeasure = true;
        options.images = &images;
        options.renderer = &device;
        options.audio = &audio;
        options.readPicturesAhead = !withoutPreload;
        automation::HeadlessSession session(options);
        if (!session.startApp()) {
            std::fprintf(stderr, "window bench: the game did not start\n");
            return 1;
        }
        std::printf("started: resident %.1f MiB (peak %.1f)\n", residentMiB(), peakMiB());
        long frame = 0;
        std::vector<bench::Moment> moments;
        engine::DrawList list;
        session.setStepper([&](engine::Runner& runner, float dt) {
            ++frame;
            runner.step(dt);
            if (run == Run::Yardstick && frame % momentEvery != 0) return;
            runner.buildDrawList(list);
            device.drawFrame(list);
            if (run == Run::Yardstick) {
                bench::Moment m;
                m.place = bench::placeOf(runner);
                m.frame = frame;
                m.vertices = list.vertices().size();
                m.result = bench::measureYardstick(list, device, renderer, 5);
                moments.push_back(m);
                device.drawFrame(list);
            }
            SDL_RenderPresent(renderer);
            SDL_PumpEvents();
            if (frame % 60 == 0) residentMiB();  // a sample a second of play
        });
        std::string error;
        const double start = bench::now();
        if (run == Run::Changes) {
            std::vector<double> at, resident, heap;
            const int visits = changes / 2;
            const bool ok = bench::enterAndLeaveRooms(session, visits, error, [&](int visit) {
                const int done = visit * 2;
                if (done > changes / 2) {
                    at.push_back(done);
                    resident.push_back(residentMiB());
                    heap.push_back(heapMiB());
                }
                if (done % 10 == 0) {
                    std::printf("after %3d changes: resident %6.1f MiB, peak %6.1f MiB, heap %6.1f MiB, textures %zu\n", done,
                                residentMiB(), peakMiB(), heapMiB(), device.stats().texturesCached);
                    std::fflush(stdout);
                }
            });
            if (!ok) {
                std::fprintf(stderr, "window bench: %s\n", error.c_str());
                result = 1;
            }
            const double growth = slope(at, resident);
            std::printf("growth over the second half: resident %+.4f MiB per change, heap %+.4f MiB per change; peak %.1f MiB\n",
                        growth, slope(at, heap), peakMiB());
            std::printf("FIGURE %swindow_rss_growth_mib_per_change %.4f\n", prefix, growth);
            std::printf("FIGURE %swindow_heap_growth_mib_per_change %.4f\n", prefix, slope(at, heap));
        } else {
            const bool ok = bench::playThrough(session, error, [&](int room) {
                std::printf("room %d done: resident %6.1f MiB, peak %6.1f MiB, heap %6.1f MiB, textures %zu, %.0f s of game time\n",
                            room, residentMiB(), peakMiB(), heapMiB(), device.stats().texturesCached, session.now());
                std::fflush(stdout);
            });
            if (!ok) {
                std::fprintf(stderr, "window bench: the playthrough stopped: %s\n", error.c_str());
                result = 1;
            }
            std::printf("playthrough in the window: %ld frames, %.1f s of game time in %.1f s wall\n", frame, session.now(),
                        bench::now() - start);
            if (run == Run::Playthrough) {
                std::printf("peak resident over the playthrough of all eight rooms: %.1f MiB\n", peakMiB());
                std::printf("FIGURE %swindow_peak_rss_mib %.1f\n", prefix, peakMiB());
            } else {
                bench::printMoments(moments, "gl", "");
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

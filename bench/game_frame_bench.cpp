// Game frame benchmark: the cost of every screen and of every room at its busiest moment, on
// this machine. Each tour (bench/game/tour.h) is gone through once to find, for every place it
// shows, the frame that draws the most; then gone through again to that frame, where:
//   - the engine's frame (runner step + draw-list build) is timed over the next 180 frames,
//     and as a share of the 16.7 ms budget of a 60 Hz frame;
//   - the SDL software renderer draws those frames at 1366 x 768 into an off-screen surface
//     (p50, p99), and the busiest frame alone, repeated;
//   - the same busiest frame is drawn by plain SDL calls (bench/game/raw_sdl_frame.h) in turn
//     with the engine's device: the ratio is the engine's overhead over raw SDL.
// The first pass also names the slowest single frame of each place (scene building included)
// and the slowest of the frames it drew (one in 15). Prints figures; passes no judgement.
// Usage: game_frame_bench [--assets DIR] [--only "room 1"] [--frames N] [--breakdown]
// (--breakdown: where each measured frame's drawing time goes, by draw call, on stderr)
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "automation/HeadlessSession.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/texture.h"
#include "game/frame_figures.h"
#include "game/raw_sdl_frame.h"
#include "game/tour.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_render_device.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kSampleEvery = 15;   // first pass: frames drawn to find the slowest
constexpr int kRepeats = 60;       // the busiest frame drawn again
constexpr int kPairs = 60;         // engine / raw SDL turns
constexpr int kBuilds = 200;       // draw-list builds of the busiest frame

struct PlaceRecord {
    std::string tour;
    std::string place;
    int tourIndex = 0;
    long busiestFrame = -1;
    std::size_t busiestVertices = 0;
    double worstFrameUs = 0;
    double worstSampledRenderMs = 0;  // of the drawn frames that made no texture
    long worstRenderFrame = -1;
    double worstLoadingRenderMs = 0;  // of the drawn frames that made textures
    long frames = 0;
};

struct Moment {
    PlaceRecord record;
    std::string label;  // the place, and which of its frames
    long frame = -1;    // the frame measured
    std::size_t expectVertices = 0;
    bool reached = false;
    bench::ListCount list;
    std::size_t particles = 0;
    bench::Spread stepUs, buildUs, frameUs, renderMs;
    double buildOnlyUs = 0;
    double busiestRenderMs = 0;
    double engineMs = 0, rawMs = 0, ratio = 0;
    std::size_t rawCopies = 0, rawTurned = 0;
};

automation::SessionOptions sessionOptions(const std::string& assets) {
    automation::SessionOptions options;
    options.assetFolder = assets;
    options.settingsFolder = (std::filesystem::temp_directory_path() / "nestsweep-bench-settings").string();
    options.seed = 1;
    return options;
}

// First pass: every frame timed and named, one in kSampleEvery drawn.
bool survey(const std::string& assets, const bench::TourPlan& plan, int tourIndex, std::vector<PlaceRecord>& places,
            std::string& error) {
    automation::HeadlessSession session(sessionOptions(assets));
    if (!session.startApp()) {
        error = "the game did not start";
        return false;
    }
    sdl::OffscreenRenderer offscreen;
    engine::DrawList list;
    std::map<std::string, std::size_t> index;
    long frame = 0;
    session.setStepper([&](engine::Runner& runner, float dt) {
        ++frame;
        const double t0 = bench::now();
        runner.step(dt);
        runner.buildDrawList(list);
        const double t1 = bench::now();
        const std::string place = bench::placeOf(runner);
        auto [at, fresh] = index.emplace(place, places.size());
        if (fresh) places.push_back(PlaceRecord{plan.name, place, tourIndex});
        PlaceRecord& r = places[at->second];
        ++r.frames;
        r.worstFrameUs = std::max(r.worstFrameUs, (t1 - t0) * 1e6);
        if (list.vertices().size() > r.busiestVertices) {
            r.busiestVertices = list.vertices().size();
            r.busiestFrame = frame;
        }
        if (frame % kSampleEvery == 0) {
            const std::size_t made = offscreen.device().stats().texturesMade;
            const double r0 = bench::now();
            offscreen.render(list);
            const double ms = (bench::now() - r0) * 1e3;
            if (offscreen.device().stats().texturesMade != made) {
                r.worstLoadingRenderMs = std::max(r.worstLoadingRenderMs, ms);
            } else if (ms > r.worstSampledRenderMs) {
                r.worstSampledRenderMs = ms;
                r.worstRenderFrame = frame;
            }
        }
    });
    return bench::runTour(session, plan, error);
}

// Where a frame's drawing time goes: each draw command drawn alone (less an empty frame), the
// costliest first, with what it draws.
void printBreakdown(const engine::DrawList& list, sdl::OffscreenRenderer& offscreen, const std::string& label) {
    auto timeList = [&](const engine::DrawList& l) {
        std::vector<double> t;
        for (int i = 0; i < 15; ++i) {
            const double t0 = bench::now();
            offscreen.render(l);
            t.push_back((bench::now() - t0) * 1e3);
        }
        return bench::spreadOf(t).p50;
    };
    engine::DrawList empty;
    empty.designSize = list.designSize;
    const double base = timeList(empty);
    struct Row {
        double ms;
        std::string what;
    };
    std::vector<Row> rows;
    const auto& v = list.vertices();
    for (const engine::DrawCommand& c : list.commands()) {
        engine::DrawList one;
        one.designSize = list.designSize;
        for (std::uint32_t i = c.firstVertex; i + 3 <= c.firstVertex + c.vertexCount; i += 3) {
            one.addTriangle(c.texture, c.blend, v[i], v[i + 1], v[i + 2]);
        }
        const bench::ListCount count = bench::countList(one);
        float area = 0;
        for (std::uint32_t i = c.firstVertex; i + 3 <= c.firstVertex + c.vertexCount; i += 3) {
            area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) * 0.5f;
        }
        std::string name = c.texture ? c.texture->path() : "(no texture)";
        if (c.texture && c.texture->kind() == engine::TextureKind::Text) name = "text \"" + c.texture->textStyle().text + "\"";
        name = name.substr(name.find_last_of('/') + 1);
        const engine::DrawVertex& first = v[c.firstVertex];
        char what[400];
        std::snprintf(what, sizeof what, "%s: %zu quads (%zu turned), %zu triangles, %.0f px, colour %d %d %d %d%s%s", name.c_str(),
                      count.quads, count.turned, count.triangles, static_cast<double>(area), first.r, first.g, first.b,
                      first.a, c.texture ? "" : "",
                      c.texture && c.texture->kind() == engine::TextureKind::Picture
                          ? (" picture " + std::to_string(c.texture->width()) + "x" + std::to_string(c.texture->height())).c_str()
                          : "");
        rows.push_back({timeList(one) - base, what});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.ms > b.ms; });
    std::fprintf(stderr, "bench: %s: empty frame %.2f ms; the costliest draw calls:\n", label.c_str(), base);
    for (std::size_t i = 0; i < rows.size() && i < 15; ++i) std::fprintf(stderr, "  %6.2f ms  %s\n", rows[i].ms, rows[i].what.c_str());
}

bool breakdown = false;

void measure(engine::Runner& runner, Moment& m, int frames) {
    engine::DrawList list;
    runner.buildDrawList(list);
    m.list = bench::countList(list);
    m.particles = bench::particleCount(runner.runningScene());
    if (m.expectVertices && list.vertices().size() != m.expectVertices) {
        std::fprintf(stderr, "bench: %s: the second pass drew %zu vertices where the first drew %zu\n",
                     m.label.c_str(), list.vertices().size(), m.expectVertices);
    }
    sdl::OffscreenRenderer offscreen;
    for (int i = 0; i < 3; ++i) offscreen.render(list);  // textures made, caches warm
    if (breakdown) printBreakdown(list, offscreen, m.label);

    std::vector<double> samples;
    engine::DrawList scratch;
    for (int i = 0; i < kBuilds; ++i) {
        const double t0 = bench::now();
        runner.buildDrawList(scratch);
        samples.push_back((bench::now() - t0) * 1e6);
    }
    m.buildOnlyUs = bench::spreadOf(samples).p50;

    samples.clear();
    for (int i = 0; i < kRepeats; ++i) {
        const double t0 = bench::now();
        offscreen.render(list);
        samples.push_back((bench::now() - t0) * 1e3);
    }
    m.busiestRenderMs = bench::spreadOf(samples).p50;

    const bench::RawSdlFrame raw(list, offscreen.device(), offscreen.sdlRenderer());
    m.rawCopies = raw.copies();
    m.rawTurned = raw.turnedCopies();
    raw.draw();
    SDL_RenderFlush(offscreen.sdlRenderer());
    std::vector<double> engineSamples, rawSamples;
    for (int i = 0; i < kPairs; ++i) {
        double t0 = bench::now();
        offscreen.render(list);
        engineSamples.push_back((bench::now() - t0) * 1e3);
        t0 = bench::now();
        raw.draw();
        SDL_RenderFlush(offscreen.sdlRenderer());
        rawSamples.push_back((bench::now() - t0) * 1e3);
    }
    m.engineMs = bench::spreadOf(engineSamples).p50;
    m.rawMs = bench::spreadOf(rawSamples).p50;
    m.ratio = m.rawMs > 0 ? m.engineMs / m.rawMs : 0;

    std::vector<double> step, build, frame, render;
    for (int i = 0; i < frames; ++i) {
        const double t0 = bench::now();
        runner.step(automation::HeadlessSession::kFrameSeconds);
        const double t1 = bench::now();
        runner.buildDrawList(list);
        const double t2 = bench::now();
        offscreen.render(list);
        const double t3 = bench::now();
        step.push_back((t1 - t0) * 1e6);
        build.push_back((t2 - t1) * 1e6);
        frame.push_back((t2 - t0) * 1e6);
        render.push_back((t3 - t2) * 1e3);
    }
    m.stepUs = bench::spreadOf(step);
    m.buildUs = bench::spreadOf(build);
    m.frameUs = bench::spreadOf(frame);
    m.renderMs = bench::spreadOf(render);
}

// Second pass: the tour again, to the busiest frame of the place, measured there.
void revisit(const std::string& assets, const bench::TourPlan& plan, Moment& m, int frames) {
    automation::HeadlessSession session(sessionOptions(assets));
    if (!session.startApp()) return;
    long frame = 0;
    session.setStepper([&](engine::Runner& runner, float dt) {
        runner.step(dt);
        if (++frame != m.frame) return;
        m.reached = true;
        measure(runner, m, frames);
        session.endEarly();
    });
    std::string error;
    bench::runTour(session, plan, error);
}

void printTable(const std::vector<Moment>& moments) {
    std::printf("\n| place | quads | turned | particles | draw calls | engine frame mean / p99 (us) | of 16.7 ms "
                "(mean / p99) | build list (us) | render p50 / p99 (ms) | busiest frame render (ms) | raw SDL (ms) "
                "| engine / raw | worst frame in play (us) | worst sampled render (ms) | worst loading render (ms) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Moment& m : moments) {
        if (!m.reached) {
            std::printf("| %s | not reached | | | | | | | | | | | | | |\n", m.label.c_str());
            continue;
        }
        std::printf("| %s | %zu | %zu | %zu | %zu | %.0f / %.0f | %.2f %% / %.2f %% | %.0f | %.2f / %.2f | %.2f | %.2f | "
                    "%.2f | %.0f | %.2f | %.2f |\n",
                    m.label.c_str(), m.list.quads, m.list.turned, m.particles, m.list.commands, m.frameUs.mean,
                    m.frameUs.p99, m.frameUs.mean / 10.0 / kBudgetMs, m.frameUs.p99 / 10.0 / kBudgetMs, m.buildOnlyUs,
                    m.renderMs.p50, m.renderMs.p99, m.busiestRenderMs, m.rawMs, m.ratio, m.record.worstFrameUs,
                    m.record.worstSampledRenderMs, m.record.worstLoadingRenderMs);
    }
}

// The places worth a row: every screen on the front-end tour, and the room itself on a room tour.
bool wanted(const PlaceRecord& r, const bench::TourPlan& plan) {
    if (r.place.empty() || r.busiestFrame < 0) return false;
    if (plan.room == 0) return r.place.rfind("room ", 0) != 0 || r.place == "room loading";
    return r.place.rfind("room " + std::to_string(plan.room) + " ", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = NESTSWEEP_ASSET_DIR;
    std::string only;
    int frames = 180;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--breakdown") == 0) breakdown = true;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--assets") == 0) assets = argv[i + 1];
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    }
    std::vector<Moment> moments;
    bool everyTourRan = true;  // a tour that could not be played fails the run, after the table
    const std::vector<bench::TourPlan> tours = bench::allTours();
    for (std::size_t t = 0; t < tours.size(); ++t) {
        const bench::TourPlan& plan = tours[t];
        if (!only.empty() && plan.name != only) continue;
        std::vector<PlaceRecord> places;
        std::string error;
        const double start = bench::now();
        if (!survey(assets, plan, static_cast<int>(t), places, error)) {
            std::fprintf(stderr, "bench: %s: %s\n", plan.name.c_str(), error.c_str());
            everyTourRan = false;
        }
        std::fprintf(stderr, "bench: %s surveyed in %.1f s\n", plan.name.c_str(), bench::now() - start);
        for (const PlaceRecord& r : places) {
            if (!wanted(r, plan)) continue;
            // The frame that draws the most, and the slowest one to draw when that is another.
            for (int kind = 0; kind < 2; ++kind) {
                Moment m;
                m.record = r;
                m.frame = kind == 0 ? r.busiestFrame : r.worstRenderFrame;
                if (m.frame < 0 || (kind == 1 && m.frame == r.busiestFrame)) continue;
                m.expectVertices = kind == 0 ? r.busiestVertices : 0;
                m.label = r.place + (kind == 0 ? ", busiest" : ", slowest drawn");
                revisit(assets, plan, m, frames);
                std::fprintf(stderr, "bench: %s: frame %ld, %zu quads, engine %.0f us, render p99 %.2f ms, ratio %.2f\n",
                             m.label.c_str(), m.frame, m.list.quads, m.frameUs.mean, m.renderMs.p99, m.ratio);
                moments.push_back(m);
            }
        }
    }
    printTable(moments);
    return everyTourRan ? 0 : 1;
}

// Engine benchmark: the cost of one frame (actions stepped) and of one draw list for scenes of
// N sprites, each running a repeat-forever sequence of moves and fades. Prints time per frame and
// per sprite; it does not pass or fail on time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "headless/headless_backend.h"

namespace {

// A picture header is all the headless image source reads.
const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                              'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 64};

// Builds a complete running scene in its constructor, so that a benchmark times only the calls it
// makes afterwards. The Runner is made from the backend's config, so the backend is created first
// and outlives it.
class SpriteScene {
public:
    explicit SpriteScene(int count) {
        char pattern[] = "/tmp/nestsweep-bench-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "/tmp";
        if (std::FILE* f = std::fopen((folder_ + "/sprite.png").c_str(), "wb")) {
            std::fwrite(kPng, 1, sizeof kPng, f);
            std::fclose(f);
        }
        headless::HeadlessOptions options;
        options.assetRoots = {folder_};
        options.settingsFolder = folder_;
        backend_ = std::make_unique<headless::HeadlessBackend>(options);
        runner_ = std::make_unique<engine::Runner>(backend_->config());
        // A fixed seed gives every run the same random sequence, which keeps timings comparable.
        runner_->random().seed(7);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < count; ++i) {
            engine::Sprite* sprite = engine::Sprite::create("sprite.png");
            // The pair of remainders first repeats after 524544 sprites, so even the largest scene
            // here starts with no two at the same place.
            sprite->setPosition(engine::Vec2(static_cast<float>(i % 1366), static_cast<float>(i % 768)));
            // Neighbours get different z values, so insertion order is not drawing order.
            layer->addChild(sprite, i % 5);
            // Durations run from 0.5 to 1.1 s, so a sequence lasts 2.0 to 4.4 s and the sprites
            // drift out of step. The two moves cancel out, which keeps positions bounded however
            // many frames are timed.
            const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::MoveBy::create(d, engine::Vec2(20, 10)), engine::FadeTo::create(d, 100),
                 engine::MoveBy::create(d, engine::Vec2(-20, -10)), engine::FadeTo::create(d, 255)})));
        }
        runner_->runWithScene(scene);
        runner_->step(1.0f / 60.0f);  // starts the actions and sorts the children once
        // Fills the list once before timing, so the first growth of its storage is not measured.
        runner_->buildDrawList(list_);
    }
    ~SpriteScene() {
        runner_.reset();
        backend_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    engine::Runner& runner() { return *runner_; }
    engine::DrawList& list() { return list_; }

private:
    std::string folder_;
    std::unique_ptr<headless::HeadlessBackend> backend_;
    std::unique_ptr<engine::Runner> runner_;
    engine::DrawList list_;
};

// Call after the timed loop, when the iteration count is final. The rate is sprites times
// iterations per second, inverted to time per sprite: 1000 sprites at 500 us a frame give 0.5 us.
void setCounters(benchmark::State& state) {
    const auto sprites = static_cast<double>(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_sprite"] =
        benchmark::Counter(sprites, benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}

void StepFrame(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.runner().step(1.0f / 60.0f);
    setCounters(state);
}

// Nothing steps the scene between iterations, so each one builds the list from the same state.
void BuildDrawList(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.runner().buildDrawList(scene.list());
        benchmark::DoNotOptimize(scene.list().vertices().data());
    }
    setCounters(state);
}

}  // namespace

// The argument arrives as range(0), the sprite count.
BENCHMARK(StepFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildDrawList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

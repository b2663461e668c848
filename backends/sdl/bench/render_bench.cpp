// Render benchmark: the software renderer's frame time at 1366 x 768 for the test scene, and for
// a full-screen background plus 100 sprites (blended 128 px pictures, upright or turned). Draws
// into the off-screen surface, so it runs without a display. Prints figures; passes no judgement.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "sdl/desktop_loop.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_render_device.h"
#include "test_scene.h"

namespace {

// Pictures for the sprite field: a soft 128 px disc (blended) beside the test scene's own.
bool writeSpritePicture(const std::string& folder) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < 128; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < 128; ++x) {
            const float d = std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f) / 64.0f;
            row[x * 4 + 0] = 200;
            row[x * 4 + 1] = static_cast<Uint8>(x * 2);
            row[x * 4 + 2] = static_cast<Uint8>(y * 2);
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(std::max(0.0f, 1.0f - d) * 255.0f));
        }
    }
    const bool ok = IMG_SavePNG(s, (folder + "/bench_sprite.png").c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

struct Pictures {
    Pictures() {
        folder = testscene::makeTemporaryFolder("nestsweep-bench");
        std::string error;
        ok = !folder.empty() && testscene::writePictures(folder, error) && writeSpritePicture(folder);
    }
    ~Pictures() { testscene::removeFolder(folder); }
    std::string folder;
    bool ok = false;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

// Variants of the sprite field.
enum Field { Upright = 0, Turned = 1, TintedAndFaded = 2, BlendedBackground = 3 };

class FieldApp : public engine::Application {
public:
    explicit FieldApp(int field, int sprites) : field_(field), sprites_(sprites) {}
    bool applicationDidFinishLaunching() override {
        engine::Runner* runner = engine::Runner::instance();
        runner->setView(runner->createView("bench"));
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* background = engine::Sprite::create("ts_background.png");
        background->setPosition(683, 384);
        // Opacity 254 forces the blended path for the same picture.
        if (field_ == BlendedBackground) background->setOpacity(254);
        scene->addChild(background);
        for (int i = 0; i < sprites_; ++i) {
            engine::Sprite* s = engine::Sprite::create("bench_sprite.png");
            s->setPosition(static_cast<float>(80 + (i % 10) * 125), static_cast<float>(80 + (i / 10) * 62));
            if (field_ == Turned) s->setRotation(static_cast<float>(i * 7));
            if (field_ == TintedAndFaded) {
                s->setColor(engine::Color3B{255, 180, 90});
                s->setOpacity(180);
            }
            scene->addChild(s);
        }
        runner->runWithScene(scene);
        return true;
    }

private:
    int field_;
    int sprites_;
};

sdl::DesktopOptions offscreenOptions() {
    sdl::DesktopOptions options;
    options.offscreen = true;
    options.assetRoots = {pictures().folder};
    options.windowSize = engine::Size(1366, 768);
    return options;
}

void runFrames(benchmark::State& state, engine::Application& app) {
    if (!pictures().ok) {
        state.SkipWithError("cannot write the pictures");
        return;
    }
    sdl::DesktopLoop loop(offscreenOptions());
    if (!loop.start(app)) {
        state.SkipWithError("the off-screen loop did not start");
        return;
    }
    for (int i = 0; i < 3; ++i) loop.runOneFrame();  // textures made, caches warm
    for (auto _ : state) {
        loop.offscreen()->render(loop.runner());
    }
    state.counters["draw_calls"] = static_cast<double>(loop.renderDevice().stats().commands);
}

void BM_TestSceneFrame(benchmark::State& state) {
    testscene::TestSceneApp app;
    runFrames(state, app);
}
BENCHMARK(BM_TestSceneFrame)->Unit(benchmark::kMillisecond);

void BM_BackgroundAndSprites(benchmark::State& state) {
    FieldApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    runFrames(state, app);
}
BENCHMARK(BM_BackgroundAndSprites)
    ->ArgNames({"field", "sprites"})
    ->Args({Upright, 0})
    ->Args({BlendedBackground, 0})
    ->Args({Upright, 100})
    ->Args({Turned, 100})
    ->Args({TintedAndFaded, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

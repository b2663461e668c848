// Render benchmark: the software renderer's frame time at 1366 x 768 for the test scene, and for
// a full-screen background plus 100 sprites (blended 128 px pictures, upright, turned, or tinted
// and faded), drawn into the off-screen surface; with a display (xvfb-run) the same in a window
// with its default renderer. Prints figures; passes no judgement.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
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
            s->setPosition(static_cast<float>(80 + (i % 10) * 125), static_cast<float>(80 + ((i / 10) % 11) * 62));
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

sdl::DesktopOptions benchOptions(bool windowed) {
    sdl::DesktopOptions options;
    options.offscreen = !windowed;
    options.fixedTimeStep = true;  // no waiting between frames
    options.assetRoots = {pictures().folder};
    options.windowSize = engine::Size(1366, 768);
    return options;
}

// Off-screen: the frame drawn into the surface. In a window: a whole frame (step, draw, present).
void runFrames(benchmark::State& state, engine::Application& app, bool windowed) {
    if (!pictures().ok) {
        state.SkipWithError("cannot write the pictures");
        return;
    }
    sdl::DesktopLoop loop(benchOptions(windowed));
    if (!loop.start(app)) {
        state.SkipWithError("the loop did not start");
        return;
    }
    for (int i = 0; i < 3; ++i) loop.runOneFrame();  // textures made, caches warm
    for (auto _ : state) {
        if (windowed) {
            loop.runOneFrame();
        } else {
            loop.offscreen()->render(loop.runner());
        }
    }
    state.counters["draw_calls"] = static_cast<double>(loop.renderDevice().stats().commands);
}

void testSceneFrame(benchmark::State& state, bool windowed) {
    testscene::TestSceneApp app;
    runFrames(state, app, windowed);
}

void backgroundAndSprites(benchmark::State& state, bool windowed) {
    FieldApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    runFrames(state, app, windowed);
}

void fieldArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"field", "sprites"})
        ->Args({Upright, 0})
        ->Args({BlendedBackground, 0})
        ->Args({Upright, 100})
        ->Args({Turned, 100})
        ->Args({TintedAndFaded, 100})
        ->Args({Turned, 200})
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// field: 0 upright sprites, 1 turned, 2 tinted and faded, 3 background at opacity 254 (blended).
int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("Offscreen/TestSceneFrame", testSceneFrame, false)->Unit(benchmark::kMillisecond);
    fieldArgs(benchmark::RegisterBenchmark("Offscreen/BackgroundAndSprites", backgroundAndSprites, false));
    std::string noDisplay;
    if (sdl::displayAvailable(noDisplay)) {
        // The window's default renderer (OpenGL under a virtual X server).
        benchmark::RegisterBenchmark("Window/TestSceneFrame", testSceneFrame, true)->Unit(benchmark::kMillisecond);
        fieldArgs(benchmark::RegisterBenchmark("Window/BackgroundAndSprites", backgroundAndSprites, true));
    } else {
        std::fprintf(stderr, "render bench: %s; only the off-screen figures are measured\n", noDisplay.c_str());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// OffscreenApp (see OffscreenApp.h).
#include "OffscreenApp.h"

#if __has_include("sdl/desktop_loop.h")

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AppRun.h"
#include "roomkit/Screenshots.h"

namespace {

app::AppPlatform platform(const std::string& settingsFolder) {
    app::AppPlatform platform;
    platform.adNetwork.interstitialAfterSeconds = 0.0;
    platform.assetRoots = {assetPack()};
    platform.settingsFolder = settingsFolder;
    return platform;
}

}  // namespace

OffscreenApp::OffscreenApp(const std::string& settingsFolder) : app_(platform(settingsFolder)) {
    // The machine's sound card, if any, is not the test's: the mixer runs on SDL's dummy driver,
    // which still pulls every sample through the mixer.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdl::DesktopOptions options;
    options.offscreen = true;
    options.windowSize = engine::Size(1366, 768);
    options.assetRoots = app_.platform().assetRoots;
    options.settingsFolder = app_.platform().settingsFolder;
    loop_ = std::make_unique<sdl::DesktopLoop>(options);
    started_ = loop_->start(app_);
}

long OffscreenApp::frames(double seconds) { return std::lround(seconds * 60.0); }

void OffscreenApp::advance(double seconds) {
    for (long i = 0; i < frames(seconds); ++i) loop_->runOneFrame();
}

void OffscreenApp::tap(engine::Vec2 designPoint) {
    const engine::Vec2 view(designPoint.x, 768.0f - designPoint.y);
    runner().touchBegan(0, view);
    loop_->runOneFrame();
    runner().touchEnded(0, view);
}

sdl::OffscreenRenderer* OffscreenApp::shoot(const std::string& name) {
    const std::string path = roomkit::screenshotFolder("screens") + "/" + name;
    if (!loop_->saveScreenshot(path)) return nullptr;
    std::printf("screenshot: %s\n", path.c_str());
    for (const std::string& fault : pictures_.faults(runner(), *loop_->offscreen())) ADD_FAILURE() << name << ": " << fault;
    return loop_->offscreen();
}

#endif  // SDL backend

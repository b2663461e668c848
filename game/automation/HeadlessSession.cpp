// HeadlessSession (see HeadlessSession.h).
#include "automation/HeadlessSession.h"

#include <cmath>

#include "app/start/AppStart.h"
#include "automation/ScreenCapture.h"
#include "automation/ScriptRecorder.h"
#include "engine/runner.h"
#include "headless/headless_backend.h"
#ifdef NESTSWEEP_AUTOMATION_SHOTS
#include "sdl/sdl_font_renderer.h"
#endif

namespace automation {

// Runs the game on a virtual clock, one fixed frame per step, and hands one finger and the back
// key straight to the engine's runner. The constructor makes the app wiring, then the backend,
// then the runner, because the runner's config comes from the backend. After that either startApp
// or runScene gives the runner something to show, and step moves it on. An attached recorder notes
// input before the runner gets it and a frame after it has run, so the script keeps the order of
// events.
HeadlessSession::HeadlessSession(const SessionOptions& options) {
    app::AppPlatform platform;
    platform.javaSide = app::JavaSide::SimulatedAdNetwork;
    platform.adNetwork = options.adNetwork;
    if (!options.assetFolder.empty()) platform.assetRoots.push_back(options.assetFolder);
    platform.settingsFolder = options.settingsFolder;
    app_ = std::make_unique<app::AppStart>(platform);
    windowSize_ = options.windowSize;

    headless::HeadlessOptions backendOptions;
    backendOptions.assetRoots = platform.assetRoots;
    backendOptions.settingsFolder = platform.settingsFolder;
    backendOptions.frameSize = options.windowSize;
    backend_ = std::make_unique<headless::HeadlessBackend>(backendOptions);
    engine::RunnerConfig config = backend_->config();
    if (options.images) config.images = options.images;
    if (options.renderer) config.renderer = options.renderer;
    if (options.audio) config.audio = options.audio;
    if (!options.readPicturesAhead) config.preloadSecondsPerStep = 0;
#ifdef NESTSWEEP_AUTOMATION_SHOTS
    if (options.sdlTextMeasure) {
        textMeasure_ = std::make_unique<sdl::SdlFontRenderer>();
        // The config holds a bare pointer, so textMeasure_ owns the renderer and has to outlive
        // the runner.
        config.fonts = textMeasure_.get();
    }
#endif
    runner_ = std::make_unique<engine::Runner>(config);
    // Seeding comes before startApp, so the application's first random draws already depend on the
    // seed.
    runner_->random().seed(options.seed);
}

HeadlessSession::~HeadlessSession() {
    // Implicit destruction runs in reverse order of declaration and would leave app_ until after
    // backend_; the resets set the order by hand.
    capture_.reset();
    runner_.reset();  // every node goes with it, before the application it may call
    app_.reset();
    textMeasure_.reset();
    backend_.reset();
}

bool HeadlessSession::startApp() {
    app_->initGLContextAttrs();
    return app_->applicationDidFinishLaunching();
}

void HeadlessSession::runScene(engine::Scene* scene) {
    // Does the wiring to the runner without calling applicationDidFinishLaunching, so no start-up
    // scene of the app gets in the way.
    app_->attachTo(*runner_);
    runner_->runWithScene(scene);
}

bridge::DesktopAdNetwork& HeadlessSession::adNetwork() { return *app_->adNetwork(); }

void HeadlessSession::noteInRecording(const std::string& comment) {
    if (recorder_) recorder_->line(comment);
}

void HeadlessSession::enterBackground() { app_->applicationDidEnterBackground(); }

void HeadlessSession::enterForeground() { app_->applicationWillEnterForeground(); }

bool HeadlessSession::saveScreenshot(const std::string& path, std::string& error) {
    // Made on first use with the constructor's window size, then kept for later screenshots.
    if (!capture_) capture_ = std::make_unique<ScreenCapture>(windowSize_);
    return capture_->saveScreenshot(*runner_, path, error);
}

// The runner exists from construction on, so values can be stored before startApp lets the game
// read them.
engine::Settings* HeadlessSession::settingsBeforeStart() { return &runner_->settings(); }

bool HeadlessSession::step() {
    if (hasEnded()) return false;
    // Counted before the frame runs: a stepper or observer that asks frameCount() during the first
    // frame gets 1.
    ++frames_;
    if (stepper_) {
        stepper_(*runner_, kFrameSeconds);
    } else {
        runner_->step(kFrameSeconds);
    }
    // The frame in which the application ends is still recorded and observed, and returns true;
    // the next call returns false.
    if (recorder_) recorder_->frame();
    if (frameObserver_) frameObserver_();
    return true;
}

void HeadlessSession::advance(double seconds) {
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and steps once, 0.005 s is 0.3 and steps
    // none. A negative time never enters the loop.
    const long frames = std::lround(seconds / static_cast<double>(kFrameSeconds));
    for (long i = 0; i < frames && step(); ++i) {
    }
}

double HeadlessSession::now() const { return runner_->totalTime(); }

bool HeadlessSession::hasEnded() const { return endedEarly_ || runner_->hasEnded(); }

engine::Vec2 HeadlessSession::toView(engine::Vec2 designPoint) const {
    // Only y is flipped, from a bottom-left to a top-left origin: with a height of 768, y = 100
    // becomes 668.
    return engine::Vec2(designPoint.x, runner_->winSize().height - designPoint.y);
}

// Input after the end of the application goes nowhere (and is not recorded).
void HeadlessSession::touchDown(engine::Vec2 point) {
    if (runner_->hasEnded()) return;
    // A second down without an up would start a second touch on the same id: end the first.
    if (fingerDown_) touchUp(finger_);
    finger_ = point;
    fingerDown_ = true;
    ++touches_;
    if (recorder_) recorder_->touch("down", point);
    runner_->touchBegan(kFingerId, toView(point));
}

void HeadlessSession::touchMove(engine::Vec2 point) {
    // Stored even with the finger up, so fingerPoint() follows; only a move with the finger down
    // goes further.
    finger_ = point;
    if (!fingerDown_ || runner_->hasEnded()) return;
    if (recorder_) recorder_->touch("move", point);
    runner_->touchMoved(kFingerId, toView(point));
}

void HeadlessSession::touchUp(engine::Vec2 point) {
    finger_ = point;
    if (!fingerDown_) return;
    // Cleared before the end check, so an application that ended in mid-touch does not leave
    // isFingerDown() true.
    fingerDown_ = false;
    if (runner_->hasEnded()) return;
    if (recorder_) recorder_->touch("up", point);
    runner_->touchEnded(kFingerId, toView(point));
}

void HeadlessSession::pressBack() {
    if (runner_->hasEnded()) return;
    if (recorder_) recorder_->back();
    runner_->keyPressed(engine::KeyCode::Back);
    runner_->keyReleased(engine::KeyCode::Back);
}

}  // namespace automation

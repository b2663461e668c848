// LoopSession (see LoopSession.h).
#include "automation/LoopSession.h"

#include <cmath>

#include "engine/runner.h"
#include "sdl/desktop_loop.h"

namespace automation {

namespace {

// Plays a script's input into a real SDL window loop by queuing platform events that a later frame
// handles. startApp has to succeed first: until then hasEnded() is true, input is dropped and
// step() does nothing. Finger position and state change here at the call, so they run ahead of the
// game until the next step. This constant only turns seconds into a number of frames.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Works on a copy, so the caller's options stay as they were. Whatever they asked for, the window
// is real, the step is fixed and frames are not paced to the clock.
sdl::DesktopOptions fixedSteps(sdl::DesktopOptions options) {
    options.offscreen = false;
    options.fixedTimeStep = true;
    options.paceFixedSteps = false;
    return options;
}

}  // namespace

LoopSession::LoopSession(const sdl::DesktopOptions& options, engine::Application& app)
    : loop_(std::make_unique<sdl::DesktopLoop>(fixedSteps(options))), app_(app) {}

// Defined here because the header only forward-declares DesktopLoop, and unique_ptr needs the
// complete type to delete it.
LoopSession::~LoopSession() = default;

bool LoopSession::startApp() {
    started_ = loop_->start(app_);
    if (!started_) error_ = loop_->error();
    return started_;
}

bool LoopSession::step() { return started_ && loop_->runOneFrame(); }

void LoopSession::advance(double seconds) {
    const long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames && step(); ++i) {
    }
}

// Before a successful start the runner is not asked, and the time is 0.
double LoopSession::now() const { return started_ ? loop_->runner().totalTime() : 0.0; }

bool LoopSession::hasEnded() const { return !started_ || loop_->isFinished(); }

engine::Runner& LoopSession::runner() { return loop_->runner(); }

engine::Vec2 LoopSession::toWindow(engine::Vec2 designPoint) const {
    // Exact fit: the design space is stretched over the whole window.
    const engine::Size design = loop_->runner().winSize();
    const engine::Size window = loop_->windowSize();
    // Without a design size there is no scale and the division would be by zero, so the point is
    // returned unchanged.
    if (design.width <= 0 || design.height <= 0) return designPoint;
    // Scales each axis on its own and flips y: with a 1024x768 design in a 2048x1536 window, (100,
    // 100) becomes (200, 1336).
    return engine::Vec2(designPoint.x * window.width / design.width,
                        (design.height - designPoint.y) * window.height / design.height);
}

void LoopSession::touchDown(engine::Vec2 point) {
    if (hasEnded()) return;
    // A second down without an up would start a second touch: end the first.
    if (fingerDown_) touchUp(finger_);
    finger_ = point;
    fingerDown_ = true;
    loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::FingerDown, toWindow(point));
}

void LoopSession::touchMove(engine::Vec2 point) {
    finger_ = point;
    if (!fingerDown_ || hasEnded()) return;
    loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::FingerMove, toWindow(point));
}

void LoopSession::touchUp(engine::Vec2 point) {
    finger_ = point;
    if (!fingerDown_) return;
    // Cleared even when the game has ended and no event is queued, so the finger never stays down.
    fingerDown_ = false;
    if (hasEnded()) return;
    loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::FingerUp, toWindow(point));
}

void LoopSession::pressBack() {
    // One event stands for the whole key press; no separate release is queued.
    if (!hasEnded()) loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::BackKey);
}

void LoopSession::enterBackground() {
    if (!hasEnded()) loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::EnterBackground);
}

void LoopSession::enterForeground() {
    if (!hasEnded()) loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::EnterForeground);
}

void LoopSession::loseTextures() {
    if (!hasEnded()) loop_->queuePlatformEvent(sdl::DesktopLoop::PlatformEvent::RenderDeviceReset);
}

bool LoopSession::saveScreenshot(const std::string& path, std::string& error) {
    // Asks started_, not hasEnded(), so a finished game can still be asked for its picture.
    if (!started_) {
        error = "the game has not started";
        return false;
    }
    if (loop_->saveScreenshot(path)) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace automation

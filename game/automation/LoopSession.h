// LoopSession: a script's session in a platform entry's SDL loop (the phone library's SDL_main
// with a script argument): the app runs in the real window, drawn by the real renderer, and the
// script's finger, back key and life-cycle changes are queued as the platform's own events
// (sdl::DesktopLoop::queuePlatformEvent), which the next frame handles by the path real ones
// take. Each frame steps exactly 1/60 s and follows the previous one at once. `set` and `check`
// lines are the headless run's only (the engine starts with the app here).
// Does not own the application.
#pragma once

#include <memory>
#include <string>

#include "automation/ScriptSession.h"
#include "sdl/desktop.h"

namespace engine {
class Application;
}
namespace sdl {
class DesktopLoop;
}

namespace automation {

class LoopSession : public ScriptSession {
public:
    /// Opens nothing yet: startApp opens the window and starts `app` in it.
    LoopSession(const sdl::DesktopOptions& options, engine::Application& app);
    LoopSession(const LoopSession&) = delete;
    LoopSession& operator=(const LoopSession&) = delete;
    ~LoopSession() override;

    bool startApp() override;
    bool step() override;
    void advance(double seconds) override;
    double now() const override;
    bool hasEnded() const override;

    /// Queued for the next frame.
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 point) override;
    void touchUp(engine::Vec2 point) override;
    void pressBack() override;
    engine::Vec2 fingerPoint() const override { return finger_; }
    bool isFingerDown() const override { return fingerDown_; }

    /// Queued for the next frame, as the platform sends them.
    void enterBackground() override;
    void enterForeground() override;
    void loseTextures() override;

    /// The window's own frame, drawn by its renderer.
    bool saveScreenshot(const std::string& path, std::string& error) override;
    engine::Settings* settingsBeforeStart() override { return nullptr; }
    engine::Runner& runner() override;

    /// Why startApp failed ("" when it did not, or when the application refused).
    const std::string& error() const { return error_; }
    sdl::DesktopLoop& loop() { return *loop_; }

private:
    engine::Vec2 toWindow(engine::Vec2 designPoint) const;

    std::unique_ptr<sdl::DesktopLoop> loop_;
    engine::Application& app_;
    std::string error_;
    bool started_ = false;
    engine::Vec2 finger_;
    bool fingerDown_ = false;
};

}  // namespace automation

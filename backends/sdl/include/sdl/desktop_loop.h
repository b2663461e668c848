// DesktopLoop: one desktop run of an engine application: SDL, the window (or the off-screen
// surface), the backend objects, the Runner, and the frame loop as one call per frame
// (runOneFrame), so a web build can later let the browser call it. Turns window events into the
// application's background / foreground hooks and the end of the run. runDesktop and
// runOffscreen (desktop.h) are this class with a loop around it; tests drive it directly.
// Does not own the application.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/math.h"
#include "sdl/desktop.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Application;
class Runner;
}

namespace sdl {

class SdlUse;
class SdlImageSource;
class SdlFontRenderer;
class SdlRenderDevice;
class SdlAudioDevice;
class OffscreenRenderer;
class InputTranslator;

/// A desktop run, one frame at a time.
class DesktopLoop : private engine::ViewFactory {
public:
    explicit DesktopLoop(const DesktopOptions& options);
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;
    /// Destroys the runner (and every node) first, then the backend objects, then SDL's.
    ~DesktopLoop() override;

    /// Asks the application for its surface attributes, opens the window (or the off-screen
    /// surface) and the engine, and calls applicationDidFinishLaunching. False when something
    /// could not start (error() says what) or the application refused (error() is then "").
    bool start(engine::Application& app);
    /// One frame: events (input, window, lifecycle), runner.step(dt), draw, present. Returns
    /// false (doing nothing) once the run is over: the window closed, the game ended or
    /// options.frames have run. `draw` false steps the frame without drawing it: for a frame
    /// that no screen would show (the page running several frames before the browser shows one).
    bool runOneFrame(bool draw = true);
    /// Waits until the next frame is due at the runner's frame interval (real-time runs, and
    /// fixed-step runs in a window with paceFixedSteps; off-screen and other fixed-step runs do
    /// not wait). In the background it waits for events.
    void waitForNextFrame();
    /// The time since the last frame was a pause (the page held upright), not game time: the
    /// next real-time step does not count it.
    void resumeAfterPause();
    /// Draws the scene as it is now and writes it as a PNG; false when it cannot.
    bool saveScreenshot(const std::string& path);
    /// Resizes the window or the off-screen surface, as a user dragging the window's edge.
    void resize(engine::Size pixels);

    /// What a platform sends the app: the phone's finger, its back key, its life cycle and the
    /// loss of the GL context's textures.
    enum class PlatformEvent {
        FingerDown, FingerMove, FingerUp, BackKey, EnterBackground, EnterForeground, RenderDeviceReset,
    };
    /// Queues `event` in SDL's event queue as the platform puts it there (SDL's phone glue does
    /// just this), so the next frame handles it by the path a real one takes. `windowPoint`:
    /// where the finger is, in window coordinates (origin top-left). For an entry that plays a
    /// script in the platform's place. Returns whether SDL took it.
    bool queuePlatformEvent(PlatformEvent event, engine::Vec2 windowPoint = engine::Vec2());

    bool isFinished() const { return finished_; }
    const std::string& error() const { return error_; }
    long framesRun() const { return frames_; }
    /// Whether the application was sent to the background (window minimised).
    bool isInBackground() const { return inBackground_; }
    /// Window size in window coordinates (the off-screen surface's size off-screen).
    engine::Size windowSize() const;
    /// The title the window shows ("" off-screen).
    std::string windowTitle() const;

    engine::Runner& runner() { return *runner_; }
    SdlRenderDevice& renderDevice() { return *device_; }
    SdlAudioDevice& audio() { return *audio_; }
    SdlFontRenderer& fonts() { return *fonts_; }
    /// The off-screen renderer (null in a window).
    OffscreenRenderer* offscreen() { return offscreen_.get(); }

private:
    engine::View* createView(const std::string& name) override;
    bool openWindow(engine::Application& app);
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void syncViewSize();
    void drawAndPresent();
    float nextStepSeconds();

    DesktopOptions options_;
    std::unique_ptr<SdlUse> sdl_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
    std::unique_ptr<SdlImageSource> ownImages_;
    std::unique_ptr<SdlFontRenderer> ownFonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> ownDevice_;
    SdlImageSource* images_ = nullptr;
    SdlFontRenderer* fonts_ = nullptr;
    SdlRenderDevice* device_ = nullptr;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<engine::Runner> runner_;
    std::unique_ptr<InputTranslator> input_;
    engine::Application* app_ = nullptr;
    std::string error_;
    std::uint64_t lastStepCounter_ = 0;
    std::uint64_t frameStartCounter_ = 0;
    long frames_ = 0;
    bool finished_ = false;
    bool inBackground_ = false;
    bool windowShown_ = false;
};

}  // namespace sdl

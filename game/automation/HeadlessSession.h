// HeadlessSession: one headless run of the game for the automation tools (the script runner,
// the player bot, the demo): the headless backend on a virtual clock, the engine, the game wired
// as on the desktop by the app start (the simulated ad network behind the ad bridge), one finger
// and the back key at design points, fixed 1/60 s frames. Screenshots go through a
// ScreenCapture the caller attaches (automation/ScreenCapture.h).
// Does not decide what to do: its callers do. One session at a time (the engine allows one
// runner, the bridge one app start).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "automation/ScriptSession.h"
#include "bridge/desktop/AdNetworkOptions.h"
#include "engine/math.h"

namespace engine {
class Application;
class Runner;
class Scene;
}
namespace headless {
class HeadlessBackend;
}
namespace bridge {
class DesktopAdNetwork;
}
namespace app {
class AppStart;
}
namespace engine {
class FontRenderer;
class AudioDevice;
class ImageSource;
class RenderDevice;
}

namespace automation {

class ScreenCapture;
class ScriptRecorder;

/// What a session is built from.
struct SessionOptions {
    std::string assetFolder;              ///< absolute folder of the asset pack
    std::string settingsFolder;           ///< "" = the engine's default folder
    engine::Size windowSize{1366, 768};   ///< the headless view's size in pixels
    bridge::AdNetworkOptions adNetwork;   ///< the simulated ad network
    std::uint32_t seed = 1;               ///< the engine's random generator, seeded at creation
    /// Labels measured by the SDL font renderer, as the screenshots rasterise them (in a build
    /// with the SDL backend; elsewhere the headless fixed-width rule, which unit tests keep).
    bool sdlTextMeasure = false;
    /// Pictures read, frames drawn and sounds played by these instead of the headless backend's
    /// (null: the backend's, which read only picture sizes, draw nothing and record the sounds).
    /// A benchmark gives the SDL backend's here, so that the game reads, decodes and draws its
    /// pictures (and plays its sounds) as a window does. Not owned; they must outlive the session.
    engine::ImageSource* images = nullptr;
    engine::RenderDevice* renderer = nullptr;
    engine::AudioDevice* audio = nullptr;
    /// Whether pictures are read ahead of the scenes that show them (engine::PicturePreloader);
    /// a benchmark turns it off to show the frames without it.
    bool readPicturesAhead = true;
};

class HeadlessSession : public ScriptSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// The touch id of the session's one finger.
    static constexpr int kFingerId = 0;

    /// Wires the game (the app start: the simulated ad network, the game's globals reset) and
    /// builds the backend and the engine.
    explicit HeadlessSession(const SessionOptions& options);
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
    /// Destroys the engine (every node) first, then the application and the backend.
    ~HeadlessSession() override;

    /// Starts the game's application (AppDelegate); false when it refused to start.
    bool startApp() override;
    /// Runs `scene` without the application delegate (tests of the automation on a scene of
    /// their own); the wiring of the app start holds for it.
    void runScene(engine::Scene* scene);

    /// One frame of 1/60 s; false (nothing done) once the application has ended.
    bool step() override;
    /// Frames for `seconds` of game time (whole frames, at least 0); stops early at the end.
    void advance(double seconds) override;
    /// Game seconds so far.
    double now() const override;
    /// Whether the application asked to end (the back key on the title screen), or the session
    /// was ended early.
    bool hasEnded() const override;

    /// What runs a frame: by default `runner.step(dt)`. A benchmark puts its own in (to time the
    /// frame, or draw it as well); it must step the runner once by `dt`. {} restores the default.
    using Stepper = std::function<void(engine::Runner& runner, float dt)>;
    void setStepper(Stepper stepper) { stepper_ = std::move(stepper); }
    /// Ends the session as if the application had ended: step() does nothing from now on, so
    /// whoever drives it (the player bot) stops at once.
    void endEarly() { endedEarly_ = true; }
    /// Frames stepped so far.
    long frameCount() const { return frames_; }

    // --- The finger (design points, origin bottom-left) and the back key ----------------------
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 point) override;
    void touchUp(engine::Vec2 point) override;
    void pressBack() override;
    /// Where the finger is, or was last.
    engine::Vec2 fingerPoint() const override { return finger_; }
    bool isFingerDown() const override { return fingerDown_; }
    /// Number of touch-downs so far.
    long touchCount() const { return touches_; }

    engine::Runner& runner() override { return *runner_; }

    /// The application's background and foreground handlers (nothing is drawn headless, so
    /// losing textures changes nothing).
    void enterBackground() override;
    void enterForeground() override;
    void loseTextures() override {}
    /// Drawn by the SDL backend's off-screen renderer (in a build that has it).
    bool saveScreenshot(const std::string& path, std::string& error) override;
    engine::Settings* settingsBeforeStart() override;
    /// The headless backend (its recording audio device knows which loops play).
    headless::HeadlessBackend& backend() { return *backend_; }
    /// The simulated ad network behind the ad bridge.
    bridge::DesktopAdNetwork& adNetwork();

    /// Every later frame, touch and back key is written to `recorder` as script lines (null:
    /// none). Not owned; it must outlive the session or be detached first.
    void recordInto(ScriptRecorder* recorder) { recorder_ = recorder; }
    /// A `# comment` line in the recording (none when nothing records).
    void noteInRecording(const std::string& comment);
    /// Called after every frame (null: nothing), for watches that need every frame.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

private:
    engine::Vec2 toView(engine::Vec2 designPoint) const;

    std::unique_ptr<app::AppStart> app_;
    std::unique_ptr<headless::HeadlessBackend> backend_;
    std::unique_ptr<engine::FontRenderer> textMeasure_;  // null: the backend's fixed-width rule
    std::unique_ptr<engine::Runner> runner_;
    std::unique_ptr<ScreenCapture> capture_;  // made at the first screenshot
    engine::Size windowSize_;
    ScriptRecorder* recorder_ = nullptr;
    std::function<void()> frameObserver_;
    Stepper stepper_;
    bool endedEarly_ = false;
    long frames_ = 0;
    engine::Vec2 finger_;
    bool fingerDown_ = false;
    long touches_ = 0;
};

}  // namespace automation

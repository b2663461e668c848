// Runner: the one engine context of the process. Owns the running scene and the scene
// switches (at once or through a fade), the scheduler, action manager, event dispatcher,
// autorelease pool, texture cache and picture preloader, files, settings, audio facade and random
// generator; holds the
// backend interfaces it was given. The backend owns the loop and calls step(dt) once per frame,
// delivers input between steps, and draws the list from buildDrawList().
#pragma once

#include <atomic>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/action_manager.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/event_dispatcher.h"
#include "engine/file_reader.h"
#include "engine/files.h"
#include "engine/math.h"
#include "engine/picture_preloader.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/settings.h"
#include "engine/texture.h"

namespace engine {

class Scene;
class View;

/// What a Runner is built from. Null backend pointers get the engine's null implementations
/// (pictures unreadable, fixed-width text, silent audio, no drawing, views of the design size).
struct RunnerConfig {
    ImageSource* images = nullptr;
    FontRenderer* fonts = nullptr;
    RenderDevice* renderer = nullptr;
    AudioDevice* audio = nullptr;
    ViewFactory* views = nullptr;
    FileReader* files = nullptr;          ///< the platform's file reader (null: the process's files)
    std::vector<std::string> assetRoots;  ///< folders holding the assets (absolute, or the
                                          ///< reader's own root "" on the phone)
    std::string settingsFolder;           ///< "" = Settings::defaultFolder()
    Size designSize{1366, 768};           ///< design size until a view sets its own
    /// Seconds of each step given to reading pictures ahead (PicturePreloader): with the draw
    /// of a busy screen (about 6 ms on the software renderer) the frame stays well inside 16.7 ms.
    /// 0 or less: nothing is read ahead (each picture is read when a scene asks for it).
    double preloadSecondsPerStep = 0.005;
};

/// The engine context.
class Runner {
public:
    /// Builds the context and makes it Runner::instance(). Only one may exist at a time.
    explicit Runner(const RunnerConfig& config = RunnerConfig());
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    /// Ends the running scene (its nodes leave the scene) and destroys every node and object.
    ~Runner();
    /// The current context, or null. (Readable from any thread, but another thread must post
    /// through postToMainThread, never through the pointer: the engine may be going.)
    static Runner* instance() { return instance_.load(); }
    /// Queues `task` in the running engine's main-thread queue, which the next step runs first.
    /// Any thread. False (the task dropped) when no engine runs. Safe while the engine is being
    /// destroyed on the main thread: a post either lands before the destruction begins (and
    /// the queue is discarded with the engine) or finds no engine.
    static bool postToMainThread(std::function<void()> task);
    /// Whether the calling thread is the main thread: the one that made this runner. Any thread.
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // --- Scenes --------------------------------------------------------------------------------
    /// Runs the first scene at once (or replaces the running one like replaceScene).
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the start of the next step; the old scene's nodes leave the
    /// scene (their actions, timers and listeners are removed). Input until then is dropped.
    void replaceScene(Scene* scene);
    /// Replaces the running scene through a fade of `seconds`: the old scene freezes and input
    /// stops; a black overlay grows for the first half, then the new scene enters and the
    /// overlay shrinks.
    void replaceSceneWithFade(Scene* scene, float seconds);
    /// The running scene, or null.
    Scene* runningScene() const { return runningScene_; }
    /// Whether a fade is in progress.
    bool isInTransition() const { return fade_.active; }
    /// Whether a replaceScene waits for the start of the next step.
    bool isSceneSwitchPending() const { return pendingScene_ != nullptr; }

    // --- View and frame loop -------------------------------------------------------------------
    /// The view, or null before the application sets one.
    View* view() const { return view_; }
    /// Sets (and retains) the view.
    void setView(View* view);
    /// A new view from the backend's view factory (autoreleased).
    View* createView(const std::string& name);
    /// The design size (the view's design resolution, or the configured size before a view).
    Size winSize() const;
    /// The view's frame size in window pixels (the design size when there is no view).
    Size frameSize() const;
    /// The render device's drawable in pixels (the screen's pixels on a phone), or frameSize()
    /// when the device does not know it (the headless backend).
    Size drawablePixels() const;
    /// A view point (design units, origin top-left) in design space: (x, designHeight - y).
    Vec2 convertToGL(Vec2 viewPoint) const;
    /// Turns the frame-statistics overlay on or off (a backend may draw it).
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    /// Seconds between frames the backend should aim for.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    /// While stopped, step() advances no time (no actions, no timers).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the application to end; the backend's loop exits.
    void end();
    /// Whether end() was called.
    bool hasEnded() const { return ended_; }
    /// Game time (seconds) at which end() was called, or -1.
    double endTime() const { return endTime_; }

    /// One frame: main-thread queue -> pending scene switch -> actions -> timers -> pictures read
    /// ahead -> pool drain.
    void step(float dt);
    /// Seconds of game time stepped so far.
    double totalTime() const { return totalTime_; }
    /// Number of steps that advanced time.
    std::uint64_t frameCount() const { return frameCount_; }

    // --- Input (the backend calls these between steps; points in view design units) -----------
    void touchBegan(int id, Vec2 viewPoint);
    void touchMoved(int id, Vec2 viewPoint);
    void touchEnded(int id, Vec2 viewPoint);
    void touchCancelled(int id, Vec2 viewPoint);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // --- Drawing -------------------------------------------------------------------------------
    /// Fills `list` with the visible scene (and the fade overlay) in draw order.
    void buildDrawList(DrawList& list);
    /// Builds the frame's list into the runner's own buffers and hands it to the render device.
    void drawFrame();

    // --- Services ------------------------------------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& dispatcher() { return dispatcher_; }
    AutoreleasePool& autoreleasePool() { return pool_; }
    TextureCache& textures() { return *textures_; }
    PicturePreloader& preloader() { return *preloader_; }
    Files& files() { return files_; }
    Settings& settings() { return *settings_; }
    Audio& audio() { return *audio_; }
    Random& random() { return random_; }
    ImageSource& images() { return *images_; }
    FontRenderer& fonts() { return *fonts_; }
    /// A new arrival number for z-order ties.
    std::uint64_t nextArrival() { return ++arrivalCounter_; }

private:
    struct Fade {
        bool active = false;
        bool switched = false;
        double duration = 0.0;
        double elapsed = 0.0;
        Scene* incoming = nullptr;
    };
    void switchToPendingScene();
    void enterScene(Scene* scene);
    void exitRunningScene();
    void advanceFade(double dt);
    void freezeTree(Node* node);
    void drawNode(DrawList& list, Node* node, const AffineTransform& parentWorld,
                  unsigned parentOpacity);
    bool inputAllowed() const;

    static std::atomic<Runner*> instance_;
    // The engine that posts from other threads reach: set by the constructor, cleared first
    // thing in the destructor, both under postMutex() (runner.cpp).
    static Runner* postTarget_;
    const std::thread::id mainThread_ = std::this_thread::get_id();

    std::unique_ptr<ImageSource> ownImages_;
    std::unique_ptr<FontRenderer> ownFonts_;
    std::unique_ptr<RenderDevice> ownRenderer_;
    std::unique_ptr<AudioDevice> ownAudio_;
    std::unique_ptr<ViewFactory> ownViews_;
    ImageSource* images_;
    FontRenderer* fonts_;
    RenderDevice* renderer_;
    AudioDevice* audioDevice_;
    ViewFactory* views_;

    AutoreleasePool pool_;
    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    Files files_;
    Random random_;
    std::unique_ptr<TextureCache> textures_;
    double preloadSecondsPerStep_;
    std::unique_ptr<PicturePreloader> preloader_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Audio> audio_;

    Size designSize_;
    View* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* pendingScene_ = nullptr;
    double pendingFadeSeconds_ = 0.0;  // > 0: the pending switch goes through a fade
    Fade fade_;
    DrawList frameList_;
    double totalTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t arrivalCounter_ = 0;
    double animationInterval_ = 1.0 / 60.0;
    double endTime_ = -1.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine

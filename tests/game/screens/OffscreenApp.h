// OffscreenApp: the real app in an off-screen run of the SDL backend (its picture decoder, font
// renderer, software renderer and SDL_mixer on SDL's dummy sound driver), started by the app
// start as the desktop program is, stepped 1/60 s a frame and touched from the test. For the
// screen tests that need what the headless backend does not do: draw and play sound.
#pragma once

#if __has_include("sdl/desktop_loop.h")

#include <memory>
#include <string>

#include "app/start/AppStart.h"
#include "engine/engine.h"
#include "roomkit/PictureCheck.h"
#include "sdl/desktop_loop.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_audio_device.h"

class OffscreenApp {
public:
    /// Started at once on this build's asset pack, settings in `settingsFolder`, the
    /// interstitial ready at once.
    explicit OffscreenApp(const std::string& settingsFolder);

    bool started() const { return started_; }
    engine::Runner& runner() { return loop_->runner(); }
    sdl::SdlAudioDevice& audio() { return loop_->audio(); }
    /// Frames for `seconds`.
    void advance(double seconds);
    /// Steps until a layer of type T runs; whether one did.
    template <class T>
    bool waitFor(double maxSeconds) {
        for (long i = 0; i < frames(maxSeconds); ++i) {
            if (find<T>()) return true;
            loop_->runOneFrame();
        }
        return find<T>() != nullptr;
    }
    /// The running scene's layer of type T, or null.
    template <class T>
    T* find() {
        engine::Scene* scene = runner().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->children()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }
    /// Down, a frame, up at a design point.
    void tap(engine::Vec2 designPoint);
    /// Saves the frame as it is now as `name` in the screens' screenshot folder, fails the test
    /// for each way it differs from the scene (roomkit/PictureCheck.h), and returns the renderer
    /// to read pixels from (null when it could not be saved).
    sdl::OffscreenRenderer* shoot(const std::string& name);

private:
    static long frames(double seconds);

    app::AppStart app_;  // outlives the loop
    std::unique_ptr<sdl::DesktopLoop> loop_;
    roomkit::PictureCheck pictures_;
    bool started_ = false;
};

#endif  // SDL backend

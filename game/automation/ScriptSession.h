// ScriptSession: what a script plays on, one frame at a time: the game on the headless backend
// (HeadlessSession: the desktop's --script), or in the SDL loop of a platform entry
// (LoopSession: the phone library's SDL_main with a script argument). The script runner knows
// only this. Main thread only.
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {
class Runner;
class Settings;
}

namespace automation {

class ScriptSession {
public:
    virtual ~ScriptSession() = default;

    /// Starts the game's application; false when it refused to start (or could not).
    virtual bool startApp() = 0;
    /// One frame of the session's step; false (nothing done) once the application has ended.
    virtual bool step() = 0;
    /// Frames for `seconds` (whole frames of 1/60 s, at least 0); stops early at the end.
    virtual void advance(double seconds) = 0;
    /// Game seconds so far.
    virtual double now() const = 0;
    /// Whether the application has ended (or the session was ended early).
    virtual bool hasEnded() const = 0;

    /// The finger at design points (origin bottom-left), and the back key.
    virtual void touchDown(engine::Vec2 point) = 0;
    virtual void touchMove(engine::Vec2 point) = 0;
    virtual void touchUp(engine::Vec2 point) = 0;
    virtual void pressBack() = 0;
    virtual engine::Vec2 fingerPoint() const = 0;
    virtual bool isFingerDown() const = 0;

    /// The app's life cycle as the platform reports it, and the loss of the render device's
    /// textures. Where nothing is drawn, losing textures changes nothing.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void loseTextures() = 0;

    /// Writes the frame as it is now as a PNG; false with `error` set when it cannot.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;

    /// The store that `set` lines write before the app starts, or null where the session
    /// cannot offer it then (the engine starts with the app).
    virtual engine::Settings* settingsBeforeStart() = 0;

    virtual engine::Runner& runner() = 0;
};

}  // namespace automation

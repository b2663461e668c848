// Application: the base of the game's application delegate, which the backend calls at start-up
// and when the app goes to the background and back. Owns only the drawing-surface attributes the
// app asks for; does not run a loop (the backend does).
#pragma once

namespace engine {

/// Drawing-surface attributes an application asks for (bits per channel, samples).
struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisamplingCount = 0;
};

/// The game's application delegate derives from this.
class Application {
public:
    virtual ~Application() = default;
    /// Called first: the application sets its surface attributes here.
    virtual void initGLContextAttrs() {}
    /// Called once the engine is ready: set up the view and run the first scene. False = abort.
    virtual bool applicationDidFinishLaunching() = 0;
    /// Called when the app goes to the background.
    virtual void applicationDidEnterBackground() {}
    /// Called when the app comes back to the foreground.
    virtual void applicationWillEnterForeground() {}

    /// Sets the surface attributes (read by the backend after initGLContextAttrs).
    void setGLContextAttrs(const GLContextAttrs& attrs) { attrs_ = attrs; }
    /// The surface attributes asked for.
    const GLContextAttrs& glContextAttrs() const { return attrs_; }

private:
    GLContextAttrs attrs_;
};

}  // namespace engine

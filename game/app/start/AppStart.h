// AppStart: the one place that wires the game for a platform. Every entry (the desktop program
// and its headless tools, the web page, the phone's SDL_main) describes what differs on its
// platform (AppPlatform) and hands an AppStart, an engine application, to its loop; the rest is
// done here, the same way everywhere, so that no platform can forget a piece:
//  - the Java side behind the ad bridge: the phone's JNI caller (installed when the JVM loaded
//    the library) or the simulated ad network, ticked with each frame's game time;
//  - bridge work posted from foreign threads (the ad SDK's reward callbacks) goes into the
//    engine's main-thread queue, which the loop drains at the start of every frame;
//  - the icon ad's rectangle is computed against the drawable's size in pixels, asked at each
//    call, so it follows resizes;
//  - the room opener the screens and the level-complete panel use (the room table);
//  - the game's four globals start as a new process has them.
// The asset folders and the settings folder are the platform's too: AppPlatform carries them to
// the entry's backend. Undoes the hooks when destroyed. One at a time; main thread only.
// Does not run a loop and knows no backend: the entries do (app/sdl/, app/desktop/).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/desktop/AdNetworkOptions.h"
#include "engine/application.h"

namespace bridge {
class DesktopAdNetwork;
class JavaStaticCaller;
}
namespace engine {
class Runner;
}

namespace app {

/// Who answers the bridge's calls to the app's Java side.
enum class JavaSide {
    Jni,                 ///< the phone: the JNI caller the library installed in JNI_OnLoad
    SimulatedAdNetwork,  ///< the desktop and the web page: a simulated ad network on game time
};

/// What differs between platforms.
struct AppPlatform {
    JavaSide javaSide = JavaSide::SimulatedAdNetwork;
    bridge::AdNetworkOptions adNetwork;    ///< how the simulated network behaves (not used with JNI)
    std::vector<std::string> assetRoots;   ///< where the asset pack is, searched in order
    std::string settingsFolder;            ///< the settings file's folder ("" = the engine's default)
};

class AppStart final : public engine::Application {
public:
    /// Wires `platform` now; the loop starts `delegate` (not owned: the phone's start hook holds
    /// it) through this object.
    AppStart(AppPlatform platform, engine::Application& delegate);
    /// Wires `platform` with an AppDelegate of its own.
    explicit AppStart(AppPlatform platform);
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;
    /// Stops the clock and takes the hooks back (the Java caller as it was before).
    ~AppStart() override;

    /// The delegate's surface attributes.
    void initGLContextAttrs() override;
    /// Attaches to the running engine (attachTo), then the delegate's start sequence.
    bool applicationDidFinishLaunching() override;
    /// The delegate's background and foreground handlers.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// What needs the engine: the simulated network's clock ticks every frame of `runner` from
    /// now on, before the game's timers see the frame. applicationDidFinishLaunching does this
    /// itself; a test that runs one screen on an engine without the delegate calls it. The
    /// runner must outlive this object or be destroyed before it.
    void attachTo(engine::Runner& runner);

    const AppPlatform& platform() const { return platform_; }
    /// The simulated ad network, or null with JNI.
    bridge::DesktopAdNetwork* adNetwork() { return network_.get(); }
    /// The application delegate this object starts.
    engine::Application& delegate() { return delegate_; }

private:
    void detachClock();

    AppPlatform platform_;
    std::unique_ptr<engine::Application> ownDelegate_;
    engine::Application& delegate_;
    std::unique_ptr<bridge::DesktopAdNetwork> network_;
    bridge::JavaStaticCaller* previousCaller_ = nullptr;
    engine::Runner* clockRunner_ = nullptr;
};

}  // namespace app

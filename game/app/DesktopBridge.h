// DesktopBridge: wires the ad and rating bridge to the engine and to the desktop ad network
// stand-in, for the desktop program and the game tests alike: the bridge's main-thread posts go
// to the engine's main-thread queue, the icon ad's screen size is the view's frame size, every
// Java call goes to the given DesktopAdNetwork, and the network's clock is ticked once per
// frame with the game time that frame advanced (it stops when the frame loop stops).
// Undoes all of it when destroyed. Does not own the network: it must outlive this object.
// Main thread only; one at a time.
#pragma once

namespace bridge {
class DesktopAdNetwork;
class JavaStaticCaller;
}

namespace engine {
class Runner;
}

class DesktopBridge {
public:
    /// Installs the poster, the screen-size source and `network` as the Java caller. Works
    /// before the engine exists (posts and sizes look for the running engine when used).
    explicit DesktopBridge(bridge::DesktopAdNetwork& network);
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;
    /// Stops the clock and restores the caller, the poster and the screen size source.
    ~DesktopBridge();

    /// Ticks the network every frame of `runner` from now on, with the frame's game seconds,
    /// before the frame's timers run (when attached before the game schedules any). The
    /// runner must outlive this object or be detached first.
    void attachClock(engine::Runner& runner);
    /// Stops ticking (also done by the destructor).
    void detachClock();

private:
    bridge::DesktopAdNetwork& network_;
    bridge::JavaStaticCaller* previousCaller_;
    engine::Runner* clockRunner_ = nullptr;
};

// DesktopBridge: the bridge's three hooks and the ad network's clock.
#include "app/DesktopBridge.h"

#include <functional>
#include <utility>

#include "bridge/JavaStaticCaller.h"
#include "bridge/MainThreadPost.h"
#include "bridge/ScreenSize.h"
#include "bridge/desktop/DesktopAdNetwork.h"
#include "engine/runner.h"
#include "engine/scheduler.h"

namespace {

constexpr const char* kClockKey = "desktop ad network clock";

}  // namespace

DesktopBridge::DesktopBridge(bridge::DesktopAdNetwork& network)
    : network_(network), previousCaller_(bridge::javaStaticCaller()) {
    // With no engine running the task is dropped (there is no frame to run it in).
    bridge::setMainThreadPoster([](std::function<void()> task) {
        if (engine::Runner* runner = engine::Runner::instance()) {
            runner->scheduler().performInMainThread(std::move(task));
        }
    });
    bridge::setScreenSizeSource([] {
        engine::Runner* runner = engine::Runner::instance();
        if (!runner) return bridge::kDesignSize;
        const engine::Size size = runner->frameSize();
        return bridge::ScreenSize{size.width, size.height};
    });
    bridge::setJavaStaticCaller(&network_);
}

DesktopBridge::~DesktopBridge() {
    detachClock();
    bridge::setJavaStaticCaller(previousCaller_);
    bridge::setScreenSizeSource({});
    bridge::setMainThreadPoster({});
}

void DesktopBridge::attachClock(engine::Runner& runner) {
    detachClock();
    clockRunner_ = &runner;
    // An every-step timer of the runner's scheduler: it gets each step's seconds, runs only
    // while time moves, and, scheduled before the game's timers, sees the frame first.
    runner.scheduler().schedule(
        this, kClockKey, [this](float seconds) { network_.advance(static_cast<double>(seconds)); },
        0.0f, engine::Scheduler::kForever, 0.0f, false);
}

void DesktopBridge::detachClock() {
    if (clockRunner_ && engine::Runner::instance() == clockRunner_) {
        clockRunner_->scheduler().unschedule(this, kClockKey);
    }
    clockRunner_ = nullptr;
}

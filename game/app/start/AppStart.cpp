// AppStart: the hooks, the simulated network's clock and the delegate's start.
#include "app/start/AppStart.h"

#include <functional>
#include <utility>

#include "app/AppDelegate.h"
#include "app/RoomDispatch.h"
#include "bridge/JavaStaticCaller.h"
#include "bridge/MainThreadPost.h"
#include "bridge/ScreenSize.h"
#include "bridge/desktop/DesktopAdNetwork.h"
#include "engine/log.h"
#include "engine/runner.h"
#include "engine/scheduler.h"
#include "state/Globals.h"
#include "state/Rooms.h"

namespace app {

namespace {

constexpr const char* kClockKey = "simulated ad network clock";

void resetGlobals() {
    WhichLevel = 0;
    isRectAdopen = false;
    RateUsManage = false;
    adHarborRewardListener = nullptr;
}

}  // namespace

AppStart::AppStart(AppPlatform platform) : AppStart(std::move(platform), *new AppDelegate) {
    ownDelegate_.reset(&delegate_);
}

AppStart::AppStart(AppPlatform platform, engine::Application& delegate)
    : platform_(std::move(platform)), delegate_(delegate), previousCaller_(bridge::javaStaticCaller()) {
    // A second run of the app in one process (a test, the phone's activity made anew) starts as
    // the first did; a listener left from a run before would point at a room that is gone.
    resetGlobals();
    // Posts from any thread go to the running engine's queue; with no engine there is no frame
    // to run the task in, and it is dropped. (Safe while the loop destroys its engine.)
    bridge::setMainThreadPoster([](std::function<void()> task) { engine::Runner::postToMainThread(std::move(task)); });
    bridge::setScreenSizeSource([] {
        engine::Runner* runner = engine::Runner::instance();
        if (!runner) return bridge::kDesignSize;
        const engine::Size pixels = runner->drawablePixels();
        return bridge::ScreenSize{pixels.width, pixels.height};
    });
    if (platform_.javaSide == JavaSide::SimulatedAdNetwork) {
        network_ = std::make_unique<bridge::DesktopAdNetwork>(platform_.adNetwork);
        bridge::setJavaStaticCaller(network_.get());
    } else if (!previousCaller_) {
        engine::logLine("app: no JNI caller is installed (JNI_OnLoad did not run): ads and the rating popup stay off");
    }
    setRoomOpener(&openRoomFromTable);
}

AppStart::~AppStart() {
    detachClock();
    setRoomOpener(nullptr);
    if (network_) bridge::setJavaStaticCaller(previousCaller_);
    bridge::setScreenSizeSource({});
    // Returns only when no foreign thread is still inside the poster.
    bridge::setMainThreadPoster({});
    adHarborRewardListener = nullptr;
    isRectAdopen = false;
}

void AppStart::initGLContextAttrs() {
    delegate_.initGLContextAttrs();
    setGLContextAttrs(delegate_.glContextAttrs());
}

bool AppStart::applicationDidFinishLaunching() {
    engine::Runner* runner = engine::Runner::instance();
    if (!runner) return false;
    attachTo(*runner);
    return delegate_.applicationDidFinishLaunching();
}

void AppStart::applicationDidEnterBackground() { delegate_.applicationDidEnterBackground(); }

void AppStart::applicationWillEnterForeground() { delegate_.applicationWillEnterForeground(); }

void AppStart::attachTo(engine::Runner& runner) {
    detachClock();
    if (!network_) return;
    clockRunner_ = &runner;
    // An every-step timer of the runner's scheduler: it gets each step's seconds, runs only
    // while time moves, and, scheduled before the game's timers, sees the frame first.
    runner.scheduler().schedule(
        this, kClockKey,
        [network = network_.get()](float seconds) { network->advance(static_cast<double>(seconds)); }, 0.0f,
        engine::Scheduler::kForever, 0.0f, false);
}

void AppStart::detachClock() {
    if (clockRunner_ && engine::Runner::instance() == clockRunner_) {
        clockRunner_->scheduler().unschedule(this, kClockKey);
    }
    clockRunner_ = nullptr;
}

}  // namespace app

// The rewarded-ad path under ThreadSanitizer (the tsan preset). Several foreign threads, as the
// ad SDK's would, call the three callback functions the exported JNI symbols forward to, as fast
// as they can, while the main thread steps an engine Runner with the game wired by the app's
// own start (app/start/AppStart: nothing of the bridge is wired by this test), opens and leaves
// real bedrooms (at once and through fades) that become the listener when "watch" is pressed on
// their video offer and stop listening at the reward or when they leave, stops the frame loop
// for a while as a backgrounded app does, and over and over destroys the Runner and builds a new
// one while the calls go on, as a platform's loop does. What must hold: no data race (TSan stops
// the run), the listener called only on the main thread and only while its bedroom is in the
// running scene, a destroyed bedroom never called, and no more tasks waiting than the bridge's
// cap.
#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RecordingBedroom.h"
#include "app/start/AppStart.h"
#include "bridge/BridgeLog.h"
#include "bridge/RewardCallbacks.h"
#include "state/Globals.h"
#include "engine/files.h"
#include "engine/runner.h"
#include "engine/scene.h"

namespace {

constexpr int kSdkThreads = 4;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The most tasks seen waiting in the engine's main-thread queue (the SDK's are the only ones
// posted here), read before each frame runs them.
long mostTasksQueued = 0;

void notePending(engine::Runner& runner) {
    mostTasksQueued = std::max(mostTasksQueued, static_cast<long>(runner.scheduler().mainThreadQueueSize()));
}

// The ad SDK: threads calling the three callbacks round and round until told to stop.
class SdkThreads {
public:
    SdkThreads() {
        for (int t = 0; t < kSdkThreads; ++t) {
            threads_.emplace_back([this, t] {
                for (long call = t; !stop_.load(std::memory_order_relaxed); ++call) {
                    // Now and then a thread is held up, as a preempted one would be, so that an
                    // engine torn down meanwhile shows.
                    if (call % 64 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
                    switch (call % 3) {
                        case 0: bridge::AdHarborOnRewardADLoaded(); break;
                        case 1: bridge::AdHarborOnRewardAdFailedToLoad(); break;
                        default: bridge::AdHarborOnUserEarnedReward(); break;
                    }
                    calls_.fetch_add(1, std::memory_order_relaxed);
                    if (call % 8 == 0) std::this_thread::yield();
                }
            });
        }
    }
    ~SdkThreads() { join(); }
    void join() {
        stop_.store(true);
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }
    long calls() const { return calls_.load(); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<long> calls_{0};
    std::vector<std::thread> threads_;
};

class RewardPathRace : public ::testing::Test {
protected:
    RewardPathRace() : app_(platform()) {
        std::string pattern = std::filesystem::temp_directory_path().string() +
                              "/nestsweep-tsan-XXXXXX";
        if (mkdtemp(pattern.data())) settingsFolder_ = pattern;
        record_.mainThread = std::this_thread::get_id();
        // A drop is logged once per overflow; under this storm that is once a frame.
        bridge::setBridgeLogSink([this](const std::string&) { dropsLogged_.fetch_add(1); });
    }
    ~RewardPathRace() override {
        bridge::setBridgeLogSink({});
        std::error_code ignored;
        std::filesystem::remove_all(settingsFolder_, ignored);
    }

    std::unique_ptr<engine::Runner> makeRunner() {
        engine::RunnerConfig config;
        config.settingsFolder = settingsFolder_;
        // The pictures and sounds of the asan build's pack, when there is one (scripts/test.sh
        // builds it first): only their names are looked up, so that none is logged missing.
        if (const char* assets = std::getenv("NESTSWEEP_TSAN_ASSETS"); assets && *assets) {
            config.assetRoots.push_back(assets);
        }
        auto runner = std::make_unique<engine::Runner>(config);
        // The bedroom's sounds are in "Sounds", which the app adds at start.
        runner->files().setSearchPaths({"Sounds"});
        return runner;
    }

    // What a platform's loop does at its end: it destroys its engine, while the app start (and
    // its poster) stays, and the SDK goes on calling.
    static void tearDown(std::unique_ptr<engine::Runner>& runner) { runner.reset(); }

    static app::AppPlatform platform() {
        app::AppPlatform platform;
        platform.javaSide = app::JavaSide::SimulatedAdNetwork;
        return platform;
    }

    // A bedroom (or, without one, a screen that never listens).
    engine::Scene* makeScene(bool bedroom) {
        if (bedroom) return RecordingBedroom::createScene(record_);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        return scene;
    }

    // Frames with a scene switch every 40: at once, through a fade, to a screen without a
    // listener; 20 frames into each bedroom (and again 13 later) "watch" is pressed; every 500
    // the loop stops for a moment, as when the app is in the background.
    void playFrames(engine::Runner& runner, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame % 40 == 20 || frame % 40 == 33) {
                engine::Scene* scene = runner.runningScene();
                auto* bedroom = scene && !scene->children().empty()
                                    ? dynamic_cast<RecordingBedroom*>(scene->children().front())
                                    : nullptr;
                if (bedroom && !runner.isInTransition()) bedroom->pressWatch();
            }
            if (frame % 40 == 0) {
                switch (frame / 40 % 3) {
                    case 0: runner.replaceScene(makeScene(true)); break;
                    case 1: runner.replaceSceneWithFade(makeScene(true), 0.25f); break;
                    default: runner.replaceScene(makeScene(false)); break;
                }
            }
            if (frame % 500 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the SDK goes on
            }
            if (frame % 300 == 150) runner.stopAnimation();  // the queue is still drained
            if (frame % 300 == 160) runner.startAnimation();
            notePending(runner);
            runner.step(kFrameSeconds);
        }
    }

    app::AppStart app_;  // the game's wiring, for the whole test
    std::string settingsFolder_;
    RewardCallRecord record_;
    std::atomic<long> dropsLogged_{0};
};

TEST_F(RewardPathRace, SdkThreadsNeverReachABedroomOffTheMainThreadOrAfterItLeft) {
    SdkThreads sdk;
    std::unique_ptr<engine::Runner> runner = makeRunner();
    runner->runWithScene(makeScene(true));
    const long callsBefore = sdk.calls();
    playFrames(*runner, 4000);
    const long callsDuringPlay = sdk.calls() - callsBefore;
    // The app's engine goes and comes back while the SDK keeps calling; between two engines
    // there is no frame to run a task in, and it is dropped (its place in the cap freed).
    for (int restart = 0; restart < 60; ++restart) {
        tearDown(runner);
        runner = makeRunner();
        runner->runWithScene(makeScene(true));
        playFrames(*runner, 100);
    }
    sdk.join();
    playFrames(*runner, 3);  // what the SDK sent last
    tearDown(runner);

    std::printf("reward path: %ld SDK calls (%ld while the first engine played 4000 frames), "
                "%ld reached bedrooms (%ld rewards), %ld bedrooms, %ld watch presses, %ld overflows "
                "logged, at most %ld tasks queued\n",
                sdk.calls(), callsDuringPlay, record_.delivered, record_.rewards, record_.bedroomsEntered,
                record_.watchPresses, dropsLogged_.load(), mostTasksQueued);
    EXPECT_GT(callsDuringPlay, 1000) << "the SDK threads must really have run alongside";
    EXPECT_GT(record_.watchPresses, 50) << "the bedrooms must really have listened";
    EXPECT_GT(record_.rewards, 20) << "the rewards must really have reached bedrooms";
    EXPECT_GT(record_.bedroomsEntered, 100);
    EXPECT_GT(dropsLogged_.load(), 0) << "the SDK threads must really have filled the queue";
    EXPECT_EQ(record_.offMainThread, 0);
    EXPECT_EQ(record_.whileNotInScene, 0);
    EXPECT_EQ(record_.toDestroyedLayer, 0);
    EXPECT_EQ(record_.destroyedWhileListening, 0);
    EXPECT_EQ(adHarborRewardListener, nullptr);
    EXPECT_GT(mostTasksQueued, 0);
    EXPECT_LE(mostTasksQueued, static_cast<long>(bridge::kMaxPendingRewardTasks));
    EXPECT_EQ(bridge::pendingRewardTasks(), 0u);
}

}  // namespace

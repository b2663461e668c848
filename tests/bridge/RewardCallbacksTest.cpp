// The rewarded-ad listener and callbacks: registration, the move to the main thread (nothing
// reaches the listener until the main-thread queue is drained; the listener is read then),
// the cap on waiting tasks, and posting from several SDK threads at once.
#include <gtest/gtest.h>

#include <sys/syscall.h>  // the thread's id, to ask the kernel how it is
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RecordingRewardListener.h"
#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "bridge/BridgeLog.h"
#include "bridge/MainThreadPost.h"
#include "bridge/RewardCallbacks.h"

namespace {

long threadId() { return static_cast<long>(syscall(SYS_gettid)); }

// The state the kernel gives thread `tid` of this process: 'R' running, 'S' asleep (waiting for
// a lock, say); '?' when it does not say.
char threadState(long tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name = line.rfind(')');  // the state follows the thread's name in brackets
    return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
}

class RewardCallbacks : public ::testing::Test {
protected:
    void SetUp() override {
        bridge::setBridgeLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
    }
    void TearDown() override {
        AdHarbor::removeAdHarborRewardListener();
        bridge::setMainThreadPoster({});
        bridge::runPendingMainThreadTasks();
        bridge::setBridgeLogSink({});
    }

    /// Runs `sdkCalls` on a thread of its own, as the SDK would, and waits for it.
    static void onSdkThread(const std::function<void()>& sdkCalls) {
        std::thread sdk(sdkCalls);
        sdk.join();
    }

    std::size_t logCount() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logLines.size();
    }

    RecordingRewardListener listener;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(RewardCallbacks, ListenerIsSetReplacedAndRemoved) {
    RecordingRewardListener other;
    AdHarbor::setAdHarborRewardListener(&listener);
    EXPECT_EQ(adHarborRewardListener, &listener);
    AdHarbor::setAdHarborRewardListener(&other);
    EXPECT_EQ(adHarborRewardListener, &other);

    bridge::AdHarborOnUserEarnedReward();
    bridge::runPendingMainThreadTasks();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(other.heard, (std::vector<std::string>{"earned"}));

    AdHarbor::removeAdHarborRewardListener();
    EXPECT_EQ(adHarborRewardListener, nullptr);
}

TEST_F(RewardCallbacks, CallbacksReachTheListenerOnlyWhenTheMainThreadDrains) {
    AdHarbor::setAdHarborRewardListener(&listener);
    onSdkThread([] {
        bridge::AdHarborOnRewardADLoaded();
        bridge::AdHarborOnRewardAdFailedToLoad();
        bridge::AdHarborOnUserEarnedReward();
    });
    EXPECT_TRUE(listener.heard.empty()) << "the SDK's thread must not call the listener";
    EXPECT_EQ(bridge::pendingRewardTasks(), 3u);

    EXPECT_EQ(bridge::runPendingMainThreadTasks(), 3u);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded", "failed", "earned"}));
    EXPECT_TRUE(listener.allOn(std::this_thread::get_id()));
    EXPECT_EQ(bridge::pendingRewardTasks(), 0u);
}

TEST_F(RewardCallbacks, TheListenerIsReadWhenTheTaskRunsNotWhenTheSdkCalls) {
    AdHarbor::setAdHarborRewardListener(&listener);
    onSdkThread([] { bridge::AdHarborOnUserEarnedReward(); });
    AdHarbor::removeAdHarborRewardListener();  // the room left the scene before the next frame
    bridge::runPendingMainThreadTasks();
    EXPECT_TRUE(listener.heard.empty());

    // And the other way round: registered after the SDK called, before the frame.
    onSdkThread([] { bridge::AdHarborOnRewardADLoaded(); });
    AdHarbor::setAdHarborRewardListener(&listener);
    bridge::runPendingMainThreadTasks();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded"}));
}

TEST_F(RewardCallbacks, ACallbackWithNoListenerDoesNothing) {
    onSdkThread([] { bridge::AdHarborOnUserEarnedReward(); });
    EXPECT_EQ(bridge::runPendingMainThreadTasks(), 1u);
    EXPECT_EQ(bridge::pendingRewardTasks(), 0u);
}

TEST_F(RewardCallbacks, TasksGoToTheWiredMainThreadQueue) {
    std::vector<std::function<void()>> engineQueue;  // stands for the engine's queue
    bridge::setMainThreadPoster([&](std::function<void()> task) { engineQueue.push_back(std::move(task)); });
    AdHarbor::setAdHarborRewardListener(&listener);

    onSdkThread([] { bridge::AdHarborOnUserEarnedReward(); });
    EXPECT_EQ(bridge::runPendingMainThreadTasks(), 0u) << "nothing may wait in the built-in queue";
    ASSERT_EQ(engineQueue.size(), 1u);
    EXPECT_TRUE(listener.heard.empty());
    engineQueue[0]();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"earned"}));
}

TEST_F(RewardCallbacks, TasksThatWaitedForAnEngineMoveToItsQueueWhenItIsWired) {
    AdHarbor::setAdHarborRewardListener(&listener);
    onSdkThread([] { bridge::AdHarborOnRewardADLoaded(); });  // no engine yet: the built-in queue
    std::vector<std::function<void()>> engineQueue;
    bridge::setMainThreadPoster([&](std::function<void()> task) { engineQueue.push_back(std::move(task)); });

    EXPECT_EQ(bridge::runPendingMainThreadTasks(), 0u) << "nothing may be left behind";
    ASSERT_EQ(engineQueue.size(), 1u);
    engineQueue[0]();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded"}));
}

TEST_F(RewardCallbacks, WaitingTasksAreCappedAndTheDropIsLoggedOnce) {
    AdHarbor::setAdHarborRewardListener(&listener);
    onSdkThread([] {
        for (std::size_t i = 0; i < bridge::kMaxPendingRewardTasks + 10; ++i) {
            bridge::AdHarborOnUserEarnedReward();
        }
    });
    EXPECT_EQ(bridge::pendingRewardTasks(), bridge::kMaxPendingRewardTasks);
    EXPECT_EQ(logCount(), 1u);

    EXPECT_EQ(bridge::runPendingMainThreadTasks(), bridge::kMaxPendingRewardTasks);
    EXPECT_EQ(listener.heard.size(), bridge::kMaxPendingRewardTasks);

    // The loop runs again: callbacks are taken again.
    onSdkThread([] { bridge::AdHarborOnRewardADLoaded(); });
    bridge::runPendingMainThreadTasks();
    EXPECT_EQ(listener.heard.back(), "loaded");
}

TEST_F(RewardCallbacks, TasksDiscardedUnrunFreeTheirPlaces) {
    // An engine that shuts down empties its queue without running it; the cap must not fill.
    std::vector<std::function<void()>> engineQueue;
    bridge::setMainThreadPoster([&](std::function<void()> task) { engineQueue.push_back(std::move(task)); });
    for (std::size_t i = 0; i < bridge::kMaxPendingRewardTasks; ++i) {
        bridge::AdHarborOnRewardADLoaded();
    }
    EXPECT_EQ(bridge::pendingRewardTasks(), bridge::kMaxPendingRewardTasks);
    engineQueue.clear();
    EXPECT_EQ(bridge::pendingRewardTasks(), 0u);
}

TEST_F(RewardCallbacks, UnhookingThePosterWaitsForASdkThreadStillInIt) {
    // The app unhooks the engine's queue and then destroys the engine: no SDK thread may still
    // be inside the old poster by then.
    if (threadState(threadId()) != 'R') GTEST_SKIP() << "the kernel does not say how threads are (/proc)";
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bridge::setMainThreadPoster([&](std::function<void()>) {
        entered.set_value();
        released.wait();  // an SDK thread preempted inside the engine's queue
    });
    std::thread sdk([] { bridge::AdHarborOnUserEarnedReward(); });
    entered.get_future().wait();
    std::atomic<long> appThread{0};
    std::atomic<bool> unhooked{false};
    std::thread app([&] {
        appThread = threadId();
        bridge::setMainThreadPoster({});
        unhooked = true;
    });
    // The handshake: once the app thread has said who it is, the one place it can fall asleep
    // is the unhook's wait for the SDK thread to leave the old poster. Wait until the kernel
    // says it sleeps, or until the unhook returns (it must not, while the SDK thread is inside).
    while (!unhooked && (appThread == 0 || threadState(appThread) != 'S')) std::this_thread::yield();
    EXPECT_FALSE(unhooked) << "unhooking returned while a call to the old poster was running";
    release.set_value();
    sdk.join();
    app.join();
    EXPECT_TRUE(unhooked);
}

TEST_F(RewardCallbacks, SeveralSdkThreadsMayPostAtOnce) {
    AdHarbor::setAdHarborRewardListener(&listener);
    constexpr std::size_t kThreads = 4;
    constexpr std::size_t kEach = bridge::kMaxPendingRewardTasks / kThreads;
    std::vector<std::thread> sdkThreads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        sdkThreads.emplace_back([] {
            for (std::size_t i = 0; i < kEach; ++i) {
                bridge::AdHarborOnUserEarnedReward();
            }
        });
    }
    for (std::thread& thread : sdkThreads) {
        thread.join();
    }
    EXPECT_EQ(bridge::runPendingMainThreadTasks(), kThreads * kEach);
    EXPECT_EQ(listener.heard.size(), kThreads * kEach);
    EXPECT_EQ(logCount(), 0u);
}

}  // namespace

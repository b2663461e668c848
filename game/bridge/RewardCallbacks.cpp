// The rewarded-ad callbacks' move to the main thread (see RewardCallbacks.h).
#include "bridge/RewardCallbacks.h"

#include <atomic>   // the SDK may call from several threads at once
#include <memory>   // the pending-slot token shared by the copies of a task

#include "state/Globals.h"                    // adHarborRewardListener, read on the main thread
#include "bridge/AdHarborRewardListener.h"
#include "bridge/BridgeLog.h"
#include "bridge/MainThreadPost.h"

namespace bridge {

namespace {

enum class RewardEvent { Loaded, FailedToLoad, UserEarnedReward };

std::atomic<std::size_t> pendingTasks{0};
std::atomic<bool> overflowLogged{false};

const char* eventName(RewardEvent event) {
    switch (event) {
        case RewardEvent::Loaded: return "onRewardAdLoaded";
        case RewardEvent::FailedToLoad: return "onRewardAdFailedToLoad";
        case RewardEvent::UserEarnedReward: return "onUserEarnedReward";
    }
    return "?";
}

// Held by a posted task: frees its place in the cap when the task is destroyed, whether it
// ran or its queue was discarded (an engine that shuts down empties its queue), so places
// never leak.
struct PendingSlot {
    PendingSlot() = default;
    PendingSlot(const PendingSlot&) = delete;
    PendingSlot& operator=(const PendingSlot&) = delete;
    ~PendingSlot() { pendingTasks.fetch_sub(1, std::memory_order_acq_rel); }
};

// Main thread, at the next frame.
void deliver(RewardEvent event) {
    overflowLogged.store(false, std::memory_order_relaxed);  // the loop runs again
    AdHarborRewardListener* listener = adHarborRewardListener;  // now, not when the SDK called
    if (listener == nullptr) {
        return;
    }
    switch (event) {
        case RewardEvent::Loaded: listener->onRewardAdLoaded(); break;
        case RewardEvent::FailedToLoad: listener->onRewardAdFailedToLoad(); break;
        case RewardEvent::UserEarnedReward: listener->onUserEarnedReward(); break;
    }
}

// Any thread.
void post(RewardEvent event) {
    if (pendingTasks.fetch_add(1, std::memory_order_acq_rel) >= kMaxPendingRewardTasks) {
        pendingTasks.fetch_sub(1, std::memory_order_acq_rel);
        if (!overflowLogged.exchange(true, std::memory_order_relaxed)) {
            bridgeLog("rewarded-ad callback %s dropped: %zu already wait for the main thread "
                      "(is the main loop stopped?); further drops are not logged until it runs",
                      eventName(event), kMaxPendingRewardTasks);
        }
        return;
    }
    auto slot = std::make_shared<PendingSlot>();
    postToMainThread([event, slot] { deliver(event); });
}

}  // namespace

void AdHarborOnRewardADLoaded() { post(RewardEvent::Loaded); }

void AdHarborOnRewardAdFailedToLoad() { post(RewardEvent::FailedToLoad); }

void AdHarborOnUserEarnedReward() { post(RewardEvent::UserEarnedReward); }

std::size_t pendingRewardTasks() { return pendingTasks.load(std::memory_order_acquire); }

}  // namespace bridge

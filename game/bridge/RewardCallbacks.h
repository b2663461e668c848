// RewardCallbacks: what the three rewarded-ad callbacks of the ad SDK do, on whatever thread
// the SDK calls them from. The exported JNI functions (jni/RewardCallbacksJni.cpp) and the
// desktop ad network stand-in both call these three functions, so both take the same path.
//
// They never touch the game: each only posts a task to the main thread (postToMainThread).
// The task, run there at the next frame, reads adHarborRewardListener at that moment and calls
// it only if one is set. So a listener removed before the task runs (a room that left the
// scene) is never called, and the game's single-threaded state is only ever touched on the
// main thread.
//
// While the main loop is stopped (the app in the background while the video plays), tasks
// wait. At most kMaxPendingRewardTasks wait at once; a callback beyond that is dropped with
// one log line per overflow (a burst that large is a fault of the SDK, and an unbounded queue
// would grow for as long as the loop stays stopped).
#pragma once

#include <cstddef>

namespace bridge {

/// How many rewarded-ad tasks may wait for the main thread at once. A video produces two or
/// three callbacks, so this is far above any real need.
inline constexpr std::size_t kMaxPendingRewardTasks = 32;

/// The SDK loaded a rewarded video: the listener's onRewardAdLoaded() at the next frame.
void AdHarborOnRewardADLoaded();
/// The SDK failed to load one: the listener's onRewardAdFailedToLoad() at the next frame.
void AdHarborOnRewardAdFailedToLoad();
/// The player earned the reward: the listener's onUserEarnedReward() at the next frame.
void AdHarborOnUserEarnedReward();

/// Rewarded-ad tasks posted and not yet run or discarded (for tests and diagnostics).
std::size_t pendingRewardTasks();

}  // namespace bridge

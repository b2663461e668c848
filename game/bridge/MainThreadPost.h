// MainThreadPost: how bridge code that runs on a foreign thread (the ad SDK's) hands work to
// the game's main thread. The app wires postToMainThread to the engine's thread-safe
// main-thread queue (drained at the start of every frame). Until it does, tasks wait in a small
// thread-safe queue of this module that the owner of the main loop (or a test) drains with
// runPendingMainThreadTasks.
// Does not bound the queue itself: a poster of bursts (RewardCallbacks) caps what it posts.
#pragma once

#include <cstddef>
#include <functional>

namespace bridge {

/// Something that queues a task to run later on the main thread. Must be safe to call from any
/// thread, must not run the task inline, and must not call back into postToMainThread or
/// setMainThreadPoster (it is called with this module's lock held).
using MainThreadPoster = std::function<void(std::function<void()> task)>;

/// Routes postToMainThread to `poster` (the engine's queue); an empty function restores the
/// built-in queue. Tasks waiting in the built-in queue move on to a new poster, in order. Safe
/// to call while other threads post. Returns only when no call to the old
/// poster is still running, so the owner of the queue it posted to may destroy it right after
/// (the app unhooks the engine's queue before it destroys the engine).
void setMainThreadPoster(MainThreadPoster poster);

/// Queues `task` for the main thread. Safe from any thread.
void postToMainThread(std::function<void()> task);

/// Runs, on the calling (main) thread, the tasks waiting in the built-in queue, in the order
/// they were posted; tasks they post wait for the next call. Returns how many ran.
std::size_t runPendingMainThreadTasks();

}  // namespace bridge

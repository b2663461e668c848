// postToMainThread and the built-in main-thread queue (see MainThreadPost.h).
#include "bridge/MainThreadPost.h"

#include <deque>
#include <mutex>     // posts arrive from several SDK threads at once
#include <utility>

namespace bridge {

namespace {

struct BuiltInQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

BuiltInQueue& builtInQueue() {
    static BuiltInQueue queue;
    return queue;
}

std::mutex posterMutex;
MainThreadPoster& posterSlot() {
    static MainThreadPoster poster;
    return poster;
}

}  // namespace

void setMainThreadPoster(MainThreadPoster poster) {
    std::lock_guard<std::mutex> lock(posterMutex);
    posterSlot() = std::move(poster);
}

void postToMainThread(std::function<void()> task) {
    MainThreadPoster poster;
    {
        // Copied out so that the engine's queue is called without this lock held.
        std::lock_guard<std::mutex> lock(posterMutex);
        poster = posterSlot();
    }
    if (poster) {
        poster(std::move(task));
        return;
    }
    BuiltInQueue& queue = builtInQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
}

std::size_t runPendingMainThreadTasks() {
    BuiltInQueue& queue = builtInQueue();
    std::deque<std::function<void()>> due;
    {
        // Taken out whole and run without the lock: a task may post again (it then waits for
        // the next drain) and a foreign thread is never held up by game code.
        std::lock_guard<std::mutex> lock(queue.mutex);
        due.swap(queue.tasks);
    }
    for (std::function<void()>& task : due) {
        task();
    }
    return due.size();
}

}  // namespace bridge

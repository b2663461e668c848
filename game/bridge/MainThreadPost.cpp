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
    if (!posterSlot()) {
        return;
    }
    // Tasks that arrived while no poster was set go on to the new one, so none is stranded in
    // the built-in queue once an engine is there to run them.
    std::deque<std::function<void()>> waiting;
    {
        BuiltInQueue& queue = builtInQueue();
        std::lock_guard<std::mutex> queueLock(queue.mutex);
        waiting.swap(queue.tasks);
    }
    for (std::function<void()>& task : waiting) {
        posterSlot()(std::move(task));
    }
}

void postToMainThread(std::function<void()> task) {
    // The poster is called with this lock held, so that setMainThreadPoster cannot return while
    // a call to the old poster is still under way: the app unhooks the engine's queue and may
    // then destroy the engine, and no SDK thread is left inside it. (Copying the poster out and
    // calling it unlocked let an SDK thread reach an engine destroyed meanwhile; the thread
    // sanitizer test of the reward path showed it.) The built-in queue is filled under the same
    // lock, so a task cannot slip into it just after a new poster has taken the waiting ones.
    std::lock_guard<std::mutex> lock(posterMutex);
    if (const MainThreadPoster& poster = posterSlot()) {
        poster(std::move(task));
        return;
    }
    BuiltInQueue& queue = builtInQueue();
    std::lock_guard<std::mutex> queueLock(queue.mutex);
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

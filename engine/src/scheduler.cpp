// Scheduler: timers in scheduling order; cancellation marks and compaction frees, so callbacks
// can unschedule anything while the loop runs and removing many targets stays linear.
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"  // kTimeEpsilon

namespace engine {

// Calls functions after a delay or at intervals, each timer being identified by a target pointer
// and a key. timers_ owns the timers, while targets_ indexes only the live ones by target and
// carries the pause flag. A cancelled timer leaves the index at once, but its object stays in
// timers_ until the end of an update, so a callback may cancel the very timer that is running.
// Timers have no lock and belong to one thread; other threads can only hand over functions through
// the mutex-guarded queue.
Scheduler::~Scheduler() { clear(); }

Scheduler::Timer* Scheduler::findPending(const void* target, const std::string& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* timer : it->second.timers) {
        if (timer->key == key) return timer;
    }
    return nullptr;
}

void Scheduler::add(std::unique_ptr<Timer> timer, bool paused) {
    timer->addedInStep = updating_ ? stepNumber_ : 0;  // added during a step: counts from the next
    TargetState& state = targets_[timer->target];
    // The flag belongs to the whole target, so adding a timer also pauses or resumes the target's
    // other timers.
    state.paused = paused;
    state.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Callback fn,
                             float delaySeconds, bool paused) {
    // A repeating timer under the same key blocks the one-shot too.
    if (!fn || findPending(target, key)) return;  // the first pending one-shot keeps its time
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = 0.0;
    timer->delay = static_cast<double>(std::max(0.0f, delaySeconds));
    timer->callsLeft = 1;
    timer->once = true;
    add(std::move(timer), paused);
}

void Scheduler::schedule(const void* target, const std::string& key, Callback fn,
                         float intervalSeconds, unsigned repeat, float delaySeconds, bool paused) {
    if (!fn) return;
    const double interval = static_cast<double>(std::max(0.0f, intervalSeconds));
    if (Timer* pending = findPending(target, key)) {
        // Scheduling a pending key again changes only the interval; its callback, call count and
        // progress stay. A pending one-shot is left alone.
        if (!pending->once) pending->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = interval;
    // Without a delay the first call waits one interval: interval 2 calls at 2, 4, 6, and with
    // delay 0.5 at 0.5, 2.5, 4.5.
    timer->delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : interval;
    // `repeat` counts the calls after the first, so 2 means three calls. kForever - 1 also means
    // forever, since adding one would give kForever itself.
    timer->callsLeft = repeat >= kForever - 1 ? kForever : repeat + 1;
    timer->once = false;
    add(std::move(timer), paused);
}

void Scheduler::cancel(Timer* timer) {
    if (timer->cancelled) return;
    timer->cancelled = true;
    anyCancelled_ = true;
    auto it = targets_.find(timer->target);
    if (it == targets_.end()) return;
    auto& list = it->second.timers;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    // Dropping the empty entry also drops its pause flag.
    if (list.empty()) targets_.erase(it);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* timer = findPending(target, key)) cancel(timer);
}

void Scheduler::unscheduleAll(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Marks directly instead of calling cancel, which would search the list for each timer and
    // erase from it during this loop.
    for (Timer* timer : it->second.timers) timer->cancelled = true;
    anyCancelled_ = true;
    targets_.erase(it);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findPending(target, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    auto it = targets_.find(target);
    // A target without timers has no entry, so there is nothing to pause and nothing is remembered
    // for later timers.
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const auto& entry : targets_) count += entry.second.timers.size();
    return count;
}

void Scheduler::update(float dt) {
    ++stepNumber_;
    updating_ = true;
    // Indexes, not iterators: callbacks may schedule (timers_ may grow and move).
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // The reference stays valid when timers_ grows, because the vector moves only the owning
        // pointers.
        Timer& timer = *timers_[i];
        if (timer.cancelled || timer.addedInStep == stepNumber_) continue;
        // Checked for each timer, so a callback can pause targets later in the same step. Paused
        // timers gather no time and resume where they stopped.
        if (isTargetPaused(timer.target)) continue;
        runTimer(timer, dt);
    }
    updating_ = false;
    // Compaction waits for the loop's end: erasing earlier would shift the indexes and destroy a
    // running timer.
    if (anyCancelled_) {
        anyCancelled_ = false;
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                     [](const std::unique_ptr<Timer>& t) { return t->cancelled; }),
                      timers_.end());
    }
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += static_cast<double>(dt);
    // `elapsed` decides when a call is due and keeps the remainder; sinceLastCall is the time
    // reported to the callback.
    timer.sinceLastCall += static_cast<double>(dt);
    if (timer.once) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        const float since = static_cast<float>(timer.sinceLastCall);
        cancel(&timer);  // first, so the callback may schedule the same key again
        timer.fn(since);
        return;
    }
    // Catches up on missed calls: interval 0.5 with a step of 1.2 calls twice, passing 1.2 and
    // then 0, and keeps 0.2 for the next step.
    for (unsigned calls = 0;; ++calls) {
        const double due = timer.firstCallDone ? timer.interval : timer.delay;
        if (timer.elapsed + kTimeEpsilon < due) return;
        if (calls >= kMaxCatchUpCalls) {
            // A huge step: drop the backlog instead of spinning.
            timer.elapsed = 0.0;
            return;
        }
        timer.firstCallDone = true;
        timer.elapsed = due > 0.0 ? std::max(0.0, timer.elapsed - due) : 0.0;
        const float since = static_cast<float>(timer.sinceLastCall);
        timer.sinceLastCall = 0.0;
        // The last call is cancelled before it runs, so its callback can schedule the same key
        // anew.
        if (timer.callsLeft != kForever && --timer.callsLeft == 0) cancel(&timer);
        timer.fn(since);
        if (timer.cancelled || due <= 0.0) return;  // every-step timers run once per step
        // The callback may have paused its own target; the remaining backlog then waits for the
        // resume.
        if (isTargetPaused(timer.target)) return;
    }
}

void Scheduler::performInMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Scheduler::runMainThreadQueue() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapped out under the lock but run outside it, so a function may post another without
        // deadlock; that one waits for the next run.
        running_.swap(queue_);
    }
    for (auto& fn : running_) fn();
    running_.clear();
}

std::size_t Scheduler::mainThreadQueueSize() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

void Scheduler::clear() {
    // Frees the timers at once instead of marking them, so this must not be called from a timer
    // callback.
    timers_.clear();
    targets_.clear();
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

}  // namespace engine

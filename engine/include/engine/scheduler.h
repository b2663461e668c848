// Scheduler: one-shot and repeating callbacks per target, keyed by a name, plus the thread-safe
// "run on the main thread" queue. Knows nothing of nodes: a target is an opaque pointer, and a
// node pauses, resumes and unregisters its target as it enters and leaves the scene.
// Callbacks may schedule or unschedule anything (themselves included) while the scheduler runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Upper bound on the calls one repeating timer gets in one step (catch-up after a long frame).
constexpr unsigned kMaxCatchUpCalls = 32;

/// Timers of all targets, run once per step.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    /// `repeat` for timers without end.
    static constexpr unsigned kForever = 0xffffffffu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// One call after `delaySeconds`, with the seconds since scheduling. Ignored when the key is
    /// already pending on the target (the first timer keeps its time).
    void scheduleOnce(const void* target, const std::string& key, Callback fn, float delaySeconds,
                      bool paused);
    /// A call after `delaySeconds` (or, when that is 0, after one interval), then one every
    /// `intervalSeconds` (0 = every step), `repeat` more times (kForever = no end). The callback
    /// gets the seconds since its previous call. A pending repeating key gets the new interval;
    /// a pending one-shot key is left alone.
    void schedule(const void* target, const std::string& key, Callback fn, float intervalSeconds,
                  unsigned repeat, float delaySeconds, bool paused);
    /// Cancels one timer.
    void unschedule(const void* target, const std::string& key);
    /// Cancels every timer of the target and forgets it.
    void unscheduleAll(const void* target);
    /// Whether the key is pending on the target.
    bool isScheduled(const void* target, const std::string& key) const;
    /// Timers of a paused target neither run nor count time.
    void pauseTarget(const void* target);
    /// Lets the target's timers count time again.
    void resumeTarget(const void* target);
    /// Whether the target is paused (targets without timers are not).
    bool isTargetPaused(const void* target) const;
    /// Runs the due timers; dt in seconds.
    void update(float dt);
    /// Number of pending timers.
    std::size_t timerCount() const;

    /// Queues fn to run on the main thread at the start of the next step. Safe from any thread.
    void performInMainThread(std::function<void()> fn);
    /// Runs the queued functions (the runner calls this at the start of each step).
    void runMainThreadQueue();
    /// How many functions wait in the main-thread queue now. Any thread.
    std::size_t mainThreadQueueSize() const;

    /// Cancels everything and empties the main-thread queue.
    void clear();

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback fn;
        double interval;
        double delay;
        double elapsed = 0.0;      // towards the next call (the backlog of a late step included)
        double sinceLastCall = 0.0;
        unsigned callsLeft;        // kForever = no end
        bool once;
        bool firstCallDone = false;
        bool cancelled = false;
        std::uint64_t addedInStep;
    };
    struct TargetState {
        bool paused = false;
        std::vector<Timer*> timers;  // pending, not cancelled
    };

    Timer* findPending(const void* target, const std::string& key) const;
    void add(std::unique_ptr<Timer> timer, bool paused);
    void cancel(Timer* timer);
    void runTimer(Timer& timer, float dt);

    std::vector<std::unique_ptr<Timer>> timers_;  // in order of scheduling
    std::unordered_map<const void*, TargetState> targets_;
    std::uint64_t stepNumber_ = 0;
    bool updating_ = false;
    bool anyCancelled_ = false;

    mutable std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;
};

}  // namespace engine

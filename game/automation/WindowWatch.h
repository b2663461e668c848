// WindowWatch: the window's side of the window monkey, run after every frame of a real window.
// With invariants on it checks the monkey's invariants (automation/MonkeyInvariants.h) and
// reports the first that fails; with telling on it prints, flushed, one line a frame for a
// driver outside the program that sends X input:
//   frame N SECONDS LAYER PROGRESS      (game seconds; the running layer's class; stage or
//                                        toolNumber in a room, else 0)
// and every few frames the touch targets (automation/TouchTargets.h) in window pixels, origin
// top-left, as the window is sized now:
//   targets hints X,Y ... buttons L,T,W,H ... things L,T,W,H ...
// Does not send input and does not decide what to touch: the driver does
// (tests/reliability/window_monkey.py).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runner;
}

namespace automation {

class InvariantChecker;

class WindowWatch {
public:
    /// Frames between two targets lines.
    static constexpr long kTargetsEvery = 4;

    /// Watches `runner` (which must outlive the watch), writing its lines to `out`; the files of
    /// `allowedMissing` (pack paths) may be missing.
    WindowWatch(engine::Runner& runner, bool checkInvariants, bool tellScreen, std::FILE* out,
                std::vector<std::string> allowedMissing = {});
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    /// After frame `frame` has run: "" while every invariant holds, else the first that fails.
    std::string afterFrame(long frame);

private:
    void tell(long frame);

    engine::Runner& runner_;
    std::unique_ptr<InvariantChecker> checker_;
    bool tellScreen_;
    std::FILE* out_;
};

}  // namespace automation

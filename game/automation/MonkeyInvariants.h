// MonkeyInvariants: what must hold after every monkey event, whatever the child did: the scene
// tree is whole (every child's parent pointer is its parent, no node reachable twice), the
// running layer is one of the game's screens or rooms, at most one exit popup, `isRectAdopen`
// set exactly while the popup shows, no looping effect outlives the room that started it, the
// touch lock never lasts longer than the longest lock of the room's stage table (plus a margin),
// and no picture, sound, particle file or font was missing. The script runner checks the same ones on
// a replay's `check` lines, so a replay fails the way the monkey did.
// The window checks the same ones after every frame (nestsweep --check-invariants).
// Does not drive the game and does not catch crashes or memory faults: the sanitizers do.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Runner;
}

namespace automation {

class HeadlessSession;

/// Seconds the touch lock may run beyond the longest lock of the room's stage table (a lock
/// can begin while a shorter one ends).
inline constexpr double kTouchLockMargin = 1.0;

/// A test's own invariant, checked after the others: "" while it holds, else what broke.
/// Tests only: a deliberately broken invariant shows that a failure gives a replay that fails
/// the same way.
using TestInvariant = std::function<std::string(engine::Runner&)>;
/// Installs (or, with an empty function, removes) the test invariant for every checker.
void setTestInvariant(TestInvariant invariant);

class InvariantChecker {
public:
    /// Watches `session` (which must outlive the checker).
    explicit InvariantChecker(HeadlessSession& session);
    /// Watches the engine of a window (`runner` must outlive the checker): the same invariants,
    /// with the game ended when the runner has.
    explicit InvariantChecker(engine::Runner& runner);

    /// Once per frame: measures how long the touch lock has run.
    void watchFrame();
    /// Every invariant now: "" when all hold, else the first that fails, said plainly.
    std::string check();
    /// Files the pack lacks on purpose (a damaged pack's test): paths relative to the pack, each
    /// allowed missing by its name or its path. The other files must still all be there.
    void allowMissing(std::vector<std::string> packPaths) { allowedMissing_ = std::move(packPaths); }

    /// Exit popups seen opening so far (a popup counts once, from the check that first sees it).
    long popupsOpened() const { return popupsOpened_; }

private:
    std::string checkTree() const;
    std::string checkRunningLayer() const;
    std::string checkPopup();
    std::string checkLoops();
    std::string checkMissingFiles() const;

    bool hasEnded() const;

    engine::Runner& runner_;
    HeadlessSession* session_ = nullptr;  // null in a window
    // The touch lock: the room it runs in, since when, and the first overrun seen.
    const void* lockedRoom_ = nullptr;
    int lockedStage_ = 0;  // a stage's own lock may follow the last one's without a gap
    double lockedSince_ = 0;
    std::string lockFailure_;
    // Which room class started each looping effect, as last seen (for the message).
    std::map<unsigned, std::string> loopOwners_;
    bool popupShown_ = false;
    long popupsOpened_ = 0;
    std::vector<std::string> allowedMissing_;
};

/// The lines of a file that lists pack paths (blank lines and "#" comments skipped), or false
/// when it cannot be read.
bool readPackPathList(const std::string& file, std::vector<std::string>& out);

}  // namespace automation

// MonkeyInvariants (see MonkeyInvariants.h).
#include "automation/MonkeyInvariants.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "state/Globals.h"
#include "app/RoomTable.h"
#include "automation/HeadlessSession.h"
#include "automation/SceneDump.h"
#include "automation/ScriptReader.h"
#include "engine/files.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/audio.h"
#include "rooms/common/FamilyARoom.h"
#include "rooms/common/RoomLayer.h"
#include "screens/Exitpopup.h"

namespace automation {

namespace {

// The one slot shared by every checker in the process. A static local is built on first use, so
// setTestInvariant() may be called before any checker exists.
TestInvariant& testInvariant() {
    static TestInvariant invariant;
    return invariant;
}

// The screens a running layer may be, besides the rooms of the room table.
constexpr const char* kScreenClasses[] = {"Loding_Screen_funGame", "MainScreen", "LevelScreen",
                                          "LoadingScreen"};

// Gives null both when no scene runs and when the scene is empty, so callers need only one test.
// With several children it looks only at the first; checkRunningLayer() is what insists on exactly
// one.
engine::Node* runningLayer(engine::Runner& runner) {
    engine::Scene* scene = runner.runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return scene->children().front();
}

// Walks depth first, parents before their children, and tests the start node too. `node` is
// dereferenced at once, so callers check for a running scene before calling.
template <class T>
void collect(engine::Node* node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (engine::Node* child : node->children()) collect(child, found);
}

// The picture name is added for sprites because the class alone would not tell one sprite from
// another in a failure message.
std::string describeNode(const engine::Node* node) {
    std::string text = className(*node);
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) text += " \"" + sprite->pictureName() + "\"";
    return text;
}

// Fixed two decimals: 12.5 becomes "12.50 s".
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

}  // namespace

// Stays in force for all checkers, across sessions, until the next call replaces it.
void setTestInvariant(TestInvariant invariant) { testInvariant() = std::move(invariant); }

InvariantChecker::InvariantChecker(HeadlessSession& session) : runner_(session.runner()), session_(&session) {}

InvariantChecker::InvariantChecker(engine::Runner& runner) : runner_(runner) {}

// checkRunningLayer() relies on this to tell an app that has quit, where having no scene is fine,
// from one that lost its scene.
bool InvariantChecker::hasEnded() const { return session_ ? session_->hasEnded() : runner_.hasEnded(); }

// --- The touch lock, every frame -----------------------------------------------------------------

void InvariantChecker::watchFrame() {
    engine::Runner& runner = runner_;
    // dynamic_cast of a null layer gives null, so having no scene ends up in the same reset as an
    // unlocked room.
    auto* room = dynamic_cast<FamilyARoom*>(runningLayer(runner));
    // Forgetting the room here makes the next lock start a fresh timing; otherwise separate short
    // locks in one stage would add up to a false failure.
    if (!room || !room->background || !room->isTouchLocked()) {
        lockedRoom_ = nullptr;
        return;
    }
    const double now = runner.totalTime();
    // A new stage restarts the clock even if touches stay locked across the change, so the limit
    // applies to each stage's lock and not to their sum.
    if (lockedRoom_ != room || lockedStage_ != room->stage) {
        lockedRoom_ = room;
        lockedStage_ = room->stage;
        lockedSince_ = now;
    }
    const double limit = static_cast<double>(room->longestStageLock()) + kTouchLockMargin;
    // Only the first overrun is kept, and nothing here clears it, so check() still reports a lock
    // that was released before it ran. With a limit of 8 s and a lock first seen at 100 s, it
    // trips on the first frame after 108 s.
    if (lockFailure_.empty() && now - lockedSince_ > limit) {
        lockFailure_ = "touches locked for more than " + seconds(limit) + " in " + className(*room) +
                       " (stage " + std::to_string(room->stage) + ", locked since " + seconds(lockedSince_) +
                       "; the longest lock of its stage table is " +
                       seconds(static_cast<double>(room->longestStageLock())) + ")";
    }
}

// --- Every invariant ------------------------------------------------------------------------------

std::string InvariantChecker::check() {
    // The whole list is built before the loop looks at it, so checkPopup() and checkLoops() update
    // their records even when an earlier check has failed. The order decides only which failure is
    // reported.
    for (std::string failure : {checkTree(), checkRunningLayer(), checkPopup(), checkLoops(),
                                lockFailure_, checkMissingFiles()}) {
        if (!failure.empty()) return failure;
    }
    // Reached only when all the built-in checks pass, so it cannot hide one of their failures.
    if (const TestInvariant& invariant = testInvariant()) return invariant(runner_);
    return "";
}

std::string InvariantChecker::checkTree() const {
    engine::Scene* scene = runner_.runningScene();
    if (!scene) return "";
    // The scene itself counts as seen, so a link from below back to it is reported instead of
    // walked forever.
    std::unordered_set<const engine::Node*> seen{scene};
    std::vector<const engine::Node*> open{scene};
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        for (const engine::Node* child : node->children()) {
            if (!child) return "a null child under " + describeNode(node);
            // A node listed under two parents fails here, since it can name only one of them. The
            // `seen` test below catches what this lets through, such as one child listed twice by
            // the same parent.
            if (child->parent() != node) {
                return describeNode(child) + " is a child of " + describeNode(node) +
                       " but names another parent";
            }
            if (!seen.insert(child).second) return describeNode(child) + " is reachable twice in the scene";
            open.push_back(child);
        }
    }
    return "";
}

std::string InvariantChecker::checkRunningLayer() const {
    engine::Runner& runner = runner_;
    engine::Scene* scene = runner.runningScene();
    if (!scene) return hasEnded() ? "" : "no scene runs";
    if (scene->children().size() != 1) {
        return "the running scene holds " + std::to_string(scene->children().size()) + " nodes, not one layer";
    }
    const std::string layer = className(*scene->children().front());
    for (const char* screen : kScreenClasses) {
        if (layer == screen) return "";
    }
    // A room is the one WhichLevel names: every way into a room (the level selection, the room
    // loading screen) opens the room of that number, and the bedroom sets it to its own.
    // (The panel's next button moves WhichLevel on as it leaves: not checked during a switch.)
    const RoomEntry* picked = findRoom(WhichLevel);
    const bool switching = runner.isInTransition() || runner.isSceneSwitchPending();
    // Tests the table lookup itself, so it applies during a switch as well. A null `picked` passes
    // here and fails only if a room turns out to be running.
    if (picked && picked->number != WhichLevel) {
        return "WhichLevel is " + std::to_string(WhichLevel) + " but the room table's row for it is that of room " +
               std::to_string(picked->number) + " (" + picked->sceneClass + ")";
    }
    // The first row with the layer's class decides, so each room needs a class of its own and each
    // number up to kRoomCount needs a row. If room 7's layer runs while WhichLevel is 8, that
    // fails, unless a switch is under way.
    for (int number = 1; number <= kRoomCount; ++number) {
        if (layer != findRoom(number)->sceneClass) continue;
        if (switching || (picked && picked->number == number)) return "";
        return "the running room is a " + layer + " but WhichLevel is " + std::to_string(WhichLevel) +
               (picked ? std::string(" (") + picked->sceneClass + ")" : std::string(" (no room)"));
    }
    return "the running layer is a " + layer + ", not one of the game's screens or rooms";
}

std::string InvariantChecker::checkPopup() {
    engine::Runner& runner = runner_;
    std::vector<Exitpopup*> popups;
    if (engine::Scene* scene = runner.runningScene()) collect(scene, popups);
    if (popups.size() > 1) return std::to_string(popups.size()) + " exit popups are open";
    const bool shown = !popups.empty();
    // Counts openings, not checks with a popup: hidden, shown, shown, hidden, shown adds 2. The
    // state is stored before the early return below, so changes during a switch are counted too.
    if (shown && !popupShown_) ++popupsOpened_;
    popupShown_ = shown;
    // YES clears the flag and leaves through a fade: the popup stays on the frozen old scene.
    if (runner.isInTransition() || runner.isSceneSwitchPending()) return "";
    if (isRectAdopen && !shown) return "isRectAdopen is set but no exit popup shows";
    if (!isRectAdopen && shown) return "an exit popup shows but isRectAdopen is clear";
    return "";
}

std::string InvariantChecker::checkLoops() {
    const auto& playing = runner_.audio().loopingEffects();
    if (playing.empty()) return "";
    std::vector<RoomLayer*> rooms;
    if (engine::Scene* scene = runner_.runningScene()) collect(scene, rooms);
    for (RoomLayer* room : rooms) {
        // Noted while the room is still in the scene, because once it has left there is no object
        // to ask. If a room's loop 12 plays on after it leaves, no present room owns 12, but this
        // map still names the class that started it.
        for (unsigned id : room->loopsStarted()) loopOwners_[id] = className(*room);
    }
    for (const auto& [id, path] : playing) {
        const bool owned = std::any_of(rooms.begin(), rooms.end(), [id = id](const RoomLayer* room) {
            const std::vector<unsigned>& loops = room->loopsStarted();
            return std::find(loops.begin(), loops.end(), id) != loops.end();
        });
        if (owned) continue;
        const auto owner = loopOwners_.find(id);
        return "the looping effect " + path + " (id " + std::to_string(id) + ") plays on, " +
               (owner != loopOwners_.end() ? "started by " + owner->second + ", which has left the scene"
                                           : std::string("and no room in the scene started it"));
    }
    return "";
}

std::string InvariantChecker::checkMissingFiles() const {
    std::string names;
    for (const engine::MissingFile& missing : runner_.files().missingFiles()) {
        // A file may be asked for by its full pack path or by just the end of it, cut at a slash.
        // Allowing "images/ui/egg.png" covers "egg.png": the last 7 characters match and the one
        // before them is '/'. Allowing "images/nestegg.png" does not, as 't' comes before the
        // match.
        const bool allowed = std::any_of(allowedMissing_.begin(), allowedMissing_.end(), [&](const std::string& path) {
            return path == missing.name || (path.size() > missing.name.size() &&
                                            path.compare(path.size() - missing.name.size(), std::string::npos,
                                                         missing.name) == 0 &&
                                            path[path.size() - missing.name.size() - 1] == '/');
        });
        if (allowed) continue;
        // Gathers all the missing files into one message instead of stopping at the first.
        names += (names.empty() ? "" : ", ") + std::string(engine::fileKindName(missing.kind)) + " \"" +
                 missing.name + "\"";
    }
    return names.empty() ? "" : "missing files were asked for: " + names;
}

// Appends to `out` without clearing it, so several lists can be combined; an unreadable file
// returns false and leaves it untouched. Only a '#' in the first column marks a comment, so an
// indented one is taken as a path.
bool readPackPathList(const std::string& file, std::vector<std::string>& out) {
    std::string text;
    if (!engine::Files::readFile(file, text)) return false;
    for (const std::string& line : textLines(text)) {
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return true;
}

}  // namespace automation

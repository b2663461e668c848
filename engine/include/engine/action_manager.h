// ActionManager: the running actions of every node, stepped once per frame in the order they
// were started (per node), so the last-started action on a property wins. Retains each action
// and its target while it runs. Removal during a step (an action's callback stopping actions or
// removing nodes) is deferred to the end of the step, so no object goes away under the loop.
// Does not know the scene tree: nodes pause and resume themselves as they enter and leave it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Owner of the running actions.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Starts `action` on `target`; it first advances in the next step. Paused targets' actions
    /// wait. An action that is already running somewhere is refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and removes one action.
    void removeAction(Action* action);
    /// Stops and removes the first action with this tag on the target.
    void removeActionByTag(int tag, Node* target);
    /// Stops and removes every action of the target.
    void removeAllActionsFromTarget(Node* target);
    /// Stops and removes everything.
    void removeAll();
    /// The first action with this tag on the target, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target not yet finished or stopped (paused ones included).
    std::size_t runningActionCount(const Node* target) const;
    /// Stops advancing the target's actions (they keep their state).
    void pauseTarget(Node* target);
    /// Lets the target's actions advance again.
    void resumeTarget(Node* target);
    /// Advances every action of every unpaused target by dt seconds.
    void update(float dt);
    /// Number of targets with actions.
    std::size_t targetCount() const { return byTarget_.size(); }

private:
    struct Running {
        Action* action;
        std::uint64_t addedInStep;  // actions added during a step wait for the next one
        bool started;
        bool removed;
    };
    struct TargetEntry {
        Node* target;
        std::vector<Running> actions;
        std::size_t live = 0;  // actions not removed
        bool paused = false;
        bool hasRemoved = false;
    };
    // Removal only marks; compact() releases at the end of the next update (or in removeAll),
    // so removing many targets one by one stays linear.

    TargetEntry* find(const Node* target) const;
    void markRemoved(TargetEntry& entry, std::size_t index);
    void compact();

    std::vector<TargetEntry*> entries_;  // in order of each target's first action
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    std::uint64_t stepNumber_ = 0;
    bool updating_ = false;
    bool anyRemoved_ = false;
};

}  // namespace engine

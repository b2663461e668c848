// ActionManager: per-target lists of running actions, stepped in start order.
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

// Keeps one entry per target, with the actions running on it, and advances them from update(). An
// entry holds a reference on its target and on each of its actions, so none of them can be
// destroyed while listed. Removing single actions has two phases: markRemoved() stops and flags
// the action at once, and compact(), at the end of update(), erases the slot and drops the
// references. Slots therefore keep their indexes while callbacks add and remove actions in the
// middle of a step.
ActionManager::~ActionManager() { removeAll(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// The action counts as running from this call on, although startWithTarget() waits for its first
// step. Setting target_ and clearing stopped_ here is what makes a second call with the same
// action refused until it has been stopped.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->target_ && !action->stopped_) {
        logLine("engine: runAction of an action that is already running (ignored)");
        return;
    }
    TargetEntry* entry = find(target);
    if (!entry) {
        entry = new TargetEntry();
        entry->target = target;
        target->retain();
        entries_.push_back(entry);
        byTarget_.emplace(target, entry);
    }
    // The flag belongs to the whole target, so this also pauses or resumes the actions it already
    // had.
    entry->paused = paused;
    action->retain();
    action->target_ = target;
    action->stopped_ = false;
    // Added during a step: it waits for the next one.
    entry->actions.push_back(Running{action, updating_ ? stepNumber_ : 0, false, false});
    ++entry->live;
}

// Leaves the slot and its reference in place for compact(). A repeated call for the same slot does
// nothing, so live drops once per action.
void ActionManager::markRemoved(TargetEntry& entry, std::size_t index) {
    Running& running = entry.actions[index];
    if (running.removed) return;
    running.removed = true;
    --entry.live;
    entry.hasRemoved = true;
    anyRemoved_ = true;
    running.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetEntry* entry = find(action->target());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        // An action that was stopped and added again may still have its old slot waiting for
        // compact(), so flagged slots are passed over.
        if (entry->actions[i].action == action && !entry->actions[i].removed) {
            markRemoved(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (!entry->actions[i].removed && entry->actions[i].action->tag() == tag) {
            markRemoved(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) markRemoved(*entry, i);
}

void ActionManager::removeAll() {
    // Take everything out first: releasing may destroy nodes, whose destructors must find a
    // consistent (empty) manager.
    std::vector<TargetEntry*> entries;
    entries.swap(entries_);
    byTarget_.clear();
    for (TargetEntry* entry : entries) {
        for (Running& running : entry->actions) {
            // Flagged actions were stopped when they were marked.
            if (!running.removed) running.action->stop();
        }
    }
    // A second pass, so that every action is stopped before the first release can run a
    // destructor. Flagged slots are released too, since marking keeps their reference.
    for (TargetEntry* entry : entries) {
        for (Running& running : entry->actions) running.action->release();
        entry->target->release();
        delete entry;
    }
    anyRemoved_ = false;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (const Running& running : entry->actions) {
        if (!running.removed && running.action->tag() == tag) return running.action;
    }
    return nullptr;
}

// Counts live slots; those waiting for compact() are left out.
std::size_t ActionManager::runningActionCount(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry ? entry->live : 0;
}

// The flag is stored in the entry, so pausing a target that has no entry is not remembered.
void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    // Raised before the loop so that slots added by callbacks carry the current number. One added
    // during step 7 holds 7 and is skipped, then runs in step 8; one added between steps holds 0
    // and runs in the next.
    ++stepNumber_;
    updating_ = true;
    // Indexes, not iterators: callbacks may add targets and actions (the vectors may grow).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TargetEntry* entry = entries_[i];
        for (std::size_t k = 0; k < entry->actions.size(); ++k) {
            // Tested before every action, because the previous one may have paused the target or
            // removed all that was left.
            if (entry->paused || entry->live == 0) break;
            if (entry->actions[k].removed || entry->actions[k].addedInStep == stepNumber_) continue;
            Action* action = entry->actions[k].action;
            if (!entry->actions[k].started) {
                // The first step both starts the action and advances it by the full dt.
                entry->actions[k].started = true;
                action->startWithTarget(entry->target);
            }
            action->step(static_cast<double>(dt));
            // The slot is looked up by index again, because step() may have grown the vector and
            // moved it.
            if (!entry->actions[k].removed && action->isDone()) markRemoved(*entry, k);
        }
    }
    updating_ = false;
    if (anyRemoved_) compact();
}

void ActionManager::compact() {
    // Cleared before anything is released, so a removal made by a destructor below sets it again
    // for the next update().
    anyRemoved_ = false;
    std::vector<Ref*> toRelease;
    for (TargetEntry* entry : entries_) {
        if (!entry->hasRemoved) continue;
        entry->hasRemoved = false;
        auto kept = std::remove_if(entry->actions.begin(), entry->actions.end(),
                                   [&](const Running& running) {
                                       if (running.removed) toRelease.push_back(running.action);
                                       return running.removed;
                                   });
        entry->actions.erase(kept, entry->actions.end());
    }
    auto keptEntries = std::remove_if(entries_.begin(), entries_.end(), [&](TargetEntry* entry) {
        if (!entry->actions.empty()) return false;
        byTarget_.erase(entry->target);
        // The target is noted before its entry is deleted; its reference is dropped with the
        // others at the end.
        toRelease.push_back(entry->target);
        delete entry;
        return true;
    });
    entries_.erase(keptEntries, entries_.end());
    // Released last: destructors run with the manager consistent.
    for (Ref* object : toRelease) object->release();
}

}  // namespace engine

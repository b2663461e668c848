// EventDispatcher: priority by a walk of the running scene in draw order (the node drawn last is
// asked first). Each dispatch works on a retained snapshot and re-checks each listener before
// calling it, so callbacks may remove or disable anything.
#include "engine/event_dispatcher.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

namespace {

// Numbers every node of the tree in draw order: children below 0 first, then the node, then the
// rest. Invisible nodes are numbered too (visibility does not matter for input).
void numberInDrawOrder(Node* node, std::uint64_t& counter) {
    const std::vector<Node*>& children = node->children();
    // The children must already be sorted by z-order, since the scan stops at the first one at 0
    // or above. With A at -1 and B at 0 under P, the numbers are A 1, P 2, B 3, so B is asked
    // first.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], counter);
    }
    node->eventOrder = ++counter;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], counter);
}

// Gives back the two references per pair that listenersInPriorityOrder took. Call it once for each
// snapshot, after the last use of its pointers.
template <class Candidates>
void releaseAll(const Candidates& candidates) {
    for (const auto& candidate : candidates) {
        candidate.first->release();
        candidate.second->release();
    }
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // Drops the claims without calling onTouchCancelled.
    forgetTouches();
    removeAllEventListeners();
}

// The gate before each callback. It has to be asked again after a callback, since that may have
// changed any of these conditions.
bool EventDispatcher::canReceive(const EventListener* listener) {
    return listener->registered_ && listener->enabled_ && listener->node_ &&
           listener->node_->isRunning();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logLine("engine: event listener registered without a listener or a node (ignored)");
        return;
    }
    if (listener->registered_) {
        logLine("engine: event listener registered twice (ignored)");
        return;
    }
    // This reference belongs to listeners_ and is given back at the end of removeEventListener.
    // The node is not retained, so its listeners must be removed before it is destroyed.
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    ++node->listenerCount;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    if (listener->node_) --listener->node_->listenerCount;
    listener->node_ = nullptr;
    // Each claim on a touch holds a reference of its own, so it is released separately from the
    // registration.
    for (auto& entry : touches_) {
        auto& claimers = entry.second.claimers;
        auto claimed = std::find(claimers.begin(), claimers.end(), listener);
        if (claimed != claimers.end()) {
            claimers.erase(claimed);
            listener->release();
        }
    }
    // Must come last: it may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first, because removeEventListener erases from listeners_ and would upset a loop
    // over it.
    std::vector<EventListener*> doomed;
    for (EventListener* listener : listeners_) {
        if (listener->node_ == node) doomed.push_back(listener);
    }
    for (EventListener* listener : doomed) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> doomed = listeners_;
    for (EventListener* listener : doomed) removeEventListener(listener);
}

EventDispatcher::Candidates EventDispatcher::listenersInPriorityOrder(Node* scene,
                                                                     EventListener::Type type) {
    Candidates result;
    if (!scene) return result;
    std::uint64_t counter = 0;
    // Numbered afresh for each dispatch, so changes to the tree or z-order count from the next
    // event on.
    numberInDrawOrder(scene, counter);
    for (EventListener* listener : listeners_) {
        if (listener->type() == type && canReceive(listener)) {
            result.emplace_back(listener, listener->node_);
        }
    }
    // The highest number comes first. Being stable, the sort leaves listeners on the same node in
    // the order they were registered.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a.second->eventOrder > b.second->eventOrder;
    });
    // Both are retained because a callback may remove the listener or its node while later entries
    // still point to them.
    for (const auto& candidate : result) {
        candidate.first->retain();
        candidate.second->retain();
    }
    return result;
}

void EventDispatcher::touchBegan(Node* scene, int id, Vec2 viewPoint, float designHeight) {
    if (!enabled_) return;
    if (touches_.count(id)) finishTouch(id, viewPoint, TouchPhase::Cancelled);  // a lost "up"
    // Entered before any callback runs, so that a callback which cancels this touch has an entry
    // to erase.
    touches_[id].touch = Touch(id, viewPoint, designHeight);
    Candidates candidates = listenersInPriorityOrder(scene, EventListener::Type::TouchOneByOne);
    for (const auto& candidate : candidates) {
        EventListener* listener = candidate.first;
        if (!canReceive(listener)) continue;  // an earlier callback removed or disabled it
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->onTouchBegan) continue;
        // Looked up again for each listener, as a callback may have erased the entry and left the
        // iterator dangling.
        auto active = touches_.find(id);
        if (active == touches_.end()) break;
        Event event{listener->node()};
        // The callback gets a copy, which stays valid even if the map entry goes away during the
        // call.
        Touch touch = active->second.touch;
        const bool claimed = touchListener->onTouchBegan(&touch, &event);
        active = touches_.find(id);
        // A listener that says yes but was removed or disabled during its own callback gets no
        // claim.
        if (!claimed || active == touches_.end() || !canReceive(listener)) continue;
        listener->retain();
        active->second.claimers.push_back(touchListener);
        // Swallowing works only together with a claim: a listener that returned false does not
        // keep the touch from those below.
        if (touchListener->isSwallowTouches()) break;
    }
    releaseAll(candidates);
    // With no claimers the touch is dropped, and its later moves and up return early in
    // finishTouch.
    auto active = touches_.find(id);
    if (active != touches_.end() && active->second.claimers.empty()) touches_.erase(active);
}

void EventDispatcher::touchMoved(int id, Vec2 viewPoint) {
    if (enabled_) finishTouch(id, viewPoint, TouchPhase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 viewPoint) {
    // While disabled, an up still goes through as a cancel, so claimers learn that the touch is
    // over and their references are released.
    finishTouch(id, viewPoint, enabled_ ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewPoint) {
    finishTouch(id, viewPoint, TouchPhase::Cancelled);
}

void EventDispatcher::finishTouch(int id, Vec2 viewPoint, TouchPhase phase) {
    auto active = touches_.find(id);
    if (active == touches_.end()) return;  // a move or an up without a claimed down
    active->second.touch.moveTo(viewPoint);
    Touch touch = active->second.touch;
    std::vector<EventListenerTouchOneByOne*> claimers = active->second.claimers;
    // Either way this call owns one reference per claimer, matched by the release loop at the end.
    // A move takes new ones because the claims go on.
    if (phase == TouchPhase::Moved) {
        for (auto* listener : claimers) listener->retain();
    } else {
        // Erasing before the callbacks matters: if one removes a listener, removeEventListener no
        // longer finds the claim and does not release it a second time.
        touches_.erase(active);  // the claimers' references move to `claimers`
    }
    for (auto* listener : claimers) {
        if (!canReceive(listener)) continue;
        Node* node = listener->node();
        // Keeps the node behind the event alive if the callback removes it from the scene.
        node->retain();
        Event event{node};
        const auto& fn = phase == TouchPhase::Moved   ? listener->onTouchMoved
                         : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
        if (fn) fn(&touch, &event);
        node->release();
    }
    for (auto* listener : claimers) listener->release();
}

void EventDispatcher::keyPressed(Node* scene, KeyCode key) { dispatchKey(scene, key, true); }

void EventDispatcher::keyReleased(Node* scene, KeyCode key) { dispatchKey(scene, key, false); }

// Keys have no claims or swallowing: each listener that can still receive gets the key, topmost
// node first.
void EventDispatcher::dispatchKey(Node* scene, KeyCode key, bool pressed) {
    if (!enabled_) return;
    Candidates candidates = listenersInPriorityOrder(scene, EventListener::Type::Keyboard);
    for (const auto& candidate : candidates) {
        EventListener* listener = candidate.first;
        if (!canReceive(listener)) continue;
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener);
        const auto& fn = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        Event event{listener->node()};
        if (fn) fn(key, &event);
    }
    releaseAll(candidates);
}

void EventDispatcher::forgetTouches() {
    std::map<int, ActiveTouch> touches;
    // Emptied before the releases, so a listener destroyed by one of them cannot disturb the map
    // being walked.
    touches.swap(touches_);
    for (auto& entry : touches) {
        for (auto* listener : entry.second.claimers) listener->release();
    }
}

}  // namespace engine

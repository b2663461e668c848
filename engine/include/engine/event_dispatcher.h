// EventDispatcher: hands touches and keys to the listeners of the running scene, top-most node
// first. Retains listeners while registered and listeners and nodes while it calls them, so a
// callback may remove any node or listener (its own included). Does not convert coordinates:
// touches arrive in view design units from the runner.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/events.h"

namespace engine {

class Node;

/// Routes input to listeners.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// Registers (and retains) a listener on a node; it is removed when the node leaves the scene.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Unregisters one listener.
    void removeEventListener(EventListener* listener);
    /// Unregisters every listener of a node.
    void removeEventListenersForTarget(Node* node);
    /// Unregisters everything.
    void removeAllEventListeners();
    /// While disabled, nothing is delivered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Number of registered listeners.
    std::size_t listenerCount() const { return listeners_.size(); }

    // Entry points used by the runner (scene = the running scene, or null).
    void touchBegan(Node* scene, int id, Vec2 viewPoint, float designHeight);
    void touchMoved(int id, Vec2 viewPoint);
    void touchEnded(int id, Vec2 viewPoint);
    void touchCancelled(int id, Vec2 viewPoint);
    void keyPressed(Node* scene, KeyCode key);
    void keyReleased(Node* scene, KeyCode key);
    /// Forgets every touch in progress (scene change), telling nobody.
    void forgetTouches();

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<EventListenerTouchOneByOne*> claimers;  // retained, in priority order
    };
    enum class TouchPhase { Moved, Ended, Cancelled };

    using Candidates = std::vector<std::pair<EventListener*, Node*>>;  // both retained
    Candidates listenersInPriorityOrder(Node* scene, EventListener::Type type);
    void finishTouch(int id, Vec2 viewPoint, TouchPhase phase);
    void dispatchKey(Node* scene, KeyCode key, bool pressed);
    static bool canReceive(const EventListener* listener);

    std::vector<EventListener*> listeners_;  // in registration order
    std::map<int, ActiveTouch> touches_;
    bool enabled_ = true;
};

}  // namespace engine

// Events: touches, keys and the listeners that receive them. A listener belongs to one node
// (scene-graph priority: the listener of the node drawn on top is asked first) and receives
// nothing unless it is enabled and its node is in the running scene. The dispatcher lives in
// event_dispatcher.h; this file only holds the data and the listener types.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Node;

/// One finger on the screen. Points are in design units. The Touch* a listener receives is
/// valid only during that call: copy what you need.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 viewPoint, float designHeight);

    /// The finger's id as given by the backend.
    int id() const { return id_; }
    /// Where the finger is, in the view (design units, origin top-left, y down).
    Vec2 locationInView() const { return view_; }
    /// Where the finger is, in design space (origin bottom-left, y up).
    Vec2 location() const;
    /// Where it was at the previous event, in design space.
    Vec2 previousLocation() const;
    /// Where it went down, in design space.
    Vec2 startLocation() const;
    /// Where it was at the previous event, in the view.
    Vec2 previousLocationInView() const { return previousView_; }
    /// Where it went down, in the view.
    Vec2 startLocationInView() const { return startView_; }
    /// Moves the finger to a new view point (the previous one is kept).
    void moveTo(Vec2 viewPoint);

private:
    int id_ = 0;
    Vec2 view_, previousView_, startView_;
    float designHeight_ = 0.0f;
};

/// Keys the game knows. Back is the phone's back key; the desktop maps Escape and Backspace to it.
enum class KeyCode { None, Back, Enter, Space, Left, Right, Up, Down, Other };

/// What a listener is told about the event it receives.
struct Event {
    /// The node of the listener being called.
    Node* currentTarget = nullptr;
};

/// Base of the listeners.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type type() const { return type_; }
    /// A disabled listener receives nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The node it was registered on (null when not registered).
    Node* node() const { return node_; }
    /// Whether it is registered with the dispatcher.
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

/// Receives touches one at a time. onTouchBegan claims a touch by returning true; only the
/// claimer gets its moved / ended / cancelled events.
class EventListenerTouchOneByOne : public EventListener {
public:
    /// A new listener with no callbacks (autoreleased).
    static EventListenerTouchOneByOne* create();

    /// A swallowing listener that claims a touch keeps it from every listener below it.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = false;
};

/// Receives key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    /// A new listener with no callbacks (autoreleased).
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine

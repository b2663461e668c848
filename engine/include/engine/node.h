// Node: one element of the scene tree. Owns its children (retained), its place in the parent
// (position, anchor, size, scale, rotation, z-order) and its look (opacity, colour, visibility).
// Actions, timers and listeners of a node live in the runner's action manager, scheduler and
// event dispatcher; the node only forwards to them, and removes them when it leaves the tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Action;
class DrawList;

/// Tag of a node that was given none.
constexpr int kNoTag = -1;
/// `repeat` value of Node::schedule that never stops.
constexpr unsigned kRepeatForever = 0xffffffffu;

/// A scene-tree element. Coordinates: the local origin is the bottom-left corner of the content
/// rect, y grows upwards, units are design points.
class Node : public Ref {
public:
    /// A new empty node (autoreleased).
    static Node* create();
    ~Node() override;

    /// Initialiser run by `create()`; subclasses call the base first. Returns false on failure.
    virtual bool init() { return true; }

    // --- Place in the parent -------------------------------------------------------------------
    /// Position of the anchor point in the parent's space (design points).
    void setPosition(Vec2 position);
    /// Position of the anchor point in the parent's space (design points).
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    /// Position of the anchor point in the parent's space (design points).
    Vec2 position() const { return position_; }
    /// Anchor in units of the content size: (0, 0) bottom-left, (0.5, 0.5) centre.
    void setAnchorPoint(Vec2 anchor);
    /// Anchor in units of the content size.
    Vec2 anchorPoint() const { return anchor_; }
    /// Anchor in local design points (anchor times content size).
    Vec2 anchorPointInPoints() const;
    /// Size of the content rect (design points).
    virtual void setContentSize(Size size);
    /// Size of the content rect (design points).
    Size contentSize() const { return contentSize_; }
    /// Sets both scale factors.
    void setScale(float scale);
    /// Sets the scale factors on x and y.
    void setScale(float sx, float sy);
    /// Horizontal scale factor.
    void setScaleX(float sx);
    /// Vertical scale factor.
    void setScaleY(float sy);
    /// Horizontal scale factor.
    float scaleX() const { return scaleX_; }
    /// Vertical scale factor.
    float scaleY() const { return scaleY_; }
    /// The x scale (use scaleX/scaleY when they differ).
    float scale() const { return scaleX_; }
    /// Rotation in degrees, positive clockwise on screen.
    void setRotation(float degrees);
    /// Rotation in degrees, positive clockwise on screen.
    float rotation() const { return rotation_; }
    /// Order among siblings: lower draws first; equal values keep the order of arrival.
    /// Changing it gives the node a new arrival number, so it draws above its new z peers.
    void setLocalZOrder(int z);
    /// Order among siblings.
    int localZOrder() const { return localZ_; }

    // --- Look ----------------------------------------------------------------------------------
    /// Opacity 0..255 (values outside are clamped); the drawn value is multiplied down the tree.
    void setOpacity(int opacity);
    /// Opacity 0..255 of this node alone.
    std::uint8_t opacity() const { return opacity_; }
    /// Opacity 0..255 as drawn: this node's times every ancestor's.
    std::uint8_t displayedOpacity() const;
    /// Tint multiplied with the node's picture (white = unchanged).
    virtual void setColor(Color3B color) { color_ = color; }
    /// Tint multiplied with the node's picture.
    Color3B color() const { return color_; }
    /// A hidden node and its children draw nothing (they still receive events).
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node is drawn.
    bool isVisible() const { return visible_; }

    // --- Identity ------------------------------------------------------------------------------
    /// Integer tag (default -1), free for the game's use.
    void setTag(int tag) { tag_ = tag; }
    /// Integer tag (default -1).
    int tag() const { return tag_; }
    /// Free-form name.
    void setName(const std::string& name) { name_ = name; }
    /// Free-form name.
    const std::string& name() const { return name_; }

    // --- Tree ----------------------------------------------------------------------------------
    /// Adds (and retains) a child at its current z-order. A node has at most one parent.
    void addChild(Node* child);
    /// Adds (and retains) a child at z-order `z`.
    void addChild(Node* child, int z);
    /// Adds (and retains) a child at z-order `z` with tag `tag`.
    void addChild(Node* child, int z, int tag);
    /// Removes a child: it leaves the scene (its actions, timers and listeners are removed) and
    /// is released.
    void removeChild(Node* child);
    /// Removes this node from its parent (see removeChild). Safe to call inside its own callbacks.
    void removeFromParent();
    /// Removes every child.
    void removeAllChildren();
    /// The first child with this tag, or null.
    Node* getChildByTag(int tag) const;
    /// The first child with this name, or null.
    Node* getChildByName(const std::string& name) const;
    /// Children in draw order (sorted by z, then arrival).
    const std::vector<Node*>& children() const;
    /// Number of children.
    std::size_t childCount() const { return children_.size(); }
    /// The parent, or null.
    Node* parent() const { return parent_; }

    // --- Geometry ------------------------------------------------------------------------------
    /// The content rect through the node-to-parent transform (parent's space, design points).
    Rect boundingBox() const;
    /// Local space to the parent's space.
    AffineTransform nodeToParentTransform() const;
    /// Local space to world (design) space.
    AffineTransform nodeToWorldTransform() const;
    /// World (design) space to local space.
    AffineTransform worldToNodeTransform() const;
    /// A world (design) point in this node's local space.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// A local point in world (design) space.
    Vec2 convertToWorldSpace(Vec2 localPoint) const;

    // --- Actions -------------------------------------------------------------------------------
    /// Starts an action on this node (it first advances in the next step). Returns the action.
    Action* runAction(Action* action);
    /// Stops every action on this node.
    void stopAllActions();
    /// Stops one action.
    void stopAction(Action* action);
    /// Stops the first running action with this tag.
    void stopActionByTag(int tag);
    /// The first running action with this tag, or null.
    Action* getActionByTag(int tag) const;
    /// Number of actions still running on this node (paused ones included).
    std::size_t numberOfRunningActions() const;

    // --- Timers (keyed by name, per node) ------------------------------------------------------
    /// Calls fn once, `delaySeconds` after now, with the seconds since scheduling. A second
    /// scheduleOnce of a key that is still pending is ignored.
    void scheduleOnce(std::function<void(float)> fn, float delaySeconds, const std::string& key);
    /// Calls fn every `intervalSeconds` (0 = every frame), for ever, the first time one interval
    /// from now. Rescheduling a pending key updates its interval.
    void schedule(std::function<void(float)> fn, float intervalSeconds, const std::string& key);
    /// Calls fn first after `delaySeconds` (0 = after one interval), then every
    /// `intervalSeconds`, `repeat` more times (kRepeatForever = without end): repeat + 1 calls.
    void schedule(std::function<void(float)> fn, float intervalSeconds, unsigned repeat,
                  float delaySeconds, const std::string& key);
    /// Cancels the timer with this key (if any).
    void unschedule(const std::string& key);
    /// Cancels every timer of this node, the per-frame update included.
    void unscheduleAllCallbacks();
    /// Whether a timer with this key is pending.
    bool isScheduled(const std::string& key) const;
    /// Calls the virtual update(dt) every frame until unscheduleUpdate().
    void scheduleUpdate();
    /// Stops the per-frame update.
    void unscheduleUpdate();
    /// Per-frame hook for scheduleUpdate(); dt in seconds.
    virtual void update(float dt);

    // --- Scene membership ----------------------------------------------------------------------
    /// True while the node is inside the running scene.
    bool isRunning() const { return running_; }
    /// Called when the node enters the running scene; overrides must call the base.
    virtual void onEnter();
    /// Called when the node leaves the running scene; overrides must call the base.
    virtual void onExit();

    // --- Engine internals (used by the runner and the draw list; not for game code) ------------
    /// Appends this node's own triangles (not its children's) to the draw list.
    virtual void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity);
    /// Arrival number used to keep z ties in order.
    std::uint64_t arrivalOrder() const { return arrival_; }
    /// Sorts the children by (z, arrival) if an insertion or a z change made that necessary.
    void sortChildrenIfNeeded() const;
    /// Number of event listeners registered on this node (kept by the event dispatcher).
    int listenerCount = 0;
    /// Draw-order index assigned by the event dispatcher's last walk of the scene.
    std::uint64_t eventOrder = 0;

protected:
    friend class Runner;
    Node();
    /// Position means the bottom-left corner while scale and rotation still pivot on the anchor
    /// (scenes and layers).
    void setIgnoreAnchorForPosition(bool ignore);
    /// Removes this node's actions, timers and listeners, and its children's.
    void cleanup();

private:
    void detachChild(Node* child, std::size_t index);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchorForPosition_ = false;
    mutable bool childrenNeedSort_ = false;
    int tag_ = kNoTag;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
};

}  // namespace engine

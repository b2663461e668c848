// Node: tree, geometry, look, and forwarding of actions, timers and listeners to the runner's
// services. Hazard: children_ is sorted lazily; use children() (which sorts) when order matters.
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/log.h"
#include "engine/runner.h"

namespace engine {

namespace {

// Implements the scene tree: ownership of children, transforms, opacity and running state. A
// parent retains its children while a child holds only a plain pointer back, so adding retains,
// and detaching clears that pointer and releases. onEnter and onExit walk the subtree and resume
// or pause the actions and timers that the runner's services hold for a node, while cleanup
// removes them. World transforms and displayed opacity are computed on demand by walking parent_
// upward, so there is no cache to invalidate. Calls to the services are skipped when there is no
// runner.
constexpr const char* kUpdateKey = "engine.node.update";

// Keeps the node alive while one of its own timers runs (the callback may remove it).
Scheduler::Callback guarded(Node* node, std::function<void(float)> fn) {
    // The lambda holds a plain pointer and owns nothing between calls; the destructor and cleanup
    // unschedule the node's timers. The release may destroy the node, so nothing may touch it
    // afterwards.
    return [node, fn = std::move(fn)](float dt) {
        node->retain();
        fn(dt);
        node->release();
    };
}

}  // namespace

// The returned node is autoreleased: retain it or add it to a parent to keep it.
Node* Node::create() {
    Node* node = new Node();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A child retained elsewhere outlives this node, so its back pointer is cleared before the
    // release; otherwise it would point at a dead parent.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (Runner* runner = Runner::instance()) {
        runner->scheduler().unscheduleAll(this);
        if (listenerCount > 0) runner->dispatcher().removeEventListenersForTarget(this);
    }
}

// --- Place in the parent -----------------------------------------------------------------------

void Node::setPosition(Vec2 position) { position_ = position; }

void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }

Vec2 Node::anchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size size) { contentSize_ = size; }

void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setScaleX(float sx) { scaleX_ = sx; }

void Node::setScaleY(float sy) { scaleY_ = sy; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// Takes a fresh arrival number even when z is unchanged, so the node moves behind its equal-z
// siblings in the sort order, as if it had just been added.
void Node::setLocalZOrder(int z) {
    localZ_ = z;
    if (Runner* runner = Runner::instance()) arrival_ = runner->nextArrival();
    if (parent_) parent_->childrenNeedSort_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

// --- Look --------------------------------------------------------------------------------------

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

std::uint8_t Node::displayedOpacity() const {
    unsigned value = opacity_;
    // Multiplies the raw opacity of each ancestor, since the loop itself covers the whole chain.
    // Adding 127 rounds to nearest: 128 under a parent of 128 gives (16384 + 127) / 255 = 64.
    for (const Node* p = parent_; p; p = p->parent_) value = (value * p->opacity_ + 127) / 255;
    return static_cast<std::uint8_t>(value);
}

// --- Tree --------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_);
}

// Refused children are logged and left untouched. On success the parent takes its own reference,
// and the child enters at once if this node is already running.
void Node::addChild(Node* child, int z) {
    if (!child) {
        logLine("engine: addChild of a null node (ignored)");
        return;
    }
    if (child == this || child->parent_) {
        logLine("engine: addChild of a node that already has a parent (ignored)");
        return;
    }
    // The child has no parent at this point, so a cycle is possible only if it is the root of the
    // tree that contains this node.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            logLine("engine: addChild would make a cycle (ignored)");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    if (Runner* runner = Runner::instance()) child->arrival_ = runner->nextArrival();
    // Arrival numbers only grow, so appending keeps the order unless the new z is lower.
    if (!children_.empty() && z < children_.back()->localZ_) childrenNeedSort_ = true;
    children_.push_back(child);
    // Comes last because onEnter can run game code, which must find the child fully linked and in
    // the list.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    // The tag is set before the checks, so it changes even when the add is then refused.
    if (child) child->tag_ = tag;
    addChild(child, z);
}

// Leaves in a fixed order: exit while still attached, drop actions, timers and listeners, then
// unlink. The child may be destroyed by the final release, so a caller needing it afterwards must
// hold its own reference.
void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    if (child->running_) child->onExit();
    child->cleanup();
    // onExit may have changed the children (game overrides): look the child up again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()));
}

void Node::detachChild(Node* child, std::size_t index) {
    // The entry and the back pointer go before the release, which may destroy the child. Erasing
    // keeps the others in order, so no new sort is needed.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

// Searches direct children only, in sorted order, so among duplicate tags the one with the lowest
// z, then the earliest arrival, wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    // Sorting waits until someone reads the order, so many adds or z changes cost one sort.
    if (!childrenNeedSort_) return;
    // (z, arrival) is a total order, so std::sort is deterministic and allocation-free.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenNeedSort_ = false;
}

// Returns a reference to the live list; adding or removing children while iterating over it
// invalidates the iterators, so loops that run game code copy it first.
const std::vector<Node*>& Node::children() const {
    sortChildrenIfNeeded();
    return children_;
}

// --- Geometry ----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 ap = anchorPointInPoints();
    // When the anchor is ignored, position_ names the node's own (0, 0) corner. With size 100 x
    // 50, anchor (0.5, 0.5) and position (10, 10), the pivot is (60, 35), and the corner of an
    // unscaled, unrotated node lands on (10, 10).
    const Vec2 pivot = ignoreAnchorForPosition_ ? position_ + ap : position_;
    float c = 1.0f;
    float s = 0.0f;
    if (rotation_ != 0.0f) {
        const double radians = static_cast<double>(rotation_) * 3.14159265358979323846 / 180.0;
        c = static_cast<float>(std::cos(radians));
        s = static_cast<float>(std::sin(radians));
    }
    // p' = pivot + R(S(p - ap)), R clockwise on screen.
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    // The translation is solved so that the anchor point maps exactly onto the pivot; scale and
    // rotation therefore turn around it.
    t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The node's own transform applies first and each ancestor's after it, going outward to the
    // root.
    for (const Node* p = parent_; p; p = p->parent_) t = concat(t, p->nodeToParentTransform());
    return t;
}

// If a scale of 0 in the chain makes the transform singular, invert returns the identity, and
// convertToNodeSpace hands the point back unchanged.
AffineTransform Node::worldToNodeTransform() const { return invert(nodeToWorldTransform()); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return apply(worldToNodeTransform(), worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const {
    return apply(nodeToWorldTransform(), localPoint);
}

// The box is in the parent's coordinates, not the world's, and children do not enlarge it.
Rect Node::boundingBox() const {
    return apply(nodeToParentTransform(), Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    Runner* runner = Runner::instance();
    if (!action || !runner) return action;
    // On a node that is not running the action is added paused; onEnter resumes it.
    runner->actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (Runner* runner = Runner::instance()) runner->actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that targets another node is left alone.
    if (!action || action->target() != this) return;
    if (Runner* runner = Runner::instance()) runner->actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Runner* runner = Runner::instance()) runner->actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Runner* runner = Runner::instance();
    return runner ? runner->actionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    Runner* runner = Runner::instance();
    return runner ? runner->actionManager().runningActionCount(this) : 0;
}

// --- Timers ------------------------------------------------------------------------------------

void Node::scheduleOnce(std::function<void(float)> fn, float delaySeconds, const std::string& key) {
    if (Runner* runner = Runner::instance()) {
        runner->scheduler().scheduleOnce(this, key, guarded(this, std::move(fn)), delaySeconds,
                                         !running_);
    }
}

void Node::schedule(std::function<void(float)> fn, float intervalSeconds, const std::string& key) {
    schedule(std::move(fn), intervalSeconds, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> fn, float intervalSeconds, unsigned repeat,
                    float delaySeconds, const std::string& key) {
    if (Runner* runner = Runner::instance()) {
        // Translates the node's own repeat-forever constant into the scheduler's. The timer starts
        // paused unless the node is running.
        runner->scheduler().schedule(this, key, guarded(this, std::move(fn)), intervalSeconds,
                                     repeat == kRepeatForever ? Scheduler::kForever : repeat,
                                     delaySeconds, !running_);
    }
}

void Node::unschedule(const std::string& key) {
    if (Runner* runner = Runner::instance()) runner->scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Runner* runner = Runner::instance()) {
        runner->scheduler().unscheduleAll(this);
    }
}

bool Node::isScheduled(const std::string& key) const {
    Runner* runner = Runner::instance();
    return runner && runner->scheduler().isScheduled(this, key);
}

// Goes through the ordinary keyed timers, so unscheduleAllCallbacks stops it as well, and the
// guard keeps the node alive during update.
void Node::scheduleUpdate() {
    schedule([this](float dt) { update(dt); }, 0.0f, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// --- Scene membership --------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) return;
    running_ = true;
    if (Runner* runner = Runner::instance()) {
        runner->actionManager().resumeTarget(this);
        runner->scheduler().resumeTarget(this);
    }
    // A snapshot: game overrides of onEnter may add children (which enter on their own).
    std::vector<Node*> snapshot = children();
    for (Node* child : snapshot) {
        // An earlier sibling's onEnter may have removed this child or already made it enter, so
        // both are checked again.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    if (!running_) return;
    // Children exit before this node clears running_, the reverse of onEnter, where the parent
    // comes first.
    std::vector<Node*> snapshot = children();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    running_ = false;
    if (Runner* runner = Runner::instance()) {
        // Only paused, so a node that enters again carries on with its actions and timers; cleanup
        // is what discards them.
        runner->actionManager().pauseTarget(this);
        runner->scheduler().pauseTarget(this);
    }
}

// Covers the whole subtree but leaves its links intact: children stay attached, without their
// actions, timers or listeners.
void Node::cleanup() {
    if (Runner* runner = Runner::instance()) {
        runner->actionManager().removeAllActionsFromTarget(this);
        runner->scheduler().unscheduleAll(this);
        if (listenerCount > 0) runner->dispatcher().removeEventListenersForTarget(this);
    }
    for (Node* child : children_) child->cleanup();
}

void Node::draw(DrawList&, const AffineTransform&, std::uint8_t) {}

}  // namespace engine

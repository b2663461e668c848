// RoomLayer: the set-up steps, fields and shared operations of every room (see RoomLayer.h).
#include "rooms/common/RoomLayer.h"

#include <algorithm>

#include "state/Globals.h"
#include "bridge/AdHarbor.h"
#include "engine/log.h"
#include "engine/particle_emitter.h"
#include "engine/runner.h"
#include "engine/sprite.h"
#include "rooms/common/CommonHint.h"
#include "uikit/LayerListeners.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
// Builds a room in the fixed order of init(), with hooks where the room family and the room itself
// add their parts, and supplies the operations those parts share. Sprites are placed from design
// coordinates and scaled with uniformScale, while touches and boxes are brought into room space so
// they can be compared. Looping effects are remembered by id from the moment they start, which
// lets a touch end or the room's exit stop them. The drag state remembers one finger by its touch
// id.
constexpr int kHudZ = 100;
constexpr int kIconAdFrameZ = 100;
// Below kHudZ, so the sparkles stay under the HUD.
constexpr int kSparkleZ = 70;
constexpr float kSparkleSeconds = 0.5f;
constexpr Vec2 kBackgroundAt{683, 384};  // unscaled: the picture is centred
}  // namespace

RoomLayer::RoomLayer(const rooms::RoomSetup& setup, Vec2 arrowParking)
    : setup_(setup), arrowParking_(arrowParking) {}

// The hooks run from here and not from the constructor, where virtual calls would not reach the
// derived room. The order matters: scales come before anything is sized, overlays and search
// folders before buildScene() so it can use hintLayer, hudLayer and the room's pictures, and
// touches are connected only once the scene stands. If the base layer fails, nothing is built.
bool RoomLayer::init() {
    if (!engine::Layer::init()) return false;  // 1
    addFamilyFirstListeners();                  // 2
    computeScales();                            // 3
    addOverlays();                              // 4
    appendSearchFolders();                      // 5
    addBackground();                            // 6
    buildScene();                               // 7
    startFirstTask();                           // 8
    addFamilyProgressBar();                     // 9
    addIconAdFrame();                           // 10
    addTouchListener();                         // 11
    addFamilyKeyListener();
    return true;                                // 12
}

void RoomLayer::computeScales() {
    const uikit::DesignScales scales = uikit::computeDesignScales();
    designScale = scales.designScale;
    uniformScale = scales.uniformScale;
}

void RoomLayer::addOverlays() {
    hintLayer = CommonHint::create();
    addChild(hintLayer, setup_.hintZ);
    hudLayer = Setting::create();
    addChild(hudLayer, kHudZ);
}

void RoomLayer::appendSearchFolders() {
    engine::Files& files = engine::Runner::instance()->files();
    for (const char* folder : setup_.searchFolders) files.addSearchPath(folder);
}

void RoomLayer::addBackground() {
    background = engine::Sprite::create(setup_.backgroundPicture);
    background->setScale(uniformScale);
    // Set directly and not through design(), unlike the sprites made by addSprite.
    background->setPosition(kBackgroundAt);
    addChild(background, 0);
}

void RoomLayer::addIconAdFrame() {
    const rooms::IconAdFrameSetup& frame = setup_.iconAdFrame;
    // iconAdFrame then keeps no sprite, which is why func_Hide_IconAd_Frame tests it first.
    if (!frame.present) return;
    iconAdFrame = addSprite("Ad_Icon.png", frame.at, kIconAdFrameZ);
    iconAdFrame->setScale(uniformScale * frame.scale);
    iconAdFrame->setOpacity(frame.opacity);
    // Built hidden; only its size, place and opacity are settled here.
    iconAdFrame->setVisible(false);
}

void RoomLayer::addTouchListener() {
    touchListener = uikit::listenToTouches(this);
    // A cancelled touch (the system took the finger) ends like a lifted one: a dragged tool goes
    // home instead of staying in the air with the menu button hidden.
    touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
}

void RoomLayer::onExit() {
    // A room leaves through the exit popup or a panel button while a tap, a hose or a pour may
    // still be running: nothing of the room may go on playing over the next screen.
    stopTrackedLoops();
    // The global listener is removed only while it is still this room's. If another screen has
    // registered its own in the meantime, that one stays in place.
    if (rewardListener_ && adHarborRewardListener == rewardListener_) {
        AdHarbor::removeAdHarborRewardListener();
    }
    rewardListener_ = nullptr;
    engine::Layer::onExit();
}

// --- Shared operations ---------------------------------------------------------------------------

void RoomLayer::Show_ToolParticle(Vec2 at) { Show_ToolParticle(at, kSparkleZ); }

void RoomLayer::Show_ToolParticle(Vec2 at, int z) {
    // Keeps the place of the latest sparkle in a field, in room space like the emitter's position.
    particlePoint = at;
    playEffect("DressupSound.mp3");
    engine::ParticleEmitter* sparkle = engine::ParticleEmitter::create("bigSparkles.plist");
    sparkle->setPosition(at);
    sparkle->setDuration(kSparkleSeconds);
    addChild(sparkle, z);
}

void RoomLayer::func_Hide_IconAd_Frame() {
    // A room without the frame returns here, so hideIconAd() is not called for it either.
    if (!iconAdFrame) return;
    iconAdFrame->setVisible(false);
    AdHarbor::hideIconAd();
}

// --- Building the scene --------------------------------------------------------------------------

engine::Sprite* RoomLayer::addSprite(const std::string& picture, Vec2 designAt, int z,
                                     engine::Node* parent) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    // The point is given in design coordinates, also when a parent is passed; the sprite's
    // position is then read in that parent's space.
    sprite->setPosition(design(designAt));
    sprite->setScale(uniformScale);
    (parent ? parent : this)->addChild(sprite, z);
    return sprite;
}

engine::Sprite* RoomLayer::addSprite(const rooms::SceneSprite& row, engine::Node* parent) {
    return addSprite(row.picture, row.at, row.z, parent);
}

engine::Sprite* RoomLayer::addTool(const rooms::ToolSprite& tool) {
    engine::Sprite* sprite = addSprite(tool.picture, tool.work, tool.z);
    // Replaces the position addSprite derived from tool.work, so the tool first appears at its
    // start point and not where it works.
    sprite->setPosition(startPoint(tool));
    return sprite;
}

void RoomLayer::addGroup(rooms::SpriteGroup& group, const char* pattern,
                         std::span<const Vec2> points, int z, engine::Node* parent) {
    for (const Vec2 at : points) {
        // Numbers follow the group's count: the first point of an empty group gets picture 1, and
        // a second call on a group of three goes on with 4.
        const std::string picture = uikit::numbered(pattern, group.count() + 1);
        if (!group.add(addSprite(picture, at, z, parent))) break;
    }
}

engine::Layer* RoomLayer::addCloseUp(int z) {
    engine::Layer* closeUp = engine::Layer::create();
    // Starts closed. FamilyBRoom::isOpen reports it open only once both scales have reached
    // exactly 1.
    closeUp->setScale(0);
    addChild(closeUp, z);
    return closeUp;
}

engine::ParticleEmitter* RoomLayer::addEmitter(const char* definition, float duration, int z) {
    engine::ParticleEmitter* emitter = engine::ParticleEmitter::create(definition);
    emitter->setDuration(duration);
    // Stopped before it joins the scene, so it emits nothing until the room starts it.
    emitter->stop();
    addChild(emitter, z);
    return emitter;
}

// --- Touch ---------------------------------------------------------------------------------------

void RoomLayer::storeTouch(const engine::Touch* touch) { touchPoint = uikit::touchInNode(this, touch); }

engine::Rect RoomLayer::boxInRoom(const engine::Node* node) const { return uikit::boxIn(this, node); }

Vec2 RoomLayer::positionInRoom(const engine::Node* node) const { return uikit::positionIn(this, node); }

bool RoomLayer::touchedAndIdle(const engine::Node* node) const {
    const engine::Rect box = boxInRoom(node);
    // An empty box is refused first, since a node shrunk to scale 0 could otherwise still match a
    // touch exactly on its point. A node that runs an action, such as a move home, cannot be
    // picked up until it ends.
    return box.size.width > 0 && box.size.height > 0 && engine::contains(box, touchPoint) &&
           node->numberOfRunningActions() == 0;
}

void RoomLayer::noteDragStart(const engine::Touch* touch) {
    // The first finger keeps the drag: while it is down, a second touch does not replace the
    // stored id.
    if (!isDragging() || dragFingerDown_) return;
    dragFingerDown_ = true;
    dragTouchId_ = touch->id();
}

void RoomLayer::noteFingerUp(const engine::Touch* touch) {
    // Another finger's lift leaves the drag alone; only the stored id ends it.
    if (dragFingerDown_ && touch->id() == dragTouchId_) dragFingerDown_ = false;
}

// --- Hints ---------------------------------------------------------------------------------------

void RoomLayer::parkArrow(int n) {
    // A target number without an arrow is simply passed over.
    if (engine::Sprite* arrow = hintLayer->multiArrow(n)) {
        // Stopped first, because an action still running could move the arrow back from its
        // parking place.
        arrow->stopAllActions();
        arrow->setPosition(arrowParking_);
    }
}

void RoomLayer::showRingOn(const engine::Node* node) {
    hintLayer->func_ShowRoundHint(0, positionInRoom(node));
}

void RoomLayer::showArrowAt(Vec2 at) { hintLayer->func_ShowArrowHint(0, at); }

// --- Sound ---------------------------------------------------------------------------------------

unsigned RoomLayer::playEffect(const std::string& name, bool loop) {
    engine::Runner* runner = engine::Runner::instance();
    // Without a runner the result is 0 and nothing is tracked, so isLoopPlaying does not take it
    // for a started loop.
    if (!runner) return 0;
    const unsigned id = runner->audio().playEffect(name, loop, 1.0f, 0.0f, 1.0f);
    // One-shot sounds are not remembered; they end by themselves.
    if (loop) loopingEffects_.push_back(id);
    return id;
}

void RoomLayer::stopEffect(unsigned id) {
    if (engine::Runner* runner = engine::Runner::instance()) runner->audio().stopEffect(id);
    // The id is forgotten even without a runner, so the list does not keep reporting this loop as
    // playing.
    loopingEffects_.erase(std::remove(loopingEffects_.begin(), loopingEffects_.end(), id),
                          loopingEffects_.end());
}

void RoomLayer::stopAllEffects() {
    if (engine::Runner* runner = engine::Runner::instance()) runner->audio().stopAllEffects();
    // Clearing the list lets timedSound start its loop again on the next stroke, once the delay on
    // soundTimer has run out.
    loopingEffects_.clear();
}

bool RoomLayer::isLoopPlaying(unsigned id) const {
    // Answers from the room's own list and does not ask the audio engine: a loop counts as playing
    // until one of the stop functions here drops its id.
    return std::find(loopingEffects_.begin(), loopingEffects_.end(), id) != loopingEffects_.end();
}

// Unlike stopAllEffects, this leaves one-shot sounds and effects started elsewhere running.
void RoomLayer::stopTrackedLoops() {
    if (engine::Runner* runner = engine::Runner::instance()) {
        for (unsigned id : loopingEffects_) runner->audio().stopEffect(id);
    }
    loopingEffects_.clear();
}

bool RoomLayer::rewardCallbackOnMainThread(const char* callback) const {
    const engine::Runner* runner = engine::Runner::instance();
    // A missing runner counts as the wrong thread, so a callback that arrives without one is
    // refused too.
    if (runner && runner->isMainThread()) return true;
    engine::logLine("room: the rewarded-ad callback %s came on another thread than the game's: ignored", callback);
    return false;
}

void RoomLayer::listenForRewardedAds(AdHarborRewardListener* listener) {
    // Remembered so that onExit can tell whether the registered listener is still this one.
    rewardListener_ = listener;
    AdHarbor::setAdHarborRewardListener(listener);
}

// --- Hint tests ----------------------------------------------------------------------------------

namespace rooms {
// Any remaining opacity counts as dirty, even 1; rubTargets sets a finished target to exactly 0.
bool IsDirty::operator()(const engine::Sprite* sprite) const { return sprite->opacity() > 0; }
bool NotTagged::operator()(const engine::Sprite* sprite) const { return sprite->tag() != tag; }
}  // namespace rooms

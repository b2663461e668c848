// RoomLayer: the part of the room frame that both families share (FamilyARoom and FamilyBRoom
// derive from it; a room derives from one of those). Owns the room set-up steps, written once
// as init(), the fields every room has, the touch conversion, the success sparkle, the icon-ad
// frame, and the room's effects: every effect a room plays goes through playEffect, so the
// looping ones it started are stopped when the room leaves the scene (the exit popup's YES, a
// panel button), and a room registered as the rewarded-ad listener is removed then too.
// Does not own its sprites: they are children of the room layer or of its close-ups, and the
// fields are non-owning references to them. Does not decide how tasks follow each other: the
// families do (stage and PlayFunc in A, toolNumber and Func_ToolEntry in B).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/SpriteGroup.h"

namespace engine {
class ParticleEmitter;
}
class AdHarborRewardListener;
class CommonHint;
class Setting;

namespace rooms {

/// One sprite of a room's scene table: picture, design position, z in its parent.
struct SceneSprite {
    const char* picture;
    engine::Vec2 at;
    int z = 0;
};

/// A tool of a room: picture, z, work point (design) and where it waits before it enters, as
/// an unscaled offset from the work point ("x + 1000": off screen to the right).
struct ToolSprite {
    const char* picture;
    int z;
    engine::Vec2 work;
    engine::Vec2 startOffset;
};

/// How a room's icon-ad frame ("Ad_Icon.png") starts; it is never shown inside a room.
struct IconAdFrameSetup {
    bool present = true;  ///< false in the swimming pool
    engine::Vec2 at{2000, 480};
    float scale = 0;      ///< times uniformScale
    int opacity = 255;
};

/// What a room tells the shared set-up steps.
struct RoomSetup {
    const char* backgroundPicture = "";
    int hintZ = 99;  ///< 90 in the bathroom and the swimming pool
    /// Resource folders appended on every visit (family A; duplicates do no harm).
    std::span<const char* const> searchFolders{};
    IconAdFrameSetup iconAdFrame{};
};

/// A room's progress as one number, with the name of the field that holds it.
struct RoomProgress {
    const char* field = "";  ///< "stage" (family A), "toolNumber" (family B), "" = none
    int number = 0;
};

}  // namespace rooms

class RoomLayer : public engine::Layer {
public:
    /// The set-up steps of every room: base layer, (family B's key listener), scales, overlays,
    /// search folders, background, the room's own scene, the first task, (family A's progress
    /// bar), the icon-ad frame, the listeners. False only if the base layer's initialiser fails.
    bool init() override;
    /// Stops the looping effects this room started and drops its rewarded-ad registration.
    void onExit() override;

    /// The success burst: "DressupSound.mp3" and "bigSparkles.plist" (0.5 s) at `at` (room
    /// space), added at z 70; the emitter stays a child of the room after it stops.
    void Show_ToolParticle(engine::Vec2 at);
    /// The same burst at another z: over a close-up that lies above z 70 (the playroom's mirror).
    void Show_ToolParticle(engine::Vec2 at, int z);
    /// Hides the icon-ad frame and the icon ad; nothing in a room without the frame.
    void func_Hide_IconAd_Frame();
    /// The room's progress (`stage` or `toolNumber`), for tools that watch a room from outside
    /// (the scene dump, the player bot's stage lines). Reads only.
    virtual rooms::RoomProgress progress() const { return {}; }
    /// Ids of the looping effects this room started and has not stopped (for tools that check
    /// that no loop outlives its room). Reads only.
    const std::vector<unsigned>& loopsStarted() const { return loopingEffects_; }

    /// The touch handlers; each family writes them once (gate, then the room's stage switch).
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) = 0;

    // --- Fields every room has ------------------------------------------------------------------
    engine::Vec2 designScale{1, 1};
    float uniformScale = 1;
    /// The current touch in the room layer's space.
    engine::Vec2 touchPoint;
    CommonHint* hintLayer = nullptr;
    Setting* hudLayer = nullptr;
    /// The room picture; in family A its running actions are the touch lock.
    engine::Sprite* background = nullptr;
    engine::Sprite* iconAdFrame = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;
    /// Where the dragged tool or item returns to.
    engine::Vec2 toolHome;
    /// 1-based number of the picked item of a group; 0 = nothing picked.
    int selectedIndex = 0;
    /// Invisible working point of the current tool; its box is the tool's working area.
    engine::Sprite* toolProbe = nullptr;
    /// Where the last success burst was played.
    engine::Vec2 particlePoint;
    /// A tool or item is being dragged (the family A frame keeps it; family B rooms set it).
    bool toolHeld = false;

protected:
    explicit RoomLayer(const rooms::RoomSetup& setup, engine::Vec2 arrowParking);

    // --- Hooks ----------------------------------------------------------------------------------
    /// The room's own scene, between the background and the first task (set-up step 7).
    virtual void buildScene() = 0;
    /// Family hooks of the set-up steps (the families implement them, rooms do not).
    virtual void addFamilyFirstListeners() {}  ///< step 2: family B's key listener
    virtual void startFirstTask() = 0;         ///< step 8
    virtual void addFamilyProgressBar() {}     ///< step 9: family A's own bar
    virtual void addFamilyKeyListener() {}     ///< step 11: family A's empty key handlers

    // --- Building the scene ---------------------------------------------------------------------
    /// A design point times designScale.
    engine::Vec2 design(engine::Vec2 point) const { return engine::scaleBy(point, designScale); }
    /// A design point times designScale, plus an unscaled offset ("x + 1000").
    engine::Vec2 design(engine::Vec2 point, engine::Vec2 rawOffset) const {
        return design(point) + rawOffset;
    }
    /// A sprite at a design point, scale uniformScale, added to `parent` (the room when null).
    engine::Sprite* addSprite(const std::string& picture, engine::Vec2 designAt, int z,
                              engine::Node* parent = nullptr);
    engine::Sprite* addSprite(const rooms::SceneSprite& row, engine::Node* parent = nullptr);
    /// A tool at its start point.
    engine::Sprite* addTool(const rooms::ToolSprite& tool);
    /// A tool's work point and start point (work point plus its unscaled start offset).
    engine::Vec2 workPoint(const rooms::ToolSprite& tool) const { return design(tool.work); }
    engine::Vec2 startPoint(const rooms::ToolSprite& tool) const {
        return design(tool.work, tool.startOffset);
    }
    /// One sprite per point, numbered from 1: the picture is `pattern` with "%d" = the number
    /// (or `pattern` itself when it has no "%d").
    void addGroup(rooms::SpriteGroup& group, const char* pattern,
                  std::span<const engine::Vec2> points, int z, engine::Node* parent = nullptr);
    /// A close-up: a plain full-screen layer at `z`, scale 0 until it opens.
    engine::Layer* addCloseUp(int z);
    /// A particle emitter of `definition`, stopped, with `duration` (-1 = endless), at `z`.
    engine::ParticleEmitter* addEmitter(const char* definition, float duration, int z);

    // --- Touch ----------------------------------------------------------------------------------
    /// Converts the touch to the room layer's space and stores it in touchPoint.
    void storeTouch(const engine::Touch* touch);
    /// A node's bounding box / position in the room layer's space (close-up children included).
    engine::Rect boxInRoom(const engine::Node* node) const;
    engine::Vec2 positionInRoom(const engine::Node* node) const;
    /// Whether `node` has a size, its box (room space) holds touchPoint, and it runs no action.
    bool touchedAndIdle(const engine::Node* node) const;

    // One finger at a time: small children put a second finger down while they drag. From the
    // touch that starts a drag until that finger lifts, other fingers are ignored by the room
    // (their began, moved and ended do nothing), so a drag keeps its tool, home and progress.
    /// Whether a finger that started a drag is still down (a new touch is then ignored).
    bool anotherFingerDrags() const { return dragFingerDown_; }
    /// Whether `touch` is not the finger that started the drag still in progress.
    bool isOtherFinger(const engine::Touch* touch) const {
        return dragFingerDown_ && touch->id() != dragTouchId_;
    }
    /// Whether a drag is in progress: toolHeld, or a room's own flag for a close-up's drag.
    virtual bool isDragging() const { return toolHeld; }
    /// After a touch began: when it started a drag (isDragging() now), it becomes the finger.
    void noteDragStart(const engine::Touch* touch);
    /// When a touch ends (whatever the room then does with it): the finger is up.
    void noteFingerUp(const engine::Touch* touch);

    // --- Hints ----------------------------------------------------------------------------------
    /// Stops numbered arrow n and parks it (family A at (10001, 10000), B at (2000, 2000)).
    void parkArrow(int n);
    /// A numbered arrow n on every sprite of the group that `wanted` says still needs one.
    template <class Wanted>
    void showArrowsOn(const rooms::SpriteGroup& group, Wanted wanted, engine::Vec2 offset = {});
    /// The ring (no delay) on a node.
    void showRingOn(const engine::Node* node);
    /// The single arrow (no delay) with its tip at `at` (room space).
    void showArrowAt(engine::Vec2 at);

    // --- Sound ----------------------------------------------------------------------------------
    /// Plays an effect (pitch 1, pan 0, gain 1) and returns its id. A looping one is tracked
    /// until it is stopped here, or until the room leaves the scene.
    unsigned playEffect(const std::string& name, bool loop = false);
    /// Stops one effect.
    void stopEffect(unsigned id);
    /// Stops every effect.
    void stopAllEffects();
    /// Whether `id` is a looping effect this room started and has not stopped since.
    bool isLoopPlaying(unsigned id) const;
    /// Makes this room the rewarded-ad receiver until it leaves the scene.
    void listenForRewardedAds(AdHarborRewardListener* listener);
    /// Whether a rewarded-ad callback named `callback` runs on the main thread, as the bridge
    /// delivers it; false (with one log line) when it came on another thread, which must not
    /// touch the room: the caller then ignores it.
    bool rewardCallbackOnMainThread(const char* callback) const;

private:
    void computeScales();
    void addOverlays();
    void appendSearchFolders();
    void addBackground();
    void addIconAdFrame();
    void addTouchListener();
    void stopTrackedLoops();

    rooms::RoomSetup setup_;
    engine::Vec2 arrowParking_;
    std::vector<unsigned> loopingEffects_;  // looping effects started and not stopped
    int dragTouchId_ = 0;
    bool dragFingerDown_ = false;
    AdHarborRewardListener* rewardListener_ = nullptr;
};

namespace rooms {
/// A new scene holding a new room layer of class Room (the rooms' createScene()); the scene
/// is empty when the room's base layer fails to initialise.
template <class Room>
engine::Scene* createRoomScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Room* room = Room::create()) scene->addChild(room, 0);
    return scene;
}

// The usual tests of `showArrowsOn`.
/// Opacity above 0 (not rubbed clean yet).
struct IsDirty {
    bool operator()(const engine::Sprite* sprite) const;
};
/// Tag not `tag` (not finished yet).
struct NotTagged {
    int tag = kDoneTag;
    bool operator()(const engine::Sprite* sprite) const;
};
}  // namespace rooms

// --- Template members ---------------------------------------------------------------------------

#include "rooms/common/CommonHint.h"

template <class Wanted>
void RoomLayer::showArrowsOn(const rooms::SpriteGroup& group, Wanted wanted, engine::Vec2 offset) {
    for (int n = 1; n <= group.count(); ++n) {
        if (wanted(group[n])) hintLayer->func_ShowMultiArrowHint(n, positionInRoom(group[n]) + offset);
    }
}

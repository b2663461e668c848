// FrontEnd (see FrontEnd.h).
#include "automation/FrontEnd.h"

#include "app/RoomTable.h"
#include "automation/FindNode.h"
#include "automation/SceneDump.h"
#include "automation/ScreenLook.h"
#include "engine/label.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace automation {

namespace {

// Finds its way through the game's screens by tapping what they show. Each step looks up a node in
// the running scene, taps the centre of its world box and steps frames until the class of the
// running layer changes or a limit in game seconds runs out. reachLevelSelection comes first;
// after that openRoom and backToLevelSelection take turns, since openRoom works only from the
// level selection. Failures come back as a return value with the reason in the caller's error
// string.
constexpr double kStartUpSeconds = 120.0;  // the start-up screen waits for the ad network
constexpr double kScreenChangeSeconds = 4.0;
constexpr double kBackKeyReady = 1.2;      // the HUD's back key answers from 1 s on
constexpr int kPlayTaps = 5;

// Searches depth first, the node itself before its children, and takes only an exact match of the
// whole caption.
engine::Label* findCaption(engine::Node* node, const std::string& caption) {
    if (!node) return nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->string() == caption) return label;
    for (engine::Node* child : node->children()) {
        if (engine::Label* found = findCaption(child, caption)) return found;
    }
    return nullptr;
}

// Carries the node's own rectangle, from its corner at 0,0, through its transform, so position and
// scale are both in the result.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return engine::apply(node.nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
}

// Both sides must exceed one point: a box of 1 by 50 does not count. This tells a shown node from
// one shrunk to nothing.
bool hasArea(engine::Rect box) { return box.size.width > 1 && box.size.height > 1; }

}  // namespace

// Takes the scene's first child as its layer, so the answer depends on the order of the children.
std::string FrontEnd::runningLayerClass() {
    engine::Scene* scene = session_.runner().runningScene();
    if (!scene || scene->children().empty()) return "";
    return className(*scene->children().front());
}

// Tests before it steps, so a layer already running costs no frame. It also gives up when step()
// refuses because the session has ended, or the loop would not finish: game time stands still by
// then.
bool FrontEnd::waitForLayer(const std::string& layerClass, double seconds) {
    const double end = session_.now() + seconds;
    while (runningLayerClass() != layerClass) {
        if (session_.now() >= end || !session_.step()) return false;
    }
    return true;
}

// A frame runs after the press and another after the release, so the game sees the two in separate
// frames.
void FrontEnd::tap(float x, float y) {
    session_.touchDown(engine::Vec2(x, y));
    session_.step();
    session_.touchUp(engine::Vec2(x, y));
    session_.step();
}

bool FrontEnd::reachLevelSelection(std::string& error) {
    // A wait that ran out is still accepted when the level selection is what runs by then.
    if (!waitForLayer("MainScreen", kStartUpSeconds) && runningLayerClass() != "LevelScreen") {
        error = "the title screen did not come (now " + runningLayerClass() + ")";
        return false;
    }
    for (int tapNumber = 0; tapNumber < kPlayTaps && runningLayerClass() != "LevelScreen"; ++tapNumber) {
        // Looked up anew for each tap, because the frames stepped since the last one may have
        // replaced the title screen.
        auto* title = findNode<MainScreen>(session_.runner().runningScene());
        if (!title || !title->playButton) break;
        // The play button grows in: tap it once it is full grown and opaque.
        const double end = session_.now() + kScreenChangeSeconds;
        // step() stands last, so a frame runs only while the button is still not ready. If the
        // time runs out the tap is made anyway, and the outer loop can try again.
        while (session_.now() < end && (title->playButton->opacity() != 255 ||
                                         title->playButton->numberOfRunningActions() > 0 ||
                                         !hasArea(worldBox(*title->playButton))) &&
               session_.step()) {
        }
        const engine::Rect box = worldBox(*title->playButton);
        tap(box.midX(), box.midY());
        // The result is not needed: the loop's own condition checks the layer and either stops or
        // taps again, up to five times.
        waitForLayer("LevelScreen", kScreenChangeSeconds);
    }
    if (runningLayerClass() != "LevelScreen") {
        error = "the play button did not lead to the level selection";
        return false;
    }
    session_.advance(0.5);  // the houses settle
    return true;
}

bool FrontEnd::openRoom(int number, std::string& error) {
    auto* levels = findNode<LevelScreen>(session_.runner().runningScene());
    const char* caption = roomCaption(number);
    if (!levels || !*caption) {
        error = levels ? "there is no room " + std::to_string(number) : "the level selection is not running";
        return false;
    }
    engine::Label* label = findCaption(levels, caption);
    engine::Node* house = label ? label->parent() : nullptr;
    if (!house) {
        error = std::string("no house with the caption ") + caption;
        return false;
    }
    if (!hasArea(worldBox(*house))) {
        // The house is on the other page: the lit page arrow leads there.
        engine::Sprite* arrow = levels->rightArrow && levels->rightArrow->opacity() == 255 ? levels->rightArrow
                                                                                           : levels->leftArrow;
        const engine::Rect box = worldBox(*arrow);
        tap(box.midX(), box.midY());
        session_.advance(0.7);
        // Nodes are looked up again after frames have run: only the running scene keeps them.
        levels = findNode<LevelScreen>(session_.runner().runningScene());
        label = levels ? findCaption(levels, caption) : nullptr;
        house = label ? label->parent() : nullptr;
        if (!house) {
            error = "the level selection went away";
            return false;
        }
    }
    const double end = session_.now() + kScreenChangeSeconds;
    while (session_.now() < end && house->numberOfRunningActions() > 0 && session_.step()) {
    }
    const engine::Rect box = worldBox(*house);
    if (!hasArea(box)) {
        error = std::string("the house ") + caption + " does not show";
        return false;
    }
    tap(box.midX(), box.midY());
    const double leave = session_.now() + kScreenChangeSeconds;
    while (runningLayerClass() == "LevelScreen" && session_.now() < leave && session_.step()) {
    }
    session_.step();
    const RoomEntry* room = findRoom(number);
    const std::string opened = runningLayerClass();
    if (room && room->number != number) {
        // A row out of its place opens a room of another number under this house's caption.
        error = std::string("tapping the house ") + caption + " opened " + opened + ": the room table's row for room " +
                std::to_string(number) + " is that of room " + std::to_string(room->number);
        return false;
    }
    if (room && opened == room->sceneClass && ScreenLook::of(session_.runner()).inRoom) return true;
    error = std::string("tapping the house ") + caption + " opened " + (opened.empty() ? "nothing" : opened) +
            ", not " + (room ? room->sceneClass : "a room");
    return false;
}

bool FrontEnd::backToLevelSelection(std::string& error) {
    engine::Scene* scene = session_.runner().runningScene();
    Setting* hud = findNode<Setting>(scene);
    // Only a panel at a scale of exactly 1 counts as open; one still growing, at 0.5 say, is left
    // by the back key instead.
    if (hud && hud->levelCompleteLayer && hud->levelCompleteLayer->scale() == 1.0f) {
        const engine::Rect box = worldBox(*hud->completeButton(Setting::kRoomsButton));
        tap(box.midX(), box.midY());
    } else {
        session_.advance(kBackKeyReady);
        session_.pressBack();
        session_.step();
        // With no popup nothing is tapped, and the wait below reports the failure for either way
        // out.
        auto* popup = findNode<Exitpopup>(session_.runner().runningScene());
        if (popup && popup->yesButton) {
            const engine::Rect box = worldBox(*popup->yesButton);
            tap(box.midX(), box.midY());  // the popup's buttons act on the release
        }
    }
    if (!waitForLayer("LevelScreen", kScreenChangeSeconds)) {
        error = "did not get back to the level selection (now " + runningLayerClass() + ")";
        return false;
    }
    // Lets the level selection settle before the next openRoom measures its houses.
    session_.advance(0.5);
    return true;
}

}  // namespace automation

// Playthrough (see playthrough.h): the rooms in order, each left by another way.
#include "playthrough.h"

#include "app/RoomTable.h"
#include "automation/FindNode.h"
#include "automation/FrontEnd.h"
#include "automation/RoomPlayer.h"
#include "automation/ScreenLook.h"
#include "automation/ToolOffsets.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"

namespace bench {

namespace {

using automation::findNode;

constexpr double kPanelSeconds = 6.0;        // the panel opens a moment after the last task
constexpr double kRoomLoadingSeconds = 9.0;  // the room loading screen opens its room after 7.2 s
constexpr double kChangeSeconds = 4.0;
constexpr double kBackKeyReady = 1.2;        // the HUD's back key answers from 1 s on

// How each room is left once played, in room order: every panel button that changes the scene.
enum class Leave { Next, Rooms, Home };
// Indexed by room - 1: room 2 reads kLeave[1], Rooms. If kRoomCount grows, the missing entries
// become Next without a compile error, since Next is the zero value.
constexpr Leave kLeave[kRoomCount] = {Leave::Next, Leave::Rooms, Leave::Home, Leave::Next,
                                      Leave::Rooms, Leave::Home, Leave::Next, Leave::Rooms};
// Where the exit popup is opened first: room 1 answers NO (and plays on), room 3 YES (and is
// entered again).
constexpr int kPopupNoRoom = 1;
// playThrough tests this only when it enters a room from the level selection, so the room before
// must not be left by Next. Room 2 leaves by Rooms, which keeps this true; otherwise the YES
// answer would be skipped silently.
constexpr int kPopupYesRoom = 3;

// Starts from the node's own rectangle at (0, 0), so position, scale and parents come in through
// the transform alone.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return engine::apply(node.nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
}

// Steps once after the press and once after the release, so the two never fall into the same step.
// The box is taken before the press, and both touches use that one point.
void tapMiddle(automation::HeadlessSession& session, const engine::Node& node) {
    const engine::Rect box = worldBox(node);
    session.touchDown(engine::Vec2(box.midX(), box.midY()));
    session.step();
    session.touchUp(engine::Vec2(box.midX(), box.midY()));
    session.step();
}

// False also for a number the room table does not hold.
bool inRoom(automation::HeadlessSession& session, int room) {
    const RoomEntry* entry = findRoom(room);
    automation::FrontEnd frontEnd(session);
    return entry && frontEnd.runningLayerClass() == entry->sceneClass;
}

// Tests `done` before the first step, so a condition that already holds costs no time, and one met
// by the last step still counts after the deadline. The limit is in session time, and a step that
// returns false ends the wait early.
bool waitFor(automation::HeadlessSession& session, double seconds, const std::function<bool()>& done) {
    const double end = session.now() + seconds;
    while (!done()) {
        if (session.now() >= end || !session.step()) return false;
    }
    return true;
}

// The exit popup over the room, answered NO or YES (by its buttons, on the release).
bool answerPopup(automation::HeadlessSession& session, bool yes, std::string& error) {
    // Must come before the key press: a room just entered does not answer the back key yet.
    session.advance(kBackKeyReady);
    session.pressBack();
    session.advance(1.0);  // it slides in
    auto* popup = findNode<Exitpopup>(session.runner().runningScene());
    // A missing popup and a popup without the wanted button both end as null and share one error.
    engine::Sprite* button = popup ? (yes ? popup->yesButton : popup->noButton) : nullptr;
    if (!button) {
        error = "the back key opened no exit popup";
        return false;
    }
    tapMiddle(session, *button);
    session.advance(1.0);  // the popup goes, or the fade to the level selection runs
    return true;
}

// Polls until the HUD's panel stands at scale 1, its fully open size, so that the caller taps
// buttons at their final places. The HUD is looked up again on each poll instead of being kept
// from an earlier one.
Setting* openPanel(automation::HeadlessSession& session) {
    Setting* hud = nullptr;
    waitFor(session, kPanelSeconds, [&] {
        hud = findNode<Setting>(session.runner().runningScene());
        return hud && hud->levelCompleteLayer && hud->levelCompleteLayer->scale() == 1.0f;
    });
    // The result of the wait is not used, so the condition is tested again: after a timeout `hud`
    // may be set while its panel is still closed.
    return hud && hud->levelCompleteLayer && hud->levelCompleteLayer->scale() == 1.0f ? hud : nullptr;
}

// Passes the bot's own finding on in `error`, so a failed run tells what stopped it. The caller
// hands the same `offsets` to every room.
bool playRoom(automation::HeadlessSession& session, automation::ToolOffsets& offsets, int room, std::string& error) {
    automation::RoomPlayer player(session, offsets, "room " + std::to_string(room));
    const automation::RoomPlay play = player.play();
    if (!play.finished) {
        error = "the bot did not finish room " + std::to_string(room) + ": " + play.finding;
        return false;
    }
    return true;
}

}  // namespace

// Each round enters a room if needed, plays it, waits for its panel, reports it through `roomDone`
// and leaves by the way kLeave gives. `atLevelSelection` carries over how the next room is
// reached. The first failure ends the run with `error` set.
bool playThrough(automation::HeadlessSession& session, std::string& error, const std::function<void(int room)>& roomDone) {
    automation::FrontEnd frontEnd(session);
    automation::ToolOffsets offsets;
    if (!frontEnd.reachLevelSelection(error)) return false;
    bool atLevelSelection = true;
    for (int room = 1; room <= kRoomCount; ++room) {
        if (atLevelSelection) {
            if (!frontEnd.openRoom(room, error)) return false;
            // YES leaves the room unplayed for the level selection, so the room has to be opened a
            // second time before the bot can play it.
            if (room == kPopupYesRoom) {
                if (!answerPopup(session, true, error)) return false;
                if (!waitFor(session, kChangeSeconds, [&] { return frontEnd.runningLayerClass() == "LevelScreen"; })) {
                    error = "YES on the exit popup did not lead to the level selection";
                    return false;
                }
                session.advance(0.5);
                if (!frontEnd.openRoom(room, error)) return false;
            }
        }
        // NO keeps the room running, so play goes on without entering it again.
        if (room == kPopupNoRoom && !answerPopup(session, false, error)) return false;
        if (!playRoom(session, offsets, room, error)) return false;
        Setting* hud = openPanel(session);
        if (!hud) {
            error = "the panel of room " + std::to_string(room) + " did not open";
            return false;
        }
        if (roomDone) roomDone(room);
        // The last room has no next one to go to, so the run ends here with its panel still open.
        if (room == kRoomCount) return true;
        const Leave leave = kLeave[room - 1];
        const int button = leave == Leave::Next ? Setting::kNextButton
                           : leave == Leave::Rooms ? Setting::kRoomsButton
                                                   : Setting::kHomeButton;
        tapMiddle(session, *hud->completeButton(button));
        // Next goes through the loading screen straight into the following room, so the next round
        // must not try to open it from the level selection.
        atLevelSelection = leave != Leave::Next;
        if (leave == Leave::Next) {
            // The limit covers the loading screen and the scene change together: 9 + 4 = 13
            // seconds.
            if (!waitFor(session, kRoomLoadingSeconds + kChangeSeconds, [&] { return inRoom(session, room + 1); })) {
                error = "the room loading screen did not open room " + std::to_string(room + 1);
                return false;
            }
        } else if (leave == Leave::Home) {
            if (!frontEnd.reachLevelSelection(error)) return false;  // from the title
        } else if (!waitFor(session, kChangeSeconds, [&] { return frontEnd.runningLayerClass() == "LevelScreen"; })) {
            error = "the panel's rooms button did not lead to the level selection";
            return false;
        } else {
            // Reached only for Rooms, once the wait in the condition above has succeeded.
            session.advance(0.5);
        }
    }
    return true;
}

// Opens rooms and leaves them again without playing them. It starts from the level selection,
// going there first if another screen is showing, and each visit ends there, which the next
// openRoom relies on. With `visits` at 0 it only gets there and returns true.
bool enterAndLeaveRooms(automation::HeadlessSession& session, int visits, std::string& error,
                        const std::function<void(int visit)>& visited) {
    automation::FrontEnd frontEnd(session);
    if (frontEnd.runningLayerClass() != "LevelScreen" && !frontEnd.reachLevelSelection(error)) return false;
    for (int visit = 1; visit <= visits; ++visit) {
        // Visits go round the rooms in order: with eight rooms, visit 8 opens room 8 and visit 9
        // opens room 1 again.
        const int room = (visit - 1) % kRoomCount + 1;
        if (!frontEnd.openRoom(room, error)) return false;
        if (!frontEnd.backToLevelSelection(error)) return false;
        if (visited) visited(visit);
    }
    return true;
}

}  // namespace bench

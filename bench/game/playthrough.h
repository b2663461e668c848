// Playthrough: the whole game as a child plays it, for the benchmarks that must see every kind
// of frame: the start-up screen, the title, the level selection, all eight rooms played to their
// level-complete panels by the player bot (with its input), and every way from one scene to the
// next: the exit popup's NO and YES (with its fade), the panel's next room (through the room
// loading screen), its rooms and its home buttons. Drives a session; measures nothing itself
// (a benchmark times the frames through the session's stepper).
#pragma once

#include <functional>
#include <string>

#include "automation/HeadlessSession.h"

namespace bench {

/// Plays it from the start of the app; false with `error` set when a step did not get where
/// it should. `roomDone` (may be empty) is called after each room's panel has opened, with the
/// room's number.
bool playThrough(automation::HeadlessSession& session, std::string& error,
                 const std::function<void(int room)>& roomDone = {});

/// From the level selection (reached first when elsewhere), `visits` times: a room entered and
/// left through the exit popup's YES (two scene changes), rooms 1..8 in turn; false with
/// `error` set. `visited` (may be empty) is called after each visit with its number.
bool enterAndLeaveRooms(automation::HeadlessSession& session, int visits, std::string& error,
                        const std::function<void(int visit)>& visited = {});

}  // namespace bench

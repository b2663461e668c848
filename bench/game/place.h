// Tour: a fixed way through the game for the frame benchmarks, gone the way the player bot goes
// (automation/FrontEnd.h, automation/RoomPlayer.h) on a headless session, so that the same seed
// gives the same frames every time and a frame seen once can be reached again by its number.
// The front-end tour passes every screen: the start-up loading screen, the title screen, both
// pages of the level selection, the exit popup over a room, and the room loading screen (opened
// as the level-complete panel's next button opens it). A room tour plays one room to its panel.
// Knows no room; names each frame by the place it shows.
#pragma once

#include <string>
#include <vector>

#include "automation/HeadlessSession.h"

namespace engine {
class Runner;
}

namespace bench {

/// What to go through.
struct TourPlan {
    std::string name;  ///< "front end", "room 1", ...
    int room = 0;      ///< 0: the front-end tour; else the room the tour plays
};

/// The front-end tour and one tour per room 1..8.
std::vector<TourPlan> allTours();

/// The error of a room tour whose room is still on its stand-in.
inline constexpr const char* kNotBuilt = "not built yet";

/// What the running scene shows: "start-up loading", "title", "level selection", "exit popup",
/// "room loading", "room 1 BathRoomCleaning", ... ("" when nothing runs).
std::string placeOf(engine::Runner& runner);

/// Goes through `plan` on `session` (its app started) until the tour's end or until the session
/// is ended early; false with `error` set when the way was blocked.
bool runTour(automation::HeadlessSession& session, const TourPlan& plan, std::string& error);

}  // namespace bench

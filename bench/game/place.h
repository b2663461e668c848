// Places: the name of what the running scene shows, for the benchmarks' figures per place.
// Knows the front-end screens and the room table, no room's inside.
#pragma once

#include <string>

namespace engine {
class Runner;
}

namespace bench {

/// What the running scene shows: "start-up loading", "title", "level selection", "exit popup",
/// "room loading", "room 1 BathRoomCleaning", ... ("" when nothing runs).
std::string placeOf(engine::Runner& runner);

}  // namespace bench

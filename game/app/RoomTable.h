// RoomTable: room numbers 1 to 8, the scene class each one opens and the room's family (the
// captions the level selection shows are the state layer's: state/Rooms.h). The one place that
// knows every room class. Does not open anything itself: see app/RoomDispatch.h.
#pragma once

#include "state/Rooms.h"

namespace engine {
class Scene;
}

/// The two kinds of room frame: A keeps its own stage and progress bar, B uses the HUD's.
enum class RoomFamily { A, B };

/// One row of the table.
struct RoomEntry {
    int number;                        ///< 1..8, the value of WhichLevel that opens it
    const char* sceneClass;            ///< the room's scene class
    RoomFamily family;
    engine::Scene* (*createScene)();   ///< a new scene of the room (autoreleased)
};

/// The row of room `number`, or null outside 1..8.
const RoomEntry* findRoom(int number);

// RoomTable: room numbers 1 to 8, the scene class each one opens, the caption the level
// selection shows under its house, and the room's family. The one place that changes when a
// room lands: a room not built yet opens the shared stand-in (app/RoomStandIn.h).
// Does not open anything itself: see app/RoomDispatch.h.
#pragma once

namespace engine {
class Scene;
}

/// The two kinds of room frame: A keeps its own stage and progress bar, B uses the HUD's.
enum class RoomFamily { A, B };

/// One row of the table.
struct RoomEntry {
    int number;                        ///< 1..8, the value of WhichLevel that opens it
    const char* sceneClass;            ///< the room's scene class
    const char* caption;               ///< shown under the room's house on the level selection
    RoomFamily family;
    engine::Scene* (*createScene)();   ///< a new scene of the room (autoreleased)
};

/// Number of rooms.
inline constexpr int kRoomCount = 8;

/// The row of room `number`, or null outside 1..8.
const RoomEntry* findRoom(int number);
/// The caption of room `number`, or "" outside 1..8.
const char* roomCaption(int number);

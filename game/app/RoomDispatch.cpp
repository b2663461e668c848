// RoomDispatch: room number -> room scene -> the running scene.
#include "app/RoomDispatch.h"

#include "app/RoomTable.h"
#include "engine/runner.h"
#include "engine/scene.h"

bool openRoomFromTable(int roomNumber) {
    const RoomEntry* room = findRoom(roomNumber);
    engine::Runner* runner = engine::Runner::instance();
    // The row and the running engine are both checked before createScene runs, so no scene is made
    // that nothing could show.
    if (!room || !runner) return false;
    engine::Scene* scene = room->createScene();
    if (!scene) return false;
    runner->replaceScene(scene);
    return true;
}

// RoomTable: the table itself. Rows whose room is not built yet point at the stand-in scene;
// replace `standIn<N>` by the room's `createScene` as each room lands.
#include "app/RoomTable.h"

#include "app/RoomStandIn.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/GarageCleaning.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/PoolCleaning.h"

namespace {

// Answers lookups by room number from a constant array in which room N sits at index N - 1. Both
// lookups share findRoom's range check. A row stores a function without parameters, so this
// template bakes the number into one such function per unbuilt room.
template <int Number>
engine::Scene* standIn() {
    return RoomStandIn::createScene(Number);
}

// Keep the rows in number order, as the lookup never compares the number field. A row left out
// would still compile and leave a null createScene at the end.
constexpr RoomEntry kRooms[kRoomCount] = {
    {1, "BathRoomCleaning", "BATHROOM", RoomFamily::A, &BathRoomCleaning::createScene},
    {2, "BedRoomCleaning", "BEDROOM", RoomFamily::B, &BedRoomCleaning::createScene},
    {3, "OfficeCleaning", "OFFICE", RoomFamily::A, &OfficeCleaning::createScene},
    {4, "KitchenCleaning", "KITCHEN", RoomFamily::A, &KitchenCleaning::createScene},
    {5, "PoolCleaning", "POOL", RoomFamily::A, &PoolCleaning::createScene},
    {6, "KidsRoomCleaning", "PLAYROOM", RoomFamily::B, &KidsRoomCleaning::createScene},
    {7, "GardenCleaning", "GARDEN", RoomFamily::B, &standIn<7>},
    {8, "GarageCleaning", "GARAGE", RoomFamily::A, &GarageCleaning::createScene},
};

}  // namespace

const RoomEntry* findRoom(int number) {
    if (number < 1 || number > kRoomCount) return nullptr;
    // Room 3 reads kRooms[2], the office. The row is static, so the pointer stays valid.
    return &kRooms[number - 1];
}

const char* roomCaption(int number) {
    const RoomEntry* room = findRoom(number);
    return room ? room->caption : "";
}

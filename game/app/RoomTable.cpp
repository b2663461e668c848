// RoomTable: the table itself, in room-number order.
#include "app/RoomTable.h"

#include "rooms/BathRoomCleaning.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/GarageCleaning.h"
#include "rooms/GardenCleaning.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/PoolCleaning.h"

namespace {

// Row order is part of the lookup: findRoom takes a row by position and never reads its number
// field, so room n must stay at index n - 1.
constexpr RoomEntry kRooms[kRoomCount] = {
    {1, "BathRoomCleaning", RoomFamily::A, &BathRoomCleaning::createScene},
    {2, "BedRoomCleaning", RoomFamily::B, &BedRoomCleaning::createScene},
    {3, "OfficeCleaning", RoomFamily::A, &OfficeCleaning::createScene},
    {4, "KitchenCleaning", RoomFamily::A, &KitchenCleaning::createScene},
    {5, "PoolCleaning", RoomFamily::A, &PoolCleaning::createScene},
    {6, "KidsRoomCleaning", RoomFamily::B, &KidsRoomCleaning::createScene},
    {7, "GardenCleaning", RoomFamily::B, &GardenCleaning::createScene},
    {8, "GarageCleaning", RoomFamily::A, &GarageCleaning::createScene},
};

}  // namespace

const RoomEntry* findRoom(int number) {
    // The bounds come first because the array read below is unchecked: 0 would ask for row -1 and
    // 9 for row 8, one past room 8's row 7.
    if (number < 1 || number > kRoomCount) return nullptr;
    return &kRooms[number - 1];
}

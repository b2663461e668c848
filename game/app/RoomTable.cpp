// RoomTable: the table itself. Rows whose room is not built yet point at the stand-in scene;
// replace `standIn<N>` by the room's `createScene` as each room lands.
#include "app/RoomTable.h"

#include "app/RoomStandIn.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/GardenCleaning.h"

namespace {

template <int Number>
engine::Scene* standIn() {
    return RoomStandIn::createScene(Number);
}

constexpr RoomEntry kRooms[kRoomCount] = {
    {1, "BathRoomCleaning", "BATHROOM", RoomFamily::A, &BathRoomCleaning::createScene},
    {2, "BedRoomCleaning", "BEDROOM", RoomFamily::B, &standIn<2>},
    {3, "OfficeCleaning", "OFFICE", RoomFamily::A, &standIn<3>},
    {4, "KitchenCleaning", "KITCHEN", RoomFamily::A, &standIn<4>},
    {5, "PoolCleaning", "POOL", RoomFamily::A, &standIn<5>},
    {6, "KidsRoomCleaning", "PLAYROOM", RoomFamily::B, &standIn<6>},
    {7, "GardenCleaning", "GARDEN", RoomFamily::B, &GardenCleaning::createScene},
    {8, "GarageCleaning", "GARAGE", RoomFamily::A, &standIn<8>},
};

}  // namespace

const RoomEntry* findRoom(int number) {
    if (number < 1 || number > kRoomCount) return nullptr;
    return &kRooms[number - 1];
}

const char* roomCaption(int number) {
    const RoomEntry* room = findRoom(number);
    return room ? room->caption : "";
}

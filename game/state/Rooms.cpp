// Rooms: the captions in room-number order, and the installed opener.
#include "state/Rooms.h"

namespace {

constexpr const char* kCaptions[kRoomCount] = {
    "BATHROOM", "BEDROOM", "OFFICE", "KITCHEN", "POOL", "PLAYROOM", "GARDEN", "GARAGE",
};

RoomOpener installedOpener = nullptr;

}  // namespace

const char* roomCaption(int number) {
    // Checked before indexing, because room numbers start at 1 and the array at 0: room 8 reads
    // index 7.
    if (number < 1 || number > kRoomCount) return "";
    return kCaptions[number - 1];
}

void setRoomOpener(RoomOpener opener) { installedOpener = opener; }

RoomOpener roomOpener() { return installedOpener; }

bool openRoomScene(int roomNumber) {
    // The range is checked here, so an installed opener is called only with 1 to 8 and its result
    // is passed on.
    if (roomNumber < 1 || roomNumber > kRoomCount || !installedOpener) return false;
    return installedOpener(roomNumber);
}

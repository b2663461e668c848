// Rooms: what the layers below the rooms know of them: the room numbers 1 to 8, the caption the
// level selection shows under each house, and a way to open a room's scene by number that the
// app installs at start (the room table that knows every room class sits above the screens
// and the room frame, which open rooms through this). Main thread only.
#pragma once

/// Number of rooms; room numbers run from 1 to kRoomCount.
inline constexpr int kRoomCount = 8;

/// The caption of room `number` ("BATHROOM"), or "" outside 1..kRoomCount.
const char* roomCaption(int number);

/// Opens the scene of room `roomNumber` (see setRoomOpener); returns whether one was opened.
using RoomOpener = bool (*)(int roomNumber);

/// Installs the room opener (null: none; openRoomScene then opens nothing).
void setRoomOpener(RoomOpener opener);
/// The installed opener, or null.
RoomOpener roomOpener();

/// Replaces the running scene with a new scene of room `roomNumber`, at once and without a
/// transition, through the installed opener. A number outside 1 to kRoomCount, or no opener,
/// opens nothing and leaves the running scene in place. Returns whether a room was opened.
bool openRoomScene(int roomNumber);

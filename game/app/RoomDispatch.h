// RoomDispatch: the room opener the app installs at start (state/Rooms.h): room number -> the
// room table's scene -> the running scene. Both room dispatchers (the level selection's and the
// room loading screen's) end with it, after their own ad calls. Main thread only.
#pragma once

/// Looks `roomNumber` up in the room table and replaces the running scene with a new scene of
/// that room, at once and without a transition. A number outside 1 to 8 opens nothing and
/// leaves the running scene in place. Returns whether a room was opened.
bool openRoomFromTable(int roomNumber);

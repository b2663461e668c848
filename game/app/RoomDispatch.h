// RoomDispatch: opens the room scene for a room number: the one step that both room
// dispatchers (the level selection's and the room loading screen's) end with, after their own
// ad calls. Main thread only.
#pragma once

/// Looks `roomNumber` up in the room table and replaces the running scene with a new scene of
/// that room, at once and without a transition. A number outside 1 to 8 opens nothing and
/// leaves the running scene in place. Returns whether a room was opened.
bool openRoomScene(int roomNumber);

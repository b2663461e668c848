// The room tests' shared helpers (opening a room as the app does, reading the hint overlay,
// finger gestures, the player that follows hints), compiled into this program as well: every
// folder under tests/game/ is a program of its own, and these are written once, in rooms/.
#include "rooms/HintPlayer.cpp"
#include "rooms/RoomRun.cpp"

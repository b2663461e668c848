// The room tests' shared helpers (tests/game/rooms/RoomRun.cpp), compiled into this program
// too: each folder of tests/game is a program of its own, built only from its own sources.
#include "rooms/RoomRun.cpp"  // NOLINT(bugprone-suspicious-include)

// FrontEnd: the way into a room and out again, as a child goes it: the app starts and its
// start-up screen counts up, the title screen's play button is tapped, on the level selection
// the page arrow is tapped when the room's house is on the other page, then the house (found
// by the caption under it, from the room table); after the room the panel's rooms button, and
// out of a room not built yet (its stand-in) the back key and YES on the exit popup.
// Knows the front-end screens, no room.
#pragma once

#include <string>

#include "automation/HeadlessSession.h"

namespace automation {

class FrontEnd {
public:
    explicit FrontEnd(HeadlessSession& session) : session_(session) {}

    /// From the start of the app (or the title screen) to the level selection; false with
    /// `error` set when it does not get there.
    bool reachLevelSelection(std::string& error);

    enum class Opened { Room, StandIn, Failed };
    /// From the level selection into room `number` (1..8).
    Opened openRoom(int number, std::string& error);

    /// From a room (panel open or not) or a stand-in back to the level selection.
    bool backToLevelSelection(std::string& error);

    /// The class of the running layer ("" when nothing runs).
    std::string runningLayerClass();

private:
    bool waitForLayer(const std::string& layerClass, double seconds);
    void tap(float x, float y);

    HeadlessSession& session_;
};

}  // namespace automation

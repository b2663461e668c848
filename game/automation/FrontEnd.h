// FrontEnd: the way into a room and out again, as a child goes it: the app starts and its
// start-up screen counts up, the title screen's play button is tapped, on the level selection
// the page arrow is tapped when the room's house is on the other page, then the house (found
// by the caption under it); after the room the panel's rooms button, or the back key and YES on
// the exit popup.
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

    /// From the level selection into room `number` (1..8): true once the room's own scene class
    /// (the room table's) runs; false with `error` set when the house opened anything else.
    bool openRoom(int number, std::string& error);

    /// From a room (panel open or not) back to the level selection.
    bool backToLevelSelection(std::string& error);

    /// The class of the running layer ("" when nothing runs).
    std::string runningLayerClass();

private:
    bool waitForLayer(const std::string& layerClass, double seconds);
    void tap(float x, float y);

    HeadlessSession& session_;
};

}  // namespace automation

// RoomStandIn: the one scene that every room not built yet opens, so that the level selection,
// the room loading screen and the in-room menu can be tried before the rooms land. It shows the
// room's picture and caption and carries the in-room HUD (Setting) once that class exists;
// without the HUD its back key returns to the level selection.
// Not a room: no tasks, no hints. Goes away row by row as the room table fills in.
#pragma once

#include "engine/events.h"
#include "engine/layer.h"

namespace engine {
class Label;
class Scene;
}

class RoomStandIn : public engine::Layer {
public:
    /// A new scene holding a stand-in for room `roomNumber` (1..8).
    static engine::Scene* createScene(int roomNumber);
    /// A new, initialised, autoreleased layer; null when the base layer's initialiser fails.
    static RoomStandIn* create(int roomNumber);
    /// Builds the picture, the caption and the HUD.
    bool initWithRoom(int roomNumber);

    int roomNumber = 0;
    engine::Label* captionLabel = nullptr;
    engine::Node* hudLayer = nullptr;  ///< the HUD when it exists, else null

    /// The back key (when the stand-in has no HUD): the level selection.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
};

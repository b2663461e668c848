// Scene: the root of a scene tree that the runner runs. Its content size is the design size;
// position (0, 0) puts its bottom-left corner at the origin, scale and rotation pivot on its
// centre. Does not run itself: see Runner::runWithScene / replaceScene.
#pragma once

#include "engine/node.h"

namespace engine {

/// Root of a scene tree, sized to the runner's design size.
class Scene : public Node {
public:
    /// A new empty scene (autoreleased).
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace engine

// findNode<T>: the first node of class T in a tree, depth first (the screen, popup or HUD a tool
// presses on), or null.
#pragma once

#include "engine/node.h"

namespace automation {

template <class T>
T* findNode(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->children()) {
        if (T* found = findNode<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace automation

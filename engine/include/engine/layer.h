// Layer: a full-screen group node (content size = design size, anchor at the centre but ignored
// for position). Screens and rooms derive from it. Owns nothing beyond what Node owns.
#pragma once

#include "engine/node.h"

namespace engine {

/// A design-size group node: position (0, 0) puts its bottom-left corner at the origin, while
/// scale and rotation pivot on its centre (a close-up scaled from 0 to 1 grows out of the centre).
class Layer : public Node {
public:
    /// A new empty layer (autoreleased).
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

}  // namespace engine

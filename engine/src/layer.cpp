// Layer: a design-size group node.
#include "engine/layer.h"

#include "engine/runner.h"

namespace engine {

// Builds autoreleased group nodes that take the runner's window size when a runner exists, at
// construction and again in init, and are placed by their corner.
Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    if (Runner* runner = Runner::instance()) setContentSize(runner->winSize());
}

bool Layer::init() {
    if (Runner* runner = Runner::instance()) setContentSize(runner->winSize());
    return true;
}

}  // namespace engine

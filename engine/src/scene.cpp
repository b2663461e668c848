// Scene: a design-size root node.
#include "engine/scene.h"

#include "engine/runner.h"

namespace engine {

// Builds a node sized from the runner's winSize(), with its anchor at the centre but ignored for
// placement; init() reads that size again before reporting success.
Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    if (Runner* runner = Runner::instance()) setContentSize(runner->winSize());
}

bool Scene::init() {
    if (Runner* runner = Runner::instance()) setContentSize(runner->winSize());
    return true;
}

}  // namespace engine

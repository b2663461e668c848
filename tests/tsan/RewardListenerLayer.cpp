// RewardListenerLayer (see RewardListenerLayer.h).
#include "RewardListenerLayer.h"

#include "app/Globals.h"  // adHarborRewardListener
#include "bridge/AdHarbor.h"

// Returns null when init fails; the layer is deleted by hand there because autorelease has not
// been called yet.
RewardListenerLayer* RewardListenerLayer::create(RewardCallRecord& record) {
    auto* layer = new RewardListenerLayer(record);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

RewardListenerLayer::~RewardListenerLayer() {
    if (adHarborRewardListener == this) {
        ++record_.destroyedWhileListening;
        AdHarbor::removeAdHarborRewardListener();  // so the rest of the run stays defined
    }
    alive_ = 0;
}

// Registers only after the base class has entered, and onExit removes the listener before the base
// class leaves, so registration stays inside the layer's time in the scene.
void RewardListenerLayer::onEnter() {
    engine::Layer::onEnter();
    ++record_.layersEntered;
    AdHarbor::setAdHarborRewardListener(this);
}

void RewardListenerLayer::onExit() {
    // The check leaves the registration alone if another listener has taken over in the meantime.
    if (adHarborRewardListener == this) AdHarbor::removeAdHarborRewardListener();
    engine::Layer::onExit();
}

void RewardListenerLayer::note() {
    ++record_.delivered;
    if (std::this_thread::get_id() != record_.mainThread) ++record_.offMainThread;
    if (alive_ != kAlive) ++record_.toDestroyedLayer;
    if (!isRunning()) ++record_.whileNotInScene;
}

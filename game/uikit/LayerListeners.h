// LayerListeners: how the screens, the HUD, the hint overlay, the exit popup and the rooms hand
// their own touch and key handlers to the engine. Every one of them registers a one-by-one touch
// listener bound to its onTouchBegan / onTouchMoved / onTouchEnded and a keyboard listener bound
// to onKeyReleased, with scene-graph priority, so the listener leaves with the layer.
#pragma once

#include "engine/events.h"
#include "engine/runner.h"

namespace uikit {

/// A one-by-one touch listener (not swallowing) calling the layer's three touch handlers,
/// registered with the layer's scene-graph priority; makes sure the dispatcher is enabled.
template <class LayerType>
engine::EventListenerTouchOneByOne* listenToTouches(LayerType* layer) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) { return layer->onTouchBegan(t, e); };
    listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchMoved(t, e); };
    listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchEnded(t, e); };
    engine::EventDispatcher& dispatcher = engine::Runner::instance()->dispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(listener, layer);
    dispatcher.setEnabled(true);
    return listener;
}

/// A keyboard listener calling the layer's onKeyReleased, registered with the layer's
/// scene-graph priority and enabled at once.
template <class LayerType>
engine::EventListenerKeyboard* listenToKeys(LayerType* layer) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [layer](engine::KeyCode key, engine::Event* e) { layer->onKeyReleased(key, e); };
    engine::Runner::instance()->dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

/// The back key of a layer that ignores it at first: the keyboard listener starts disabled and
/// the layer's EnabledKeyBack() runs once, `delay` seconds later (a one-shot timer of the layer,
/// dropped with it).
template <class LayerType>
engine::EventListenerKeyboard* listenToKeysAfter(LayerType* layer, float delay) {
    engine::EventListenerKeyboard* listener = listenToKeys(layer);
    listener->setEnabled(false);
    layer->scheduleOnce([layer](float) { layer->EnabledKeyBack(); }, delay, "EnabledKeyBack");
    return listener;
}

}  // namespace uikit

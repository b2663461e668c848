// RewardListenerLayer: a layer that is the rewarded-ad listener while it is in the running scene
// (it registers itself on enter and removes itself on exit), and records how every call reached
// it. It stands in for the bedroom, which unlocks its dress-up styles this way; the bedroom's own
// test replaces this one once the bedroom exists.
// Main thread only, like every node. Does not own the record it writes to.
#pragma once

#include <cstdint>
#include <thread>

#include "bridge/AdHarborRewardListener.h"
#include "engine/layer.h"

/// What the listener layers of one run saw; read and written on the main thread only.
struct RewardCallRecord {
    std::thread::id mainThread;
    long delivered = 0;           ///< calls that reached a listener
    long offMainThread = 0;       ///< calls on any other thread (must stay 0)
    long whileNotInScene = 0;     ///< calls to a layer outside the running scene (must stay 0)
    long toDestroyedLayer = 0;    ///< calls to a layer already destroyed (must stay 0)
    long destroyedWhileListening = 0;  ///< layers destroyed while still registered (must stay 0)
    long layersEntered = 0;
};

class RewardListenerLayer : public engine::Layer, public AdHarborRewardListener {
public:
    /// A new layer writing to `record` (autoreleased).
    static RewardListenerLayer* create(RewardCallRecord& record);
    ~RewardListenerLayer() override;

    void onEnter() override;
    void onExit() override;
    void onRewardAdLoaded() override { note(); }
    void onRewardAdFailedToLoad() override { note(); }
    void onUserEarnedReward() override { note(); }

private:
    explicit RewardListenerLayer(RewardCallRecord& record) : record_(record) {}
    void note();

    // Overwritten when the layer is destroyed: a call that finds it changed reached a dead
    // layer (best effort: the memory may have been reused; ASan builds see it for certain).
    static constexpr std::uint32_t kAlive = 0xa11fe;
    std::uint32_t alive_ = kAlive;
    RewardCallRecord& record_;
};

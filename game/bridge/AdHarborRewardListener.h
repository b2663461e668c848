// AdHarborRewardListener: what a screen or room implements to hear about rewarded videos.
// Always called on the engine's main thread, at the frame after the SDK reported the event
// (bridge/RewardCallbacks.h moves the SDK's calls there). Registered with
// AdHarbor::setAdHarborRewardListener; the bridge never owns it.
#pragma once

class AdHarborRewardListener {
public:
    virtual ~AdHarborRewardListener() = default;

    // The slot order is part of the interface: loaded, failed to load, earned reward.

    /// A rewarded video has loaded and is about to be shown.
    virtual void onRewardAdLoaded() = 0;
    /// No rewarded video could be loaded; no reward will follow.
    virtual void onRewardAdFailedToLoad() = 0;
    /// The player watched the video to the end: grant the reward.
    virtual void onUserEarnedReward() = 0;
};

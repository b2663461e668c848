// RecordingBedroom: the real bedroom (BedRoomCleaning), which becomes the rewarded-ad listener
// when the child presses "watch" on its video offer and stops listening at the reward or when
// it leaves the scene, with a record of how every callback reached it.
// Main thread only, like every node. Does not own the record it writes to.
#pragma once

#include <cstdint>
#include <thread>

#include "rooms/BedRoomCleaning.h"

/// What the bedrooms of one run saw; read and written on the main thread only.
struct RewardCallRecord {
    std::thread::id mainThread;
    long delivered = 0;           ///< calls that reached a bedroom
    long rewards = 0;             ///< of them, rewards (each unlocks a dress-up category)
    long offMainThread = 0;       ///< calls on any other thread (must stay 0)
    long whileNotInScene = 0;     ///< calls to a bedroom outside the running scene (must stay 0)
    long toDestroyedLayer = 0;    ///< calls to a bedroom already destroyed (must stay 0)
    long destroyedWhileListening = 0;  ///< bedrooms destroyed while still registered (must stay 0)
    long bedroomsEntered = 0;
    long watchPresses = 0;        ///< "watch" presses that made a bedroom the listener
};

class RecordingBedroom : public BedRoomCleaning {
public:
    /// A new scene holding a new recording bedroom (autoreleased).
    static engine::Scene* createScene(RewardCallRecord& record);
    ~RecordingBedroom() override;

    void onEnter() override;
    /// Presses "watch" on the video offer as the child does (touch ended on the button).
    void pressWatch();

    void onRewardAdLoaded() override;
    void onRewardAdFailedToLoad() override;
    void onUserEarnedReward() override;

private:
    explicit RecordingBedroom(RewardCallRecord& record) : record_(record) {}
    void note();

    // Overwritten when the bedroom is destroyed: a call that finds it changed reached a dead
    // one (best effort: the memory may have been reused; ASan builds see it for certain).
    static constexpr std::uint32_t kAlive = 0xa11fe;
    std::uint32_t alive_ = kAlive;
    RewardCallRecord& record_;
};

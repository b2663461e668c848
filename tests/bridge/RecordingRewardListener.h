// RecordingRewardListener: a reward listener for tests that notes which operation was called
// and on which thread.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "bridge/AdHarborRewardListener.h"

struct RecordingRewardListener : AdHarborRewardListener {
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;

    void onRewardAdLoaded() override { note("loaded"); }
    void onRewardAdFailedToLoad() override { note("failed"); }
    void onUserEarnedReward() override { note("earned"); }

    /// Whether every call so far came on `thread`.
    bool allOn(std::thread::id thread) const {
        for (std::thread::id id : threads) {
            if (id != thread) {
                return false;
            }
        }
        return true;
    }

private:
    void note(const char* what) {
        heard.emplace_back(what);
        threads.push_back(std::this_thread::get_id());
    }
};

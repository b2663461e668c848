// The three native methods of the ad SDK's rewarded-ad class
// com.sdk.adharbor.AdHarborRewardedAdmob. The SDK calls them on a thread of its own; each only
// hands the event to the main thread (bridge/RewardCallbacks.h) and returns at once, so the
// SDK's thread never touches the game. Declared static or not on the Java side: the
// (JNIEnv*, jobject) form fits both, and neither argument is used.
#include <jni.h>

#include "bridge/RewardCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL
Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnRewardADLoaded(JNIEnv* /*env*/, jobject /*self*/) {
    bridge::AdHarborOnRewardADLoaded();
}

JNIEXPORT void JNICALL
Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnRewardAdFailedToLoad(JNIEnv* /*env*/, jobject /*self*/) {
    bridge::AdHarborOnRewardAdFailedToLoad();
}

JNIEXPORT void JNICALL
Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnUserEarnedReward(JNIEnv* /*env*/, jobject /*self*/) {
    bridge::AdHarborOnUserEarnedReward();
}

}  // extern "C"

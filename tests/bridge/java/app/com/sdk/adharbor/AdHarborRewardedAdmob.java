// Stand-in of the ad SDK's rewarded-ad class: declares the three native callbacks the game's
// library exports and calls them from a Java thread of its own, as the SDK does.
package com.sdk.adharbor;

public final class AdHarborRewardedAdmob {
    private AdHarborRewardedAdmob() {}

    static native void AdHarborOnRewardADLoaded();

    static native void AdHarborOnRewardAdFailedToLoad();

    static native void AdHarborOnUserEarnedReward();

    /** Calls the callbacks named in `names` ("loaded,failed,earned") in order on a new thread. */
    public static void fireFromJavaThread(String names) throws InterruptedException {
        Thread sdk = new Thread(() -> callInOrder(names), "ad-sdk-callbacks");
        sdk.start();
        sdk.join();
    }

    /** Calls the callbacks named in `names` in order on the calling thread. */
    public static void callInOrder(String names) {
        for (String name : names.split(",")) {
            switch (name) {
                case "loaded": AdHarborOnRewardADLoaded(); break;
                case "failed": AdHarborOnRewardAdFailedToLoad(); break;
                case "earned": AdHarborOnUserEarnedReward(); break;
                default: throw new IllegalArgumentException(name);
            }
        }
    }
}

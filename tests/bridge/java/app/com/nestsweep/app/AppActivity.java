// Stand-in of the app's main activity: its two static methods the game calls.
package com.nestsweep.app;

import com.nestsweep.jvmtest.CallLog;

public final class AppActivity {
    private AppActivity() {}

    public static void Review_Popup() {
        CallLog.record("Review_Popup");
    }

    public static void AppOpenMethod() {
        CallLog.record("AppOpenMethod");
    }
}

// Stand-in of the app's main activity: its two static methods the game calls, and what the
// activity does with the game's library when it is created: load it, then call its start hook.
// (The real activity, android/, extends SDL's activity, which then starts SDL_main.)
package com.nestsweep.app;

import com.nestsweep.jvmtest.CallLog;

public final class NestSweepActivity {
    private NestSweepActivity() {}

    /** The game's native start hook. */
    private static native void nativeStartApp();

    /** Loads the game's library by name (from java.library.path) and calls its start hook. */
    public static void createApp(String libraryName) {
        System.loadLibrary(libraryName);
        nativeStartApp();
    }

    public static void Review_Popup() {
        CallLog.record("Review_Popup");
    }

    public static void AppOpenMethod() {
        CallLog.record("AppOpenMethod");
    }
}

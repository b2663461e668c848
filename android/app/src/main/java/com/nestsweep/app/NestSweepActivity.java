// NestSweepActivity: the app's one activity. SDL's activity (org.libsdl.app.SDLActivity) loads
// the native libraries named by getLibraries(), last the game's, and later starts the game's
// entry, SDL_main, on a thread of its own. Between the two this activity calls the game's start
// hook, which makes the game's application delegate.
//
// The game's library calls two static methods of this class (by name and JNI signature: the
// phone tests check these sources against what the native side calls and exports):
//   Review_Popup  ()V   the rating popup
//   AppOpenMethod ()V   the app has opened (the start-up screen reached 100)
// Both are called on the game's thread; what they show is the app's own (here: the store page,
// and nothing for the app-open ad until the ad SDK is chosen).
package com.nestsweep.app;

import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;

import org.libsdl.app.SDLActivity;

public class NestSweepActivity extends SDLActivity {
    private static NestSweepActivity current;

    /** The game's native start hook (libnestsweep.so). */
    private static native void nativeStartApp();

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "nestsweep"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);  // loads the libraries: the game's JNI_OnLoad runs
        current = this;
        nativeStartApp();
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    /** The rating popup: the store's page of the app. */
    public static void Review_Popup() {
        final NestSweepActivity activity = current;
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            Intent store = new Intent(Intent.ACTION_VIEW,
                    Uri.parse("market://details?id=" + activity.getPackageName()));
            try {
                activity.startActivity(store);
            } catch (ActivityNotFoundException noStore) {
                // No store on this device: nothing to rate with.
            }
        });
    }

    /** The app has opened: where the chosen ad SDK shows its app-open ad. */
    public static void AppOpenMethod() {
    }
}

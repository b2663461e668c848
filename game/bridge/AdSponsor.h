// AdSponsor: the game's calls to static methods of the app's main activity class (the rating
// popup and the app-open hook). What those do is the app's business. Through the
// JavaStaticCaller seam; with no caller installed nothing happens. Main thread.
#pragma once

class AdSponsor {
public:
    /// Asks the app to show its review (rating) popup: Java "Review_Popup" "()V".
    static void RateGame();
    /// Tells the app that the start-up loading has finished: Java "AppOpenMethod" "()V".
    static void AppOpenMethod();
};

// Globals: the only process-wide state of the game. Everything else lives in the running
// scene. Zero, false or null when the library is loaded, never reset and never saved.
// All four are read and written on the engine's main thread only (the rewarded-ad callbacks
// reach the listener through a main-thread task, see bridge/RewardCallbacks.h).
#pragma once

class AdHarborRewardListener;

/// Number (1 to 8) of the room being played or about to open; 0 before the first pick.
extern int WhichLevel;
/// The in-room exit popup (shown with a rectangle banner ad) is open: rooms and HUD ignore touches.
extern bool isRectAdopen;
/// The rating prompt may be offered in this process (never during the app's first run).
extern bool RateUsManage;
/// Receiver of the rewarded-ad callbacks, or null. Not owned: a listener that leaves the scene
/// must remove itself first (AdHarbor::removeAdHarborRewardListener).
extern AdHarborRewardListener* adHarborRewardListener;

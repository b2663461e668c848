// Definitions of the game's four process-wide globals (see Globals.h).
#include "state/Globals.h"

int WhichLevel = 0;
bool isRectAdopen = false;
bool RateUsManage = false;
AdHarborRewardListener* adHarborRewardListener = nullptr;

// AdSponsor's two calls (see AdSponsor.h).
#include "bridge/AdSponsor.h"

#include "bridge/JavaClasses.h"       // the activity class name setting
#include "bridge/JavaStaticCaller.h"

namespace {

void callActivity(const char* name) {
    if (bridge::JavaStaticCaller* caller = bridge::javaStaticCaller()) {
        caller->callStaticVoid({bridge::activityClassName(), name, "()V"}, {});
    }
}

}  // namespace

void AdSponsor::RateGame() { callActivity("Review_Popup"); }

void AdSponsor::AppOpenMethod() { callActivity("AppOpenMethod"); }

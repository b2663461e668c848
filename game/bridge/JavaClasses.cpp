// The two Java class name settings (see JavaClasses.h).
#include "bridge/JavaClasses.h"

#ifndef NESTSWEEP_JAVA_ACTIVITY_CLASS
#define NESTSWEEP_JAVA_ACTIVITY_CLASS "com/nestsweep/app/NestSweepActivity"
#endif
#ifndef NESTSWEEP_JAVA_ADHARBOR_CLASS
#define NESTSWEEP_JAVA_ADHARBOR_CLASS "com/sdk/adharbor/AdHarbor"
#endif

namespace bridge {

namespace {
// Function-local statics: usable from JNI_OnLoad, whatever the order of static initialisation.
std::string& activityName() {
    static std::string name = NESTSWEEP_JAVA_ACTIVITY_CLASS;
    return name;
}
std::string& adHarborName() {
    static std::string name = NESTSWEEP_JAVA_ADHARBOR_CLASS;
    return name;
}
}  // namespace

const char* activityClassName() { return activityName().c_str(); }
const char* adHarborClassName() { return adHarborName().c_str(); }

void setJavaClassNames(const std::string& activity, const std::string& adHarbor) {
    activityName() = activity;
    adHarborName() = adHarbor;
}

void resetJavaClassNames() {
    setJavaClassNames(NESTSWEEP_JAVA_ACTIVITY_CLASS, NESTSWEEP_JAVA_ADHARBOR_CLASS);
}

}  // namespace bridge

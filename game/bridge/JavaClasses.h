// JavaClasses: the names (JNI form, slashes) of the two Java classes the bridge calls: the
// app's main activity (AdSponsor) and the ad SDK's bridge class (AdHarbor).
// The defaults are build settings: CMake cache variables NESTSWEEP_JAVA_ACTIVITY_CLASS
// (default "com/nestsweep/app/NestSweepActivity") and NESTSWEEP_JAVA_ADHARBOR_CLASS (default
// "com/sdk/adharbor/AdHarbor"). Set them there for an app with other package names: the JNI
// caller resolves the classes when the library is loaded, before any game code could change
// them. Changing them at run time is for tests; see jni/JniStaticCaller.h for what a name
// changed after loading can find.
#pragma once

#include <string>

namespace bridge {

/// The main activity class, for example "com/nestsweep/app/NestSweepActivity".
const char* activityClassName();
/// The ad SDK's bridge class, for example "com/sdk/adharbor/AdHarbor".
const char* adHarborClassName();
/// Replaces both names. Main thread only, and not while a call is under way on another thread
/// (the returned pointers change).
void setJavaClassNames(const std::string& activity, const std::string& adHarbor);
/// Back to the build's defaults.
void resetJavaClassNames();

}  // namespace bridge

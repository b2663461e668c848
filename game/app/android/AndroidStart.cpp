// The phone's native start hook: the platform's start-up code calls it once the native library
// is loaded, before the engine asks the application to launch. It logs one debug line (tag
// "main") naming itself and creates the application delegate in the static holder; a second
// call makes a new delegate and destroys the previous one (app/AppDelegateHolder.h).
// Built only by the phone's build (the desktop builds leave app/android/ out).
#if defined(__ANDROID__)

#include <android/log.h>

#include "app/AppDelegateHolder.h"

extern "C" __attribute__((visibility("default"))) void nestsweep_android_app_init() {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "nestsweep_android_app_init");
    app::startAppDelegate();
}

#endif  // __ANDROID__

// The phone's native start hook: the app's activity calls it (a static native method of
// com.nestsweep.app.NestSweepActivity) once it has loaded this library, before SDL's activity
// starts the game's entry (SDL_main, app/phone/PhoneMain.cpp). It logs one debug line (tag
// "main") naming itself, through the platform log where there is one and the error stream
// elsewhere, and creates the application delegate in the static holder; a second call makes a
// new delegate and destroys the previous one (app/AppDelegateHolder.h).
// The JNI types are the platform's calling convention for a static native method only: the
// hook uses neither argument.
#include <jni.h>

#if defined(__ANDROID__)
#include <android/log.h>
#else
#include <cstdio>
#endif

#include "app/AppDelegateHolder.h"

extern "C" JNIEXPORT void JNICALL Java_com_nestsweep_app_NestSweepActivity_nativeStartApp(JNIEnv* /*env*/,
                                                                                        jclass /*activity*/) {
    constexpr const char* kHook = "Java_com_nestsweep_app_NestSweepActivity_nativeStartApp";
#if defined(__ANDROID__)
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", kHook);
#else
    std::fprintf(stderr, "D/main: %s\n", kHook);
#endif
    app::startAppDelegate();
}

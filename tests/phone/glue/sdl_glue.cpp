// The test's stand-in for SDL's phone glue (which needs a phone): the native half of
// com.nestsweep.phonetest.SdlGlue. It starts a game the way SDL's activity does: opens the
// game's library by its path (the JVM has loaded it already: the same library comes back),
// looks up its entry by name and calls it with the arguments, on the calling Java thread.
// Test-only: nothing of it is in the game's library.
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string text(JNIEnv* env, jstring value) {
    if (!value) return std::string();
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return copy;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_com_nestsweep_phonetest_SdlGlue_runMain(JNIEnv* env, jclass,
                                                                              jstring library, jstring function,
                                                                              jobjectArray arguments) {
    const std::string path = text(env, library);
    const std::string name = text(env, function);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "sdl glue: cannot open %s: %s\n", path.c_str(), dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, name.c_str()));
    if (!entry) {
        std::fprintf(stderr, "sdl glue: %s has no %s\n", path.c_str(), name.c_str());
        dlclose(handle);
        return 1;
    }
    std::vector<std::string> values;
    const jsize count = arguments ? env->GetArrayLength(arguments) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
        values.push_back(text(env, element));
        env->DeleteLocalRef(element);
    }
    std::vector<char*> argv;
    for (std::string& value : values) argv.push_back(value.data());
    argv.push_back(nullptr);
    const int status = entry(static_cast<int>(values.size()), argv.data());
    dlclose(handle);
    return status;
}

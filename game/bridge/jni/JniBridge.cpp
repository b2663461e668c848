// The library's JNI_OnLoad and the installation of the JNI caller (see JniBridge.h).
#include "bridge/jni/JniBridge.h"

#include <mutex>

#include "bridge/BridgeLog.h"
#include "bridge/JavaStaticCaller.h"
#include "bridge/jni/JniStaticCaller.h"

namespace bridge::jni {

jint installJniBridge(JavaVM* vm) {
    void* env = nullptr;
    if (vm == nullptr || vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        bridgeLog("JNI_OnLoad: no JNI 1.6 environment; the ad bridge stays off");
        return JNI_ERR;
    }
    static std::mutex installMutex;
    // Lives as long as the process: its global class references must never be released after
    // the JVM is gone (a static destructor at exit would do just that).
    static JniStaticCaller* installed = nullptr;
    std::lock_guard<std::mutex> lock(installMutex);
    if (installed == nullptr) {
        installed = new JniStaticCaller(vm, static_cast<JNIEnv*>(env));
        setJavaStaticCaller(installed);
    }
    return JNI_VERSION_1_6;
}

}  // namespace bridge::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return bridge::jni::installJniBridge(vm);
}

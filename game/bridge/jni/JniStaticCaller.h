// JniStaticCaller: the real JavaStaticCaller, through the Java native interface. The only
// bridge code (with JniBridge.cpp and RewardCallbacksJni.cpp) that sees jni.h.
//
// Threads: each call gets the JNIEnv of the calling thread. A thread the JVM does not know is
// attached as a daemon (so it never holds up the JVM's exit) for that call and detached again
// afterwards; a thread that was already attached (a Java thread, or one attached by someone
// else) is never detached.
//
// Classes: FindClass from a natively attached thread searches the system class loader, which
// does not know the app's classes. So the two bridge classes (JavaClasses.h) are resolved once,
// in JNI_OnLoad, where FindClass uses the loader of the class that loaded this library, and
// kept as global references for the life of the process. A name not resolved then (changed
// afterwards, or missing at load) is looked up by FindClass at its first use on the calling
// thread, which finds app classes only on a Java thread; found classes are kept too.
//
// Failures: a missing class or method calls nothing and the queries answer nothing (false);
// the pending NoClassDefFoundError / NoSuchMethodError is cleared and logged once per name.
// An exception thrown by the Java method is cleared too (described once per method), so no
// exception is ever left pending for the caller. Every local reference is released.
#pragma once

#include <jni.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bridge/JavaStaticCaller.h"

namespace bridge::jni {

class JniStaticCaller : public JavaStaticCaller {
public:
    /// `env` belongs to the calling thread (JNI_OnLoad's): the configured bridge classes are
    /// resolved through it now.
    JniStaticCaller(JavaVM* vm, JNIEnv* env);
    ~JniStaticCaller() override;
    JniStaticCaller(const JniStaticCaller&) = delete;
    JniStaticCaller& operator=(const JniStaticCaller&) = delete;

    bool callStaticVoid(const JavaMethod& method, std::span<const std::int32_t> intArgs) override;
    std::optional<std::string> callStaticString(const JavaMethod& method) override;

private:
    /// The class, from the cache or by FindClass (then cached); null when missing.
    jclass classFor(JNIEnv* env, const char* className);
    /// The static method, or null (error cleared and logged once) when missing.
    jmethodID staticMethod(JNIEnv* env, jclass cls, const JavaMethod& method);
    /// Clears an exception thrown by the Java method; true when there was one.
    bool clearThrown(JNIEnv* env, const JavaMethod& method);
    /// Logs `fault` for `key` only the first time (a screen may poll a query every frame).
    void logOnce(const std::string& key, const char* fault);

    JavaVM* vm_;
    std::mutex mutex_;  // guards the cache and the log-once set (calls may come from any thread)
    std::vector<std::pair<std::string, jclass>> classes_;  // global references
    std::set<std::string> logged_;
};

}  // namespace bridge::jni

// The JNI implementation of the Java call seam (see JniStaticCaller.h).
#include "bridge/jni/JniStaticCaller.h"

#include "bridge/BridgeLog.h"
#include "bridge/JavaClasses.h"

namespace bridge::jni {

namespace {

// Both public calls take the same path: check the signature, get the calling thread's JNIEnv, find
// the class in the shared cache or through FindClass, look up the method id, call, then clear
// whatever was thrown. A step that fails ends the call with false or nullopt. The class cache and
// the set of logged keys are the state that threads share. Their mutex is not held during
// FindClass, logging or the Java call, so a slow Java method does not block other threads here.
constexpr jint kJniVersion = JNI_VERSION_1_6;

// The JNIEnv of the calling thread for the scope of one call; attaches the thread as a daemon
// when the JVM does not know it, and detaches only what it attached.
class ThreadEnv {
public:
    // env_ stays null on both failing paths, so callers must test get() before they use it.
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        void* existing = nullptr;
        const jint state = vm_->GetEnv(&existing, kJniVersion);
        if (state == JNI_OK) {
            env_ = static_cast<JNIEnv*>(existing);
        } else if (state == JNI_EDETACHED) {
            JavaVMAttachArgs args{kJniVersion, const_cast<char*>("NestSweep bridge"), nullptr};
#if defined(__ANDROID__)
            // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**,
            // hence the two forms of one call.
            const jint attached = vm_->AttachCurrentThreadAsDaemon(&env_, &args);
#else
            const jint attached = vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), &args);
#endif
            if (attached == JNI_OK) {
                attachedHere_ = true;
            } else {
                env_ = nullptr;
                bridgeLog("cannot attach this thread to the JVM (error %d): nothing called",
                          static_cast<int>(attached));
            }
        } else {
            bridgeLog("the JVM refuses JNI version 1.6 (error %d): nothing called",
                      static_cast<int>(state));
        }
    }
    // Detaching invalidates the JNIEnv and the thread's local references, so this object must
    // outlive each use of them. The callers declare it before they obtain any.
    ~ThreadEnv() {
        if (attachedHere_) {
            vm_->DetachCurrentThread();
        }
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

// Class "a/B", name "run" and signature "()V" give "a/B.run()V". The signature keeps overloads of
// one name apart in the log.
std::string methodKey(const JavaMethod& method) {
    return std::string(method.className) + "." + method.name + method.signature;
}

std::vector<jvalue> toJavaInts(std::span<const std::int32_t> ints) {
    std::vector<jvalue> values(ints.size());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        values[i].i = static_cast<jint>(ints[i]);
    }
    return values;
}

}  // namespace

// The results are dropped on purpose: a class missing here is only logged, and classFor searches
// for it again at the next call.
JniStaticCaller::JniStaticCaller(JavaVM* vm, JNIEnv* env) : vm_(vm) {
    classFor(env, activityClassName());
    classFor(env, adHarborClassName());
}

// Walks the cache without the lock, so no call may still be running on another thread. Without a
// JNIEnv the references cannot be released and are left alone.
JniStaticCaller::~JniStaticCaller() {
    ThreadEnv env(vm_);
    if (env.get() == nullptr) {
        return;
    }
    for (auto& entry : classes_) {
        env.get()->DeleteGlobalRef(entry.second);
    }
}

// Searches the cache under the lock, lets go of it for FindClass, then takes it again to store the
// result. The gap is needed because logOnce locks the same non-recursive mutex. A miss is not
// cached, so each later call searches again.
jclass JniStaticCaller::classFor(JNIEnv* env, const char* className) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& entry : classes_) {
            if (entry.first == className) {
                return entry.second;
            }
        }
    }
    jclass local = env->FindClass(className);
    if (local == nullptr) {
        env->ExceptionClear();  // NoClassDefFoundError
        logOnce(className, "Java class not found (or not visible from this thread's class "
                           "loader): its calls do nothing");
        return nullptr;
    }
    // A local reference is valid only on this thread and for a limited time; the cache needs one
    // that any thread can use later.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) {
        env->ExceptionClear();  // OutOfMemoryError
        return nullptr;
    }
    // Two threads can both miss the same name and both get here. The second finds the first one's
    // entry, drops its own reference and returns the stored one, so a name has one entry.
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : classes_) {
        if (entry.first == className) {  // another thread cached it meanwhile
            env->DeleteGlobalRef(global);
            return entry.second;
        }
    }
    classes_.emplace_back(className, global);
    return global;
}

jmethodID JniStaticCaller::staticMethod(JNIEnv* env, jclass cls, const JavaMethod& method) {
    jmethodID id = env->GetStaticMethodID(cls, method.name, method.signature);
    if (id == nullptr) {
        env->ExceptionClear();  // NoSuchMethodError
        logOnce(methodKey(method), "Java static method not found: nothing called");
    }
    return id;
}

// Must run directly after the Java call, since most JNI functions may not be called while an
// exception is pending.
bool JniStaticCaller::clearThrown(JNIEnv* env, const JavaMethod& method) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The suffix keeps this entry apart from the one logOnce makes under the plain method key,
        // so neither message suppresses the other.
        first = logged_.insert(methodKey(method) + " threw").second;
    }
    if (first) {
        bridgeLog("%s threw (cleared; its stack trace follows once, later throws are not logged)",
                  methodKey(method).c_str());
        env->ExceptionDescribe();  // prints the trace and clears
    }
    env->ExceptionClear();
    return true;
}

// Insert and test are one step under the lock, so of two threads with the same key only one logs.
// The key alone counts: a different fault under a known key is not logged.
void JniStaticCaller::logOnce(const std::string& key, const char* fault) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!logged_.insert(key).second) {
            return;
        }
    }
    bridgeLog("%s: %s", key.c_str(), fault);
}

bool JniStaticCaller::callStaticVoid(const JavaMethod& method,
                                     std::span<const std::int32_t> intArgs) {
    // The JVM reads as many arguments as the signature names: a mismatch would read past them.
    if (!isIntArgumentsSignature(method.signature, intArgs.size(), "V")) {
        logOnce(methodKey(method), "signature does not match the int arguments given: nothing called");
        return false;
    }
    ThreadEnv thread(vm_);
    JNIEnv* env = thread.get();
    if (env == nullptr) {
        return false;
    }
    jclass cls = classFor(env, method.className);
    if (cls == nullptr) {
        return false;
    }
    jmethodID id = staticMethod(env, cls, method);
    if (id == nullptr) {
        return false;
    }
    const std::vector<jvalue> args = toJavaInts(intArgs);
    // An empty vector's data() need not be null, so the no-argument case passes null explicitly.
    env->CallStaticVoidMethodA(cls, id, args.empty() ? nullptr : args.data());
    return !clearThrown(env, method);
}

// nullopt covers every failure as well as a Java null; an empty Java string comes back as an empty
// std::string, which is a value.
std::optional<std::string> JniStaticCaller::callStaticString(const JavaMethod& method) {
    if (!isIntArgumentsSignature(method.signature, 0, "Ljava/lang/String;")) {
        logOnce(methodKey(method), "not a no-argument method returning String: nothing called");
        return std::nullopt;
    }
    ThreadEnv thread(vm_);
    JNIEnv* env = thread.get();
    if (env == nullptr) {
        return std::nullopt;
    }
    jclass cls = classFor(env, method.className);
    if (cls == nullptr) {
        return std::nullopt;
    }
    jmethodID id = staticMethod(env, cls, method);
    if (id == nullptr) {
        return std::nullopt;
    }
    jobject result = env->CallStaticObjectMethodA(cls, id, nullptr);
    if (clearThrown(env, method) || result == nullptr) {
        if (result != nullptr) {
            env->DeleteLocalRef(result);
        }
        return std::nullopt;
    }
    // The cast relies on the signature check above, which admits only methods returning String.
    auto text = static_cast<jstring>(result);
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::optional<std::string> copy;
    if (chars != nullptr) {
        // Copied before the release, which ends the buffer's life. The bytes are modified UTF-8,
        // where U+0000 takes two non-zero bytes, so the copy is not cut short at one.
        copy = std::string(chars);
        env->ReleaseStringUTFChars(text, chars);
    } else {
        env->ExceptionClear();  // OutOfMemoryError
    }
    // A thread that stays attached may not return to Java for a long time, so references left to
    // it would pile up.
    env->DeleteLocalRef(result);
    return copy;
}

}  // namespace bridge::jni

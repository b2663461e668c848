// The bridge in a real JVM: this program starts the installed JDK's JVM, has the Java
// stand-ins of the app's classes (their own class loader, as on the phone) load the game's JNI
// library so that its JNI_OnLoad runs, and checks every bridge operation against the Java
// methods it reaches, the "YES" rule, missing classes and methods, Java exceptions, calls from
// native threads, and the rewarded-ad callbacks called from a Java thread.
// -Xcheck:jni is on: the JVM's own JNI checks must report nothing.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "../RecordingRewardListener.h"
#include "bridge/AdHarbor.h"
#include "bridge/AdSponsor.h"
#include "bridge/JavaClasses.h"
#include "bridge/JavaStaticCaller.h"
#include "bridge/MainThreadPost.h"
#include "bridge/RewardCallbacks.h"

namespace {

// --- The JVM of this process ---------------------------------------------------------------

JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;  // the main thread's; JNI_CreateJavaVM attaches it
// A global reference, made once the JVM is up and freed just before it is destroyed. The helpers
// below look up their static methods on it.
jclass callLogClass = nullptr;

// Guards the text below: the JVM may print from threads of its own while a test reads.
std::mutex jvmOutputMutex;
std::string jvmOutput;  // everything the JVM itself printed (its -Xcheck:jni warnings)

// The JVM's vfprintf hook: the JVM's own format and arguments, passed on as they came (the
// attribute tells the compiler so, which checks the calls, not this pass-through).
extern "C" __attribute__((format(printf, 2, 0))) jint captureJvmOutput(FILE* stream, const char* format,
                                                                      va_list args) {
    char line[2048];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(jvmOutputMutex);
        jvmOutput += line;
    }
    std::fputs(line, stream);
    return length;
}

std::string jvmOutputSoFar() {
    // Returns a copy made under the lock, so the caller can search it while the JVM goes on
    // printing.
    std::lock_guard<std::mutex> lock(jvmOutputMutex);
    return jvmOutput;
}

// Fails the current test (and clears it) if the harness's own JNI left an exception.
void expectNoHarnessException(const char* what) {
    if (mainEnv->ExceptionCheck()) {
        // Printing the exception also clears it, which lets the helpers go on making JNI calls.
        mainEnv->ExceptionDescribe();
        ADD_FAILURE() << what << " threw";
    }
}

jstring javaString(const char* text) { return text == nullptr ? nullptr : mainEnv->NewStringUTF(text); }

// Takes over the local reference and deletes it, so the argument must not be used again. A null
// string comes back as "<null>", which keeps it apart from an empty one.
std::string copyAndRelease(jstring text) {
    if (text == nullptr) {
        return "<null>";
    }
    const char* chars = mainEnv->GetStringUTFChars(text, nullptr);
    std::string copy = chars;
    mainEnv->ReleaseStringUTFChars(text, chars);
    mainEnv->DeleteLocalRef(text);
    return copy;
}

// Works for static methods without arguments that return a String. The exception check comes
// before the string is read, because most JNI functions must not be called while an exception is
// pending.
std::string callLogString(const char* method) {
    jmethodID id = mainEnv->GetStaticMethodID(callLogClass, method, "()Ljava/lang/String;");
    auto text = static_cast<jstring>(mainEnv->CallStaticObjectMethod(callLogClass, id));
    expectNoHarnessException(method);
    return copyAndRelease(text);
}

/// The Java stand-ins' calls since the last take, one a line.
std::string takeJavaCalls() { return callLogString("takeCalls"); }

void setJavaAnswer(const char* method, const char* answer) {
    jmethodID id = mainEnv->GetStaticMethodID(callLogClass, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring name = javaString(method);
    jstring text = javaString(answer);
    mainEnv->CallStaticVoidMethod(callLogClass, id, name, text);
    expectNoHarnessException("setAnswer");
    // The main thread is not inside a native method called from Java, so no return would free its
    // local references; each helper deletes its own.
    mainEnv->DeleteLocalRef(name);
    if (text != nullptr) {
        mainEnv->DeleteLocalRef(text);
    }
}

void setJavaThrowing(const char* method, bool throws) {
    jmethodID id = mainEnv->GetStaticMethodID(callLogClass, "setThrowing", "(Ljava/lang/String;Z)V");
    jstring name = javaString(method);
    mainEnv->CallStaticVoidMethod(callLogClass, id, name, static_cast<jboolean>(throws));
    expectNoHarnessException("setThrowing");
    mainEnv->DeleteLocalRef(name);
}

/// Has the SDK stand-in call the named callbacks ("loaded,failed,earned") from a Java thread.
void fireRewardCallbacksFromJavaThread(const char* names) {
    jmethodID id = mainEnv->GetStaticMethodID(callLogClass, "fireRewardCallbacks", "(Ljava/lang/String;)V");
    jstring text = javaString(names);
    // Must return only after the Java thread has made its callbacks, since the tests count the
    // waiting tasks straight afterwards.
    mainEnv->CallStaticVoidMethod(callLogClass, id, text);
    expectNoHarnessException("fireRewardCallbacks");
    mainEnv->DeleteLocalRef(text);
}

bool threadIsAttached() {
    void* env = nullptr;
    // GetEnv only asks and does not attach, so it can be used on a native thread without changing
    // what is being tested.
    return vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK;
}

// Starts one JVM for the whole program instead of one for each test, because a process cannot
// count on creating a second JVM after destroying the first.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The option below keeps only a pointer into this string, so it has to live until the JVM
        // has been created.
        std::string classPath = std::string("-Djava.class.path=") + NESTSWEEP_JVM_TEST_HARNESS_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureJvmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        // With JNI_FALSE an option the JVM does not know makes the start fail. Otherwise
        // -Xcheck:jni could be dropped silently and the warning check would pass without checking.
        args.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mainEnv), &args), JNI_OK)
            << "cannot start the JVM";

        jclass local = mainEnv->FindClass("com/nestsweep/jvmtest/CallLog");
        ASSERT_NE(local, nullptr) << "CallLog is not on the class path";
        // A local reference holds only in the thread that got it and is meant to be short-lived;
        // the global one lasts until TearDown.
        callLogClass = static_cast<jclass>(mainEnv->NewGlobalRef(local));
        mainEnv->DeleteLocalRef(local);

        jmethodID loadApp = mainEnv->GetStaticMethodID(callLogClass, "loadApp",
                                                       "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring classes = javaString(NESTSWEEP_JVM_TEST_APP_CLASSES);
        jstring library = javaString(NESTSWEEP_JNI_LIBRARY);
        mainEnv->CallStaticVoidMethod(callLogClass, loadApp, classes, library);
        expectNoHarnessException("loading the app stand-ins and the JNI library");
        mainEnv->DeleteLocalRef(classes);
        mainEnv->DeleteLocalRef(library);
        // Loading the library has to set the caller that this program reads, so this also shows
        // that the library and the tests share the bridge's state.
        ASSERT_NE(bridge::javaStaticCaller(), nullptr) << "JNI_OnLoad did not install the JNI caller";
    }

    void TearDown() override {
        // The pointer is still null if the JVM did not start, and then there is nothing to
        // release.
        if (vm != nullptr) {
            mainEnv->DeleteGlobalRef(callLogClass);
            vm->DestroyJavaVM();
        }
    }
};

// The variable exists so that registration happens during static initialisation, before the tests
// run. The test framework takes ownership of the environment and deletes it.
const auto* const jvmEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// --- Tests -----------------------------------------------------------------------------------

class BridgeInJvm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(vm, nullptr);
        takeJavaCalls();
        outputBefore = jvmOutputSoFar().size();
    }
    void TearDown() override {
        EXPECT_FALSE(mainEnv->ExceptionCheck()) << "the bridge left a Java exception pending";
        mainEnv->ExceptionClear();
        const std::string output = jvmOutputSoFar().substr(outputBefore);
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM's JNI checks: " << output;
        AdHarbor::removeAdHarborRewardListener();
        bridge::runPendingMainThreadTasks();  // discards what a test left queued (no listener now)
        bridge::resetJavaClassNames();
    }

    std::size_t outputBefore = 0;
};

struct JavaCallCase {
    const char* operation;
    std::function<void()> call;
    const char* javaCall;  // as the stand-in records it; it exists only with the right signature
};

TEST_F(BridgeInJvm, EveryOperationReachesItsJavaMethodWithItsArguments) {
    const JavaCallCase cases[] = {
        {"RateGame", [] { AdSponsor::RateGame(); }, "Review_Popup"},
        {"AppOpenMethod", [] { AdSponsor::AppOpenMethod(); }, "AppOpenMethod"},
        {"isIconADLoaded", [] { AdHarbor::isIconADLoaded(); }, "isIconLoaded"},
        {"isInterstitalADLoaded", [] { AdHarbor::isInterstitalADLoaded(); }, "isLoadinterstitialAd"},
        {"showBannerAdsTop", [] { AdHarbor::showBannerAdsTop(); }, "bannerAdTop"},
        {"hideBannerAds", [] { AdHarbor::hideBannerAds(); }, "hideBanner"},
        {"showInterstitialAds", [] { AdHarbor::showInterstitialAds(); }, "interstitialAd"},
        {"showRectangleBanner", [] { AdHarbor::showRectangleBanner(4); }, "showRectangleBanner 4"},
        {"hideRectangleBanner", [] { AdHarbor::hideRectangleBanner(); }, "rectangleBannerHide"},
        {"showMoreApps", [] { AdHarbor::showMoreApps(); }, "moreApps"},
        {"showRewardAds", [] { AdHarbor::showRewardAds(); }, "RewardVideoAD"},
        {"showIconAd", [] { AdHarbor::showIconAd(1215, 180, 100, 100); }, "showIconAd 1165 538 100 100"},
        {"hideIconAd", [] { AdHarbor::hideIconAd(); }, "showIconAd 0 768 0 0"},
    };
    for (const JavaCallCase& c : cases) {
        SCOPED_TRACE(c.operation);
        c.call();
        // Taking the log also empties it, so each case is compared with its own call alone.
        // Arguments follow the method name, separated by spaces.
        EXPECT_EQ(takeJavaCalls(), c.javaCall);
        EXPECT_FALSE(mainEnv->ExceptionCheck());
    }
}

TEST_F(BridgeInJvm, LoadedQueriesAreTrueOnlyForExactlyYes) {
    struct Answer {
        const char* text;
        bool loaded;
    };
    const Answer answers[] = {{"YES", true}, {"YES ", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.text == nullptr ? "<null>" : answer.text);
        setJavaAnswer("isIconLoaded", answer.text);
        setJavaAnswer("isLoadinterstitialAd", answer.text);
        EXPECT_EQ(AdHarbor::isIconADLoaded(), answer.loaded);
        EXPECT_EQ(AdHarbor::isInterstitalADLoaded(), answer.loaded);
    }
    std::string expected;
    // Five answers with two queries each give ten lines. Comparing the whole log proves that each
    // query goes to Java again and no earlier answer is reused.
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        expected += (i == 0 ? "" : "\n") + std::string("isIconLoaded\nisLoadinterstitialAd");
    }
    EXPECT_EQ(takeJavaCalls(), expected);
}

TEST_F(BridgeInJvm, AMissingMethodOrClassCallsNothingAndAnswersFalse) {
    // Goes to the caller directly, because the AdHarbor operations name only methods that exist.
    bridge::JavaStaticCaller& jni = *bridge::javaStaticCaller();
    const std::int32_t one[] = {1};
    EXPECT_EQ(jni.callStaticString({bridge::adHarborClassName(), "isVideoLoaded", "()Ljava/lang/String;"}),
              std::nullopt);
    // A failed method lookup in JNI leaves a NoSuchMethodError pending, so the bridge has to clear
    // it before it returns.
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_FALSE(jni.callStaticVoid({bridge::adHarborClassName(), "bannerAdTop", "(I)V"}, one))
        << "right name, wrong signature";
    EXPECT_FALSE(mainEnv->ExceptionCheck());

    // The SDK class missing altogether (here: a name no loader knows).
    setJavaAnswer("isIconLoaded", "YES");
    bridge::setJavaClassNames(bridge::activityClassName(), "com/sdk/adharbor/NoSuchBridge");
    EXPECT_FALSE(AdHarbor::isIconADLoaded());
    AdHarbor::showMoreApps();
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_EQ(takeJavaCalls(), "");

    bridge::resetJavaClassNames();
    EXPECT_TRUE(AdHarbor::isIconADLoaded()) << "the bridge works on after the misses";
    EXPECT_EQ(takeJavaCalls(), "isIconLoaded");
}

TEST_F(BridgeInJvm, AJavaExceptionIsClearedAndTheBridgeGoesOn) {
    setJavaAnswer("isIconLoaded", "YES");
    setJavaThrowing("moreApps", true);
    setJavaThrowing("isIconLoaded", true);
    AdHarbor::showMoreApps();
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    EXPECT_FALSE(AdHarbor::isIconADLoaded()) << "a query that threw answers false";
    EXPECT_FALSE(mainEnv->ExceptionCheck());
    // Both methods are in the log although they threw, so the calls did reach Java and failed
    // there.
    EXPECT_EQ(takeJavaCalls(), "moreApps\nisIconLoaded");

    // With throwing switched off the same two operations work, which shows that the bridge does
    // not give up on a method after one exception.
    setJavaThrowing("moreApps", false);
    setJavaThrowing("isIconLoaded", false);
    AdHarbor::showMoreApps();
    EXPECT_TRUE(AdHarbor::isIconADLoaded());
    EXPECT_EQ(takeJavaCalls(), "moreApps\nisIconLoaded");
}

TEST_F(BridgeInJvm, ANativeThreadIsAttachedAsDaemonForTheCallAndDetachedAfter) {
    // The app's classes are in a loader of their own: from a native thread FindClass would not
    // see them, so this also shows the classes cached at JNI_OnLoad at work.
    bool attachedAfter = true;
    // Starts as the opposite of what is expected, like attachedAfter above, so the test cannot
    // pass if the thread never sets them. Both are read only after the join.
    bool loaded = false;
    setJavaAnswer("isLoadinterstitialAd", "YES");
    std::thread native([&] {
        // Two calls in a row: the second must work even though the thread was detached after the
        // first.
        AdHarbor::showRectangleBanner(4);
        loaded = AdHarbor::isInterstitalADLoaded();
        attachedAfter = threadIsAttached();
    });
    native.join();
    EXPECT_EQ(takeJavaCalls(), "showRectangleBanner 4\nisLoadinterstitialAd");
    EXPECT_TRUE(loaded);
    // The text is the thread's name followed by its daemon state. Being a daemon matters because
    // DestroyJavaVM waits for other threads that are not, so a bridge thread cannot hold up the
    // shutdown.
    EXPECT_EQ(callLogString("lastThread"), "NestSweep bridge daemon");
    EXPECT_FALSE(attachedAfter) << "the bridge must detach the thread it attached";
}

TEST_F(BridgeInJvm, AThreadAttachedByItsOwnerStaysAttached) {
    bool attachedAfter = false;
    std::thread owned([&] {
        JNIEnv* env = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("owner-attached"), nullptr};
        // A failure here leaves only the lambda, not the test; attachedAfter then stays false and
        // the last check fails as well.
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args), JNI_OK);
        AdHarbor::hideBannerAds();
        attachedAfter = threadIsAttached();
        // The thread attached itself, so it must detach itself before it ends, as JNI requires of
        // native threads.
        vm->DetachCurrentThread();
    });
    owned.join();
    EXPECT_EQ(takeJavaCalls(), "hideBanner");
    EXPECT_EQ(callLogString("lastThread"), "owner-attached not-daemon");
    EXPECT_TRUE(attachedAfter) << "the bridge detached a thread it had not attached";
}

// The callbacks only queue work for the game's main thread, one task each, and touch nothing
// on the SDK's thread. Their delivery there by the game's own loop, a listener removed before
// its task runs left alone, and callbacks in storms are the phone tests' (tests/phone): the
// game's whole library, with its loop, in a JVM.
TEST_F(BridgeInJvm, CallbacksFromAJavaThreadOnlyQueueWorkForTheMainThread) {
    RecordingRewardListener listener;
    AdHarbor::setAdHarborRewardListener(&listener);
    const std::size_t before = bridge::pendingRewardTasks();
    fireRewardCallbacksFromJavaThread("loaded,failed,earned");
    EXPECT_TRUE(listener.heard.empty()) << "the SDK's thread must not reach the listener";
    EXPECT_EQ(bridge::pendingRewardTasks() - before, 3u);
}

}  // namespace

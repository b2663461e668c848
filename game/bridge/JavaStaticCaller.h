// JavaStaticCaller: the one seam between the game and the app's Java side: "call this static
// Java method by class, name and JNI signature". AdSponsor and AdHarbor use nothing else.
// Implementations: real JNI (jni/JniStaticCaller), the desktop ad network stand-in
// (desktop/DesktopAdNetwork) and the unit tests' recorder (testing/RecordingJavaCaller).
// This header knows no JNI type: only bridge/jni/ includes jni.h.
#pragma once

#include <cstddef>      // std::size_t
#include <cstdint>      // std::int32_t: Java's int
#include <optional>     // a returned text that may be absent
#include <span>         // the int arguments
#include <string>

namespace bridge {

/// A static Java method: class in JNI form ("com/sdk/adharbor/AdHarbor"), method name and JNI
/// signature ("(IIII)V"). The pointers must outlive the call (string literals and the class
/// name settings do).
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

class JavaStaticCaller {
public:
    virtual ~JavaStaticCaller() = default;

    /// Calls a static void method with zero or more int arguments (the signature must say as
    /// many "I" and return "V"). Returns whether the method was found and returned normally;
    /// a missing class or method calls nothing and returns false.
    virtual bool callStaticVoid(const JavaMethod& method, std::span<const std::int32_t> intArgs) = 0;

    /// Calls a static no-argument method returning java.lang.String. Returns the text, or
    /// nothing when the class or method is missing, the method threw, or it returned null.
    virtual std::optional<std::string> callStaticString(const JavaMethod& method) = 0;
};

/// Whether `signature` is "(" + intCount times "I" + ")" + the given return type ("V" or
/// "Ljava/lang/String;"). A caller checks this before handing arguments to the JVM, which
/// trusts the signature blindly.
bool isIntArgumentsSignature(const char* signature, std::size_t intCount, const char* returnType);

/// The caller that AdSponsor and AdHarbor use, or null (then every call does nothing and every
/// query answers false). Not owned. Set once at start-up (JNI_OnLoad, the desktop main, a test).
JavaStaticCaller* javaStaticCaller();
void setJavaStaticCaller(JavaStaticCaller* caller);

}  // namespace bridge

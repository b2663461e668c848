// JniBridge: puts the real JNI caller behind AdSponsor and AdHarbor when the JVM loads this
// library. The library's own JNI_OnLoad calls installJniBridge; an app library that has a
// JNI_OnLoad of its own (the JVM calls only one per library) calls installJniBridge from it.
#pragma once

#include <jni.h>

namespace bridge::jni {

/// Remembers `vm`, resolves the two bridge classes through the loading thread's class loader
/// and installs the JNI caller (bridge::setJavaStaticCaller). Call it from JNI_OnLoad, once;
/// a later call with the same VM changes nothing. Returns the JNI version to report, or
/// JNI_ERR when the VM offers no JNI 1.6.
jint installJniBridge(JavaVM* vm);

}  // namespace bridge::jni

// The installed JavaStaticCaller and the signature check shared by its implementations.
#include "bridge/JavaStaticCaller.h"

#include <atomic>   // the caller is installed on the JVM's loading thread, used on the main thread
#include <cstring>

namespace bridge {

namespace {
std::atomic<JavaStaticCaller*> installedCaller{nullptr};
}

bool isIntArgumentsSignature(const char* signature, std::size_t intCount, const char* returnType) {
    if (signature == nullptr || returnType == nullptr || signature[0] != '(') {
        return false;
    }
    const char* cursor = signature + 1;
    for (std::size_t i = 0; i < intCount; ++i, ++cursor) {
        if (*cursor != 'I') {
            return false;
        }
    }
    if (*cursor != ')') {
        return false;
    }
    return std::strcmp(cursor + 1, returnType) == 0;
}

JavaStaticCaller* javaStaticCaller() { return installedCaller.load(std::memory_order_acquire); }

void setJavaStaticCaller(JavaStaticCaller* caller) {
    installedCaller.store(caller, std::memory_order_release);
}

}  // namespace bridge

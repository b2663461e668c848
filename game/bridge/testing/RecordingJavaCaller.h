// RecordingJavaCaller: the JavaStaticCaller of unit tests. Records every call (class, method,
// signature, arguments) and answers string queries from a script of answers per method name.
// Reaches no Java and no other thread; not thread-safe.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/JavaCallRecord.h"
#include "bridge/JavaStaticCaller.h"

namespace bridge {

class RecordingJavaCaller : public JavaStaticCaller {
public:
    bool callStaticVoid(const JavaMethod& method, std::span<const std::int32_t> intArgs) override;
    std::optional<std::string> callStaticString(const JavaMethod& method) override;

    /// What a string query of `methodName` returns from now on (nothing: as if it returned null).
    void setAnswer(const std::string& methodName, std::optional<std::string> answer);
    /// Every call so far, in order.
    const std::vector<JavaCallRecord>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<JavaCallRecord> calls_;
    std::map<std::string, std::optional<std::string>> answers_;
};

/// Installs a recorder as the bridge's caller for the scope of a test and restores the previous
/// caller afterwards.
class ScopedRecordingJavaCaller {
public:
    ScopedRecordingJavaCaller() : previous_(javaStaticCaller()) { setJavaStaticCaller(&recorder_); }
    ~ScopedRecordingJavaCaller() { setJavaStaticCaller(previous_); }
    ScopedRecordingJavaCaller(const ScopedRecordingJavaCaller&) = delete;
    ScopedRecordingJavaCaller& operator=(const ScopedRecordingJavaCaller&) = delete;

    RecordingJavaCaller& operator*() { return recorder_; }
    RecordingJavaCaller* operator->() { return &recorder_; }

private:
    RecordingJavaCaller recorder_;
    JavaStaticCaller* previous_;
};

}  // namespace bridge

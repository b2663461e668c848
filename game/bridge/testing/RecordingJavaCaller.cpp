// The unit tests' recording caller (see RecordingJavaCaller.h).
#include "bridge/testing/RecordingJavaCaller.h"

namespace bridge {

// Void calls and string queries go into one list, so their relative order is kept; signatures are
// not checked and void calls report success.
bool RecordingJavaCaller::callStaticVoid(const JavaMethod& method,
                                         std::span<const std::int32_t> intArgs) {
    calls_.push_back({method.className, method.name, method.signature,
                      std::vector<std::int32_t>(intArgs.begin(), intArgs.end())});
    return true;
}

std::optional<std::string> RecordingJavaCaller::callStaticString(const JavaMethod& method) {
    calls_.push_back({method.className, method.name, method.signature, {}});
    // Looked up by name alone, so equally named methods of two classes share an answer; unscripted
    // names give nullopt.
    const auto answer = answers_.find(method.name);
    return answer == answers_.end() ? std::nullopt : answer->second;
}

void RecordingJavaCaller::setAnswer(const std::string& methodName, std::optional<std::string> answer) {
    answers_[methodName] = std::move(answer);
}

}  // namespace bridge

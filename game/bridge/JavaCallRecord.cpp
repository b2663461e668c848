// The one-line text of a recorded Java call (see JavaCallRecord.h).
#include "bridge/JavaCallRecord.h"

namespace bridge {

std::string describeJavaCall(const JavaCallRecord& call) {
    std::string text = call.className + "." + call.method + call.signature;
    for (std::int32_t arg : call.args) {
        text += ' ';
        text += std::to_string(arg);
    }
    return text;
}

}  // namespace bridge

// JavaCallRecord: one static Java call as the recorder and the desktop stand-in keep it, and
// its one-line text for logs and the script interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bridge {

struct JavaCallRecord {
    std::string className;            ///< JNI form, "com/sdk/adharbor/AdHarbor"
    std::string method;               ///< "showIconAd"
    std::string signature;            ///< "(IIII)V"
    std::vector<std::int32_t> args;   ///< the int arguments, in order

    bool operator==(const JavaCallRecord&) const = default;
};

/// "com/sdk/adharbor/AdHarbor.showIconAd(IIII)V 873 420 74 78" (arguments after the signature).
std::string describeJavaCall(const JavaCallRecord& call);

}  // namespace bridge

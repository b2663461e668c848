// SettingsWrites (see SettingsWrites.h).
#include "app/desktop/SettingsWrites.h"

#include <algorithm>
#include <string>

#include "engine/settings.h"

namespace desktop {

namespace {

// Value 1 goes to write_check_2, 15 to write_check_16, and 16 wraps to write_check_1.
std::string keyOf(long value) { return "write_check_" + std::to_string(value % kWriteCheckKeys + 1); }

}  // namespace

int writeSettingsValues(engine::Settings& store, long count, std::FILE* out, std::FILE* err) {
    long next = 1;
    // The highest value can sit under any key, so all are read; an empty store starts at 1.
    for (int k = 1; k <= kWriteCheckKeys; ++k) {
        next = std::max(next, static_cast<long>(store.getInt("write_check_" + std::to_string(k), 0)) + 1);
    }
    for (long i = 0; i < count; ++i, ++next) {
        const std::string key = keyOf(next);
        store.setInt(key, static_cast<int>(next));
        // Tested before the line is printed, so a failed write is not announced as stored.
        if (!store.isPersistent()) {
            std::fprintf(err, "nestsweep: --settings-writes: %s=%ld was not written (the store said why above)\n",
                         key.c_str(), next);
            return 1;
        }
        std::fprintf(out, "stored %s %ld\n", key.c_str(), next);
        // A kill would lose a line still in the stdio buffer.
        std::fflush(out);
    }
    return 0;
}

}  // namespace desktop

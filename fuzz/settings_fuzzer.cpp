// Fuzzer: the settings file. The input is the whole content of settings.txt in a real folder;
// a store loads it, then a second store loads what the first left. Every input must load
// without a crash, a hang or growth, and:
// - a value is read only from a whole line that holds exactly it (no half value, no garbage);
// - a file the store took as whole is left byte for byte as it was;
// - a damaged one is kept aside byte for byte, and what was read from it is what the next start
//   reads, from a file that start finds whole;
// - the store keeps working: a value set after any input is read back.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/settings.h"
#include "support/fuzz_world.h"

namespace {

using fuzzsupport::check;

const std::string& folder() {
    static const std::string path = [] {
        const std::string p = fuzzsupport::scratchFolder() + "/settings";
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

void clearFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

std::string readAll(const std::string& path) {
    std::string text;
    engine::Files::readFile(path, text);
    return text;
}

bool isDecimal(const std::string& text) {
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first) return false;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Whether some whole line of `text` is key=V with V "true"/"false" or a decimal equal to `value`.
bool aWholeLineHolds(const std::string& text, const std::string& key, int value) {
    const std::string start = key + "=";
    std::size_t lineStart = 0;
    for (std::size_t newline; (newline = text.find('\n', lineStart)) != std::string::npos;
         lineStart = newline + 1) {
        if (text.compare(lineStart, start.size(), start) != 0) continue;
        const std::string v = text.substr(lineStart + start.size(), newline - lineStart - start.size());
        if ((v == "true" && value == 1) || (v == "false" && value == 0)) return true;
        if (!isDecimal(v)) continue;
        errno = 0;
        const long long number = std::strtoll(v.c_str(), nullptr, 10);
        if (errno != ERANGE && number == value) return true;
    }
    return false;
}

// Every text before a '=' at the start of a whole line: the keys the input could hold.
std::set<std::string> candidateKeys(const std::string& text) {
    std::set<std::string> keys;
    std::size_t lineStart = 0;
    for (std::size_t newline; (newline = text.find('\n', lineStart)) != std::string::npos;
         lineStart = newline + 1) {
        const std::size_t equals = text.find('=', lineStart);
        if (equals < newline) keys.insert(text.substr(lineStart, equals - lineStart));
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    clearFolder();
    const std::string path = folder() + "/settings.txt";
    check(fuzzsupport::writeFile(path, data, size), "the input can be written");

    engine::Settings first(folder());
    check(first.isPersistent(), "a file in a writable folder leaves the store writing");
    const bool damaged = engine::Files::isFile(path + ".bad");
    if (damaged) {
        check(readAll(path + ".bad") == input, "a damaged file is kept aside byte for byte");
    } else {
        check(readAll(path) == input, "a file taken as whole is left as it was");
    }
    const std::set<std::string> keys = candidateKeys(input);
    for (const std::string& key : keys) {
        if (!first.has(key)) continue;
        check(aWholeLineHolds(input, key, first.getInt(key, 0)),
              "a value is read only from a whole line holding exactly it");
    }

    engine::Settings second(folder());
    check(!engine::Files::isFile(path + ".bad.2"), "what the store writes, the next start reads whole");
    for (const std::string& key : keys) {
        check(second.has(key) == first.has(key) && second.getInt(key, 0) == first.getInt(key, 0),
              "the next start reads what this one read");
    }
    second.setInt("dressup_key_1_3", 1);
    check(engine::Settings(folder()).getInt("dressup_key_1_3", 0) == 1,
          "a value set after any input is read back");
    return 0;
}

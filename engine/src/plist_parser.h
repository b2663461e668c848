// Property-list parser: the XML plist subset that particle editors write (dict, array, key,
// string, real, integer, true, false; data and date are kept as text). Our own small recursive
// parser with a depth limit, so hostile input gives an error message, never a crash.
// Internal to the engine; the particle definition reader is its user.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct PlistEntry;

/// One plist value.
struct PlistValue {
    enum class Type { String, Real, Integer, Bool, Array, Dict, Data, Date };
    Type type = Type::String;
    std::string text;  ///< String, Data, Date (and the source text of Real / Integer)
    double number = 0.0;
    bool boolean = false;
    std::vector<PlistValue> items;                              ///< Array
    // A vector of a type declared later: std::pair<std::string, PlistValue> would need
    // PlistValue complete here, which clang's instantiation (the web build's compiler) refuses.
    std::vector<PlistEntry> entries;  ///< Dict, in file order

    /// The entry with this key in a Dict, or null.
    const PlistValue* find(const std::string& key) const;
};

/// One key and its value in a Dict.
struct PlistEntry {
    std::string key;
    PlistValue value;
};

/// Deepest nesting of dict / array accepted.
constexpr int kPlistMaxDepth = 64;

/// Parses a whole plist document. False with a message naming the line on failure.
bool parsePlist(const std::string& text, PlistValue& root, std::string& error);

}  // namespace engine

// Line breaking of label text, measured here by character count (one unit per byte).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_layout.h"

namespace {

// Measures each candidate by its byte count, so a wrap of 10 means ten bytes, and keeps only the
// text of each resulting line.
std::vector<std::string> lines(const std::string& text, float wrap) {
    std::vector<std::string> out;
    for (const sdl::TextLine& l :
         sdl::breakLines(text, wrap, [](const std::string& s) { return static_cast<float>(s.size()); })) {
        out.push_back(l.text);
    }
    return out;
}

TEST(TextLayout, BreaksAtNewlinesSpacesAndInsideWordsTooLongForTheBox) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> expected;
    };
    // With wrap 0 only newlines split. At wrap 10, "tap the broom" would be 13 bytes, so the line
    // ends at "tap the" and the space at the break is dropped; "broom then" is exactly 10 and
    // still fits. In the last case "caf" plus the two-byte character would be 5, over 4.
    const std::vector<Case> cases = {
        {"", 10, {}},
        {"one line only", 0, {"one line only"}},
        {"first\nsecond", 0, {"first", "second"}},
        {"tap the broom then rub", 10, {"tap the", "broom then", "rub"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"a\n\nb", 10, {"a", "", "b"}},
        {"caf\xc3\xa9s", 4, {"caf", "\xc3\xa9s"}},  // never cut inside a UTF-8 character
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.wrap), c.expected) << '"' << c.text << '"';
}

}  // namespace

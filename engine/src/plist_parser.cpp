// Property-list parser (see plist_parser.h).
#include "plist_parser.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

// Reads an XML property list in one forward pass and builds a tree of PlistValue that callers
// search with find, where the first of several equal keys wins. parsePlist clears the result and
// runs a Parser; document() deals with the optional plist wrapper, then value() and valueFromTag()
// call each other for nested containers. The Parser methods share one read position, and each
// leaves it just after what it consumed. A failure travels up as a plain false, and document()
// turns the recorded message into the final error with a line number.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& entry : entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

namespace {

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    bool document(PlistValue& root, std::string& error) {
        skipMisc();
        Tag tag;
        if (!openTag(tag)) return fail(error);
        if (tag.name == "plist") {
            if (tag.selfClosing) return fail(error, "empty <plist>");
            skipMisc();
            if (!value(root, 0)) return fail(error);
            skipMisc();
            if (!closeTag("plist")) return fail(error);
        } else if (!valueFromTag(tag, root, 0)) {
            return fail(error);
        }
        skipMisc();
        if (pos_ < s_.size()) return fail(error, "text after the end of the document");
        return true;
    }

private:
    struct Tag {
        std::string name;
        bool selfClosing = false;
    };

    // A reason given here replaces the recorded one. The line number comes from the current
    // position, so call this before moving on. Text beyond the buffer is cut off.
    bool fail(std::string& error, const char* why = nullptr) {
        if (why) message_ = why;
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "line %d: %s", line(),
                      message_.empty() ? "malformed property list" : message_.c_str());
        error = buffer;
        return false;
    }
    // The first message wins, because the innermost method knows the cause best. Returning false
    // lets callers write "return problem(...)".
    bool problem(const std::string& why) {
        if (message_.empty()) message_ = why;
        return false;
    }
    int line() const {
        int n = 1;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) n += s_[i] == '\n';
        return n;
    }
    // compare() throws if pos_ is past the end of the text, so every step forward must keep pos_
    // <= s_.size(). At the end itself it just finds no match.
    bool startsWith(const char* prefix) const {
        return s_.compare(pos_, std::strlen(prefix), prefix) == 0;
    }
    // strchr also finds the terminator of its set, so without the extra test a NUL byte in the
    // text would count as space.
    void skipSpace() {
        while (pos_ < s_.size() && std::strchr(" \t\r\n", s_[pos_]) && s_[pos_] != '\0') ++pos_;
    }
    // Whitespace, comments, the XML declaration and the doctype.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!--")) {
                // Tested before the plain "<!", which matches comments too and would stop at the
                // first '>' inside one.
                skipPast("-->");
            } else if (startsWith("<!")) {
                skipPast(">");
            } else {
                return;
            }
        }
    }
    void skipPast(const char* end) {
        const std::size_t found = s_.find(end, pos_);
        pos_ = found == std::string::npos ? s_.size() : found + std::strlen(end);
    }
    bool openTag(Tag& tag) {
        if (pos_ >= s_.size() || s_[pos_] != '<') return problem("expected a tag");
        ++pos_;
        const std::size_t start = pos_;
        // isalnum is undefined for negative values, which bytes above 127 can be in a signed char,
        // hence the cast.
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '_' || s_[pos_] == '-')) {
            ++pos_;
        }
        tag.name = s_.substr(start, pos_ - start);
        // A closing tag ends up here when a value was expected: '/' is no name character, so
        // "</plist>" gives an empty name.
        if (tag.name.empty()) return problem("expected a tag name");
        // Attributes are skipped (only <plist version="..."> has any).
        while (pos_ < s_.size() && s_[pos_] != '>') {
            if (s_[pos_] == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '>') {
                tag.selfClosing = true;
                ++pos_;
                break;
            }
            ++pos_;
        }
        if (pos_ >= s_.size()) return problem("unterminated tag <" + tag.name + ">");
        ++pos_;  // '>'
        return true;
    }
    // The test for '>' also rejects longer names: "</dictx>" starts with "</dict", but then 'x' is
    // found.
    bool closeTag(const std::string& name) {
        skipMisc();
        const std::string expected = "</" + name;
        if (!startsWith(expected.c_str())) return problem("expected </" + name + ">");
        pos_ += expected.size();
        skipSpace();
        if (pos_ >= s_.size() || s_[pos_] != '>') return problem("expected </" + name + ">");
        ++pos_;
        return true;
    }
    // Character data up to the next '<', with the five XML entities decoded.
    bool text(const std::string& name, std::string& out) {
        const std::size_t end = s_.find('<', pos_);
        if (end == std::string::npos) return problem("unterminated <" + name + ">");
        const std::string raw = s_.substr(pos_, end - pos_);
        pos_ = end;
        out.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            static const char* const names[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
            static const char chars[] = {'&', '<', '>', '"', '\''};
            bool matched = false;
            for (int k = 0; k < 5 && !matched; ++k) {
                if (raw.compare(i, std::strlen(names[k]), names[k]) == 0) {
                    out += chars[k];
                    // The loop's own ++i takes the last character: for "&lt;" at 0, i becomes 3
                    // here and 4 next. Decoded characters are not read again, so "&amp;lt;" gives
                    // "&lt;".
                    i += std::strlen(names[k]) - 1;
                    matched = true;
                }
            }
            if (!matched) out += '&';
        }
        return closeTag(name);
    }
    static bool toNumber(const std::string& textValue, double& out) {
        const char* begin = textValue.c_str();
        char* end = nullptr;
        // strtod sets errno only on a range error and never clears it, so an old value would look
        // like a failure.
        errno = 0;
        out = std::strtod(begin, &end);
        // strtod accepts "inf" and "nan" as numbers; isfinite refuses them. An empty text, as from
        // <real/>, leaves end at begin.
        if (end == begin || errno == ERANGE || !std::isfinite(out)) return false;
        while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
        return *end == '\0';
    }
    bool value(PlistValue& out, int depth) {
        skipMisc();
        Tag tag;
        if (!openTag(tag)) return false;
        return valueFromTag(tag, out, depth);
    }
    bool valueFromTag(const Tag& tag, PlistValue& out, int depth) {
        const std::string& n = tag.name;
        if (n == "true" || n == "false") {
            out.type = PlistValue::Type::Bool;
            out.boolean = n == "true";
            return tag.selfClosing || closeTag(n);
        }
        if (n == "string" || n == "real" || n == "integer" || n == "data" || n == "date") {
            if (!tag.selfClosing && !text(n, out.text)) return false;
            if (n == "string") out.type = PlistValue::Type::String;
            if (n == "data") out.type = PlistValue::Type::Data;
            if (n == "date") out.type = PlistValue::Type::Date;
            if (n == "real" || n == "integer") {
                out.type = n == "real" ? PlistValue::Type::Real : PlistValue::Type::Integer;
                if (!toNumber(out.text, out.number)) return problem("<" + n + "> is not a number");
            }
            return true;
        }
        if (n == "array" || n == "dict") {
            // The root has depth 0, so 64 containers inside each other pass and the 65th is
            // refused before it recurses.
            if (depth >= kPlistMaxDepth) return problem("nesting too deep");
            out.type = n == "array" ? PlistValue::Type::Array : PlistValue::Type::Dict;
            if (tag.selfClosing) return true;
            for (;;) {
                skipMisc();
                if (startsWith("</")) return closeTag(n);
                if (pos_ >= s_.size()) return problem("unterminated <" + n + ">");
                if (n == "array") {
                    out.items.emplace_back();
                    // The element is parsed in place. The reference stays valid because deeper
                    // calls add only to the vectors of that element.
                    if (!value(out.items.back(), depth + 1)) return false;
                    continue;
                }
                Tag keyTag;
                if (!openTag(keyTag)) return false;
                if (keyTag.name != "key") return problem("expected <key> in <dict>");
                std::string key;
                if (!keyTag.selfClosing && !text("key", key)) return false;
                out.entries.push_back(PlistEntry{key, PlistValue()});
                if (!value(out.entries.back().value, depth + 1)) return false;
            }
        }
        return problem("unknown tag <" + n + ">");
    }

    // Only a reference: the text must outlive the parser.
    const std::string& s_;
    std::size_t pos_ = 0;
    std::string message_;
};

}  // namespace

bool parsePlist(const std::string& text, PlistValue& root, std::string& error) {
    // Clears what an earlier parse left. After a failure root may hold the part read so far.
    root = PlistValue();
    Parser parser(text);
    return parser.document(root, error);
}

}  // namespace engine

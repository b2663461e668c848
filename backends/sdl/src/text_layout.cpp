// Text layout: greedy line breaking, word by word, character by character for long words.
#include "text_layout.h"

namespace sdl {

namespace {

// Bytes in the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte, so a
// broken string still advances).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Cuts a word that is wider than the wrap width into pieces that fit (at least one character
// each, so a very narrow box still makes progress).
void cutLongWord(const std::string& word, float wrapWidth,
                 const std::function<float(const std::string&)>& measure,
                 std::vector<TextLine>& lines, std::string& current) {
    std::size_t i = 0;
    while (i < word.size()) {
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(word[i])),
                                       word.size() - i);
        std::string candidate = current + word.substr(i, n);
        if (!current.empty() && measure(candidate) > wrapWidth) {
            lines.push_back(TextLine{current, measure(current)});
            current = word.substr(i, n);
        } else {
            current = std::move(candidate);
        }
        i += n;
    }
}

void breakParagraph(const std::string& paragraph, float wrapWidth,
                    const std::function<float(const std::string&)>& measure,
                    std::vector<TextLine>& lines) {
    if (wrapWidth <= 0.0f) {
        lines.push_back(TextLine{paragraph, measure(paragraph)});
        return;
    }
    std::string current;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::string candidate = current.empty() ? word : current + " " + word;
        if (measure(candidate) <= wrapWidth) {
            current = candidate;
            continue;
        }
        if (!current.empty()) {
            lines.push_back(TextLine{current, measure(current)});
            current.clear();
        }
        if (measure(word) <= wrapWidth) {
            current = word;
        } else {
            cutLongWord(word, wrapWidth, measure, lines, current);
        }
    }
    lines.push_back(TextLine{current, measure(current)});
}

}  // namespace

std::vector<TextLine> breakLines(const std::string& text, float wrapWidth,
                                 const std::function<float(const std::string&)>& measure) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        breakParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                       wrapWidth, measure, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace sdl

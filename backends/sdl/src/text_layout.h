// Text layout: breaks a label's text into lines that fit a wrap width, given a way to measure a
// piece of text. Knows nothing of fonts or pixels: the caller's measure decides the units.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdl {

/// One line of laid-out text and its measured width.
struct TextLine {
    std::string text;
    float width = 0.0f;
};

/// Splits `text` at '\n' and, when `wrapWidth` is above 0, at spaces so that each line is at
/// most `wrapWidth` wide; a word wider than that is cut between UTF-8 characters. An empty text
/// gives no line.
std::vector<TextLine> breakLines(const std::string& text, float wrapWidth,
                                 const std::function<float(const std::string&)>& measure);

}  // namespace sdl

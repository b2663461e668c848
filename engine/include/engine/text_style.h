// Text style: everything a font renderer needs to measure and rasterise one label. A plain
// value shared by Label (which fills it) and the FontRenderer backend interface (which reads it).
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

/// Horizontal alignment of text lines in a label's box.
enum class TextHAlignment { Left, Center, Right };
/// Vertical alignment of the text block in a label's box.
enum class TextVAlignment { Top, Center, Bottom };

/// A label's text and look.
struct TextStyle {
    std::string text;                 ///< UTF-8 text, '\n' starts a new line
    std::string fontPath;             ///< full path of the font file, "" = the default font
    float fontSize = 12.0f;           ///< design points
    Size dimensions;                  ///< wrap box in design points; width 0 = no wrap
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    Color4B textColor{255, 255, 255, 255};
    bool bold = false;
    bool italic = false;
    bool glow = false;
    Color4B glowColor{0, 0, 0, 0};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset;                ///< design points, y up
    int shadowBlur = 0;               ///< design points
};

}  // namespace engine

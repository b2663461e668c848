// Label: a node that shows a text in a font file at a size, with colour, alignment, an optional
// wrap box, bold, italics, glow and shadow. Measuring and rasterising belong to the FontRenderer
// backend; the label only keeps the style and its content size. A missing font file falls back to
// the renderer's default font.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/text_style.h"

namespace engine {

class Texture;

/// Text on screen. Anchor (0.5, 0.5); content size from the font renderer (or the wrap box).
class Label : public Node {
public:
    /// A label of `text` in the font file `fontFileName` at `fontSize` design points, wrapped
    /// in `dimensions` (width 0 = no wrap) and aligned in it. Never null.
    static Label* createWithTTF(const std::string& text, const std::string& fontFileName,
                                float fontSize, Size dimensions = Size(0, 0),
                                TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    ~Label() override;

    bool initWithTTF(const std::string& text, const std::string& fontFileName, float fontSize,
                     Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    /// Replaces the text (the content size follows).
    void setString(const std::string& text);
    /// The text shown.
    const std::string& string() const { return style_.text; }
    /// Colour of the glyphs (alpha 0..255 included).
    void setTextColor(Color4B color);
    /// Colour of the glyphs.
    Color4B textColor() const { return style_.textColor; }
    /// Horizontal alignment of the lines in the box.
    void setHorizontalAlignment(TextHAlignment align);
    /// Vertical alignment of the text in the box.
    void setVerticalAlignment(TextVAlignment align);
    /// Wrap box in design points (width 0 = no wrap; height 0 = as tall as the text).
    void setDimensions(Size dimensions);
    /// Bold glyphs.
    void enableBold();
    /// Slanted glyphs.
    void enableItalics();
    /// A glow of this colour around the glyphs.
    void enableGlow(Color4B color);
    /// A shadow of this colour, offset (design points, y up) and blur radius (design points).
    void enableShadow(Color4B color, Vec2 offset, int blur);
    /// The font file name as given ("" if none).
    const std::string& fontFileName() const { return fontFileName_; }
    /// The whole style as handed to the font renderer.
    const TextStyle& style() const { return style_; }

    void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) override;

protected:
    Label();

private:
    void restyle();

    std::string fontFileName_;
    TextStyle style_;
    Texture* texture_ = nullptr;
};

}  // namespace engine

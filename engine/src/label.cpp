// Label: keeps a text style, asks the font renderer for its size, draws one text quad.
#include "engine/label.h"

#include "engine/draw_list.h"
#include "engine/runner.h"
#include "engine/texture.h"

namespace engine {

// Keeps the text and its look in style_ and shows them through one text texture. Changes to the
// style go through restyle, which measures the text, sets the content size and creates or updates
// the texture. draw only places that texture, so a new setter must call restyle for its change to
// show.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFileName,
                            float fontSize, Size dimensions, TextHAlignment hAlign,
                            TextVAlignment vAlign) {
    Label* label = new Label();
    label->initWithTTF(text, fontFileName, fontSize, dimensions, hAlign, vAlign);
    label->autorelease();
    return label;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Label::~Label() {
    // Matches the retain made when restyle first created the texture.
    if (texture_) texture_->release();
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFileName, float fontSize,
                        Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    fontFileName_ = fontFileName;
    style_.text = text;
    // A size of zero or less becomes 1, so the renderer is not asked for an empty or negative
    // font.
    style_.fontSize = fontSize > 0 ? fontSize : 1.0f;
    style_.dimensions = dimensions;
    style_.hAlign = hAlign;
    style_.vAlign = vAlign;
    if (Runner* runner = Runner::instance()) {
        // "" = the renderer's default font (a missing file is logged once by resolve).
        style_.fontPath = fontFileName.empty() ? std::string()
                                               : runner->files().resolve(fontFileName, FileKind::Font);
    }
    restyle();
    return true;
}

// Each axis is decided on its own: a given dimension above 0 wins, otherwise the measured one is
// used. Dimensions (200, 0) with a measured (150, 24) give (200, 24).
void Label::restyle() {
    Size measured;
    if (Runner* runner = Runner::instance()) measured = runner->fonts().measureText(style_);
    const Size size(style_.dimensions.width > 0 ? style_.dimensions.width : measured.width,
                    style_.dimensions.height > 0 ? style_.dimensions.height : measured.height);
    setContentSize(size);
    if (texture_) {
        // The same texture object is kept and given the new style, so the pointer in texture_
        // stays valid through text changes.
        texture_->setText(style_, size);
    } else {
        texture_ = Texture::createText(style_, size);
        texture_->retain();
    }
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no measuring. The other setters do not compare and restyle
    // on each call.
    if (text == style_.text) return;
    style_.text = text;
    restyle();
}

void Label::setTextColor(Color4B color) {
    style_.textColor = color;
    restyle();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    style_.hAlign = align;
    restyle();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    style_.vAlign = align;
    restyle();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    restyle();
}

void Label::enableBold() {
    style_.bold = true;
    restyle();
}

void Label::enableItalics() {
    style_.italic = true;
    restyle();
}

void Label::enableGlow(Color4B color) {
    style_.glow = true;
    style_.glowColor = color;
    restyle();
}

void Label::enableShadow(Color4B color, Vec2 offset, int blur) {
    style_.shadow = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    // A negative blur counts as 0, a hard shadow.
    style_.shadowBlur = blur < 0 ? 0 : blur;
    restyle();
}

void Label::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) {
    const Size size = contentSize();
    // An empty text adds no quad, even when fixed dimensions give the label a size.
    if (!texture_ || opacity == 0 || size.width <= 0 || size.height <= 0 || style_.text.empty()) {
        return;
    }
    // The text colour already went to the texture with the style; color() is the node's own
    // colour, passed in addition.
    addTexturedRect(list, texture_, BlendFunc::Premultiplied, world, size, color(), opacity);
}

}  // namespace engine

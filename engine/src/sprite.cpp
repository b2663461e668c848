// Sprite: one picture as a quad.
#include "engine/sprite.h"

#include "engine/draw_list.h"
#include "engine/runner.h"
#include "engine/texture.h"

namespace engine {

// Shows one picture at its own pixel size, anchored at its centre. A file name is resolved through
// the runner's files, then looked up in its texture cache, and the sprite holds one reference to
// the result until it is replaced or destroyed. draw() hands the texture and content size to the
// draw list.
Sprite* Sprite::create(const std::string& pictureFileName) {
    Sprite* sprite = new Sprite();
    sprite->initWithFile(pictureFileName);  // a missing picture still gives a sprite
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    Sprite* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& pictureFileName) {
    setTexture(pictureFileName);
    return texture_ != nullptr;
}

void Sprite::setTexture(const std::string& pictureFileName) {
    pictureName_ = pictureFileName;
    Texture* texture = nullptr;
    if (Runner* runner = Runner::instance()) {
        const std::string path = runner->files().resolve(pictureFileName, FileKind::Picture);
        if (!path.empty()) texture = runner->textures().picture(path);
    }
    // Retain comes before release: when the same texture is set again, releasing first could drop
    // its last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    // With no texture the size falls to zero, so no old picture's size lingers.
    setContentSize(texture ? Size(static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height()))
                           : Size(0, 0));
}

void Sprite::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) {
    const Size size = contentSize();
    if (!texture_ || opacity == 0 || size.width <= 0 || size.height <= 0) return;
    addTexturedRect(list, texture_, BlendFunc::Premultiplied, world, size, color(), opacity);
}

}  // namespace engine

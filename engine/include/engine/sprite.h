// Sprite: a node that draws one picture file at its real pixel size, with premultiplied-alpha
// normal blending. Missing pictures give an empty sprite (0 x 0, draws nothing). Frame
// animation is the Animate action, which calls setTexture for each frame.
#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

/// A picture on screen. Anchor (0.5, 0.5); content size = the picture's pixel size.
class Sprite : public Node {
public:
    /// A sprite of the picture file `pictureFileName` (looked up through the search paths).
    /// Never null: a missing picture gives an empty sprite and one log line.
    static Sprite* create(const std::string& pictureFileName);
    /// A sprite with no picture (content size 0 x 0).
    static Sprite* create();
    ~Sprite() override;

    bool init() override;
    /// Loads the picture `pictureFileName`; returns false (empty sprite) when it is missing.
    bool initWithFile(const std::string& pictureFileName);
    /// Changes the picture; the content size becomes the new picture's size (0 x 0 if missing).
    void setTexture(const std::string& pictureFileName);
    /// The picture file name exactly as given to create() or setTexture().
    const std::string& pictureName() const { return pictureName_; }
    /// The picture's texture, or null when it is missing.
    Texture* texture() const { return texture_; }

    void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) override;

protected:
    Sprite();

private:
    std::string pictureName_;
    Texture* texture_ = nullptr;
};

}  // namespace engine

// ProgressBar: a progress display that draws part of a picture: a clipped quad for the Bar type
// (fills from the midpoint along the change rate), a clockwise triangle fan from 12 o'clock for
// the Radial type. Owns its picture's texture reference; not a Sprite child.
#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

/// A picture shown from 0 to 100 percent. Anchor (0.5, 0.5); content size = picture size.
class ProgressBar : public Node {
public:
    enum class Type { Bar, Radial };

    /// A bar of the picture `pictureFileName`, type Bar, 0 percent. Never null.
    static ProgressBar* create(const std::string& pictureFileName);
    ~ProgressBar() override;

    bool initWithFile(const std::string& pictureFileName);

    /// Bar (clipped quad) or Radial (clockwise sweep from 12 o'clock).
    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    /// Bar: the point (0..1 of the picture) the fill grows from; Radial: the centre.
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    /// Bar: how much each axis changes with the percentage (1, 0) = only x, (0, 1) = only y.
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return changeRate_; }
    /// Percentage shown, clamped to 0..100.
    void setPercentage(float percent);
    /// Percentage shown, 0..100.
    float percentage() const { return percentage_; }
    /// The picture file name as given.
    const std::string& pictureName() const { return pictureName_; }
    /// For a Bar: the visible part of the picture in 0..1 units (origin bottom-left).
    Rect visibleBarFraction() const;

    void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) override;

protected:
    ProgressBar();

private:
    void drawBar(DrawList& list, const AffineTransform& world, std::uint32_t rgba);
    void drawRadial(DrawList& list, const AffineTransform& world, std::uint32_t rgba);

    std::string pictureName_;
    Texture* texture_ = nullptr;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

}  // namespace engine

// View: frame and design sizes, exact-fit conversions.
#include "engine/view.h"

namespace engine {

// Maps points between frame pixels and design units, scaling each axis on its own; the policy is
// stored but does not affect the scale.
View* View::create(const std::string& name, Size frameSize) {
    auto* view = new View(name, frameSize);
    view->autorelease();
    return view;
}

View::View(const std::string& name, Size frameSize) : name_(name), frameSize_(frameSize) {}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive keeps the earlier one.
    if (width > 0 && height > 0) designSize_ = Size(width, height);
    policy_ = policy;
}

Vec2 View::scale() const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return {1, 1};
    // A 1000x600 frame with a 500x200 design gives (2, 3).
    return {frameSize_.width / designSize_.width, frameSize_.height / designSize_.height};
}

Vec2 View::frameToView(Vec2 pixel) const {
    const Vec2 k = scale();
    // A zero-sized frame axis yields 0 instead of dividing by zero.
    return {k.x != 0 ? pixel.x / k.x : 0, k.y != 0 ? pixel.y / k.y : 0};
}

Vec2 View::viewToFrame(Vec2 viewPoint) const {
    const Vec2 k = scale();
    return {viewPoint.x * k.x, viewPoint.y * k.y};
}

}  // namespace engine

// View: the drawing surface as the engine sees it: a name (the window title), its frame size in
// window pixels and the design resolution with its fit policy. A backend may derive from it to
// own a real window. Converts between window pixels and view design units.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

/// How the design area is fitted to the frame.
enum class ResolutionPolicy {
    ExactFit  ///< stretched to the whole frame, x and y scaled independently
};

/// The drawing surface.
class View : public Ref {
public:
    /// A view named `name` with a frame of `frameSize` window pixels (autoreleased).
    static View* create(const std::string& name, Size frameSize);

    /// The name (a backend shows it as the window title).
    const std::string& name() const { return name_; }
    /// Frame size in window pixels.
    Size frameSize() const { return frameSize_; }
    /// Sets the frame size in window pixels (the backend calls this when the window changes).
    virtual void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// Sets the design resolution (design points) and the fit policy.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// Design resolution in design points.
    Size designResolutionSize() const { return designSize_; }
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    /// Window pixels per design point on x and y.
    Vec2 scale() const;
    /// A window-pixel point (origin top-left) in view design units (origin top-left).
    Vec2 frameToView(Vec2 pixel) const;
    /// A view design-unit point (origin top-left) in window pixels (origin top-left).
    Vec2 viewToFrame(Vec2 viewPoint) const;

protected:
    View(const std::string& name, Size frameSize);

private:
    std::string name_;
    Size frameSize_;
    Size designSize_{1366, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine

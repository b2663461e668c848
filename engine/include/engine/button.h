// Button: a sprite that reports touches on it (began, moved, ended, cancelled) to one callback.
// It claims a touch that begins inside it while it is visible and enabled, and swallows it.
// Owns its touch listener, which is registered at creation and, like every listener, removed
// when the button leaves the scene: a removed button does not work again. Does not animate.
#pragma once

#include <functional>

#include "engine/sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

/// A pressable picture.
class Button : public Sprite {
public:
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    using Callback = std::function<void(Button*, TouchEventType)>;

    /// A button showing the picture `pictureFileName`. Never null.
    static Button* create(const std::string& pictureFileName);
    ~Button() override;

    /// The callback for this button's touches (replaces the previous one).
    void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }
    /// A disabled button claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    Button() = default;

private:
    bool initButton(const std::string& pictureFileName);
    bool hits(Vec2 worldPoint) const;
    void report(TouchEventType type);

    Callback callback_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine

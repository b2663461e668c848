// Easing: the back curves. backIn(t) = t^2 ((s + 1) t - s); backOut is its mirror; backInOut
// joins a scaled backIn and backOut with the larger overshoot.
#include "engine/easing.h"

namespace engine {

float linear(float t) { return t; }

// The end points are returned exactly, so an eased action lands on its end value.
float backIn(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}

float backOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = kBackOvershoot;
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float backInOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = kBackInOutOvershoot;
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

}  // namespace engine

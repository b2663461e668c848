// Easing: pure functions that map a time fraction t (0..1) to a progress fraction. An easing
// action only maps elapsed time to t and calls one of these. No state, no nodes.
#pragma once

namespace engine {

/// Overshoot of the back easings.
constexpr float kBackOvershoot = 1.70158f;
/// Overshoot of back-in-out (kBackOvershoot x 1.525).
constexpr float kBackInOutOvershoot = 1.70158f * 1.525f;

/// No easing: t.
float linear(float t);
/// Back-in: dips below 0 first, then accelerates to 1. Exactly 0 at t = 0 and 1 at t = 1.
float backIn(float t);
/// Back-out: overshoots 1, then settles exactly on 1 at t = 1.
float backOut(float t);
/// Back-in-out: dips below 0 in the first half, overshoots 1 in the second; 0.5 at t = 0.5.
float backInOut(float t);

}  // namespace engine

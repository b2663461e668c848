// MonkeyHands and MonkeyRandom (see MonkeyHands.h).
#include "automation/MonkeyHands.h"

#include <algorithm>
#include <cmath>

#include "automation/HeadlessSession.h"

namespace automation {

namespace {
constexpr float kScreenWidth = 1366;
constexpr float kScreenHeight = 768;
}  // namespace

// --- MonkeyRandom ---------------------------------------------------------------------------------
// Drawn from the raw 64-bit output with plain arithmetic (not the library's distributions), so
// a seed plays the same on every standard library. Two draws never share one call's arguments:
// the order in which those are evaluated is the compiler's (GCC on x86-64 takes the last one
// first, clang and GCC on arm64 the first), and a point's x would be drawn second on one build
// and first on another.

int MonkeyRandom::between(int low, int high) {
    // An empty or reversed range gives `low` without drawing from the engine, so such a call does
    // not shift the sequence that follows.
    if (high <= low) return low;
    // The extra 1 makes both ends reachable: between(1, 6) has a span of 6, so the remainder 0 to
    // 5 gives 1 to 6.
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(engine_() % span);
}

bool MonkeyRandom::chance(double p) {
    // The top 53 bits, the precision of a double, scaled into [0, 1): a `p` of 0 never succeeds
    // and a `p` of 1 always does. One number is drawn whatever `p` is.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53 < p;
}

// Walks the table, taking each weight off the pick until the pick falls inside one. With weights
// 1, 0, 3 and a pick of 2.5, index 0 leaves 1.5, index 1 cannot match and index 2 is returned.
// Negative weights count as 0.
int MonkeyRandom::weighted(const double* weights, int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) total += std::max(0.0, weights[i]);
    double pick = static_cast<double>(engine_() >> 11) * 0x1.0p-53 * total;
    for (int i = 0; i < count; ++i) {
        const double w = std::max(0.0, weights[i]);
        if (pick < w) return i;
        pick -= w;
    }
    // Reached when rounding leaves a remainder past the last weight, or when no weight is above 0.
    return count - 1;
}

engine::Vec2 onScreenPoint(engine::Vec2 point) {
    return engine::Vec2(std::round(std::clamp(point.x, 0.0f, kScreenWidth - 1)),
                        std::round(std::clamp(point.y, 0.0f, kScreenHeight - 1)));
}

engine::Vec2 MonkeyRandom::pointIn(engine::Rect box) {
    const float left = std::max(box.minX(), 0.0f), right = std::min(box.maxX(), kScreenWidth - 1);
    const float bottom = std::max(box.minY(), 0.0f), top = std::min(box.maxY(), kScreenHeight - 1);
    if (right < left || top < bottom) return onScreenPoint(engine::Vec2(box.midX(), box.midY()));
    const int x = between(static_cast<int>(left), static_cast<int>(right));
    const int y = between(static_cast<int>(bottom), static_cast<int>(top));
    return onScreenPoint(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

engine::Vec2 MonkeyRandom::anywhere() {
    const int x = between(0, static_cast<int>(kScreenWidth) - 1);
    const int y = between(0, static_cast<int>(kScreenHeight) - 1);
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// --- MonkeyHands ----------------------------------------------------------------------------------

void MonkeyHands::wait(int count) {
    for (int i = 0; i < count && session_.step(); ++i) {
    }
}

void MonkeyHands::down(engine::Vec2 at) { session_.touchDown(onScreenPoint(at)); }

// Lifts where the session has the finger, so the release adds no movement of its own.
void MonkeyHands::up() { session_.touchUp(session_.fingerPoint()); }

void MonkeyHands::back() { session_.pressBack(); }

void MonkeyHands::press(engine::Vec2 at, int frames) {
    down(at);
    wait(frames);
    up();
}

void MonkeyHands::tap(engine::Vec2 at) { press(at, random_.between(1, 6)); }

void MonkeyHands::slide(engine::Vec2 to, int frames) {
    const engine::Vec2 from = session_.fingerPoint();
    frames = std::max(1, frames);
    // Each move follows a frame, and the last lands on `to`: from 0 to 100 in 4 frames gives 25,
    // 50, 75, 100. Stops early once step() returns false.
    for (int i = 1; i <= frames && session_.step(); ++i) {
        session_.touchMove(onScreenPoint(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    }
}

void MonkeyHands::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    down(from);
    slide(to, frames);
    up();
}

void MonkeyHands::scrub(engine::Vec2 at, float reach, int frames) {
    // Back and forth across the point, a new turn every few frames, as a hand rubs.
    const int reachPoints = std::max(1, static_cast<int>(reach));
    for (int done = 0; done < frames && !session_.hasEnded();) {
        const int across = random_.between(-reachPoints, reachPoints);  // x first (see MonkeyRandom)
        const int up = random_.between(-reachPoints / 2, reachPoints / 2);
        const engine::Vec2 to(at.x + static_cast<float>(across), at.y + static_cast<float>(up));
        const int stroke = random_.between(2, 6);
        slide(to, stroke);
        done += stroke;
    }
}

void MonkeyHands::rub(engine::Vec2 at, float reach, int frames) {
    down(at);
    scrub(at, reach, frames);
    up();
}

}  // namespace automation

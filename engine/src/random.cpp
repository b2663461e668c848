// Random: our own range mappings over std::mt19937 (whose output the standard fixes), so a seed
// gives the same numbers with every standard library.
#include "engine/random.h"

#include <chrono>
#include <cmath>

#include "engine/runner.h"

namespace engine {

Random::Random()
    : generator_(static_cast<std::uint32_t>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

void Random::seed(std::uint32_t seed) { generator_.seed(seed); }

int Random::randomInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // The whole int range: one 32-bit draw is the offset from lo (in 64 bits: no overflow).
    if (span > 0xffffffffull) return static_cast<int>(static_cast<std::int64_t>(lo) + generator_());
    // Rejection sampling: no modulo bias.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

float Random::random01() {
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

float Random::randomReal(float lo, float hi) {
    const float value = lo + (hi - lo) * random01();
    // Rounding may land a draw just below 1 on `hi` itself; the range stays half-open.
    return value < hi || hi <= lo ? value : std::nextafter(hi, lo);
}

int randomInt(int lo, int hi) {
    Runner* runner = Runner::instance();
    return runner ? runner->random().randomInt(lo, hi) : lo;
}

float randomReal(float lo, float hi) {
    Runner* runner = Runner::instance();
    return runner ? runner->random().randomReal(lo, hi) : lo;
}

float random01() {
    Runner* runner = Runner::instance();
    return runner ? runner->random().random01() : 0.0f;
}

}  // namespace engine

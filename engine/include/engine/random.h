// Random: the engine-wide generator (std::mt19937), seeded from the clock unless seed() is
// called. The mappings to ranges are our own so that a seed gives the same numbers with every
// standard library. The free functions use the Runner's generator.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A random number source.
class Random {
public:
    /// Seeded from the clock.
    Random();
    /// Restarts the sequence from `seed`.
    void seed(std::uint32_t seed);
    /// Uniform integer in [lo, hi] (bounds swapped if reversed).
    int randomInt(int lo, int hi);
    /// Uniform real in [lo, hi).
    float randomReal(float lo, float hi);
    /// Uniform real in [0, 1).
    float random01();
    /// Uniform real in [-1, 1).
    float randomMinus1To1() { return randomReal(-1.0f, 1.0f); }

private:
    std::mt19937 generator_;
};

/// Uniform integer in [lo, hi] from the Runner's generator.
int randomInt(int lo, int hi);
/// Uniform real in [lo, hi) from the Runner's generator.
float randomReal(float lo, float hi);
/// Uniform real in [0, 1) from the Runner's generator.
float random01();

}  // namespace engine

// Frame figures: counts of what a draw list holds and order statistics of timings, shared by
// the game benchmarks.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw_list.h"

namespace engine {
class Node;
}

namespace bench {

/// What one frame draws.
struct ListCount {
    std::size_t quads = 0;      ///< whole quads (sprites, labels, particles, bars)
    std::size_t turned = 0;     ///< of them, not upright on screen (turned or sheared)
    std::size_t triangles = 0;  ///< loose triangles (radial bars, lines)
    std::size_t commands = 0;   ///< runs of one texture and blend
};
ListCount countList(const engine::DrawList& list);

/// Live particles of every emitter under `node`.
std::size_t particleCount(engine::Node* node);

/// Order statistics of a sample (any unit).
struct Spread {
    double p50 = 0;
    double p99 = 0;
    double mean = 0;
    double max = 0;
};
Spread spreadOf(std::vector<double> samples);

/// Seconds on a monotonic clock.
double now();

}  // namespace bench

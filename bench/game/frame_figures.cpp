// Frame figures (see frame_figures.h).
#include "frame_figures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/particle_emitter.h"

namespace bench {

// Walks each command's vertices as triangles and takes two at once when they form a quad; one or
// two vertices left at the end are ignored.
ListCount countList(const engine::DrawList& list) {
    ListCount count;
    count.commands = list.commands().size();
    const auto& v = list.vertices();
    for (const engine::DrawCommand& command : list.commands()) {
        const std::uint32_t end = command.firstVertex + command.vertexCount;
        for (std::uint32_t i = command.firstVertex; i + 3 <= end;) {
            // A quad is stored as a b c, a c d: the fourth vertex repeats the first and the fifth
            // the third, byte for byte.
            const bool quad = i + 6 <= end && std::memcmp(&v[i + 3], &v[i], sizeof v[i]) == 0 &&
                              std::memcmp(&v[i + 4], &v[i + 2], sizeof v[i]) == 0;
            if (!quad) {
                ++count.triangles;
                i += 3;
                continue;
            }
            ++count.quads;
            // Upright: the first edge runs along x or along y.
            const float dx = v[i + 1].x - v[i].x;
            const float dy = v[i + 1].y - v[i].y;
            // A quarter turn still counts as upright, since its first edge lies along y.
            if (std::fabs(dx) > 1e-3f && std::fabs(dy) > 1e-3f) ++count.turned;
            i += 6;
        }
    }
    return count;
}

// Counts the node itself, then recurses into its children; null gives 0.
std::size_t particleCount(engine::Node* node) {
    if (!node) return 0;
    std::size_t n = 0;
    if (auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node)) n += emitter->particleCount();
    for (engine::Node* child : node->children()) n += particleCount(child);
    return n;
}

// Takes a copy because it sorts. An empty sample gives all zeros.
Spread spreadOf(std::vector<double> samples) {
    Spread s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        // Nearest rank: with 10 samples p50 is the 5th and p99 the 10th, the largest.
        const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
        return samples[std::min(samples.size() - 1, rank > 0 ? rank - 1 : 0)];
    };
    s.p50 = at(0.5);
    s.p99 = at(0.99);
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    s.max = samples.back();
    return s;
}

// The clock's starting point is arbitrary: use only differences.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench

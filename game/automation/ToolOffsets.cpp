// ToolOffsets (see ToolOffsets.h).
#include "automation/ToolOffsets.h"

#include <algorithm>
#include <cmath>

namespace automation {

namespace {

std::vector<engine::Vec2> makeGrid() {
    std::vector<engine::Vec2> grid;
    const int reach = ToolOffsets::kGridReach;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            grid.emplace_back(static_cast<float>(x) * ToolOffsets::kGridStep,
                              static_cast<float>(y) * ToolOffsets::kGridStep);
        }
    }
    // Nearest first; equal distances in a fixed turn (angle) so the order never varies.
    std::stable_sort(grid.begin(), grid.end(), [](engine::Vec2 a, engine::Vec2 b) {
        const float la = engine::length(a), lb = engine::length(b);
        // The tolerance absorbs float rounding between points at equal distance. Different
        // distances on this grid are several points apart, so it never merges two rings, and the
        // order stays consistent for the sort.
        if (std::fabs(la - lb) > 0.01f) return la < lb;
        // Angles rise from -pi to pi: at distance 70 the order is below, right, above, left.
        return std::atan2(a.y, a.x) < std::atan2(b.y, b.x);
    });
    return grid;
}

}  // namespace

std::vector<engine::Vec2> ToolOffsets::tryOrder(const std::string& tool) const {
    // Built once and shared by all calls.
    static const std::vector<engine::Vec2> grid = makeGrid();
    std::vector<engine::Vec2> order;
    engine::Vec2 known;
    if (knows(tool, known)) order.push_back(known);
    for (engine::Vec2 offset : grid) {
        // Skips the learnt offset when the grid comes to it, so it is not tried twice.
        if (order.empty() || offset != order.front()) order.push_back(offset);
    }
    return order;
}

// `offset` is left untouched when nothing was learnt.
bool ToolOffsets::knows(const std::string& tool, engine::Vec2& offset) const {
    auto found = learnt_.find(tool);
    if (found == learnt_.end()) return false;
    offset = found->second;
    return true;
}

}  // namespace automation

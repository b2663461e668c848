// ToolOffsets: where a child has learnt to hold each tool so that it works on the point it is
// aimed at. A tool works at an offset from the finger that the child cannot see (a broom works
// below the hand, a shower far off to one side); the child tries the finger at points around
// the target, nearest first, and keeps the one that worked, per tool picture, for the rest of
// the run. Holds only what was learnt; the trying is RoomPlayer's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace automation {

class ToolOffsets {
public:
    /// Finger offsets (finger = target + offset) in the order a child tries them: the learnt
    /// one for `tool` first (if any), then a grid around the target, nearest first.
    std::vector<engine::Vec2> tryOrder(const std::string& tool) const;
    /// Remembers what worked for `tool`.
    void learn(const std::string& tool, engine::Vec2 offset) { learnt_[tool] = offset; }
    /// Whether something was learnt for `tool`, and what.
    bool knows(const std::string& tool, engine::Vec2& offset) const;
    /// Everything learnt, by tool picture.
    const std::map<std::string, engine::Vec2>& learnt() const { return learnt_; }

    /// Grid step and reach of the tries (design points): a probe box of 100 caught with a
    /// rub of +-20 is missed by no point of a 70 grid; 280 covers the farthest tools.
    static constexpr float kGridStep = 70.0f;
    static constexpr int kGridReach = 4;  ///< steps each way: 9 x 9 points

private:
    std::map<std::string, engine::Vec2> learnt_;
};

}  // namespace automation

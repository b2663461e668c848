// MonkeyHands: the child's hands for the monkey: taps, long presses, drags at a given speed,
// rubbing back and forth in place, two quick taps, the back key, time passing; all at whole
// design points on the screen, one finger, 1/60 s frames, through the headless session (so the
// session's recorder writes them into the replay). MonkeyRandom: the monkey's own seeded
// generator (the game's is the engine's, seeded per life).
// Does not decide what to touch: the monkey does.
#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace automation {

class HeadlessSession;

class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}
    /// A whole number in [low, high].
    int between(int low, int high);
    /// True with probability `p`.
    bool chance(double p);
    /// An index into a table of weights (at least one above 0).
    int weighted(const double* weights, int count);
    /// A whole design point inside `box` (cut to the screen); the box's centre when it is empty.
    engine::Vec2 pointIn(engine::Rect box);
    /// A whole design point anywhere on the screen.
    engine::Vec2 anywhere();

private:
    std::mt19937_64 engine_;
};

/// A point moved onto the screen and rounded to whole design points.
engine::Vec2 onScreenPoint(engine::Vec2 point);

class MonkeyHands {
public:
    MonkeyHands(HeadlessSession& session, MonkeyRandom& random) : session_(session), random_(random) {}

    /// `count` frames with the finger where it is.
    void wait(int count);
    /// Down, held a few frames, up.
    void tap(engine::Vec2 at);
    /// Down, held `frames` frames, up.
    void press(engine::Vec2 at, int frames);
    /// Down at `from`, a move every frame along the line for `frames` frames, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    /// Down at `at`, back and forth around it (`reach` design points) for `frames`, up.
    void rub(engine::Vec2 at, float reach, int frames);
    /// Moves the finger (already down) along a line to `to` in `frames` frames.
    void slide(engine::Vec2 to, int frames);
    /// Back and forth around `at` with the finger already down.
    void scrub(engine::Vec2 at, float reach, int frames);
    void down(engine::Vec2 at);
    void up();
    void back();

private:
    HeadlessSession& session_;
    MonkeyRandom& random_;
};

}  // namespace automation

// PoolPlayer (see PoolPlayer.h).
#include "PoolPlayer.h"

#include <cmath>

namespace {
constexpr int kSlideMoves = 12;     // a quick, straight finger stroke
constexpr int kMaxRubMoves = 240;   // per arrow: far more than 52 moves or a 0.5 s wait
constexpr int kMaxStrokes = 30;     // arrows followed while one thing is held
constexpr float kBobAllowance = 30; // arrows bob 20 above their tip
}  // namespace

bool PoolPlayer::playUntilStage(int stage, double maxSeconds) {
    const double end = run_.game().now() + maxSeconds;
    while (run_.room()->stage < stage && order_.inOrder()) {
        if (run_.game().now() >= end) {
            failure_ = "time ran out in stage " + std::to_string(run_.room()->stage);
            return false;
        }
        if (!run_.waitForHints(10.0)) {
            if (run_.room()->stage >= stage) break;
            failure_ = "no hint for 10 s in stage " + std::to_string(run_.room()->stage);
            return false;
        }
        playTurn();
        run_.game().step();
    }
    if (!order_.inOrder()) {
        failure_ = order_.fault();
        return false;
    }
    return true;
}

void PoolPlayer::playTurn() {
    const HintsShown shown = run_.hints();
    engine::Vec2 press;
    if (shown.ring) {
        press = shown.ringAt;
    } else if (!shown.arrows.empty()) {
        press = shown.arrows.front().tip;
    } else {
        return;  // a single arrow shows only while something is held
    }
    testkit::GameFixture& game = run_.game();
    game.touchDown(press);
    game.step();
    if (run_.room()->toolHeld) followHeldHints();
    run_.lift();
}

bool PoolPlayer::stillPointsAt(int arrowNumber, engine::Vec2 tip) const {
    const CommonHint& overlay = *run_.room()->hintLayer;
    const engine::Vec2 at = arrowNumber == 0 ? overlay.arrowHint->position()
                                             : overlay.multiArrow(arrowNumber)->position();
    return std::fabs(at.x - tip.x) <= kBobAllowance && std::fabs(at.y - tip.y) <= kBobAllowance;
}

void PoolPlayer::followHeldHints() {
    PoolCleaning& room = *run_.room();
    testkit::GameFixture& game = run_.game();
    for (int stroke = 0; stroke < kMaxStrokes && room.toolHeld; ++stroke) {
        const HintsShown shown = run_.hints();
        int number = 0;  // the single arrow
        engine::Vec2 tip;
        if (shown.arrow) {
            tip = shown.arrowTip;
        } else if (!shown.arrows.empty()) {
            number = shown.arrows.front().number;
            tip = shown.arrows.front().tip;
        } else {
            return;
        }
        // The working end goes on the arrow's tip; the finger holds the tool that far away.
        const engine::Vec2 finger = tip - room.toolStage().probeOffset;
        const engine::Vec2 start = game.fingerPoint();
        for (int i = 1; i <= kSlideMoves && room.toolHeld; ++i) {
            game.touchMove(engine::lerp(start, finger, static_cast<float>(i) / kSlideMoves));
            game.step();
        }
        for (int i = 0; i < kMaxRubMoves && room.toolHeld && stillPointsAt(number, tip); ++i) {
            run_.wiggle(finger, 1);
        }
        if (room.toolHeld && stillPointsAt(number, tip)) return;  // it does not go: give up the turn
    }
}

// HintPlayer (see HintPlayer.h).
#include "HintPlayer.h"

#include <algorithm>

namespace {
constexpr int kSlideMoves = 12;     // a quick, straight finger stroke
constexpr int kMaxRubMoves = 240;   // per arrow: far more than 52 moves or a 0.5 s wait
}  // namespace

// Each round checks the order and the clock, waits for a hint and plays one turn. The time limit
// is looked at only between turns, so a turn already begun can run past it.
bool HintPlayer::playUntilStage(int stage, double maxSeconds) {
    const double end = run_.game().now() + maxSeconds;
    while (room_.stage < stage && order_.inOrder()) {
        if (run_.game().now() >= end) {
            failure_ = "time ran out in stage " + std::to_string(room_.stage);
            return false;
        }
        if (!waitForHints(10.0)) {
            // The awaited stage can arrive while no hint is showing; that is success, not a
            // missing hint, so control falls through to the order check.
            if (room_.stage >= stage) break;
            failure_ = "no hint for 10 s in stage " + std::to_string(room_.stage);
            return false;
        }
        playTurn();
        run_.game().step();
    }
    // Checked even when the stage was reached, since a room that jumped over a stage also ends the
    // loop.
    if (!order_.inOrder()) {
        failure_ = order_.fault();
        return false;
    }
    return true;
}

bool HintPlayer::waitForHints(double maxSeconds) {
    return run_.advanceUntil([this] { return RoomRun::read(*room_.hintLayer).any(); }, maxSeconds);
}

// A ring wins when arrows show as well: the tool has to be picked up before it can rub them.
void HintPlayer::playTurn() {
    const HintsShown shown = RoomRun::read(*room_.hintLayer);
    if (shown.ring) {
        pressRingedThing(shown.ringAt);
    } else if (!shown.arrows.empty()) {
        carryItem(shown.arrows.front());
    }
}

engine::Vec2 HintPlayer::fingerFor(engine::Vec2 arrowTip) const {
    // The working end goes on the arrow's tip; the finger holds the tool that far away.
    return arrowTip - room_.toolStage().probeOffset;
}

void HintPlayer::carryItem(const ShownArrow& item) {
    testkit::GameFixture& game = run_.game();
    game.touchDown(item.tip);
    game.step();
    // The hints are read again after the pick-up, because the single arrow showing the destination
    // is looked for only once the item is held.
    const HintsShown held = RoomRun::read(*room_.hintLayer);
    if (room_.toolHeld && held.arrow) {
        const engine::Vec2 from = item.tip;
        for (int i = 1; i <= kSlideMoves && room_.toolHeld; ++i) {
            game.touchMove(engine::lerp(from, held.arrowTip, static_cast<float>(i) / kSlideMoves));
            game.step();
        }
    }
    game.touchUp(game.fingerPoint());
}

void HintPlayer::pressRingedThing(engine::Vec2 ringAt) {
    testkit::GameFixture& game = run_.game();
    game.touchDown(ringAt);
    game.step();
    // If nothing is held after the press, the ring marked a plain tap and the finger just lifts.
    if (room_.toolHeld) rubArrows();
    game.touchUp(game.fingerPoint());
}

void HintPlayer::rubArrows() {
    testkit::GameFixture& game = run_.game();
    while (room_.toolHeld) {
        // Read afresh for each arrow, since finishing one changes what is shown.
        const HintsShown shown = RoomRun::read(*room_.hintLayer);
        if (shown.arrows.empty()) return;
        const ShownArrow target = shown.arrows.front();
        const engine::Vec2 start = game.fingerPoint();
        const engine::Vec2 finger = fingerFor(target.tip);
        for (int i = 1; i <= kSlideMoves && room_.toolHeld; ++i) {
            game.touchMove(engine::lerp(start, finger, static_cast<float>(i) / kSlideMoves));
            game.step();
        }
        // An arrow counts as gone once its position is off screen.
        auto stillShown = [&] {
            return RoomRun::onScreen(room_.hintLayer->multiArrow(target.number)->position());
        };
        for (int i = 0; i < kMaxRubMoves && room_.toolHeld && stillShown(); ++i) {
            run_.wiggle(finger, 1);
        }
        if (room_.toolHeld && stillShown()) return;  // this arrow does not go: give up the turn
    }
}

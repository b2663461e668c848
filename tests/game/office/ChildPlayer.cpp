// ChildPlayer (see ChildPlayer.h).
#include "ChildPlayer.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {
constexpr int kSlideMoves = 12;      // a quick, straight finger stroke
constexpr int kMaxWorkMoves = 300;   // per spot: far more than 52 rub moves or a 0.5 s spray pause
constexpr double kCuriousAfter = 3.0;  // seconds without a hint before the child looks around
constexpr float kSweepRow = 60;      // rows of the sweep, closer than any part's half size
constexpr float kSweepStep = 30;

bool hasBox(const engine::Rect& box) { return box.size.width > 0 && box.size.height > 0; }
}  // namespace

bool ChildPlayer::playUntilStage(int stage, double maxSeconds) {
    OfficeCleaning& room = run_.room();
    const double end = run_.game().now() + maxSeconds;
    while (room.stage < stage && order_.inOrder()) {
        if (run_.game().now() >= end) {
            failure_ = "time ran out in stage " + std::to_string(room.stage);
            return false;
        }
        if (!waitForSomethingToDo(10.0)) {
            if (room.stage >= stage) break;
            failure_ = "nothing to do for 10 s in stage " + std::to_string(room.stage);
            return false;
        }
        playTurn();
        run_.game().step();
        noteHiddenThings();  // a child sees at once what a finished task leaves on screen
    }
    if (!order_.inOrder()) {
        failure_ = order_.fault();
        return false;
    }
    return true;
}

void ChildPlayer::noteHiddenThings() {
    if (stageSeen_ == run_.room().stage) return;
    stageSeen_ = run_.room().stage;
    hiddenAtStageStart_.clear();
    run_.game().visit([&](engine::Node* node) {
        if (dynamic_cast<engine::Sprite*>(node) && !hasBox(run_.boxOf(node))) hiddenAtStageStart_.push_back(node);
    });
}

bool ChildPlayer::waitForSomethingToDo(double maxSeconds) {
    noteHiddenThings();
    const double start = run_.game().now();
    return run_.advanceUntil([&] {
        noteHiddenThings();
        if (run_.hints().any()) return true;
        // Nothing hinted for a while: whatever has appeared since the stage began may be it.
        return run_.game().now() - start >= kCuriousAfter && tryAppearedThing();
    }, maxSeconds);
}

void ChildPlayer::playTurn() {
    const HintsShown shown = run_.hints();
    if (shown.hand) {
        followHand();
    } else if (shown.ring) {
        pressRinged(shown.ringAt);
    } else if (!shown.arrows.empty()) {
        carry(shown.arrows.front());
    }
}

engine::Vec2 ChildPlayer::fingerFor(engine::Vec2 workPoint) const {
    // The working end goes on the spot; the finger holds the tool that far away.
    return workPoint - run_.room().toolStage().probeOffset;
}

void ChildPlayer::pressRinged(engine::Vec2 at) {
    testkit::GameFixture& game = run_.game();
    game.touchDown(at);
    game.step();
    if (run_.room().toolHeld) workHeldTool();
    game.touchUp(game.fingerPoint());
}

void ChildPlayer::followHand() {
    // Watch the hand for one of its slides: it jumps back from where it goes to where it starts.
    testkit::GameFixture& game = run_.game();
    engine::Vec2 from, to;
    float biggestJump = 0;
    engine::Vec2 last = run_.hints().handAt;
    for (int frame = 0; frame < 140 && run_.hints().hand; ++frame) {
        game.step();
        const engine::Vec2 now = run_.hints().handAt;
        const float jump = engine::distance(now, last);
        if (jump > biggestJump) {
            biggestJump = jump;
            from = now;
            to = last;
        }
        last = now;
    }
    if (biggestJump < 20) return;
    game.touchDown(from);
    game.step();
    if (run_.room().toolHeld) {
        run_.moveFinger(fingerFor(to), kSlideMoves);
        for (int i = 0; i < kMaxWorkMoves && run_.room().toolHeld; ++i) run_.wiggle(fingerFor(to), 1);
    }
    game.touchUp(game.fingerPoint());
}

void ChildPlayer::carry(const ShownArrow& item) {
    testkit::GameFixture& game = run_.game();
    game.touchDown(item.tip);
    game.step();
    if (run_.room().toolHeld) {
        const HintsShown held = run_.hints();
        if (held.arrow) {
            goAndWork(held.arrow ? held.arrowTip : item.tip);
        } else {
            sweepHeld();  // held, and nothing says where it goes: look for its place
        }
    }
    game.touchUp(game.fingerPoint());
}

void ChildPlayer::workHeldTool() {
    OfficeCleaning& room = run_.room();
    while (room.toolHeld) {
        const HintsShown shown = run_.hints();
        if (shown.arrow) {
            goAndWork(shown.arrowTip);
            return;
        }
        if (shown.arrows.empty()) {
            sweepHeld();
            return;
        }
        const ShownArrow target = shown.arrows.front();
        const engine::Vec2 finger = fingerFor(target.tip);
        run_.moveFinger(finger, kSlideMoves);
        for (int i = 0; i < kMaxWorkMoves && room.toolHeld && !run_.arrowParked(target.number); ++i) {
            run_.wiggle(finger, 1);
        }
        if (room.toolHeld && !run_.arrowParked(target.number)) return;  // it does not go: give up
    }
}

void ChildPlayer::goAndWork(engine::Vec2 tip) {
    // Carried there, a thing drops in; a tool works there until it is done.
    const engine::Vec2 finger = fingerFor(tip);
    run_.moveFinger(finger, kSlideMoves);
    for (int i = 0; i < kMaxWorkMoves && run_.room().toolHeld; ++i) run_.wiggle(finger, 1);
}

void ChildPlayer::sweepHeld() {
    bool leftToRight = true;
    for (float y = 740; y >= 30 && run_.room().toolHeld; y -= kSweepRow) {
        for (float step = 0; step <= 1330 / kSweepStep && run_.room().toolHeld; ++step) {
            const float x = leftToRight ? 30 + step * kSweepStep : 1336 - step * kSweepStep;
            run_.game().touchMove(engine::Vec2(x, y));
            run_.game().step();
        }
        leftToRight = !leftToRight;
    }
}

bool ChildPlayer::tryAppearedThing() {
    // Only sprites still in the scene are looked at, in the scene's order.
    std::vector<engine::Node*> appeared;
    run_.game().visit([&](engine::Node* node) {
        if (std::find(hiddenAtStageStart_.begin(), hiddenAtStageStart_.end(), node) == hiddenAtStageStart_.end()) return;
        const engine::Rect box = run_.boxOf(node);
        if (hasBox(box) && node->isVisible() && node->opacity() > 0 && node->tag() != 100 &&
            node->numberOfRunningActions() == 0 && OfficeRun::onScreen({box.midX(), box.midY()})) {
            appeared.push_back(node);
        }
    });
    testkit::GameFixture& game = run_.game();
    for (engine::Node* node : appeared) {
        game.touchDown(run_.centreOf(node));
        game.step();
        const bool taken = run_.room().toolHeld;
        if (taken) sweepHeld();
        game.touchUp(game.fingerPoint());
        if (taken) return true;
    }
    return false;
}

bool reachStage(OfficeRun& run, int stage) {
    ChildPlayer child(run);
    if (!child.playUntilStage(stage)) {
        ADD_FAILURE() << "could not reach stage " << stage << ": " << child.failure();
        return false;
    }
    OfficeCleaning& room = run.room();
    if (!run.advanceUntil([&] { return room.stageEntered(); }, 5.0)) {
        ADD_FAILURE() << "stage " << stage << " never entered";
        return false;
    }
    run.game().advance(static_cast<double>(room.stageRow(stage)->lockSeconds) + 0.05);
    return true;
}

// PlayroomPlayer (see PlayroomPlayer.h).
#include "PlayroomPlayer.h"

#include <algorithm>
#include <vector>

#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
constexpr double kHintWait = 4.0;  // the slowest hint shows 1.8 s after its tap
constexpr int kStrokeMoves = 12;
// Arrows bob 20 above the point they mark; a child presses a little below the arrow's end.
constexpr Vec2 kBelowBob{0, -20};
constexpr int kMovesPerStain = 120;  // the wall towel takes 85 moves per wall stain
constexpr int kMovesPerDrop = 60;    // the spray takes 25 moves per drop
constexpr int kMovesPerTarget = 80;
constexpr double kToolSettleSeconds = 0.4;
}  // namespace

bool PlayroomPlayer::fail(const std::string& why) {
    const char* task = KidsRoomCleaning::taskName(room_.toolNumber);
    failure_ = "task " + std::to_string(room_.toolNumber) + " (" + (task ? task : "?") + "): " + why;
    return false;
}

Vec2 PlayroomPlayer::arrowTip(int n) const { return room_.hintLayer->multiArrow(n)->position() + kBelowBob; }

bool PlayroomPlayer::waitForHint(const std::function<bool(const PlayroomHints&)>& shown) {
    return run_.advanceUntil([&] { return shown(run_.hints()); }, kHintWait);
}

bool PlayroomPlayer::playUntil(int task) {
    while (room_.toolNumber < task) {
        if (!playTask()) return false;
    }
    return true;
}

bool PlayroomPlayer::playTask() {
    // The toolNumber must go one step at a time, at every frame, whatever the steps below waited for.
    if (!playTaskSteps()) return false;
    return order_.inOrder() || fail(order_.fault());
}

bool PlayroomPlayer::playTaskSteps() {
    const int task = room_.toolNumber;
    bool played = false;
    switch (task) {
    case 1:
    case 2: played = carryAll([&] { return room_.toolNumber != task; }); break;
    case 3: played = packBag(); break;
    case 4:
    case 5:
    case 8: played = rubWithArrowedTool(); break;
    case 6: played = sprayWall(); break;
    case 7: played = wipeWall(); break;
    case 9: played = mendMirror(); break;
    default: return fail("no such task");
    }
    if (!played) return false;
    if (task == playroom::kMirrorTask) {
        const bool open = run_.advanceUntil([&] { return room_.hudLayer->levelCompleteLayer->scale() == 1.0f; }, 4.0);
        return open || fail("the level-complete panel does not open");
    }
    return run_.advanceUntil([&] { return room_.toolNumber > task; }, 3.0) || fail("the next task does not come");
}

// --- Moves ------------------------------------------------------------------------------------------

bool PlayroomPlayer::pressOrCarry(int n) {
    const Vec2 from = arrowTip(n);
    auto holding = [&] { return room_.toolHeld || room_.bagThingHeld; };
    run_.game().touchDown(from);
    run_.game().stepFrames(2);
    if (!holding()) {  // a tap puts it right (toy 3)
        run_.lift();
        return true;
    }
    if (!waitForHint([](const PlayroomHints& h) { return h.arrow; })) {
        run_.lift();
        return false;
    }
    const Vec2 to = run_.hints().arrowTip + kBelowBob;
    for (int i = 1; i <= kStrokeMoves && holding(); ++i) {
        run_.game().touchMove(engine::lerp(from, to, static_cast<float>(i) / kStrokeMoves));
        run_.game().step();
    }
    const bool dropped = !holding();
    run_.lift();
    return dropped;
}

bool PlayroomPlayer::pressArrowedTool() {
    if (!waitForHint([](const PlayroomHints& h) { return h.arrow; })) return false;
    // The arrow comes while the tool still slides in and fades up: a child waits till it is still.
    run_.game().advance(kToolSettleSeconds);
    run_.game().touchDown(run_.hints().arrowTip + kBelowBob);
    run_.game().step();
    return room_.toolHeld;
}

void PlayroomPlayer::rubArrowedTargets(Vec2 probeOffset, int movesPerArrow) {
    std::vector<int> left;  // arrows that stayed however long they were rubbed
    while (room_.toolHeld) {
        const PlayroomHints shown = run_.hints();
        const auto next = std::find_if(shown.arrows.begin(), shown.arrows.end(), [&](int n) {
            return std::find(left.begin(), left.end(), n) == left.end();
        });
        if (next == shown.arrows.end()) return;
        const int n = *next;
        const Vec2 grip = arrowTip(n) - probeOffset;
        run_.glide(grip, 8);
        for (int i = 0; i < movesPerArrow && room_.toolHeld && run_.hints().shows(n); ++i) run_.wiggle(grip, 1);
        if (run_.hints().shows(n)) left.push_back(n);
    }
}

bool PlayroomPlayer::tapRing() {
    if (!waitForHint([](const PlayroomHints& h) { return h.ring; })) return false;
    run_.tapAt(run_.hints().ringAt);
    return true;
}

bool PlayroomPlayer::tapArrowedThing() {
    if (!waitForHint([](const PlayroomHints& h) { return h.arrow; })) return false;
    run_.tapAt(run_.hints().arrowTip + kBelowBob);
    return true;
}

bool PlayroomPlayer::followHand() {
    if (!waitForHint([](const PlayroomHints& h) { return h.hand; })) return false;
    // The hand slides from its start to its end in 2 s and jumps back: the jump shows both ends.
    const engine::Sprite* hand = room_.hintLayer->handHint;
    Vec2 from;
    Vec2 to;
    Vec2 before = hand->position();
    const bool seen = run_.advanceUntil([&] {
        const Vec2 now = hand->position();
        const bool jumped = PlayroomRun::onScreen(before) && engine::distance(now, before) > 40;
        if (jumped) {
            from = now;
            to = before;
        }
        before = now;
        return jumped;
    }, 4.5);
    if (!seen) return false;
    run_.slide(from, to, kStrokeMoves);
    run_.lift();
    return true;
}

// --- Tasks ----------------------------------------------------------------------------------------

bool PlayroomPlayer::carryAll(const std::function<bool()>& done) {
    while (!done()) {
        if (!waitForHint([](const PlayroomHints& h) { return !h.arrows.empty(); })) {
            return done() || fail("no arrow on a thing to carry");
        }
        if (!pressOrCarry(run_.hints().arrows.front())) return fail("a thing does not go where the arrow points");
        // The next arrows come when it has landed.
        run_.advanceUntil([&] { return done() || !run_.hints().arrows.empty(); }, 2.5);
    }
    return true;
}

bool PlayroomPlayer::rubWithArrowedTool() {
    if (!pressArrowedTool()) return fail("no tool under the arrow");
    rubArrowedTargets(KidsRoomCleaning::probeOffset(room_.toolNumber), kMovesPerTarget);
    const bool finished = !room_.toolHeld;
    run_.lift();
    return finished || fail("an arrow does not go away");
}

bool PlayroomPlayer::sprayWall() {
    if (!pressArrowedTool()) return fail("no spray bottle under the arrow");
    // The wall stains' arrows stay (the spray only wets the wall); the drops' arrows go.
    rubArrowedTargets(KidsRoomCleaning::probeOffset(6), kMovesPerDrop);
    const bool finished = !room_.toolHeld;
    run_.lift();
    return finished || fail("the drops' arrows do not all go");
}

bool PlayroomPlayer::wipeWall() {
    if (!pressArrowedTool()) return fail("no towel under the arrow");
    const Vec2 probe = KidsRoomCleaning::probeOffset(7);
    rubArrowedTargets(probe, kMovesPerStain);
    // No arrows on the drops: the child wipes the drops it still sees.
    for (int k = 1; k <= room_.waterDrops.count() && room_.toolHeld; ++k) {
        const engine::Sprite* drop = room_.waterDrops[k];
        if (drop->opacity() == 0) continue;
        const Vec2 grip = drop->position() - probe;
        run_.glide(grip, 6);
        for (int i = 0; i < 30 && room_.toolHeld && drop->opacity() > 0; ++i) run_.wiggle(grip, 1, 6);
    }
    const bool finished = !room_.toolHeld;
    run_.lift();
    return finished || fail("the wall is not clean");
}

bool PlayroomPlayer::packBag() {
    // From wherever the bag is: closed, waiting for the clasp, packing, or packed.
    if (room_.bagStep == 0 && !tapArrowedThing()) return fail("no arrow on the school bag");
    if (room_.bagStep <= 1 && !tapRing()) return fail("no ring on the bag's clasp");
    if (!carryAll([&] { return room_.bagStep == 3; })) return false;
    if (!tapRing()) return fail("no ring on the bag's mouth");
    return true;
}

bool PlayroomPlayer::carryPieceToGap(int k) {
    const engine::Sprite* piece = room_.mirrorPieces[k];
    run_.advanceUntil([&] { return piece->numberOfRunningActions() == 0; }, 1.0);  // still on its way back
    const Vec2 gap = room_.slotMarkers[k]->position();  // the gaps are drawn in the mirror
    run_.slide(piece->position(), gap, kStrokeMoves);
    run_.lift();
    return piece->opacity() == playroom::kPlacedPieceOpacity;
}

bool PlayroomPlayer::mendMirror() {
    if (!KidsRoomCleaning::isOpen(room_.mirrorPopup)) {
        if (!tapArrowedThing()) return fail("no arrow on the mirror");
        if (!followHand()) return fail("no hand leads a piece in");
        if (!run_.advanceUntil([&] { return room_.mendedCount == 1; }, 1.0)) {
            return fail("the piece the hand leads does not fit");
        }
    }
    // No more hints: the pieces still outside the mirror go into their gaps.
    for (int k = 1; k <= room_.mirrorPieces.count(); ++k) {
        if (room_.mirrorPieces[k]->opacity() != 255) continue;
        if (!carryPieceToGap(k)) return fail("piece " + std::to_string(k) + " does not fit its gap");
    }
    return run_.advanceUntil([&] { return room_.mendedCount == 4; }, 1.0) || fail("the pieces do not all land");
}

// BedroomPlayer (see BedroomPlayer.h).
#include "BedroomPlayer.h"

#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
constexpr double kHintWait = 4.0;  // the slowest hint shows 2.8 s after its tap
constexpr int kStrokeMoves = 12;
// Offsets from the finger to the end that cleans, with y upwards. The finger goes to the target
// minus the offset: for a stain at y 200 the broom is held at 200 + 108 = 308.
constexpr Vec2 kBrushHead{0, 123};   // working ends, as the pictures show them
constexpr Vec2 kBristles{0, -108};

// A hint outside these bounds counts as not showing. The rub loop sees by this that an arrow has
// been parked, and followHand that the hand was already in view.
bool onScreen(Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }
}  // namespace

// The result is false in every case, so a caller can write "condition || fail(why)". The task
// named is the one current at the moment of the failure.
bool BedroomPlayer::fail(const std::string& why) {
    const char* task = BedRoomCleaning::taskName(room_.toolNumber);
    failure_ = "task " + std::to_string(room_.toolNumber) + " (" + (task ? task : "?") + "): " + why;
    return false;
}

Vec2 BedroomPlayer::arrowTip(int n) const { return room_.hintLayer->multiArrow(n)->position(); }

bool BedroomPlayer::waitForHint(const std::function<bool(const BedroomHints&)>& shown) {
    return run_.advanceUntil([&] { return shown(run_.hints()); }, kHintWait);
}

// Returns true at once if the room is already at or past the task. Task 10 leaves toolNumber at
// 10, so 10 is the highest useful argument.
bool BedroomPlayer::playUntil(int task) {
    while (room_.toolNumber < task) {
        if (!playTask()) return false;
    }
    return true;
}

bool BedroomPlayer::playTask() {
    // The toolNumber must go one step at a time, at every frame, whatever the steps below waited for.
    if (!playTaskSteps()) return false;
    return order_.inOrder() || fail(order_.fault());
}

bool BedroomPlayer::playTaskSteps() {
    // Kept from before the play, because toolNumber can move on while the steps run.
    const int task = room_.toolNumber;
    bool played = false;
    switch (task) {
    case 1:
    case 2:
    case 8: played = carryAll(); break;
    case 3: played = rubWithArrowedTool(kBrushHead); break;
    case 4: played = cleanWindow(); break;
    case 5: played = solveJigsaw(); break;
    case 6:
    case 7: played = rubWithArrowedTool(kBristles); break;
    case 9:
    case 10: played = dressUp(); break;
    default: return fail("no such task");
    }
    if (!played) return false;
    // No task follows the tenth, so its end shows in the panel at full scale and not in a higher
    // toolNumber.
    if (task == 10) {
        const bool open = run_.advanceUntil([&] { return room_.hudLayer->levelCompleteLayer->scale() == 1.0f; }, 3.0);
        return open || fail("the level-complete panel does not open");
    }
    return run_.advanceUntil([&] { return room_.toolNumber > task; }, 3.0) || fail("the next task does not come");
}

// --- Moves ------------------------------------------------------------------------------------------

bool BedroomPlayer::carryArrowedItem(int n) {
    // Read before the touch, because the hints change once the piece is held: the single arrow
    // then marks where it belongs.
    const Vec2 from = arrowTip(n);
    run_.game().touchDown(from);
    if (!waitForHint([](const BedroomHints& h) { return h.arrow; })) {
        run_.lift();
        return false;
    }
    const Vec2 to = run_.hints().arrowTip;
    // Twelve equal moves, the last exactly on the target. The loop stops early when the room takes
    // the piece out of the hand.
    for (int i = 1; i <= kStrokeMoves && room_.toolHeld; ++i) {
        run_.game().touchMove(engine::lerp(from, to, static_cast<float>(i) / kStrokeMoves));
        run_.game().step();
    }
    // Must be read before the lift, which also clears toolHeld and would make a missed drop look
    // like a hit.
    const bool dropped = !room_.toolHeld;
    run_.lift();
    return dropped;
}

bool BedroomPlayer::tapRing() {
    if (!waitForHint([](const BedroomHints& h) { return h.ring; })) return false;
    run_.game().tap(run_.hints().ringAt);
    run_.game().step();
    return true;
}

bool BedroomPlayer::pressArrowedTool() {
    if (!waitForHint([](const BedroomHints& h) { return h.arrow; })) return false;
    run_.game().touchDown(run_.hints().arrowTip);
    run_.game().step();
    // On success the finger stays down, since the rubbing goes on with the same touch.
    return room_.toolHeld;
}

bool BedroomPlayer::rubArrowedTargets(Vec2 probeOffset) {
    for (int target = 0; target < 10 && room_.toolHeld; ++target) {
        const BedroomHints shown = run_.hints();
        if (shown.arrows.empty()) return false;
        const int n = shown.arrows.front();
        const Vec2 grip = arrowTip(n) - probeOffset;
        run_.glide(grip, 8);
        // One move at a time, to stop as soon as the arrow is parked or the tool leaves the hand.
        // A floor stain takes 51 moves, so 120 leaves room to spare.
        for (int i = 0; i < 120 && room_.toolHeld && onScreen(arrowTip(n)); ++i) run_.wiggle(grip, 1);
    }
    return !room_.toolHeld;
}

bool BedroomPlayer::followHand(const std::function<bool()>& done, bool lift) {
    if (!waitForHint([](const BedroomHints& h) { return h.hand; })) return false;
    // The hand slides from its start to its end in 2 s and jumps back: the jump shows both ends.
    const engine::Sprite* hand = room_.hintLayer->handHint;
    Vec2 from;
    Vec2 to;
    Vec2 before = hand->position();
    const bool seen = run_.advanceUntil([&] {
        const Vec2 now = hand->position();
        // A slide of 200 in 2 s moves under 2 a frame, while the jump back covers all 200 at once.
        // The hand's first arrival from off screen is not counted.
        const bool jumped = onScreen(before) && engine::distance(now, before) > 40;
        if (jumped) {
            from = now;
            to = before;
        }
        before = now;
        return jumped;
    }, 4.5);
    if (!seen) return false;
    run_.slide(from, to, kStrokeMoves);
    // If the slide alone was enough, as when a jigsaw piece drops into its slot, no further move
    // is made.
    for (int i = 0; i < 400 && !done(); ++i) run_.wiggle(to, 1, 20);
    if (lift) run_.lift();
    return done();
}

// --- Tasks ----------------------------------------------------------------------------------------

bool BedroomPlayer::carryAll() {
    const int task = room_.toolNumber;
    while (room_.toolNumber == task) {
        if (!waitForHint([](const BedroomHints& h) { return !h.arrows.empty(); })) {
            // The room may move on during the wait, after the last piece; that is success and not
            // a missing arrow.
            return room_.toolNumber != task || fail("no arrow on a piece");
        }
        if (!carryArrowedItem(run_.hints().arrows.front())) return fail("a piece does not go where the arrow points");
        // The next arrows come when the piece has landed.
        run_.advanceUntil([&] { return room_.toolNumber != task || !run_.hints().arrows.empty(); }, 2.0);
    }
    return true;
}

bool BedroomPlayer::rubWithArrowedTool(Vec2 probeOffset) {
    if (!pressArrowedTool()) return fail("no tool under the arrow");
    const bool clean = rubArrowedTargets(probeOffset);
    run_.lift();
    return clean || fail("an arrow does not go away");
}

// windowStep goes from 1 to 2 when the glass is wet and to 3 when it is dry, and the hand shows
// the spray first, then the napkin.
bool BedroomPlayer::cleanWindow() {
    if (!tapRing()) return fail("no ring on the window");
    if (!followHand([&] { return room_.windowStep == 2; })) return fail("the spray does not wet the glass");
    if (!followHand([&] { return room_.windowStep == 3; })) return fail("the napkin does not dry the glass");
    return true;
}

bool BedroomPlayer::solveJigsaw() {
    if (!tapRing()) return fail("no ring on the photo frame");
    // Counts the pieces placed and is not a piece's number: the hand may show any piece still
    // loose.
    for (int piece = 1; piece <= 3; ++piece) {
        if (!followHand([&] { return !room_.pieceHeld; })) return fail("the hand does not lead a piece in");
        // An empty hand does not prove a fit; only the count does, and it rises after the piece
        // has flown in.
        if (!run_.advanceUntil([&] { return room_.jigsawCount == piece; }, 2.0)) return fail("a piece does not fit");
    }
    return true;
}

// Task 9 uses set 1 (pillows) and task 10 set 2 (bedsheets), hence the toolNumber minus 8.
bool BedroomPlayer::dressUp() {
    // The panels show no hint: the child taps the first style (always free) once the panel has
    // slid in, then the Done button that appears.
    const BedRoomCleaning::DressUpSet& set = room_.dressUp[static_cast<std::size_t>(room_.toolNumber - 8)];
    const engine::Sprite* first = set.thumbnails[1];
    auto slidIn = [&] { return first->position().x > 0 && first->opacity() == 255 && first->numberOfRunningActions() == 0; };
    if (!run_.advanceUntil(slidIn, kHintWait)) {
        return fail("the panel does not come");
    }
    run_.game().tap(first->position());
    run_.game().step();
    // Done reaches full opacity only when a style is on, so this also checks that the tap on the
    // thumbnail worked.
    if (set.doneButton->opacity() != 255) return fail("the first style does not go on");
    run_.game().tap(set.doneButton->position());
    run_.game().step();
    return true;
}

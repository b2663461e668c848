// GardenPlayer (see GardenPlayer.h).
#include "GardenPlayer.h"

#include "rooms/GardenTables.h"
#include "rooms/common/Setting.h"

using engine::Vec2;

namespace {
// Both are upper limits in seconds, not pauses: a wait ends as soon as its condition holds, so a
// longer limit only delays the report of a failure.
constexpr double kHintWait = 4.0;
constexpr double kStepWait = 8.0;
}  // namespace

// Records the reason under the room's current task number and returns false, so a step can end
// with "return fail(...)". Each call overwrites the message before it, so callers must return
// false at once and not fail a second time on the way out.
bool GardenPlayer::fail(const std::string& why) {
    failure_ = "task " + std::to_string(room_.toolNumber) + ": " + why;
    // A step can fail with the finger still down, so the touch is ended here for all of them.
    if (run_.fingerDown()) run_.lift();
    return false;
}

// Runs the game until done() holds; at the time limit it goes through fail(), so the message is
// already set when this returns false. The crack's arrow not appearing in task 5 reads "task 5: no
// arrow on the crack within 4.000000 s".
bool GardenPlayer::waitFor(const std::function<bool()>& done, double seconds, const std::string& what) {
    return run_.advanceUntil(done, seconds) || fail("no " + what + " within " + std::to_string(seconds) + " s");
}

// arrowAbove is the offset from the thing to the tip of its arrow, so subtracting it gives the
// point to tap: with {0, 100} and a tip at (500, 400) the tap lands at (500, 300). It does not
// check what the tap did; callers wait for the step that should follow.
bool GardenPlayer::tapUnderArrow(Vec2 arrowAbove, const std::string& what) {
    if (!waitFor([&] { return run_.hints().arrow; }, kHintWait, "arrow on the " + what)) return false;
    run_.tap(run_.hints().arrowTip - arrowAbove);
    return true;
}

// Only waits. The caller reads run_.hints() itself afterwards to get the two ends of the hand's
// path.
bool GardenPlayer::waitForHand(const std::string& what) {
    return waitFor([&] { return run_.hints().hand; }, kStepWait, "hand from the " + what);
}

// Plays up to the given task but not the task itself. The room's own toolNumber drives the loop,
// so nothing is played when the room is already there or past it.
bool GardenPlayer::playUntil(int task) {
    while (room_.toolNumber < task) {
        if (!playTask()) return false;
    }
    return true;
}

bool GardenPlayer::playTask() {
    // The toolNumber must go one step at a time, at every frame, whatever the steps below waited for.
    if (!playTaskSteps()) return false;
    // Reached only when the steps succeeded, so a step's own message is not replaced by one about
    // the order.
    return order_.inOrder() || fail(order_.fault());
}

bool GardenPlayer::playTaskSteps() {
    // Copied at the start because the room raises toolNumber while the steps run, and the wait at
    // the end compares against the task that was begun.
    const int task = room_.toolNumber;
    bool played = false;
    // Each step leaves the room where the next one needs it, so the order within a chain matters;
    // && stops at the first failure, whose message is kept.
    switch (task) {
    case 1: played = openFlowerBed() && dig() && sow() && water(); break;
    case 2: played = sortLitter(); break;
    case 3:
        // The finished-garden test expects the bench picture of colour 2, so this number and that
        // expectation must change together.
        played = openBench() && blowLeaves() && knockOutPlank() && fitPlank() && dropScrews() && hammerScrews() &&
                 paint(2);
        break;
    case 4: played = wipeFence(); break;
    case 5: played = openFountain() && clearGarbage() && openPipeBoard() && layPipes(); break;
    default: return fail("no such task");
    }
    if (!played) return false;
    // No further task number follows the last task, so its end is the level-complete panel grown
    // to full size.
    if (task == garden::kLastTask) {
        return waitFor([&] { return room_.hudLayer->levelCompleteLayer->scale() == 1.0f; }, kStepWait, "open panel");
    }
    // Waits for exactly the next number: a room that jumped from 2 to 4 between two looks would
    // time out here.
    return waitFor([&] { return room_.toolNumber == task + 1; }, kStepWait, "next task");
}

// --- Task 1: the flower bed ---------------------------------------------------------------------------

bool GardenPlayer::openFlowerBed() {
    if (!tapUnderArrow({0, 100}, "flower bed")) return false;
    return waitFor([&] { return room_.flowerStep == 1; }, 2.0, "open flower bed");
}

bool GardenPlayer::dig() {
    while (room_.dugCount < garden::kPotCount) {
        // After a release no arrow comes back: the child takes the shovel it was shown before.
        if (!waitFor([&] { return room_.shovel->numberOfRunningActions() == 0; }, kStepWait, "idle shovel")) return false;
        run_.game().step();  // the arrow of a finished dig takes its place
        if (room_.dugCount == garden::kPotCount) break;
        // The shovel's arrow has its tip 50 above the point to press; without an arrow the
        // shovel's own position serves.
        run_.press(run_.hints().arrow ? run_.hints().arrowTip - Vec2(0, 50) : run_.at(room_.shovel));
        const GardenHints pots = run_.hints();
        if (!room_.flowerToolHeld || pots.arrows.empty()) return fail("the shovel was not taken");
        const int k = pots.arrows.back();  // the nearest pot first: the blade passes no other
        // The goal is fixed before the blade moves, since the count may rise at any time after it
        // touches the pot.
        const int dug = room_.dugCount + 1;
        // The blade digs, not the finger, so the finger stops short by the probe's offset: finger
        // plus kShovelProbe is the middle of the pot.
        run_.glide(run_.at(room_.sownSeeds[k]) - garden::kShovelProbe, 12);
        run_.lift();
        if (!waitFor([&] { return room_.dugCount == dug; }, 5.0, "pot " + std::to_string(k) + " dug")) return false;
    }
    return waitFor([&] { return room_.flowerStep == 2; }, 2.0, "sowing step");
}

bool GardenPlayer::sow() {
    while (room_.sownCount < garden::kPotCount) {
        // After a release no arrow comes back: the child presses where it was shown before.
        if (!waitFor([&] { return room_.looseSeed->numberOfRunningActions() == 0 && room_.seedBag->numberOfRunningActions() == 0; },
                     kStepWait, "idle seed")) {
            return false;
        }
        run_.game().step();  // the arrow of a finished sowing takes its place
        // Unlike the shovel's, this arrow has its tip on the seed itself, so nothing is
        // subtracted. The seed can be hidden at the bag and still be taken there.
        run_.press(run_.hints().arrow ? run_.hints().arrowTip : run_.at(room_.looseSeed));
        const GardenHints pots = run_.hints();
        if (!room_.flowerToolHeld || pots.arrows.empty()) return fail("the seed was not taken");
        const int k = pots.arrows.back();
        const int sown = room_.sownCount + 1;
        // No probe offset here: the seed is carried by the finger and sown where the finger is.
        run_.glide(run_.at(room_.sownSeeds[k]), 12);
        run_.lift();
        if (!waitFor([&] { return room_.sownCount == sown; }, 3.0, "pot " + std::to_string(k) + " sown")) return false;
    }
    return waitFor([&] { return room_.flowerStep == 3; }, 2.0, "watering step");
}

bool GardenPlayer::water() {
    // No hint until the can is held: the child takes the can that came in.
    if (!waitFor([&] { return room_.wateringCan->numberOfRunningActions() == 0; }, kStepWait, "can at its place")) {
        return false;
    }
    run_.press(run_.at(room_.wateringCan));
    // A copy taken once, so the loop below keeps its list of pots even as the room's arrows
    // change. The can is held through all of them and not taken again for each pot.
    const GardenHints pots = run_.hints();
    if (!room_.flowerToolHeld || pots.arrows.empty()) return fail("the can was not taken");
    // Backwards through the arrows, so with 1, 2, 3 shown the pots are watered 3, 2, 1.
    for (auto it = pots.arrows.rbegin(); it != pots.arrows.rend(); ++it) {
        const Vec2 finger = run_.at(room_.sownSeeds[*it]) - garden::kCanProbe;
        run_.glide(finger, 10);
        // Small moves on the spot, because it is the moves of the held can that water.
        run_.wiggle(finger, 10);
    }
    run_.glide({1200, 700}, 6);  // away, so that the last flower finishes growing
    const bool grown = waitFor([&] { return room_.flowerStep == 4; }, 3.0, "flowers grown");
    run_.lift();
    return grown;
}

// --- Task 2: litter ---------------------------------------------------------------------------------------

bool GardenPlayer::sortLitter() {
    while (room_.binnedCount < 2 * garden::kLitterCount) {
        if (!waitFor([&] { return !run_.hints().arrows.empty(); }, kHintWait, "arrows on the litter")) return false;
        const int n = run_.hints().arrows.front();
        // One run of arrow numbers covers both kinds: with six of each, 1 to 6 are the dry pieces
        // and 7 to 12 the wet, so arrow 9 is wetLitter[3].
        engine::Sprite* piece = n <= garden::kLitterCount ? room_.dryLitter[n] : room_.wetLitter[n - garden::kLitterCount];
        run_.press(run_.at(piece));
        if (!room_.toolHeld || !run_.hints().arrow) return fail("litter " + std::to_string(n) + " was not taken");
        // Once a piece is held, the single arrow marks its own bin, so the same line serves both
        // kinds; the drop point is 30 below the tip.
        run_.glide(run_.hints().arrowTip - Vec2(0, 30), 12);
        run_.lift();
        // The binned opacity tells a piece that was accepted from one flying home, and waiting for
        // its actions to end keeps the next pick clear of this one's flight.
        if (!waitFor([&] { return piece->opacity() == garden::kBinnedOpacity && piece->numberOfRunningActions() == 0; },
                     2.0, "litter " + std::to_string(n) + " in its bin")) {
            return false;
        }
    }
    return true;
}

// --- Task 3: the bench ------------------------------------------------------------------------------------

bool GardenPlayer::openBench() {
    if (!tapUnderArrow({0, 100}, "bench")) return false;
    return waitFor([&] { return room_.benchStep == 1; }, 2.0, "open bench");
}

bool GardenPlayer::blowLeaves() {
    // When the blower is already in the hand, the pick-up is skipped and the blowing goes straight
    // on.
    if (!room_.toolHeld) {
        // The hand shows the blower once; after a release the child takes it again by itself.
        run_.advanceUntil([&] { return run_.hints().hand; }, 2.0);
        if (!waitFor([&] { return !room_.isBusy() && room_.blower->numberOfRunningActions() == 0; }, kStepWait,
                     "blower at rest")) {
            return false;
        }
        run_.press(run_.hints().hand ? run_.hints().handFrom : run_.at(room_.blower));
        if (!room_.toolHeld) return fail("the blower was not taken");
    }
    // The step can move on before the last leaf is visited, as the blower may catch others on its
    // way; the loop then stops.
    for (int k = 1; k <= room_.leaves.count() && room_.benchStep == 1; ++k) {
        run_.glide(run_.at(room_.leaves[k]) - garden::kBlowerProbe, 8);
    }
    run_.lift();
    return waitFor([&] { return room_.benchStep == 2; }, 1.0, "leaves blown");
}

bool GardenPlayer::knockOutPlank() {
    if (!waitForHand("hammer")) return false;
    // Both ends are copied before the press, because the hint may change once the hammer is taken.
    const GardenHints hand = run_.hints();
    run_.slide(hand.handFrom, hand.handTo, 12);
    run_.lift();
    return waitFor([&] { return room_.benchStep == 3; }, 1.0, "old plank struck");
}

bool GardenPlayer::fitPlank() {
    if (!waitForHand("new plank")) return false;
    const GardenHints hand = run_.hints();
    run_.slide(hand.handFrom, hand.handTo, 12);
    run_.lift();
    return waitFor([&] { return room_.benchStep == 4; }, 1.0, "new plank fitted");
}

bool GardenPlayer::dropScrews() {
    while (room_.benchStep == 4) {
        int k = 1;
        while (k <= garden::kScrewCount && !GardenCleaning::isLive(room_.screws[k])) ++k;
        // No screw is left to take although benchStep may still be 4, so the wait after the loop
        // covers the change to 5.
        if (k > garden::kScrewCount) break;  // both landed: the step moves on
        engine::Sprite* screw = room_.screws[k];
        if (!waitFor([&] { return !room_.isBusy() && screw->numberOfRunningActions() == 0; }, 2.0, "screw at rest")) {
            return false;
        }
        run_.press(run_.at(screw));
        if (!room_.toolHeld || !run_.hints().shows(k)) return fail("screw " + std::to_string(k) + " was not taken");
        const Vec2 hole = run_.at(room_.holeMarkers[k]);  // the hole its arrow marks
        run_.glide(Vec2(run_.at(screw).x, 600), 6);       // up, clear of the other hole
        // Crosses at height 600 and only then comes down, so that the screw meets no hole but its
        // own.
        run_.glide(Vec2(hole.x, 600), 10);
        run_.glide(hole, 6);
        run_.lift();
        if (!waitFor([&] { return screw->opacity() == garden::kBinnedOpacity && screw->numberOfRunningActions() == 0; },
                     2.0, "screw " + std::to_string(k) + " in its hole")) {
            return false;
        }
    }
    return waitFor([&] { return room_.benchStep == 5; }, 1.0, "hammer step");
}

bool GardenPlayer::hammerScrews() {
    // No hint until the hammer is held: the child takes the hammer that came back.
    while (room_.benchStep == 5) {
        // Two ways out: the hammer is back and can be taken, or the last screw has moved the step
        // on and the hammer need not return. The check after the wait tells which it was.
        if (!waitFor([&] { return room_.benchStep != 5 || (GardenCleaning::isLive(room_.hammer) &&
                                                           room_.hammer->numberOfRunningActions() == 0 && !room_.isBusy()); },
                     kStepWait, "hammer at its place")) {
            return false;
        }
        if (room_.benchStep != 5) break;
        run_.press(run_.at(room_.hammer));
        const GardenHints screws = run_.hints();
        if (!room_.toolHeld || screws.arrows.empty()) return fail("the hammer was not taken");
        const int k = screws.arrows.front();
        run_.glide(run_.at(room_.screws[k]) - garden::kHammerProbe, 12);
        run_.lift();
        // A screw driven in is shrunk to scale 0, which is what shows that this one is done.
        if (!waitFor([&] { return room_.screws[k]->scale() == 0; }, 5.0, "screw " + std::to_string(k) + " hammered in")) {
            return false;
        }
    }
    return waitFor([&] { return room_.benchStep == 6; }, 3.0, "paint step");
}

bool GardenPlayer::paint(int colour) {
    // No hint at all: the child takes a pot and sprays where the bench is.
    engine::Sprite* pot = room_.paintPots[colour];
    if (!waitFor([&] { return pot->numberOfRunningActions() == 0 && !room_.isBusy(); }, kStepWait, "pots in their slots")) {
        return false;
    }
    run_.press(run_.at(pot));
    if (!room_.toolHeld) return fail("pot " + std::to_string(colour) + " was not taken");
    const Vec2 finger = run_.at(room_.paintLayer) - garden::kPaintProbe;
    run_.glide(finger, 10);
    // At most 20 rounds of 10 moves, with benchStep looked at between rounds, so spraying stops
    // soon after the bench is covered and cannot go on for ever.
    for (int i = 0; i < 20 && room_.benchStep == 6; ++i) run_.wiggle(finger, 10, 20);
    run_.lift();
    return waitFor([&] { return room_.benchStep == 7; }, 1.0, "bench painted");
}

// --- Task 4: the fence ------------------------------------------------------------------------------------

bool GardenPlayer::wipeFence() {
    // The arrow shows the cloth once; after a release the child takes it again by itself.
    run_.advanceUntil([&] { return run_.hints().arrow; }, 2.0);
    if (!waitFor([&] { return room_.cloth->numberOfRunningActions() == 0 && !room_.isBusy(); }, kStepWait, "cloth at rest")) {
        return false;
    }
    run_.game().step();
    run_.press(run_.hints().arrow ? run_.hints().arrowTip - Vec2(0, 100) : run_.at(room_.cloth));
    const GardenHints stains = run_.hints();
    if (!room_.toolHeld || stains.arrows.empty()) return fail("the cloth was not taken");
    for (int k : stains.arrows) {
        // The cloth may have rubbed this stain clean while passing to another one.
        if (room_.fenceStains[k]->opacity() == 0) continue;
        const Vec2 stain = run_.at(room_.fenceStains[k]);
        run_.glide(stain, 10);
        // Each move over a stain takes 5 off its opacity, so a full 255 needs 51 moves. Ten rounds
        // of 10 leave room for that, and the loop ends after the sixth round at the latest when
        // every move counts.
        for (int i = 0; i < 10 && room_.fenceStains[k]->opacity() > 0; ++i) run_.wiggle(stain, 10);
    }
    run_.lift();
    return waitFor([&] { return room_.fenceCount == 4; }, 1.0, "clean fence");
}

// --- Task 5: the fountain ---------------------------------------------------------------------------------

bool GardenPlayer::openFountain() {
    if (!tapUnderArrow({0, 100}, "fountain")) return false;
    return waitFor([&] { return room_.fountainStep == 1; }, 2.0, "open fountain");
}

bool GardenPlayer::clearGarbage() {
    while (room_.clearedCount < garden::kGarbageCount) {
        if (!waitFor([&] { return !run_.hints().arrows.empty(); }, kHintWait, "arrows on the garbage")) return false;
        const int k = run_.hints().arrows.front();
        engine::Sprite* piece = room_.garbage[k];
        run_.press(run_.at(piece));
        if (!room_.toolHeld || !run_.hints().arrow) return fail("garbage " + std::to_string(k) + " was not taken");
        // The arrow now marks the bin; the piece is let go 60 below its tip.
        run_.glide(run_.hints().arrowTip - Vec2(0, 60), 12);
        run_.lift();
        if (!waitFor([&] { return piece->opacity() == garden::kBinnedOpacity && piece->numberOfRunningActions() == 0; },
                     2.0, "garbage " + std::to_string(k) + " in the bin")) {
            return false;
        }
    }
    return waitFor([&] { return room_.fountainStep == 2; }, 1.0, "the crack's step");
}

bool GardenPlayer::openPipeBoard() {
    if (!tapUnderArrow({0, 40}, "crack")) return false;
    return waitFor([&] { return room_.fountainStep == 3; }, 2.0, "open pipe board");
}

bool GardenPlayer::layPipes() {
    // The hand shows only the first piece's way, so with a pipe already laid this part is skipped
    // and the tray is read directly.
    if (room_.laidCount == 0) {
        if (!waitForHand("first pipe piece")) return false;
        const GardenHints hand = run_.hints();
        run_.carry(hand.handFrom, hand.handTo, 12);
        if (!waitFor([&] { return room_.laidCount == 1; }, 2.0, "the first pipe laid")) return false;
    }
    while (room_.laidCount < garden::kPipeCount) {
        // The next piece the tray shows, onto the gap of its shape.
        if (!waitFor([&] { return !room_.isBusy(); }, 2.0, "end of the lay's busy time")) return false;
        // Takes the lowest-numbered piece that can be picked, so the order follows the draw: when
        // 1 and 2 are held back the hand starts with 3, then 1 appears in its slot and is laid
        // next.
        int k = 1;
        while (k <= room_.pipePieces.count() && !GardenCleaning::isLive(room_.pipePieces[k])) ++k;
        if (k > room_.pipePieces.count()) return fail("no piece left in the tray");
        const int laid = room_.laidCount + 1;
        run_.carry(run_.at(room_.pipePieces[k]), run_.at(room_.laidPipes[k]), 12);
        if (!waitFor([&] { return room_.laidCount == laid; }, 2.0, "pipe " + std::to_string(k) + " laid")) return false;
    }
    // Returns in the frame the last pipe is counted, without waiting for the boards to close: the
    // whole-game test times the panel from this moment.
    return true;
}

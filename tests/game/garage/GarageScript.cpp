// GarageScript (see GarageScript.h).
#include "GarageScript.h"

#include <gtest/gtest.h>

#include "rooms/GarageTables.h"
#include "uikit/UiKit.h"

using engine::Vec2;

namespace {

Vec2 middle(engine::Rect r) { return {r.midX(), r.midY()}; }

// Ring, arrows or the hand (which the shared reading leaves out).
bool hintShown(const GarageCleaning& room) {
    // The hand is tested by where it stands, since RoomRun::read() does not report it.
    return RoomRun::read(*room.hintLayer).any() || RoomRun::onScreen(room.hintLayer->handHint->position());
}

// Runs the game for up to 10 s; called from inside another wait's condition, it advances the same
// run while that wait is still being decided.
bool waitForHints(RoomRun& run, const GarageCleaning& room) {
    return run.advanceUntil([&] { return hintShown(room); }, 10.0);
}

}  // namespace

Vec2 centreOf(const GarageCleaning& room, const engine::Node* node) {
    return middle(uikit::boxIn(&room, node));
}

// Writes the stage number straight into the room, waits until that stage shows its hints, then
// lets a GarageScript play the remaining stages. Each failure is recorded with ADD_FAILURE()
// before the null return, so a caller only has to stop.
GarageCleaning* openGarageAt(RoomRun& run, int stage) {
    run.open(GarageCleaning::createScene());
    auto* room = run.layer<GarageCleaning>();
    if (!room) {
        ADD_FAILURE() << "no garage layer";
        return nullptr;
    }
    // Rounds down to the nearest stage that can be opened directly: 13 gives 10, and stages 10, 11
    // and 12 are then played; 5 gives 4, 20 gives 16 and 3 gives 1.
    const int start = stage >= 16 ? 16 : stage >= 10 ? 10 : stage >= 6 ? 6 : stage >= 4 ? 4 : 1;
    room->stage = start;  // the PlayFunc scheduled by init() plays it
    if (start == 16) {
        // Stage 16 shows no hints and moves on by itself, so the wait is for 17 with its hints.
        // The hint wait starts only once the stage is 17 and has its own 10 s on top of these 12.
        // A request for 16 therefore also returns with the room at 17.
        if (!run.advanceUntil([&] { return room->stage == 17 && waitForHints(run, *room); }, 12.0)) {
            ADD_FAILURE() << "the car did not arrive";
            return nullptr;
        }
    } else if (!waitForHints(run, *room)) {
        ADD_FAILURE() << "no hints in stage " << start;
        return nullptr;
    }
    // Built only after the jump, so its StageOrder starts watching from the stage the room is
    // really in and never sees the number being set by hand.
    GarageScript script(run, *room);
    if (!script.playUntil(stage)) {
        ADD_FAILURE() << script.failure();
        return nullptr;
    }
    return room;
}

// --- Gestures ---------------------------------------------------------------------------------------

bool GarageScript::waitForTurn(double maxSeconds) {
    // playedStage must have caught up with stage first; otherwise a hint still showing from the
    // stage before could pass for the new one.
    return run_.advanceUntil(
        [this] { return room_.playedStage == room_.stage && !room_.isTouchLocked() && hintShown(room_); },
        maxSeconds);
}

// The frame after the touch lets the room react before toolHeld is read. On false the finger is
// still down; fail() lifts it.
bool GarageScript::grabAt(Vec2 point) {
    run_.game().touchDown(point);
    run_.game().step();
    return room_.toolHeld;
}

bool GarageScript::grab(const engine::Node* node) {
    // The result is ignored: after 3 s the grab is tried anyway. The centre is read after the
    // wait, so the touch lands where the node came to rest.
    run_.advanceUntil([node] { return node->numberOfRunningActions() == 0; }, 3.0);  // still arriving
    return grabAt(centreOf(room_, node));
}

void GarageScript::moveTo(Vec2 to, int moves) {
    // Read once, before the loop, because every touchMove shifts the finger. With 4 moves the
    // finger goes to 1/4, 2/4, 3/4 and then exactly to the end point.
    const Vec2 from = run_.game().fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        run_.game().touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        run_.game().step();
    }
}

void GarageScript::lift() {
    run_.game().touchUp(run_.game().fingerPoint());
    run_.game().step();
}

// Does not report whether the node was taken or where it ended up; a caller that cares must look
// at the room afterwards.
void GarageScript::carry(const engine::Node* node, Vec2 to) {
    grab(node);
    moveTo(to);
    lift();
}

// The message is built before lift(), whose frame could change the stage number. Returning false
// lets callers write "return fail(...)".
bool GarageScript::fail(const std::string& why) {
    failure_ = "stage " + std::to_string(room_.stage) + ": " + why;
    lift();
    return false;
}

// --- Stages -----------------------------------------------------------------------------------------

bool GarageScript::playUntil(int stage) {
    // Does nothing when the room is already at or past the wanted stage.
    while (room_.stage < stage) {
        if (!playStage()) return false;
    }
    if (stage == 16 || stage == 25) return true;  // nothing to touch: no hints
    if (!waitForTurn()) return fail("no hint after the stage began");
    return true;
}

bool GarageScript::playStage() {
    // The stage must go one step at a time, at every frame, whatever the steps below waited for.
    if (!playStageSteps()) return false;
    return order_.inOrder() || fail(order_.fault());
}

bool GarageScript::playStageSteps() {
    using namespace garage;
    // Kept as a copy, because room_.stage moves on while the stage is being played.
    const int stage = room_.stage;
    if (stage != 16 && stage != 25 && !waitForTurn()) return fail("no turn");
    bool played = false;
    switch (stage) {
    case 1: played = throwAll(room_.trashPieces, kBinMouth); break;
    case 2: played = placeObjects(); break;
    case 3: played = tap(room_.toolBoard); break;
    case 4: played = hangBoardTools(); break;
    case 5: played = tap(room_.helmet); break;
    case 6: played = throwAll(room_.visorPieces, kPopupBinMouth); break;
    case 7: played = carryTool(room_.newVisor, kVisorPlace); break;
    case 8: played = carryTool(room_.looseScrew, room_.screwInPlace->position()); break;
    case 9: played = carryTool(room_.helmetScrewdriver, room_.screwInPlace->position()); break;
    case 10:
        played = workOn(room_.soapTool, room_.stainDrops, [this](int n) { return room_.stainDrops[n]->tag() == 100; });
        break;
    case 11:
        played = workOn(room_.sponge, room_.oilStains, [this](int n) { return room_.oilStains[n]->tag() == 100; });
        break;
    case 12:
        // The stains already carry tag 100 from stage 11, so the towel has to wait for 200;
        // testing for 100 would skip every stain. Stages 14 and 15 share the wall spots in the
        // same way.
        played = workOn(room_.towel, room_.oilStains, [this](int n) { return room_.oilStains[n]->tag() == 200; });
        break;
    case 13: played = workOn(room_.webTool, room_.cobwebs, [this](int n) { return room_.cobwebs[n]->tag() == 100; }); break;
    case 14: played = workOn(room_.sprayTool, room_.wallDirts, [this](int n) { return room_.wallDirts[n]->tag() == 100; }); break;
    case 15: played = workOn(room_.towel, room_.wallDirts, [this](int n) { return room_.wallDirts[n]->tag() == 200; }); break;
    case 16: played = run_.advanceUntil([this] { return room_.stage == 17; }, 12.0); break;
    case 17: played = workOn(room_.blower, room_.looseParts, [this](int n) { return room_.looseParts[n]->tag() == 100; }); break;
    case 18:
        played = workOn(room_.soapTool, room_.carSoapDrops, [this](int n) { return room_.carSoapDrops[n]->tag() == 100; });
        break;
    case 19: played = workOnCar(room_.sponge, nullptr); break;
    case 20: played = workOnCar(room_.hose, &kHoseRing); break;
    case 21: played = dryCar(); break;
    case 22: played = carryTool(room_.screw, uikit::positionIn(&room_, room_.carScrew)); break;
    case 23: played = carryTool(room_.screwdriver, uikit::positionIn(&room_, room_.carScrew)); break;
    case 24:
        played = workOn(room_.weldingTool, room_.scratches, [this](int n) { return room_.scratches[n]->tag() == 100; });
        break;
    case 25: played = waitForPanel(); break;
    default: return fail("no such stage");
    }
    // A helper that gave its own reason keeps it; the general message is only for those that
    // return plain false, such as workOn() when the stage never moves on.
    if (!played) return failure_.empty() ? fail("the stage did not end") : false;
    // tap() returns true whatever it hit, so for stages 3 and 5 this wait is the real check. Stage
    // 25 is left out because its end is the open panel, not a new number.
    if (stage < 25 && room_.stage == stage) {
        // A stage that ends on its own (a screw turning, a placement): wait for it.
        if (!run_.advanceUntil([&] { return room_.stage != stage; }, 6.0)) return fail("the stage stays");
    }
    return true;
}

bool GarageScript::throwAll(const rooms::SpriteGroup& pieces, engine::Rect mouth) {
    for (int n = 1; n <= pieces.count(); ++n) {
        // Pieces already thrown are passed over, so a stage that was partly played can still be
        // finished.
        if (pieces[n]->tag() == 100) continue;
        // One at a time: the last one thrown clears the pick once it is over the bin.
        if (!run_.advanceUntil([&] { return room_.selectedIndex == 0 && !room_.isTouchLocked(); }, 3.0)) {
            return fail("a piece is still on its way");
        }
        if (!grab(pieces[n])) return fail("piece " + std::to_string(n) + " not taken");
        moveTo(middle(mouth));
        lift();
        if (pieces[n]->tag() != 100) return fail("piece " + std::to_string(n) + " not thrown");
    }
    return true;
}

bool GarageScript::placeObjects() {
    for (int n = 1; n <= room_.objects.count(); ++n) {
        if (!run_.advanceUntil([&] { return room_.selectedIndex == 0 && !room_.isTouchLocked(); }, 3.0)) {
            return fail("an object is still on its way");
        }
        if (!grab(room_.objects[n])) return fail("object " + std::to_string(n) + " not taken");
        moveTo(room_.objectTargets[n]->position());
        lift();
        if (room_.objects[n]->tag() != 100) return fail("object " + std::to_string(n) + " not placed");
    }
    return true;
}

bool GarageScript::hangBoardTools() {
    for (int n = 1; n <= room_.boardTools.count(); ++n) {
        engine::Sprite* tool = room_.boardTools[n];
        // grab() would carry on after its own wait ran out; waiting here first turns a tool that
        // never settles into a failure.
        if (!run_.advanceUntil([&] { return tool->numberOfRunningActions() == 0 && !room_.isTouchLocked(); }, 4.0)) {
            return fail("board tool " + std::to_string(n) + " does not arrive");
        }
        if (!grab(tool)) return fail("board tool " + std::to_string(n) + " not taken");
        moveTo(room_.outlines[n]->position());
        lift();
        if (tool->tag() != 100) return fail("board tool " + std::to_string(n) + " not hung");
    }
    return true;
}

bool GarageScript::carryTool(engine::Node* tool, Vec2 to) {
    if (!grab(tool)) return fail("tool not taken");
    moveTo(to);
    // The room must let go of the tool by itself while the finger is still down, on reaching the
    // place. A tool still held after the last move missed it.
    if (room_.toolHeld) return fail("not put in place");
    lift();
    return true;
}

bool GarageScript::tap(const engine::Node* node) {
    run_.game().tap(centreOf(room_, node));
    run_.game().step();
    return true;
}

template <class Done>
bool GarageScript::workOn(engine::Node* tool, const rooms::SpriteGroup& targets, Done done) {
    if (!grab(tool)) return fail("tool not taken");
    const int stage = room_.stage;
    // Stops as soon as the stage changes, since the tool would no longer belong to the stage.
    // Targets finished by strokes meant for a neighbour are skipped.
    for (int n = 1; n <= targets.count() && room_.stage == stage; ++n) {
        if (done(n)) continue;
        // The working end, not the finger, has to reach the target. With an offset of (-50, 80)
        // and a target at (600, 300), the finger goes to (650, 220).
        const Vec2 finger = uikit::positionIn(&room_, targets[n]) - room_.toolStage().probeOffset;
        moveTo(finger);
        if (!wiggleUntil(finger, [&] { return done(n) || room_.stage != stage; })) {
            return fail("target " + std::to_string(n) + " stays");
        }
    }
    // The last target counts on a move after it is done.
    wiggleUntil(run_.game().fingerPoint(), [&] { return room_.stage != stage; }, 60);
    lift();
    return room_.stage != stage;
}

// The car is one large target with no tag to test, so the stage moving on is the only sign that
// the work is done.
bool GarageScript::workOnCar(engine::Node* tool, const Vec2* grabPoint) {
    run_.advanceUntil([tool] { return tool->numberOfRunningActions() == 0; }, 3.0);  // still arriving
    if (!grabAt(grabPoint ? *grabPoint : centreOf(room_, tool))) return fail("tool not taken");
    const int stage = room_.stage;
    const Vec2 finger = uikit::positionIn(&room_, room_.car) - room_.toolStage().probeOffset;
    moveTo(finger);
    const bool done = wiggleUntil(finger, [&] { return room_.stage != stage; });
    lift();
    return done || fail("the car stays");
}

bool GarageScript::dryCar() {
    if (!grab(room_.towel)) return fail("towel not taken");
    const int stage = room_.stage;
    // One quick pass over the drops, four moves each, without checking them one by one; up to 120
    // small circles at the last position then give the stage time to end.
    for (int n = 1; n <= room_.waterDrops.count() && room_.stage == stage; ++n) {
        moveTo(room_.waterDrops[n]->position(), 4);
    }
    const bool done = wiggleUntil(run_.game().fingerPoint(), [&] { return room_.stage != stage; }, 120);
    lift();
    return done || fail("drops stay");
}

bool GarageScript::waitForPanel() {
    return run_.advanceUntil([this] { return room_.hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0) ||
           fail("no panel");
}

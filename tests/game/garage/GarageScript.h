// GarageScript: plays the garage stage by stage through the fixture, by the room's fields (where
// each piece, tool and target is), as a quick and sure hand would: the tests use it to reach a
// stage and to play the whole room. Knows the garage; the hint-following player is the bot. A
// stage skipped or out of order (watched at every frame) fails the stage being played.
#pragma once

#include <string>

#include "rooms/RoomRun.h"
#include "roomkit/StageOrder.h"
#include "rooms/GarageCleaning.h"

/// Opens the garage on `run` and plays it up to the start of `stage` (its PlayFunc run and its
/// hints shown). Stages 4, 6, 10 and 16 are opened directly (their close-up or tool enters by
/// itself); later stages are played from there. Null (and a test failure) when it stalls.
GarageCleaning* openGarageAt(RoomRun& run, int stage);

/// The centre of `node`'s box in the room's (design) space.
engine::Vec2 centreOf(const GarageCleaning& room, const engine::Node* node);

class GarageScript {
public:
    GarageScript(RoomRun& run, GarageCleaning& room)
        : run_(run), room_(room), order_(run.game(), room, [&room] { return room.stage; }, "stage") {}

    /// Plays the current stage until the stage number moves on (stage 25: until the panel is
    /// open). False, with `failure()` set, when it stalls.
    bool playStage();
    /// Plays stages until `stage` is reached and its hints are shown.
    bool playUntil(int stage);
    const std::string& failure() const { return failure_; }

    // Gestures (design points); each move is followed by one frame.
    /// Waits until the touch lock is over and something shows a hint.
    bool waitForTurn(double maxSeconds = 10.0);
    /// Finger down on `node`'s centre (one frame); whether the room now holds something.
    bool grab(const engine::Node* node);
    bool grabAt(engine::Vec2 point);
    /// From where the finger is to `to` in `moves` moves.
    void moveTo(engine::Vec2 to, int moves = 12);
    /// Small circles around `centre` until `done()` or `maxMoves`; whether `done()` holds.
    template <class Done>
    bool wiggleUntil(engine::Vec2 centre, Done done, int maxMoves = 400) {
        for (int i = 0; i < maxMoves && !done(); ++i) run_.wiggle(centre, 1, 10);
        return done();
    }
    /// Finger up where it is, one frame.
    void lift();
    /// Grab `node`, carry it to `to`, lift.
    void carry(const engine::Node* node, engine::Vec2 to);

private:
    bool fail(const std::string& why);
    bool throwAll(const rooms::SpriteGroup& pieces, engine::Rect mouth);
    bool placeObjects();
    bool hangBoardTools();
    bool carryTool(engine::Node* tool, engine::Vec2 to);
    bool tap(const engine::Node* node);
    /// Picks `tool` and puts its working end on each target in turn until `done(n)`.
    template <class Done>
    bool workOn(engine::Node* tool, const rooms::SpriteGroup& targets, Done done);
    /// Works the car with `tool`, taken at `grabPoint` (null: its centre).
    bool workOnCar(engine::Node* tool, const engine::Vec2* grabPoint);
    bool dryCar();
    bool waitForPanel();

    /// playStage() without the check of the stage order.
    bool playStageSteps();

    RoomRun& run_;
    GarageCleaning& room_;
    roomkit::StageOrder order_;
    std::string failure_;
};

// Screenshots of the garage, one moment of each stage group, drawn by the SDL backend's
// off-screen renderer from the headless run (the room played up to that moment). The pictures
// go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary directory) for
// people to look at; each frame is checked against the scene it was drawn from, picture by
// picture (roomkit/PictureCheck.h), and each rubbing target must show mostly beside the
// progress bar.
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "GarageScript.h"
#include "engine/progress_bar.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/GarageTables.h"
#include "rooms/RoomRun.h"
#include "uikit/UiKit.h"

namespace {

using engine::Vec2;

// Both sides are tested for being positive before they are multiplied, because boxes apart on both
// axes would otherwise give a false area: two 10 by 10 boxes at (0, 0) and (20, 20) make w = -10
// and h = -10, a product of 100. Boxes that only touch give 0.
float overlapArea(engine::Rect a, engine::Rect b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 0 && h > 0 ? w * h : 0.0f;
}

class GarageShots : public roomkit::ShotsFixture<RoomRun, GarageCleaning> {
protected:
    GarageShots() : ShotsFixture("garage") {}
    GarageCleaning* open() override {
        run.open(GarageCleaning::createScene());
        return run.layer<GarageCleaning>();
    }
    void playTo(int stage) {
        GarageScript script(run, *room);
        ASSERT_TRUE(script.playUntil(stage)) << script.failure();
    }
    // Takes `tool` (at `grabAt`) and works its end over `target` (room space) for `moves` moves.
    void workWith(Vec2 grabAt, Vec2 target, int moves) {
        GarageScript hand(run, *room);
        hand.grabAt(grabAt);
        const Vec2 finger = target - room->toolStage().probeOffset;
        hand.moveTo(finger, 10);
        run.wiggle(finger, moves, 14);
    }
    void workWith(const engine::Node* tool, Vec2 target, int moves) { workWith(centreOf(*room, tool), target, moves); }
    Vec2 at(const engine::Node* node) const { return uikit::positionIn(room, node); }
    void lift() { run.game().touchUp(run.game().fingerPoint()); }
    // At least 60 % of every rubbing target shows beside the bar while it is rubbed.
    void expectClearOfTheBar(const rooms::SpriteGroup& targets, const char* what) {
        const engine::Size size = room->progressFrame->contentSize();
        const Vec2 spot = garage::kBar.at;  // where the bar stands while the tool rubs
        const engine::Rect bar{spot.x - size.width / 2, spot.y - size.height / 2, size.width, size.height};
        ASSERT_GT(bar.size.width, 0);
        for (int n = 1; n <= targets.count(); ++n) {
            const engine::Rect box = uikit::boxIn(room, targets[n]);
            const float hidden = overlapArea(box, bar) / (box.size.width * box.size.height);
            EXPECT_LE(hidden, 0.4f) << what << " " << n << " is " << hidden * 100 << " % under the bar";
        }
    }
};

TEST_F(GarageShots, EachStageGroupIsLegible) {
    playTo(1);
    shoot("garage-01-start.png");
    {
        // The script object ends with this block but the touch does not, so the piece is still in
        // the hand for the picture.
        GarageScript hand(run, *room);
        hand.grab(room->trashPieces[3]);
        hand.moveTo({1220, 300});
    }
    shoot("garage-02-trash.png");
    lift();

    playTo(2);
    {
        GarageScript hand(run, *room);
        hand.grab(room->objects[3]);
        hand.moveTo({900, 330});
        run.game().advance(1.0);
    }
    shoot("garage-03-objects.png");
    lift();

    playTo(3);
    shoot("garage-04-board-tap.png");
    playTo(4);
    {
        GarageScript hand(run, *room);
        hand.grab(room->boardTools[1]);
        hand.moveTo({700, 200});
    }
    shoot("garage-05-tool-board.png");
    lift();

    playTo(6);
    {
        GarageScript hand(run, *room);
        hand.grab(room->visorPieces[2]);
        hand.moveTo({900, 250});
    }
    shoot("garage-06-helmet-pieces.png");
    lift();
    playTo(7);
    run.game().advance(1.0);
    shoot("garage-07-helmet-visor.png");
    playTo(9);
    run.game().advance(1.0);
    shoot("garage-08-helmet-screwdriver.png");

    playTo(10);
    // The number of moves sets how far the work has gone in the picture. Soap marks whole targets
    // with a pause between them, so a few moves do, while the sponge below fades its drops little
    // by little and gets 30.
    workWith(room->soapTool, at(room->oilStains[4]), 4);
    shoot("garage-09-oil-soap.png");
    lift();
    playTo(11);
    workWith(room->sponge, at(room->oilStains[2]), 30);
    shoot("garage-10-oil-sponge.png");
    lift();
    playTo(12);
    workWith(room->towel, at(room->oilStains[3]), 25);
    shoot("garage-11-oil-towel.png");
    lift();

    playTo(13);
    workWith(room->webTool, at(room->cobwebs[1]), 20);
    expectClearOfTheBar(room->cobwebs, "cobweb");
    shoot("garage-12-cobwebs.png");
    lift();
    playTo(14);
    workWith(room->sprayTool, at(room->wallDirts[2]), 4);
    shoot("garage-13-wall-spray.png");
    lift();
    playTo(15);
    workWith(room->towel, at(room->wallDirts[1]), 20);
    expectClearOfTheBar(room->wallDirts, "wall spot");
    shoot("garage-14-wall-towel.png");
    lift();

    playTo(16);
    // playTo(16) returns as soon as the stage number is reached, and the drive takes about six
    // seconds, so this lands in the middle of it.
    run.game().advance(3.5);
    shoot("garage-15-car-arrives.png");
    playTo(17);
    shoot("garage-16-car.png");
    workWith(room->blower, at(room->looseParts[3]), 3);
    run.game().advance(0.5);
    shoot("garage-17-blower.png");
    lift();
    playTo(18);
    workWith(room->soapTool, at(room->carSoapDrops[5]), 4);
    shoot("garage-18-car-soap.png");
    lift();
    playTo(19);
    workWith(room->sponge, at(room->car), 25);
    shoot("garage-19-car-foam.png");
    lift();
    playTo(20);
    shoot("garage-20-hose-ring.png");
    // The hose is taken at its ring, not at the centre of its sprite, just as the script does in
    // stage 20.
    workWith(garage::kHoseRing, at(room->car), 25);
    shoot("garage-21-hose.png");
    lift();
    playTo(21);
    workWith(room->towel, at(room->waterDrops[15]), 6);
    shoot("garage-22-drying.png");
    lift();
    playTo(22);
    run.game().advance(1.0);
    shoot("garage-23-screw.png");
    playTo(23);
    {
        GarageScript hand(run, *room);
        hand.grab(room->screwdriver);
        hand.moveTo(at(room->carScrew));
        run.game().advance(1.5);
    }
    shoot("garage-24-screwdriver.png");
    lift();
    playTo(24);
    workWith(room->weldingTool, at(room->scratches[1]), 20);
    shoot("garage-25-weld.png");
    lift();

    playTo(25);
    // playTo(25) does not wait for the panel, so the wait is here. It ends only at full scale.
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    shoot("garage-26-level-complete.png");
}

}  // namespace

#endif  // the SDL backend

// Screenshots of the swimming pool, one moment of each stage group, drawn by the SDL backend's
// off-screen renderer from the headless run (the room played by its hints up to that moment).
// The pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary
// directory) for people to look at; each frame is checked against the scene it was drawn from, picture by picture
// (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "PoolPlayer.h"
#include "PoolRun.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/PoolTables.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

class PoolShots : public roomkit::ShotsFixture<PoolRun, PoolCleaning> {
protected:
    PoolShots() : ShotsFixture("pool") {}
    PoolCleaning* open() override { return run.openAt(1); }
    // Plays by the hints up to `stage`, then waits for that stage's own hints.
    void playTo(int stage) {
        PoolPlayer player(run);
        ASSERT_TRUE(player.playUntilStage(stage, 120.0)) << player.failure();
        if (stage == pool::kLastStage) return;
        ASSERT_TRUE(run.waitForHints());
    }
    // Takes `tool` and rubs its working end over `target` for `moves` moves; the finger stays.
    void rubWithTool(const engine::Node* tool, Vec2 target, int moves) {
        const Vec2 finger = target - room->toolStage().probeOffset;
        run.slideFinger(run.centreOf(tool), finger, 10);
        run.wiggle(finger, moves, 14);
    }
};

TEST_F(PoolShots, EachStageGroupIsLegible) {
    // Litter and net.
    shoot("pool-01-start.png");
    run.slideFinger(room->trashPieces[3]->position(), Vec2(160, 260), 12);
    shoot("pool-02-litter.png");
    run.lift();
    playTo(2);
    shoot("pool-03-net-ringed.png");
    run.slideFinger(room->netBack->position(), room->leaves[6]->position() + Vec2(75, 0), 12);
    run.moveFinger(room->leaves[2]->position() + Vec2(75, 0), 12);
    shoot("pool-04-net-catching.png");
    run.lift();

    // Deck.
    playTo(3);
    rubWithTool(room->broom, room->broomDirts[6]->position(), 25);
    shoot("pool-05-broom.png");
    run.lift();
    playTo(4);
    rubWithTool(room->mop, room->mopDirts[3]->position(), 25);
    shoot("pool-06-mop.png");
    run.lift();

    // Pool scrub and soap.
    playTo(5);
    shoot("pool-07-scrub-ringed.png");
    run.slideFinger(pool::kScrubRing, room->greenStains->position() - room->toolStage().probeOffset, 10);
    run.wiggle(room->greenStains->position() - room->toolStage().probeOffset, 30, 20);
    shoot("pool-08-scrub.png");
    run.lift();
    playTo(6);
    rubWithTool(room->sprayTool, room->sprayDrops[4]->position(), 40);
    shoot("pool-09-soap.png");
    run.lift();
    playTo(7);
    rubWithTool(room->towel, room->insideDirt->position(), 30);
    shoot("pool-10-towel.png");
    run.lift();

    // Chair close-up.
    playTo(8);
    shoot("pool-11-chair-ringed.png");
    playTo(9);
    shoot("pool-12-chair-open.png");
    rubWithTool(room->towel, room->chairRepairDirt->position(), 25);
    shoot("pool-13-chair-wipe.png");
    run.lift();
    playTo(10);
    shoot("pool-14-hammer-ringed.png");
    playTo(11);
    shoot("pool-15-part-back.png");

    // Tile close-up.
    playTo(12);
    shoot("pool-16-pool-ringed.png");
    playTo(13);
    shoot("pool-17-tiles-open.png");
    run.slideFinger(room->shovel->position(), pool::kShovelTarget + Vec2(35, 0), 12);
    run.moveFinger(Vec2(500, 260), 10);
    shoot("pool-18-shovel.png");
    run.lift();
    playTo(14);
    shoot("pool-19-glue-ringed.png");
    playTo(15);
    run.game().advance(0.3);
    shoot("pool-20-glue-stroke.png");
    ASSERT_TRUE(run.waitForHints());
    run.slideFinger(room->tilePanels[1]->position(), Vec2(700, 300), 12);
    shoot("pool-21-new-tile.png");
    run.lift();

    // Hose.
    playTo(16);
    shoot("pool-22-hose-ringed.png");
    run.game().tap(pool::kHoseRing);
    run.game().advance(1.5);
    shoot("pool-23-hose-running.png");

    // Toys.
    playTo(17);
    run.slideFinger(room->floatObjects[1]->position(), Vec2(500, 300), 12);
    shoot("pool-24-toy.png");
    run.lift();

    // Panel.
    playTo(18);
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 4.0));
    shoot("pool-25-level-complete.png");
}

}  // namespace

#endif  // the SDL backend

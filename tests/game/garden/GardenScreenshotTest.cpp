// Screenshots of the garden, one moment of each task's steps mid-action, drawn by the SDL
// backend's off-screen renderer from the headless run (the room played by its hints up to that
// moment). The pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test
// temporary directory) for people to look at; each frame is checked against the scene it was drawn from, picture by picture
// (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "GardenPlayer.h"
#include "GardenRun.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/GardenTables.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

class GardenShots : public roomkit::ShotsFixture<GardenRun, GardenCleaning> {
protected:
    GardenShots() : ShotsFixture("garden") {}
    GardenCleaning* open() override { return run.open(); }
};

TEST_F(GardenShots, EachStepIsLegible) {
    GardenPlayer player(run, *room);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 2.0));
    shoot("garden-01-start.png");

    // Flower bed: the shovel digging pot 3, the seed on its way, the can watering.
    ASSERT_TRUE(player.openFlowerBed()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow && room->shovel->numberOfRunningActions() == 0; }, 3.0));
    shoot("garden-02-flowerbed-shovel.png");
    run.slide(run.at(room->shovel), run.at(room->sownSeeds[3]) - garden::kShovelProbe, 12);
    run.lift();
    run.game().advance(1.7);
    shoot("garden-03-flowerbed-dig.png");
    ASSERT_TRUE(player.dig()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow && room->looseSeed->numberOfRunningActions() == 0; }, 3.0));
    run.slide(run.hints().arrowTip, Vec2(900, 420), 8);
    shoot("garden-04-flowerbed-sow.png");
    run.lift();
    ASSERT_TRUE(player.sow()) << player.failure();
    ASSERT_TRUE(run.waitIdle(room->wateringCan));
    run.slide(run.at(room->wateringCan), run.at(room->sownSeeds[2]) - garden::kCanProbe, 10);
    run.wiggle(run.at(room->sownSeeds[2]) - garden::kCanProbe, 14);
    shoot("garden-05-flowerbed-water.png");
    run.lift();
    ASSERT_TRUE(player.water()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 2; }, 4.0));

    // Litter: both bins in, every piece marked; then a wet piece on its way to the green bin.
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrows.size() == 12; }, 3.0));
    run.game().advance(0.3);
    shoot("garden-06-litter.png");
    run.slide(run.at(room->wetLitter[1]), Vec2(980, 260), 8);
    shoot("garden-07-litter-carried.png");
    run.lift();
    ASSERT_TRUE(player.sortLitter()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 3; }, 3.0));

    // Bench: the blower among the leaves, a screw on its way, the paint half sprayed.
    ASSERT_TRUE(player.openBench()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().hand && !room->isBusy(); }, 3.0));
    shoot("garden-08-bench-open.png");
    run.slide(run.at(room->blower), run.at(room->leaves[1]) - garden::kBlowerProbe, 10);
    run.glide(run.at(room->leaves[2]) - garden::kBlowerProbe, 8);
    shoot("garden-09-bench-leaves.png");
    ASSERT_TRUE(player.blowLeaves()) << player.failure();
    ASSERT_TRUE(player.knockOutPlank()) << player.failure();
    run.game().advance(1.5);
    shoot("garden-10-bench-plank.png");
    ASSERT_TRUE(player.fitPlank()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().hand; }, 3.0));
    run.slide(run.at(room->screws[1]), Vec2(1000, 560), 8);
    shoot("garden-11-bench-screws.png");
    run.lift();
    ASSERT_TRUE(player.dropScrews()) << player.failure();
    ASSERT_TRUE(player.hammerScrews()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->paintPots[3]->numberOfRunningActions() == 0 && !room->isBusy(); }, 3.0));
    shoot("garden-12-bench-pots.png");
    run.slide(run.at(room->paintPots[1]), run.at(room->paintLayer) - garden::kPaintProbe, 10);
    run.wiggle(run.at(room->paintLayer) - garden::kPaintProbe, 60, 20);
    shoot("garden-13-bench-painting.png");
    run.lift();
    ASSERT_TRUE(player.paint(1)) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 4; }, 3.0));

    // Fence: the cloth half-way through a stain.
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 3.0));
    shoot("garden-14-fence.png");
    run.slide(run.at(room->cloth), run.at(room->fenceStains[3]), 10);
    run.wiggle(run.at(room->fenceStains[3]), 25);
    shoot("garden-15-fence-wiping.png");
    run.lift();
    ASSERT_TRUE(player.wipeFence()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 5; }, 3.0));

    // Fountain: the basin with its garbage, a piece on its way; then the pipe board.
    ASSERT_TRUE(player.openFountain()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrows.size() == 6; }, 3.0));
    shoot("garden-16-fountain.png");
    run.slide(run.at(room->garbage[1]), Vec2(1000, 300), 8);
    shoot("garden-17-fountain-carried.png");
    run.lift();
    ASSERT_TRUE(player.clearGarbage()) << player.failure();
    const Vec2 crackArrow = run.at(room->pipeCrack) + Vec2(0, 40);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow && engine::distance(run.hints().arrowTip, crackArrow) < 25; }, 3.0));
    shoot("garden-18-fountain-crack.png");
    ASSERT_TRUE(player.openPipeBoard()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().hand; }, 3.0));
    run.game().advance(1.0);
    shoot("garden-19-pipes.png");
    const int k = room->pipeHintIndex;
    run.slide(run.at(room->pipePieces[k]), run.at(room->laidPipes[k]) + Vec2(60, 80), 10);
    shoot("garden-20-pipes-carried.png");
    run.glide(run.at(room->laidPipes[k]), 4);
    run.lift();
    run.game().advance(1.4);
    shoot("garden-21-pipes-laid.png");
    ASSERT_TRUE(player.layPipes()) << player.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    shoot("garden-22-panel.png");
}

}  // namespace

#endif  // the SDL backend

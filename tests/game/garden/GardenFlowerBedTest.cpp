// The flower-bed close-up: the shovel digs only with its blade on a pot and cannot be taken while
// it digs, and leaving the room mid-dig silences the dig's loop; a pot takes one seed; the can
// waters with its spout, and the flower bed closes once however long the last flower is
// watered while it grows.
#include <gtest/gtest.h>

#include "GardenRun.h"
#include "rooms/GardenTables.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

GardenCleaning* openAtShovel(GardenRun& run) {
    GardenCleaning* room = run.openFlowerBedAt(1);
    if (room && !run.advanceUntil([&] { return run.hints().arrow && room->shovel->numberOfRunningActions() == 0; }, 2.0)) {
        return nullptr;
    }
    return room;
}

TEST(GardenFlowerBed, TheShovelDigsWithItsBladeOnAPotAndIsNotTakenWhileItDigs) {
    GardenRun run;
    GardenCleaning* room = openAtShovel(run);
    ASSERT_NE(room, nullptr);
    run.press(run.at(room->shovel));
    ASSERT_TRUE(room->flowerToolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2, 3}));
    // The grip over pot 3's spot digs nothing: the blade is down and to the left of it. (Come
    // from above, so that the blade passes over no pot on the way.)
    const Vec2 pot3 = run.at(room->sownSeeds[3]);
    run.glide(Vec2(1165, 700), 6);
    run.glide(Vec2(pot3.x, 700), 6);
    run.glide(pot3 + Vec2(0, 20), 10);
    EXPECT_EQ(room->digIndex, 0);
    run.glide(pot3 - garden::kShovelProbe, 10);
    EXPECT_EQ(room->digIndex, 3);
    EXPECT_FALSE(room->flowerToolHeld);
    EXPECT_TRUE(run.game().isLoopingEffectPlaying("garden_dig.mp3"));
    EXPECT_FALSE(run.hints().shows(3));
    run.lift();
    // While it digs and walks home it is not taken.
    run.game().advance(1.0);
    run.press(run.at(room->shovel));
    EXPECT_FALSE(room->flowerToolHeld);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->dugCount == 1; }, 4.0));
    EXPECT_FALSE(run.game().isLoopingEffectPlaying("garden_dig.mp3"));
    EXPECT_EQ(room->soils[3]->pictureName(), "Garden_Flower_soil_3.png");
    EXPECT_EQ(room->soils[3]->opacity(), 255);
    ASSERT_TRUE(run.waitIdle(room->shovel));
    run.game().step();  // the arrow takes its place in the next frame
    EXPECT_TRUE(run.hints().arrow) << "the shovel's arrow again for the next pot ";
    run.press(run.at(room->shovel));
    EXPECT_TRUE(room->flowerToolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2})) << "pot 3 is dug";
    run.lift();
}

TEST(GardenFlowerBed, LeavingTheRoomWhileTheShovelDigsSilencesTheDig) {
    GardenRun run;
    GardenCleaning* room = openAtShovel(run);
    ASSERT_NE(room, nullptr);
    run.slide(run.at(room->shovel), run.at(room->sownSeeds[3]) - garden::kShovelProbe);
    run.lift();
    ASSERT_TRUE(run.game().isLoopingEffectPlaying("garden_dig.mp3"));
    // The exit popup's YES (or a panel button) replaces the room's scene.
    run.game().runner().replaceScene(engine::Scene::create());
    run.game().stepFrames(2);
    EXPECT_EQ(run.room(), nullptr);
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
}

TEST(GardenFlowerBed, APotTakesOneSeedTheSeedIsNotTakenWhileItFliesAndStaysPickableHidden) {
    GardenRun run;
    GardenCleaning* room = run.openFlowerBedAt(2);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 2.0));
    engine::Sprite* seed = room->looseSeed;
    const Vec2 bag = run.at(seed);
    EXPECT_TRUE(engine::contains(uikit::boxIn(room, seed), run.hints().arrowTip)) << "the arrow's tip is on the seed";

    // Let go half-way: it flies back to the bag, hidden there, and is not taken on its way.
    run.slide(bag, Vec2(800, 500), 8);
    run.lift();
    run.game().advance(0.2);
    run.press(run.at(seed));
    EXPECT_FALSE(room->flowerToolHeld);
    run.lift();
    ASSERT_TRUE(run.waitIdle(seed));
    EXPECT_FALSE(seed->isVisible());
    run.press(bag);
    ASSERT_TRUE(room->flowerToolHeld) << "hidden at the bag, it is still there to take";
    EXPECT_TRUE(seed->isVisible());

    // Into pot 1; while it flies in and back (about 1 s), pressing it or the bag takes nothing,
    // so pot 1 cannot be sown twice before it shows its seed.
    // From above, so that it passes over no other pot on the way.
    const Vec2 pot1 = run.at(room->sownSeeds[1]);
    run.glide(Vec2(pot1.x, bag.y), 12);
    run.glide(pot1, 8);
    EXPECT_EQ(room->sowIndex, 1);
    run.lift();
    for (int frame = 0; seed->numberOfRunningActions() > 0; ++frame) {
        run.game().touchDown(frame % 2 ? bag : run.at(seed));
        run.game().step();
        EXPECT_FALSE(room->flowerToolHeld) << frame;
        run.game().touchMove(pot1);
        run.lift();
    }
    ASSERT_TRUE(run.waitIdle(seed));
    EXPECT_EQ(room->sownCount, 1);
    EXPECT_EQ(room->sownSeeds[1]->opacity(), 255);
    run.press(bag);
    ASSERT_TRUE(room->flowerToolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{2, 3}));
    run.glide(Vec2(pot1.x, bag.y), 12);
    run.glide(pot1, 8);
    EXPECT_TRUE(room->flowerToolHeld) << "a sown pot takes no second seed";
    run.lift();
}

TEST(GardenFlowerBed, TheCanWatersWithItsSpoutAndTheFlowerBedClosesOnce) {
    GardenRun run;
    GardenCleaning* room = run.openFlowerBedAt(3, [](GardenCleaning& g) {
        for (int k = 1; k <= garden::kPotCount; ++k) g.sownSeeds[k]->setOpacity(255);
    });
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run.waitIdle(room->wateringCan));
    EXPECT_FALSE(run.hints().any()) << "no hint until the can is held";
    run.press(run.at(room->wateringCan));
    ASSERT_TRUE(room->flowerToolHeld);
    EXPECT_EQ(room->wateringCan->rotation(), -30.0f);
    EXPECT_TRUE(room->shower->isActive());
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2, 3}));
    // The can's middle over pot 3 waters nothing; its spout does. (Come from above, so that the
    // spout passes over no pot on the way.)
    const Vec2 pot3 = run.at(room->sownSeeds[3]);
    run.glide(Vec2(1165, 650), 6);
    run.glide(Vec2(pot3.x, 650), 6);
    run.glide(pot3, 10);
    EXPECT_EQ(room->flowers[3]->scale(), 0.0f);
    run.glide(pot3 - garden::kCanProbe, 10);
    run.glide(Vec2(1200, 700), 5);
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return GardenCleaning::isLive(room->flowers[3]); }, 1.0));
    EXPECT_FALSE(room->sownSeeds[3]->isVisible());
    EXPECT_FALSE(room->shower->isActive());
    // Taken again, the can marks only the pots still to water.
    run.game().advance(1.1);
    run.press(run.at(room->wateringCan));
    ASSERT_TRUE(room->flowerToolHeld);
    EXPECT_EQ(run.hints().arrows, (std::vector<int>{1, 2}));
    const Vec2 pot2 = run.at(room->sownSeeds[2]) - garden::kCanProbe;
    run.glide(pot2, 10);
    run.wiggle(pot2, 10);
    // Pot 1 watered all the while its flower grows: every move starts one more grow and one
    // more Func_FlowerGrowDone, and the flower bed still closes once.
    const Vec2 pot1 = run.at(room->sownSeeds[1]) - garden::kCanProbe;
    run.glide(pot1, 10);
    run.wiggle(pot1, 20);
    EXPECT_GT(room->flowers[1]->numberOfRunningActions(), 20u);
    run.glide(Vec2(1200, 700), 5);
    ASSERT_TRUE(run.advanceUntil([&] { return room->flowerStep == 4; }, 1.0));
    EXPECT_TRUE(room->grownFlowers->isVisible());
    run.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->flowerPopup->scale() == 0.0f && room->toolNumber == 2; }, 3.0));
    run.game().advance(1.0);
    EXPECT_EQ(room->toolNumber, 2) << "closed and moved on once";
    EXPECT_EQ(room->flowerStep, 4);
    EXPECT_EQ(room->flowerPopup->numberOfRunningActions(), 0u);
}

}  // namespace

// The kitchen played from its first stage to the open level-complete panel, seeded: every stage
// with hints is played by following them only, as a child would; the pipe puzzle (no hints) and
// the fridge shelves (the held object's place is its pulsing shadow) by what the picture shows.
// Then what the finished room looks like, and the panel opening by itself 4 s after the last
// object is placed.
#include <gtest/gtest.h>

#include <cmath>

#include "KitchenAt.h"
#include "engine/engine.h"
#include "rooms/HintPlayer.h"
#include "rooms/KitchenTables.h"

namespace {

using engine::Vec2;

// Drags what is under `from` to `to` in a quick stroke and lifts the finger there.
void dragAlong(RoomRun& run, Vec2 from, Vec2 to) {
    run.slideFinger(from, to, 12);
    run.game().step();
    run.game().touchUp(to);
    run.game().step();
}

// Stage 8 as a child plays it: take a piece waiting in the panel and put it in the gap of its
// shape (the gap is where the piece lies once fitted).
bool fitPipePieces(RoomRun& run, KitchenCleaning& room) {
    const double end = run.game().now() + 60.0;
    while (room.stage == 8 && run.game().now() < end) {
        bool moved = false;
        for (int n = 1; n <= room.pipePieces.count() && !moved; ++n) {
            engine::Sprite* piece = room.pipePieces[n];
            if (piece->tag() == rooms::kDoneTag || piece->scale() == 0 || piece->numberOfRunningActions() > 0) continue;
            dragAlong(run, centreOf(room, piece), kitchen::kPipeTargets[n - 1]);
            moved = true;
        }
        if (!moved) run.game().step();
    }
    return room.stage > 8;
}

// Stage 17 as a child plays it: press the ringed basket, look for the shadow that pulses, and
// carry the object there.
bool arrangeFridge(RoomRun& run, KitchenCleaning& room) {
    const double end = run.game().now() + 120.0;
    while (room.stage == 17 && run.game().now() < end) {
        if (!run.advanceUntil([&] { return RoomRun::read(*room.hintLayer).ring; }, 10.0)) return false;
        const Vec2 basket = RoomRun::read(*room.hintLayer).ringAt;
        run.game().touchDown(basket);
        run.game().step();
        const engine::Sprite* pulsing = nullptr;
        for (int n = 1; n <= room.arrangeShadows.count(); ++n) {
            if (room.arrangeShadows[n]->numberOfRunningActions() > 0) pulsing = room.arrangeShadows[n];
        }
        if (!room.toolHeld || !pulsing) {
            run.game().touchUp(basket);
            run.game().step();
            continue;  // the object is still coming out of the basket
        }
        const Vec2 place = centreOf(room, pulsing);
        for (int i = 1; i <= 12 && room.toolHeld; ++i) {
            run.game().touchMove(engine::lerp(basket, place, static_cast<float>(i) / 12.0f));
            run.game().step();
        }
        run.game().touchUp(run.game().fingerPoint());
        run.game().step();
    }
    return room.stage > 17;
}

TEST(KitchenPlay, FromTheTrashToTheTidiedFridgeAndThePanelOpeningByItself) {
    RoomRun run;
    run.open(KitchenCleaning::createScene());
    auto* room = run.layer<KitchenCleaning>();
    ASSERT_NE(room, nullptr);
    // Object 3 looks the same on the floor and on the shelf; the others have a dropped look.
    for (int n = 1; n <= room->droppedObjects.count(); ++n) {
        const std::string look = n == 3 ? "Kitchen_Obj_3.png" : "Kitchen_Obj_" + std::to_string(n) + "_Dropped.png";
        EXPECT_EQ(room->droppedObjects[n]->pictureName(), look);
    }

    HintPlayer player(run, *room);
    auto failure = [&] { return player.failure() + " (" + room->stageRow(room->stage)->task + ")"; };
    for (int stage = 2; stage <= 8; ++stage) ASSERT_TRUE(player.playUntilStage(stage, 240.0)) << failure();
    ASSERT_TRUE(waitUntilReady(run, *room));
    EXPECT_FALSE(RoomRun::read(*room->hintLayer).any()) << "the pipe puzzle shows no hint";
    ASSERT_TRUE(fitPipePieces(run, *room)) << "stuck in the pipe puzzle";
    for (int stage = 10; stage <= 17; ++stage) ASSERT_TRUE(player.playUntilStage(stage, 240.0)) << failure();
    ASSERT_TRUE(arrangeFridge(run, *room)) << "stuck at the fridge shelves";

    // The last object is placed now; the panel opens 4 s later with no further touch.
    const double placedAt = run.game().now();
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->numberOfRunningActions() > 0; }, 6.0));
    EXPECT_NEAR(run.game().now() - placedAt, 4.0, 2.5 / 60.0) << "func_OpenLevelcomplete 4 s after the last placement";
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 2.0));

    // What the child has done, as the room sees it.
    EXPECT_TRUE(room->dryTrash.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room->wetTrash.allTagged(rooms::kDoneTag));
    EXPECT_TRUE(room->droppedObjects.allTagged(rooms::kDoneTag));
    for (int n = 1; n <= room->shelfObjects.count(); ++n) EXPECT_TRUE(room->shelfObjects[n]->isVisible());
    for (const rooms::SpriteGroup* dirt : {&room->kitchenBroomDirts, &room->kitchenMopDirts, &room->kitchenWebs}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
        EXPECT_TRUE(dirt->allTagged(rooms::kDoneTag));
    }
    EXPECT_TRUE(room->platformDirts.allTagged(rooms::kSecondDoneTag));
    EXPECT_TRUE(room->pipePieces.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->piecesShown, 9) << "three at the start, one count per fit";
    EXPECT_EQ(room->sinkTowelDirt->opacity(), 0);
    EXPECT_EQ(room->sinkSpongeDirt->opacity(), 0);
    EXPECT_EQ(room->sinkFoam->opacity(), 0);
    EXPECT_FALSE(room->sinkWater->isVisible());
    EXPECT_TRUE(room->fridgeTrash.allTagged(rooms::kDoneTag));
    EXPECT_EQ(room->fridgeDirt->opacity(), 0);
    EXPECT_TRUE(room->arrangeObjects.allTagged(rooms::kDoneTag));
    for (int n = 1; n <= room->arrangeShadows.count(); ++n) {
        EXPECT_EQ(room->arrangeShadows[n]->opacity(), 255);
        EXPECT_EQ(room->arrangeShadows[n]->color(), engine::Color3B::White);
    }
    EXPECT_EQ(room->objectsShown, 14);
    for (const engine::Layer* closeUp : {room->pipePopup, room->sinkPopup, room->fridgePopup}) {
        EXPECT_EQ(closeUp->scale(), 0.0f);
    }

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFiles()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

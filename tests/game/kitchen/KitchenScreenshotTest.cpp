// Screenshots of the kitchen, one moment of each group of stages, drawn by the SDL backend's
// off-screen renderer with the generated asset pack while the room runs headless on the
// virtual clock: the trash and its bins, the fallen objects, the floor and the cobwebs, the
// worktop, the cupboard, the pipe puzzle, the sink with the towel held over it and with running
// water, the fridge trash, the basket with a pulsing shadow, and the panel. The pictures go to
// $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary directory) for people
// to look at; each frame is checked against the scene it was drawn from, picture by picture
// (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <memory>
#include <string>

#include "KitchenAt.h"
#include "roomkit/Screenshots.h"
#include "rooms/KitchenTables.h"

namespace {

using engine::Vec2;

class KitchenShots : public testing::Test {
protected:
    void shoot(const std::string& name) {
        roomkit::ScreenCamera camera("kitchen");
        ASSERT_TRUE(camera.ok()) << camera.error();
        camera.shoot(run().game().runner(), name);
    }
    // A new kitchen (on a new fixture) playing `stage`.
    KitchenCleaning* at(int stage) {
        run_.reset();
        run_ = std::make_unique<RoomRun>();
        KitchenCleaning* room = openKitchenAt(*run_, stage);
        if (!room) return nullptr;
        tidyEarlierStages(*room, stage);
        run_->game().advance(0.3);  // the hints have started to move
        return room;
    }
    RoomRun& run() { return *run_; }
    // Takes up what is under `from` and drags it to `to`, the finger staying down.
    void holdAt(Vec2 from, Vec2 to) { run_->slideFinger(from, to, 20); }

    std::unique_ptr<RoomRun> run_;
};

TEST_F(KitchenShots, EveryGroupOfStages) {
    KitchenCleaning* room = at(1);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->dryTrash[2]), Vec2(560, 330));
    shoot("kitchen-01-trash.png");

    room = at(2);
    ASSERT_NE(room, nullptr);
    shoot("kitchen-02-objects.png");

    room = at(3);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->broom), room->kitchenBroomDirts[1]->position() + Vec2(0, 100));
    run_->wiggle(room->kitchenBroomDirts[1]->position() + Vec2(0, 100), 25);
    shoot("kitchen-03-floor-broom.png");

    room = at(5);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->webTool), room->kitchenWebs[2]->position() - Vec2(0, 75));
    shoot("kitchen-04-cobwebs.png");

    room = at(6);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->towel), room->platformDirts[1]->position());
    run_->wiggle(room->platformDirts[1]->position(), 25);
    shoot("kitchen-05-worktop.png");

    room = at(7);
    ASSERT_NE(room, nullptr);
    shoot("kitchen-06-cupboard.png");

    room = at(8);
    ASSERT_NE(room, nullptr);
    run_->game().advance(2.0);  // the first three pieces are in the panel
    holdAt(centreOf(*room, room->pipePieces[3]), kitchen::kPipeTargets[2]);  // one fitted, to show both looks
    run_->game().touchUp(kitchen::kPipeTargets[2]);
    run_->game().advance(2.2);  // piece 4 has come into the freed slot
    holdAt(centreOf(*room, room->pipePieces[1]), Vec2(560, 620));
    shoot("kitchen-07-pipe.png");

    room = at(10);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->towel), kitchen::kSinkWipeArrow + Vec2(60, 40));
    run_->wiggle(kitchen::kSinkWipeArrow + Vec2(60, 40), 25);
    shoot("kitchen-08-sink-towel.png");

    room = at(13);
    ASSERT_NE(room, nullptr);
    run_->game().tap(centreOf(*room, room->sinkTap));
    run_->game().advance(1.2);
    shoot("kitchen-09-sink-water.png");

    room = at(15);
    ASSERT_NE(room, nullptr);
    holdAt(centreOf(*room, room->fridgeTrash[4]), Vec2(330, 380));
    shoot("kitchen-10-fridge-trash.png");

    room = at(16);
    ASSERT_NE(room, nullptr);
    shoot("kitchen-11-fridge-dirt.png");

    room = at(17);
    ASSERT_NE(room, nullptr);
    run_->game().advance(1.0);  // object 1 is out of the basket
    holdAt(centreOf(*room, room->basketBack), Vec2(420, 420));
    run_->game().advance(0.9);  // the shadow near the top of its pulse
    shoot("kitchen-12-basket-shadow.png");

    room = at(18);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(run_->advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    shoot("kitchen-13-panel.png");
}

}  // namespace

#endif  // SDL backend

// Screenshots of the bedroom at the moments people need to judge it by eye: the litter task,
// the window close-up while spraying and drying, the jigsaw, the pillow panel with its lock
// badges, the video offer and the finished room. Drawn by the SDL backend's off-screen renderer
// from the headless run, the room played by its hints up to each moment. The pictures go to
// $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary directory); each frame
// is checked against the scene it was drawn from, picture by picture (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "BedroomPlayer.h"
#include "BedroomRun.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

class BedroomShots : public roomkit::ShotsFixture<BedroomRun, BedRoomCleaning> {
protected:
    BedroomShots() : ShotsFixture("bedroom") {}
    BedRoomCleaning* open() override { return run.open(); }
    void playUntil(int task) {
        BedroomPlayer child(run, *room);
        ASSERT_TRUE(child.playUntil(task)) << child.failure();
    }
};

TEST_F(BedroomShots, TheMainViewTasks) {
    BedroomPlayer child(run, *room);
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.arrows.size() == 10; }));
    shoot("bedroom-01-litter.png");

    // A wet piece on its way to the green bin, the arrow over the bin.
    const Vec2 piece = room->wetLitter[1]->position();
    run.slide(piece, Vec2(300, 330), 10);
    run.game().advance(0.6);
    shoot("bedroom-02-litter-carried.png");
    run.lift();

    playUntil(2);
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return !h.arrows.empty(); }));
    shoot("bedroom-03-objects.png");
    playUntil(3);
    ASSERT_TRUE(child.pressArrowedTool());
    run.glide(room->cobwebs[1]->position() - Vec2(0, 123), 8);
    run.wiggle(room->cobwebs[1]->position() - Vec2(0, 123), 20);
    shoot("bedroom-04-cobweb-brush.png");
    run.lift();
}

TEST_F(BedroomShots, TheCloseUps) {
    playUntil(4);
    BedroomPlayer child(run, *room);
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.ring; }));
    shoot("bedroom-05-window-ring.png");
    ASSERT_TRUE(child.tapRing());
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.hand; }));
    run.game().advance(1.0);
    shoot("bedroom-06-window-hand.png");
    ASSERT_TRUE(child.followHand([&] { return room->waterDrops->opacity() >= 150; }, false));
    shoot("bedroom-07-window-spraying.png");
    run.wiggle(room->glassDirt->position(), 30, 20);
    run.lift();
    ASSERT_TRUE(child.followHand([&] { return room->glassDirt->opacity() <= 120; }, false));
    shoot("bedroom-08-window-drying.png");
    run.lift();
    ASSERT_TRUE(child.followHand([&] { return room->windowStep == 3; }));
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == 5; }, 2.0));
    ASSERT_TRUE(child.tapRing());
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.hand; }));
    run.game().advance(0.8);
    shoot("bedroom-09-jigsaw.png");
    ASSERT_TRUE(child.followHand([&] { return !room->pieceHeld; }));
    run.game().advance(1.5);
    // The next piece half-way to its slot.
    int next = 1;
    while (room->slotMarkers[next]->opacity() == 0) ++next;
    const Vec2 start = room->pieceStarts[static_cast<std::size_t>(next)];
    run.slide(start, engine::lerp(start, room->slotMarkers[next]->position(), 0.6f), 10);
    shoot("bedroom-10-jigsaw-piece.png");
    run.lift();
}

TEST_F(BedroomShots, TheBroomTheMopAndTheClothes) {
    playUntil(6);
    BedroomPlayer child(run, *room);
    for (auto [task, stains] : {std::pair{6, &room->floorStains}, std::pair{7, &room->wetStains}}) {
        ASSERT_EQ(room->toolNumber, task);
        ASSERT_TRUE(child.pressArrowedTool());
        const Vec2 grip = (*stains)[1]->position() + Vec2(0, 108);  // the working end 108 below
        run.glide(grip, 8);
        run.wiggle(grip, 25);
        shoot(task == 6 ? "bedroom-16-broom.png" : "bedroom-17-mop.png");
        run.lift();
        playUntil(task + 1);
    }
    ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return !h.arrows.empty(); }));
    const Vec2 garment = room->clothes[2]->position();
    run.slide(garment, engine::lerp(garment, room->shelfPlaces[2]->position(), 0.35f), 10);
    run.game().advance(0.6);
    shoot("bedroom-18-clothes.png");
    run.lift();
}

TEST_F(BedroomShots, TheDressUpPanelAndTheVideoOffer) {
    playUntil(9);
    BedroomPlayer child(run, *room);
    const BedRoomCleaning::DressUpSet& pillows = room->dressUp[1];
    run.game().advance(1.5);  // the panel slides in, its badges show
    shoot("bedroom-11-pillow-panel.png");
    run.game().tap(pillows.downButton->position());
    run.game().advance(0.5);
    shoot("bedroom-12-pillow-page-2.png");
    run.game().tap(pillows.thumbnails[6]->position());
    run.game().advance(1.0);
    shoot("bedroom-13-video-offer.png");
    run.game().tap(room->closeButton->parent()->convertToWorldSpace(room->closeButton->position()));
    run.game().advance(1.2);
    run.game().tap(pillows.upButton->position());
    run.game().step();
    run.game().tap(pillows.thumbnails[1]->position());
    run.game().advance(0.5);
    shoot("bedroom-14-pillow-chosen.png");
    run.game().tap(pillows.doneButton->position());
    run.game().step();
    ASSERT_EQ(room->toolNumber, 10);
    ASSERT_TRUE(child.playTask()) << child.failure();
    run.game().advance(0.5);
    shoot("bedroom-15-finished.png");
}

}  // namespace

#endif  // SDL off-screen renderer

// Screenshots of the playroom, one moment of each task group, drawn by the SDL backend's
// off-screen renderer from the headless run (the room played by its hints up to that moment).
// The pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary
// directory) for people to look at; each frame is checked against the scene it was drawn from, picture by picture
// (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "PlayroomPlayer.h"
#include "PlayroomRun.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

class PlayroomShots : public roomkit::ShotsFixture<PlayroomRun, KidsRoomCleaning> {
protected:
    PlayroomShots() : ShotsFixture("playroom") {}
    KidsRoomCleaning* open() override { return run.open(); }
    void playTo(int task) {
        PlayroomPlayer child(run, *room);
        ASSERT_TRUE(child.playUntil(task)) << child.failure();
        ASSERT_TRUE(run.advanceUntil([&] { return run.hints().any(); }, 4.0));
        run.game().advance(0.6);
    }
    // Takes the tool under the single arrow and rubs its working end over `target`.
    void rubWith(int task, Vec2 target, int moves) {
        PlayroomPlayer child(run, *room);
        ASSERT_TRUE(child.pressArrowedTool());
        const Vec2 grip = target - KidsRoomCleaning::probeOffset(task);
        run.glide(grip, 10);
        run.wiggle(grip, moves, 14);
    }
};

TEST_F(PlayroomShots, EachTaskGroupIsLegible) {
    playTo(1);
    shoot("playroom-01-start.png");
    run.slide(room->wetLitter[1]->position(), Vec2(1000, 300), 12);  // on its way to the green bin
    shoot("playroom-02-litter.png");
    run.lift();

    playTo(2);
    run.slide(room->misplacedToys[1]->position(), Vec2(330, 480), 12);
    shoot("playroom-03-toys.png");
    run.lift();

    playTo(3);
    shoot("playroom-04-bag-arrow.png");
    run.tapAt(room->schoolBag->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().ring; }, 2.0));
    shoot("playroom-05-bag-closed.png");
    run.tapAt(run.hints().ringAt);
    ASSERT_TRUE(run.advanceUntil([&] { return !run.hints().arrows.empty(); }, 2.0));
    run.slide(room->tableThings[3]->position(), playroom::kPackArrowAt, 12);
    run.lift();
    run.game().advance(1.2);
    run.slide(room->tableThings[5]->position() + Vec2(0, 40), Vec2(850, 300), 10);
    shoot("playroom-06-bag-packing.png");
    run.lift();
    run.game().advance(1.0);

    playTo(4);
    rubWith(4, room->floorStains[3]->position(), 30);
    shoot("playroom-07-broom.png");
    run.lift();

    playTo(5);
    rubWith(5, room->wetStains[4]->position(), 30);
    shoot("playroom-08-mop.png");
    run.lift();

    playTo(6);
    rubWith(6, room->waterDrops[6]->position(), 40);
    shoot("playroom-09-spray.png");
    run.lift();

    playTo(7);
    rubWith(7, room->wallStains[1]->position(), 40);
    shoot("playroom-10-wall-towel.png");
    run.lift();

    playTo(8);
    rubWith(8, room->bedStains[2]->position(), 30);
    shoot("playroom-11-bed-towel.png");
    run.lift();

    playTo(9);
    shoot("playroom-12-mirror-arrow.png");
    run.tapAt(room->mirror->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().hand; }, 3.0));
    run.game().advance(1.0);
    shoot("playroom-13-mirror-open.png");
    run.slide(room->mirrorPieces[4]->position(), playroom::kMirrorTargets[3], 12);
    run.lift();
    run.game().advance(0.7);
    run.slide(room->mirrorPieces[1]->position(), Vec2(900, 450), 12);
    shoot("playroom-14-mirror-piece.png");
    run.lift();

    PlayroomPlayer child(run, *room);
    ASSERT_TRUE(child.playTask()) << child.failure();
    shoot("playroom-15-level-complete.png");
}

}  // namespace

#endif  // the SDL backend

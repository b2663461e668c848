// Screenshots of the bathroom, one moment of each stage group, drawn by the SDL backend's
// off-screen renderer from the headless run (the room played by its hints up to that moment).
// The pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary
// directory) for people to look at; each frame is checked against the scene it was drawn from, picture by picture
// (roomkit/PictureCheck.h).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <string>

#include "BathroomAt.h"
#include "HintPlayer.h"
#include "RoomRun.h"
#include "roomkit/ShotsFixture.h"
#include "rooms/BathRoomTables.h"
#include "screens/Exitpopup.h"

namespace {

using engine::Vec2;

class BathroomShots : public roomkit::ShotsFixture<RoomRun, BathRoomCleaning> {
protected:
    BathroomShots() : ShotsFixture("bathroom") {}
    BathRoomCleaning* open() override {
        run.open(BathRoomCleaning::createScene());
        return run.layer<BathRoomCleaning>();
    }
    void playTo(int stage) {
        HintPlayer player(run, *room);
        ASSERT_TRUE(player.playUntilStage(stage, 300.0)) << player.failure();
        if (stage == bathroom::kLastStage) return;  // nothing more to show
        // The stage's own hints: arrows on the pieces in stages 1 and 2, else the ring on the tool.
        const bool arrows = stage <= 2;
        ASSERT_TRUE(run.advanceUntil([&] {
            const HintsShown shown = RoomRun::read(*room->hintLayer);
            return arrows ? !shown.arrows.empty() : shown.ring;
        }, 10.0));
    }
    // Takes the ringed tool and rubs its working end over `target` for `moves` moves.
    void rubWithTool(engine::Node* tool, Vec2 target, int moves) {
        const Vec2 finger = target - room->toolStage().probeOffset;
        run.slideFinger(tool->position(), finger, 10);
        run.wiggle(finger, moves, 14);
    }
};

TEST_F(BathroomShots, EachStageGroupIsLegible) {
    // Trash: a piece on its way to the bin, the arrow on the bin.
    playTo(1);
    shoot("bath-01-start.png");
    run.slideFinger(room->trashPieces[5]->position(), Vec2(330, 200), 12);
    shoot("bath-02-trash.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(2);
    run.slideFinger(room->droppedItems[1]->position(), Vec2(860, 520), 12);
    shoot("bath-03-items.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(3);
    rubWithTool(room->broom, room->broomDirts[1]->position(), 30);
    shoot("bath-04-broom.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(4);
    rubWithTool(room->mop, room->mopDirts[2]->position(), 30);
    shoot("bath-05-mop.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(5);
    rubWithTool(room->webTool, room->cobwebs[2]->position(), 30);
    shoot("bath-06-cobwebs.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(6);
    rubWithTool(room->sprayTool, room->wallStains[1]->position(), 8);
    shoot("bath-07-spray.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(7);
    rubWithTool(room->towel, room->wallStains[2]->position(), 30);
    shoot("bath-08-towel.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(9);
    shoot("bath-09-tub-open.png");
    rubWithTool(room->liquidTool, room->liquidDrops[1]->position(), 20);
    shoot("bath-10-tub-soap.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(10);
    rubWithTool(room->sponge, room->fullFoam->position(), 30);
    shoot("bath-11-tub-sponge.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(11);
    rubWithTool(room->shower, room->fullFoam->position(), 30);
    shoot("bath-12-tub-shower.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(12);
    rubWithTool(room->towel, room->waterDrops[3]->position(), 10);
    shoot("bath-13-tub-towel.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(13);
    run.game().tap(centreOf(*room, room->tap));
    run.game().advance(1.5);
    shoot("bath-14-tub-tap.png");

    playTo(15);
    shoot("bath-15-toilet-open.png");
    rubWithTool(room->germsBottle, room->germs[1]->position(), 10);
    shoot("bath-16-toilet-germs.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(16);
    rubWithTool(room->toiletBrush, room->toiletDirtUpper->position(), 30);
    shoot("bath-17-toilet-brush.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(18);
    rubWithTool(room->shower, room->liquidSpread->position(), 25);
    shoot("bath-18-toilet-shower.png");
    run.game().touchUp(run.game().fingerPoint());

    playTo(19);
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    shoot("bath-19-level-complete.png");
}

TEST_F(BathroomShots, ExitPopupOverTheRoom) {
    playTo(3);
    run.game().pressBack();
    run.game().advance(0.2);
    ASSERT_NE(run.layer<Exitpopup>(), nullptr);
    shoot("bath-20-exit-popup.png");
}

}  // namespace

#endif  // the SDL backend

// Screenshots of the office, one moment of each stage group, drawn by the SDL backend's
// off-screen renderer from the headless game as a child plays it: trash, towel, books,
// cobwebs, items, chair, screen, mouse, keyboard, case inside, wiring and the panel. The
// pictures go to $NESTSWEEP_SCREENSHOT_DIR (default: a folder under the test temporary
// directory) for people to look at; each frame is checked against the scene it was drawn from,
// picture by picture (roomkit/PictureCheck.h), and a moment must show what it should (no hint in
// stages 20 and 24, where the picture alone must tell the task).
#include <gtest/gtest.h>

#if __has_include("sdl/offscreen_renderer.h")

#include <functional>
#include <string>
#include <vector>

#include "ChildPlayer.h"
#include "OfficeRun.h"
#include "roomkit/Screenshots.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

// One moment: the stage it is taken in, and what the finger does first (it stays down).
struct Moment {
    const char* file;
    int stage;
    std::function<void(OfficeRun&)> pose;
    bool hintsExpected = true;
};

void hold(OfficeRun& run, const engine::Node* thing, Vec2 to) {
    run.game().touchDown(run.centreOf(thing));
    run.game().step();
    run.moveFinger(to, 10);
}

const std::vector<Moment>& moments() {
    static const std::vector<Moment> list = {
        {"office-01-trash.png", 1, [](OfficeRun& r) { hold(r, r.room().trashPieces[1], Vec2(1100, 330)); }},
        {"office-02-towel.png", 2, [](OfficeRun& r) {
             hold(r, r.room().towel, r.room().dirtSpots[5]->position());
             r.wiggle(r.room().dirtSpots[5]->position(), 30);
         }},
        {"office-03-books.png", 3, [](OfficeRun& r) { hold(r, r.room().floorBooks[1], Vec2(900, 330)); }},
        {"office-04-cobwebs.png", 4, [](OfficeRun& r) {
             hold(r, r.room().webTool, r.room().cobwebs[1]->position() - Vec2(0, 75));
             r.wiggle(r.room().cobwebs[1]->position() - Vec2(0, 75), 30);
         }},
        {"office-05-items.png", 5, [](OfficeRun& r) {
             hold(r, r.room().items[2], Vec2(760, 260));
             r.game().advance(1.0);  // the silhouette at its brightest
         }, false},
        {"office-06-chair.png", 9, [](OfficeRun& r) { r.game().advance(1.0); }},
        {"office-07-screen.png", 12, [](OfficeRun& r) {
             hold(r, r.room().bottle, r.room().drops[1]->position() - Vec2(-35, 100));
             r.game().advance(0.3);
         }},
        {"office-07a-screen-wipe.png", 13, [](OfficeRun& r) {
             hold(r, r.room().towel, Vec2(600, 420));
             r.wiggle(Vec2(600, 420), 25);
         }},
        {"office-07b-plug.png", 14, [](OfficeRun& r) { r.game().advance(0.5); }},
        {"office-07c-mouse-cover.png", 16, [](OfficeRun& r) { hold(r, r.room().towel, Vec2(760, 360)); }},
        {"office-07d-mouse-inside.png", 19, [](OfficeRun& r) { r.game().advance(0.5); }},
        {"office-08-mouse.png", 20, [](OfficeRun& r) { r.game().advance(1.0); }, false},
        {"office-08b-keyboard-grime.png", 22, [](OfficeRun& r) { hold(r, r.room().sponge, Vec2(560, 330)); }},
        {"office-08c-keyboard-dust.png", 23, [](OfficeRun& r) {
             hold(r, r.room().brush, Vec2(560, 330));
             r.wiggle(Vec2(560, 330), 25);
         }},
        {"office-09-keyboard.png", 24, [](OfficeRun& r) { r.game().advance(1.0); }, false},
        {"office-09b-screwdriver.png", 25, [](OfficeRun& r) {
             hold(r, r.room().screwdriver, r.positionOf(r.room().computerCase));
             r.game().advance(0.75);  // turning at the first screw
         }, false},
        {"office-10-case-inside.png", 29, [](OfficeRun& r) { r.game().advance(0.5); }},
        {"office-10b-case-brush.png", 30, [](OfficeRun& r) { hold(r, r.room().brush, Vec2(850, 380)); }},
        {"office-10c-new-fan.png", 31, [](OfficeRun& r) { r.game().advance(0.5); }},
        {"office-11-wiring.png", 33, [](OfficeRun& r) {
             r.game().touchDown(Vec2(469, 516));  // wire 1's first end
             r.game().step();
             r.moveFinger(Vec2(540, 380), 10);
         }},
    };
    return list;
}

TEST(OfficeScreenshots, OneMomentOfEachStageGroupIsLegible) {
    OfficeRun run;
    ASSERT_TRUE(run.opened());
    OfficeCleaning& room = run.room();
    ChildPlayer child(run);
    roomkit::ScreenCamera camera("office");
    ASSERT_TRUE(camera.ok()) << camera.error();

    for (const Moment& moment : moments()) {
        ASSERT_GE(moment.stage, room.stage) << moment.file << ": the moments go in stage order";
        ASSERT_TRUE(child.playUntilStage(moment.stage)) << child.failure();
        ASSERT_TRUE(run.advanceUntil([&] { return room.stageEntered(); }, 4.0));
        run.game().advance(2.1);  // the stage's hints are up (or not, where there are none)
        moment.pose(run);
        const HintsShown hints = run.hints();
        EXPECT_EQ(hints.any(), moment.hintsExpected) << moment.file;
        camera.shoot(run.game().runner(), moment.file);
        run.game().touchUp(run.game().fingerPoint());
    }

    ASSERT_TRUE(child.playUntilStage(36)) << child.failure();
    ASSERT_TRUE(run.advanceUntil([&] { return room.hudLayer->levelCompleteLayer->scale() == 1.0f; }, 6.0));
    run.game().advance(0.5);
    camera.shoot(run.game().runner(), "office-12-panel.png");
}

}  // namespace

#endif  // SDL backend

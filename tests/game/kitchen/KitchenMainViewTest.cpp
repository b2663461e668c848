// The kitchen's main view where it differs from the frame: each kind of trash reacts only to
// its own bin's mouth, the dry piece of a pair wins the pick-up, overlapping patches are rubbed
// one per move (stages 3 to 6, the worktop with tag 200), a release during the touch lock does
// nothing, and any touch in stage 14 opens the fridge.
#include <gtest/gtest.h>

#include <ostream>

#include "KitchenAt.h"
#include "rooms/KitchenTables.h"

namespace {

using engine::Vec2;

// A bobbing arrow marks `point` when its tip is on it or at most 20 above it.
bool marks(Vec2 tip, Vec2 point) { return tip.x == point.x && tip.y >= point.y && tip.y <= point.y + 20; }

// --- Stage 1: the two bins ------------------------------------------------------------------------

struct DropCase {
    const char* name;
    bool dry;       // the piece dragged
    bool ownMouth;  // dragged over its own bin's mouth, or over the other one
};
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

class TrashDrop : public testing::TestWithParam<DropCase> {};

TEST_P(TrashDrop, ThrownTheMomentItMeetsItsOwnMouthIgnoredOverTheOther) {
    const DropCase& c = GetParam();
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 1);
    ASSERT_NE(room, nullptr);
    engine::Sprite* piece = c.dry ? room->dryTrash[1] : room->wetTrash[1];
    const Vec2 home = piece->position();
    const engine::Rect mouth = c.dry == c.ownMouth ? kitchen::kDryBinMouth : kitchen::kWetBinMouth;

    run.game().touchDown(centreOf(*room, piece));
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    EXPECT_EQ(room->heldIsDry, c.dry);
    EXPECT_EQ(room->selectedIndex, 1);
    const HintsShown held = RoomRun::read(*room->hintLayer);
    ASSERT_TRUE(held.arrow);
    const engine::Sprite* ownBin = c.dry ? room->binBack : room->blueBinBack;
    EXPECT_TRUE(marks(held.arrowTip, ownBin->position() + Vec2(0, 50))) << "the arrow points at the piece's own bin";

    // Just above the mouth: the piece's box does not meet it yet.
    const float half = boxOf(*room, piece).size.height / 2;
    run.game().touchMove(Vec2(mouth.midX(), mouth.maxY() + half + 4));
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    // Two points lower the boxes meet; the finger stays down.
    run.game().touchMove(Vec2(mouth.midX(), mouth.maxY() + half - 2));
    run.game().step();
    run.game().touchMove(Vec2(mouth.midX(), mouth.midY()));
    run.game().step();
    if (c.ownMouth) {
        EXPECT_FALSE(room->toolHeld);
        EXPECT_EQ(piece->tag(), rooms::kDoneTag);
        run.game().touchUp(run.game().fingerPoint());
        run.game().advance(1.2);
        EXPECT_EQ(piece->scale(), 0.0f) << "inside the bin";
        EXPECT_EQ(run.effectCount("TrashSound.mp3"), 1);
    } else {
        EXPECT_TRUE(room->toolHeld) << "the other bin's mouth means nothing to this piece";
        EXPECT_NE(piece->tag(), rooms::kDoneTag);
        run.game().touchUp(run.game().fingerPoint());
        run.game().advance(0.6);
        EXPECT_EQ(piece->position(), home) << "released away from its bin, it flies back";
        EXPECT_EQ(piece->localZOrder(), 1);
        EXPECT_EQ(room->selectedIndex, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KindAndMouth, TrashDrop,
    testing::Values(DropCase{"DryOverGrey", true, true}, DropCase{"DryOverBlue", true, false},
                    DropCase{"WetOverBlue", false, true}, DropCase{"WetOverGrey", false, false}),
    [](const testing::TestParamInfo<DropCase>& param) { return param.param.name; });

TEST(KitchenMainView, TrashArrowsNumberDryOneToSixAndWetSevenToTwelveAndTheDryPieceOfAPairWins) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 1);
    ASSERT_NE(room, nullptr);
    const HintsShown idle = RoomRun::read(*room->hintLayer);
    ASSERT_EQ(idle.arrows.size(), 12u);
    EXPECT_TRUE(marks(idle.arrows[0].tip, room->dryTrash[1]->position()));
    EXPECT_EQ(idle.arrows[6].number, 7);
    EXPECT_TRUE(marks(idle.arrows[6].tip, room->wetTrash[1]->position()));

    // Wet piece 2 lies under dry piece 2: a touch on both takes the dry one.
    room->wetTrash[2]->setPosition(room->dryTrash[2]->position());
    run.game().touchDown(room->dryTrash[2]->position());
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    EXPECT_TRUE(room->heldIsDry);
    EXPECT_EQ(room->selectedIndex, 2);
    EXPECT_EQ(room->heldNode(), room->dryTrash[2]);
    run.game().touchUp(run.game().fingerPoint());
}

// --- Stages 3 to 6: one patch per move --------------------------------------------------------------

struct PatchCase {
    const char* name;
    int stage;
    rooms::SpriteGroup KitchenCleaning::*targets;
    engine::Sprite* KitchenCleaning::*tool;
    int doneTag;
};
void PrintTo(const PatchCase& c, std::ostream* out) { *out << c.name; }

class OverlappingPatches : public testing::TestWithParam<PatchCase> {};

TEST_P(OverlappingPatches, AreCleanedOneAfterTheOtherNeverBothInOneMove) {
    const PatchCase& c = GetParam();
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, c.stage);
    ASSERT_NE(room, nullptr);
    const rooms::SpriteGroup& patches = room->*c.targets;
    engine::Sprite* first = patches[1];
    engine::Sprite* second = patches[2];
    second->setPosition(first->position() + Vec2(10, 0));  // both under the probe
    const Vec2 finger = first->position() - room->toolStage().probeOffset;

    run.game().touchDown(centreOf(*room, room->*c.tool));
    run.game().step();
    ASSERT_TRUE(room->toolHeld);
    for (int move = 1; move <= 51; ++move) {
        const int before = patches.opacitySum();
        run.game().touchMove(finger + Vec2(static_cast<float>(move % 2), 0));
        run.game().step();
        ASSERT_EQ(before - patches.opacitySum(), 5) << "move " << move;
    }
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_EQ(second->opacity(), 255) << "the second waits while the first is rubbed";
    EXPECT_NE(first->tag(), c.doneTag);

    // The next move finishes the first and starts on the second.
    run.game().touchMove(finger);
    run.game().step();
    EXPECT_EQ(first->tag(), c.doneTag);
    EXPECT_EQ(second->opacity(), 250);
    for (int move = 1; move <= 51; ++move) {
        run.game().touchMove(finger + Vec2(static_cast<float>(move % 2), 0));
        run.game().step();
    }
    EXPECT_EQ(second->tag(), c.doneTag);
    // The worktop has only these two; the other stages have more patches left.
    EXPECT_EQ(room->stage, patches.count() > 2 ? c.stage : c.stage + 1);
    run.game().touchUp(run.game().fingerPoint());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, OverlappingPatches,
    testing::Values(
        PatchCase{"Broom", 3, &KitchenCleaning::kitchenBroomDirts, &KitchenCleaning::broom, rooms::kDoneTag},
        PatchCase{"Mop", 4, &KitchenCleaning::kitchenMopDirts, &KitchenCleaning::mop, rooms::kDoneTag},
        PatchCase{"Cobwebs", 5, &KitchenCleaning::kitchenWebs, &KitchenCleaning::webTool, rooms::kDoneTag},
        PatchCase{"Worktop", 6, &KitchenCleaning::platformDirts, &KitchenCleaning::towel,
                  rooms::kSecondDoneTag}),
    [](const testing::TestParamInfo<PatchCase>& param) { return param.param.name; });

// --- Taps and the lock ------------------------------------------------------------------------------

TEST(KitchenMainView, ReleaseDuringTheTouchLockDoesNothingUntilTheNextReleaseAfterIt) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 7);
    ASSERT_NE(room, nullptr);
    const engine::Sprite* menu = room->hudLayer->menuButton;
    run.game().tap(kitchen::kSinkAreaRing);  // stage 8 opens at once and locks for 0.5 s
    ASSERT_EQ(room->stage, 8);
    ASSERT_TRUE(room->isTouchLocked());
    run.game().step();
    EXPECT_EQ(menu->opacity(), 0) << "the release fell in the lock: the menu button stays hidden";

    ASSERT_TRUE(waitUntilReady(run, *room));
    run.advanceUntil([&] { return room->pipePieces[1]->numberOfRunningActions() == 0; }, 3.0);
    run.game().tap(centreOf(*room, room->pipePieces[1]));
    run.game().step();
    EXPECT_EQ(menu->opacity(), 255) << "a release after the lock shows it again";
}

TEST(KitchenMainView, InStageFourteenATouchAnywhereOpensTheFridge) {
    RoomRun run;
    KitchenCleaning* room = openKitchenAt(run, 14);
    ASSERT_NE(room, nullptr);
    const HintsShown shown = RoomRun::read(*room->hintLayer);
    ASSERT_TRUE(shown.ring);
    EXPECT_EQ(shown.ringAt, kitchen::kTapAnywhereRing);
    run.game().tap(Vec2(1300, 40));  // an empty corner of the floor
    EXPECT_EQ(room->stage, 15);
    ASSERT_TRUE(waitUntilReady(run, *room));
    EXPECT_EQ(room->fridgePopup->scale(), 1.0f);
}

}  // namespace

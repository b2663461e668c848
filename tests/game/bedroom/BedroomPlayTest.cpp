// The bedroom played from its first task to the open level-complete panel, as a child who looks
// at the hints would: before each step the hint for it must be on screen, and the finger goes
// where that hint points (the tip of an arrow, the ring, the start of the hand). What the room
// looks like at the end is then read from its fields.
#include <gtest/gtest.h>

#include "BedroomRun.h"
#include "engine/engine.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

constexpr double kHintWait = 4.0;  // the slowest hint shows 2.8 s after its tap

class BedroomPlayer {
public:
    BedroomPlayer(BedroomRun& run, BedRoomCleaning& room) : run_(run), room_(room) {}

    // Waits for a hint of the kind `shown` accepts; false if none comes.
    bool waitForHint(const std::function<bool(const BedroomHints&)>& shown) {
        return run_.advanceUntil([&] { return shown(run_.hints()); }, kHintWait);
    }
    bool waitForArrows() {
        return waitForHint([](const BedroomHints& h) { return !h.arrows.empty(); });
    }
    bool waitForTask(int task, double seconds = 3.0) {
        return run_.advanceUntil([&] { return room_.toolNumber == task; }, seconds);
    }
    Vec2 arrowTip(int n) const { return room_.hintLayer->multiArrow(n)->position(); }

    // Presses the item under numbered arrow n and carries it to where the single arrow then
    // points.
    bool carryArrowedItem(int n) {
        const Vec2 from = arrowTip(n);
        run_.game().touchDown(from);
        if (!waitForHint([](const BedroomHints& h) { return h.arrow; })) return false;
        const Vec2 to = run_.hints().arrowTip;
        for (int i = 1; i <= 12 && room_.toolHeld; ++i) {
            run_.game().touchMove(engine::lerp(from, to, static_cast<float>(i) / 12.0f));
            run_.game().step();
        }
        const bool dropped = !room_.toolHeld;
        run_.lift();
        return dropped;
    }

    // With a rubbing tool held by its grip, rubs the working end over each numbered arrow until
    // it goes away.
    bool rubArrowedTargets(Vec2 probeOffset) {
        for (int guard = 0; guard < 10 && room_.toolHeld; ++guard) {
            const BedroomHints shown = run_.hints();
            if (shown.arrows.empty()) return false;
            const int n = shown.arrows.front();
            const Vec2 grip = arrowTip(n) - probeOffset;
            run_.glide(grip, 8);
            for (int i = 0; i < 120 && room_.toolHeld && onScreen(arrowTip(n)); ++i) run_.wiggle(grip, 1);
        }
        return !room_.toolHeld;
    }

    // Drags along the hand: from where it starts to where it goes, then small strokes there
    // until `done`.
    bool followHand(const std::function<bool()>& done) {
        const CommonHint& overlay = *room_.hintLayer;
        if (!waitForHint([](const BedroomHints& h) { return h.hand; })) return false;
        // The hand slides from its start to its end and jumps back: read both ends of its path.
        const Vec2 from = overlay.handHint->position();
        Vec2 to = from;
        run_.advanceUntil([&] {
            const Vec2 now = overlay.handHint->position();
            if (engine::length(now - from) < engine::length(to - from)) return true;  // jumped back
            to = now;
            return false;
        }, 3.0);
        run_.slide(from, to, 12);
        for (int i = 0; i < 400 && !done(); ++i) run_.wiggle(to, 1, 20);
        run_.lift();
        return done();
    }

    static bool onScreen(Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 820; }

private:
    BedroomRun& run_;
    BedRoomCleaning& room_;
};

TEST(BedroomPlay, FollowingTheHintsFinishesEveryTaskAndOpensThePanel) {
    BedroomRun run;
    BedRoomCleaning* room = run.open();
    ASSERT_NE(room, nullptr);
    BedroomPlayer child(run, *room);
    auto failed = [&] { return std::string("stuck in task ") + std::to_string(room->toolNumber) + ": " +
                               (BedRoomCleaning::taskName(room->toolNumber) ? BedRoomCleaning::taskName(room->toolNumber) : "?"); };

    // 1 and 2: numbered arrows on the pieces; the single arrow then shows where each goes.
    for (int task : {1, 2}) {
        ASSERT_TRUE(child.waitForTask(task)) << failed();
        while (room->toolNumber == task) {
            ASSERT_TRUE(child.waitForArrows()) << failed();
            ASSERT_TRUE(child.carryArrowedItem(run.hints().arrows.front())) << failed();
            run.advanceUntil([&] { return room->toolNumber != task || !run.hints().arrows.empty(); }, 2.0);
        }
    }
    EXPECT_EQ(room->binnedCount, 10);
    EXPECT_EQ(room->placedCount, 7);

    // 3, 6 and 7: the arrow on the tool; once it is held, numbered arrows on its targets.
    auto rubWithArrowedTool = [&](int task, Vec2 probeOffset) {
        ASSERT_TRUE(child.waitForTask(task)) << failed();
        ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.arrow; })) << failed();
        run.game().touchDown(run.hints().arrowTip);
        run.game().step();
        ASSERT_TRUE(room->toolHeld) << failed();
        ASSERT_TRUE(child.rubArrowedTargets(probeOffset)) << failed();
        run.lift();
    };
    auto tapRing = [&] {
        ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.ring; })) << failed();
        run.game().tap(run.hints().ringAt);
        run.lift();
    };
    rubWithArrowedTool(3, Vec2(0, 123));

    // 4: the ring on the window; in the close-up the hand shows the spray, then the napkin.
    ASSERT_TRUE(child.waitForTask(4)) << failed();
    tapRing();
    ASSERT_TRUE(child.followHand([&] { return room->windowStep == 2; })) << failed();
    ASSERT_TRUE(child.followHand([&] { return room->windowStep == 3; })) << failed();

    // 5: the ring on the photo frame; the hand shows one loose piece at a time.
    ASSERT_TRUE(child.waitForTask(5)) << failed();
    tapRing();
    for (int piece = 1; piece <= 3; ++piece) {
        ASSERT_TRUE(child.followHand([&] { return !room->pieceHeld; })) << failed() << ", piece " << piece;
        EXPECT_TRUE(run.advanceUntil([&] { return room->jigsawCount == piece; }, 2.0));
    }

    rubWithArrowedTool(6, Vec2(0, -108));
    rubWithArrowedTool(7, Vec2(0, -108));

    // 8: clothes to the shelf, as the objects.
    ASSERT_TRUE(child.waitForTask(8)) << failed();
    while (room->toolNumber == 8) {
        ASSERT_TRUE(child.waitForArrows()) << failed();
        ASSERT_TRUE(child.carryArrowedItem(run.hints().arrows.front())) << failed();
        run.advanceUntil([&] { return room->toolNumber != 8 || !run.hints().arrows.empty(); }, 2.0);
    }

    // 9 and 10: the ring on the free style, then on Done.
    for (int task : {9, 10}) {
        ASSERT_TRUE(child.waitForTask(task)) << failed();
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(child.waitForHint([](const BedroomHints& h) { return h.ring; })) << failed();
            run.game().tap(run.hints().ringAt);
            run.lift();
        }
    }
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 3.0));

    // What the child has done, as the room sees it.
    for (const rooms::SpriteGroup* litter : {&room->dryLitter, &room->wetLitter}) {
        for (int n = 1; n <= litter->count(); ++n) EXPECT_EQ((*litter)[n]->opacity(), 250);
    }
    EXPECT_EQ(room->misplacedObjects.opacitySum(), 0);
    EXPECT_EQ(room->objectPlaces.opacitySum(), 7 * 255);
    for (const rooms::SpriteGroup* dirt : {&room->cobwebs, &room->floorStains, &room->wetStains}) {
        EXPECT_EQ(dirt->opacitySum(), 0);
    }
    EXPECT_EQ(room->webCount + room->floorStainCount + room->wetStainCount, 10);
    EXPECT_EQ(room->clothesCount, 4);
    EXPECT_EQ(room->shelfPlaces.opacitySum(), 4 * 255);
    EXPECT_EQ(room->glassDirt->opacity(), 0);
    EXPECT_EQ(room->waterDrops->opacity(), 0);
    EXPECT_FALSE(room->windowDirt->isVisible());
    EXPECT_EQ(room->jigsawCount, 3);
    EXPECT_EQ(room->brokenPhoto->pictureName(), "BedRoom_PF_Photo_New.png");
    EXPECT_EQ(room->wallPhotoFrame->pictureName(), "BedRoom_PhotFrame_set.png");
    EXPECT_EQ(room->windowPopup->scale(), 0.0f);
    EXPECT_EQ(room->photoPopup->scale(), 0.0f);
    EXPECT_EQ(room->bedPillow->pictureName(), "Bedroom_Pillow_1.png");
    EXPECT_EQ(room->bedSheet->pictureName(), "Bedroom_Bedsheet_1.png");
    EXPECT_EQ(room->toolNumber, 10);

    // Quiet at the end, and every file the room asked for is in the pack.
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    for (const engine::MissingFile& missing : run.game().missingFilesExceptFonts()) {
        ADD_FAILURE() << "missing file: " << missing.name;
    }
}

}  // namespace

// The playroom's close-ups: the school bag's steps (what each bagStep lets through, the bag that
// cannot be opened again while its close-up shrinks) and the mirror (the random start row, the
// hand, a piece fitting only its own gap, a placed piece, the panel 2.2 s after the last piece).
#include <gtest/gtest.h>

#include <set>

#include "PlayroomRun.h"
#include "engine/engine.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KidsRoomTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

// The bag close-up open at bagStep 1 (the tap on the main-view bag, then the opening).
KidsRoomCleaning* openBag(PlayroomRun& run) {
    KidsRoomCleaning* room = run.openAtTask(playroom::kBagTask);
    if (!room) return nullptr;
    run.tapAt(room->schoolBag->position());
    if (!run.advanceUntil([&] { return room->bagStep == 1 && KidsRoomCleaning::isOpen(room->bagPopup); }, 2.0)) {
        return nullptr;
    }
    return room;
}

// The mirror close-up open, its hint shown.
KidsRoomCleaning* openMirror(PlayroomRun& run) {
    KidsRoomCleaning* room = run.openAtTask(playroom::kMirrorTask);
    if (!room) return nullptr;
    run.tapAt(room->mirror->position());
    if (!run.advanceUntil([&] { return KidsRoomCleaning::isOpen(room->mirrorPopup) && run.hints().hand; }, 3.0)) {
        return nullptr;
    }
    return room;
}

// Carries piece k from where it is to `to` and lets go there.
void carryPiece(PlayroomRun& run, const KidsRoomCleaning& room, int k, Vec2 to) {
    run.slide(room.mirrorPieces[k]->position(), to, 12);
    run.lift();
}

// --- School bag -------------------------------------------------------------------------------------

TEST(PlayroomBag, EachStepLetsThroughOnlyItsOwnTouches) {
    // Table things answer only while packing (2); the bag target only while it waits for the
    // opening (1) or the closing (3) tap.
    struct Case {
        int bagStep;
        bool thingsAnswer;
        bool targetAnswers;
    };
    const Case cases[] = {{1, false, true}, {2, true, false}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bagStep);
        {  // a table thing carried into the bag's mouth
            PlayroomRun run;
            KidsRoomCleaning* room = openBag(run);
            ASSERT_NE(room, nullptr);
            room->bagStep = c.bagStep;
            room->bagTarget->setPosition(playroom::kBagMouth);
            engine::Sprite* thing = room->tableThings[3];
            const Vec2 onTable = thing->position();
            run.game().touchDown(onTable);
            run.game().step();
            EXPECT_EQ(room->bagThingHeld, c.thingsAnswer);
            run.glide(playroom::kBagMouth, 12);
            run.lift();
            run.game().advance(1.2);
            EXPECT_EQ(room->packedCount, c.thingsAnswer ? 1 : 0);
            if (!c.thingsAnswer) {
                EXPECT_EQ(thing->position(), onTable);
            }
        }
        {  // a tap on the bag target
            PlayroomRun run;
            KidsRoomCleaning* room = openBag(run);
            ASSERT_NE(room, nullptr);
            room->bagStep = c.bagStep;
            if (c.bagStep > 1) room->bagTarget->setPosition(playroom::kBagMouth);
            const double since = run.game().now();
            run.tapAt(room->bagTarget->position());
            EXPECT_EQ(run.effectCount("ToolTapSnd.mp3", since), c.targetAnswers ? 1 : 0);
            const int expectedStep = !c.targetAnswers ? c.bagStep : c.bagStep == 1 ? 2 : 0;
            EXPECT_EQ(room->bagStep, expectedStep);
            EXPECT_EQ(room->openBag->isVisible(), c.bagStep == 1);
            run.game().advance(1.6);
            EXPECT_EQ(KidsRoomCleaning::isOpen(room->bagPopup), c.bagStep != 3);
            EXPECT_EQ(room->toolNumber, c.bagStep == 3 ? playroom::kBroomTask : playroom::kBagTask);
        }
    }
}

TEST(PlayroomBag, PackingFiveThingsThenTheClosingTapBringsTheBroom) {
    PlayroomRun run;
    KidsRoomCleaning* room = openBag(run);
    ASSERT_NE(room, nullptr);
    run.tapAt(room->bagTarget->position());  // the clasp
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrows.size() == 5; }, 1.0));
    EXPECT_EQ(room->bagTarget->position(), playroom::kBagMouth);
    // Let go on the table: back to its place, and the arrows on the things come back.
    run.slide(room->tableThings[3]->position(), Vec2(1100, 400), 8);
    EXPECT_TRUE(run.hints().arrow);
    run.lift();
    EXPECT_FALSE(run.hints().arrow);
    run.game().advance(0.3);
    EXPECT_EQ(room->tableThings[3]->position(), playroom::kTableThings[2]);
    EXPECT_EQ(run.hints().arrows.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        // Pressed where its arrow points: things 1, 2 and 4 lie close together on the table.
        run.slide(room->tableThings[k]->position() + Vec2(0, 40), playroom::kPackArrowAt, 12);
        EXPECT_FALSE(room->bagThingHeld) << "thing " << k;  // packed on meeting the mouth
        run.lift();
        ASSERT_TRUE(run.advanceUntil([&] { return room->packedCount == k; }, 1.5));
        EXPECT_EQ(room->packedThings[k]->opacity(), 255);
        EXPECT_EQ(room->tableThings[k]->opacity(), 0);
    }
    EXPECT_EQ(room->bagStep, 3);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().ring; }, 1.0));
    EXPECT_EQ(run.hints().ringAt, playroom::kBagMouth);
    run.tapAt(run.hints().ringAt);
    EXPECT_EQ(room->bagFront->pictureName(), playroom::kBagFront.picture);
    EXPECT_FALSE(room->openBag->isVisible());
    EXPECT_EQ(room->packedThings.opacitySum(), 0);
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == playroom::kBroomTask; }, 1.5));
    EXPECT_EQ(room->bagPopup->scale(), 0.0f);
    ASSERT_TRUE(run.advanceUntil([&] { return run.hints().arrow; }, 1.5));  // on the broom
}

TEST(PlayroomBag, ATapOnTheMainViewBagWhileTheCloseUpOpensOrShrinksChangesNothing) {
    PlayroomRun run;
    KidsRoomCleaning* room = run.openAtTask(playroom::kBagTask);
    ASSERT_NE(room, nullptr);
    const Vec2 bag = room->schoolBag->position();
    run.tapAt(bag);
    run.game().advance(0.5);  // growing
    run.tapAt(bag);
    EXPECT_EQ(room->bagPopup->numberOfRunningActions(), 1);
    ASSERT_TRUE(run.advanceUntil([&] { return room->bagStep == 1; }, 1.0));

    // Straight to the closing tap, then taps on the bag while the close-up waits and shrinks.
    room->bagStep = 3;
    run.tapAt(room->bagTarget->position());
    run.tapAt(bag);  // the close-up is still open: the bag itself is behind it
    run.game().advance(0.8);
    ASSERT_GT(room->bagPopup->scale(), 0.0f);
    ASSERT_LT(room->bagPopup->scale(), 1.0f);
    run.tapAt(bag);
    EXPECT_EQ(room->bagPopup->numberOfRunningActions(), 1);
    ASSERT_TRUE(run.advanceUntil([&] { return room->toolNumber == playroom::kBroomTask; }, 1.0));
    run.game().advance(1.5);
    EXPECT_EQ(room->bagPopup->scale(), 0.0f);
    EXPECT_EQ(room->bagPopup->numberOfRunningActions(), 0);
    EXPECT_EQ(room->bagStep, 0);
    EXPECT_EQ(room->toolNumber, playroom::kBroomTask);
    run.tapAt(bag);  // task 4: the bag is just a bag
    run.game().advance(1.0);
    EXPECT_EQ(room->bagPopup->scale(), 0.0f);
}

// --- Mirror ----------------------------------------------------------------------------------------------

TEST(PlayroomMirror, PiecesStartOnTheRowOfOneDrawAndTheHandLeadsPieceOneTwoOrThreeHome) {
    std::set<int> deals;
    std::set<int> handPieces;
    for (std::uint32_t seed = 1; seed <= 40 && (deals.size() < 4 || handPieces.size() < 3); ++seed) {
        SCOPED_TRACE(seed);
        PlayroomRun run(true, seed);
        KidsRoomCleaning* room = openMirror(run);
        ASSERT_NE(room, nullptr);
        ASSERT_GE(room->pieceDeal, 1);
        ASSERT_LE(room->pieceDeal, 4);
        deals.insert(room->pieceDeal);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(room->mirrorPieces[k]->position(), playroom::kMirrorStartDeals[room->pieceDeal - 1][k - 1]);
        }
        // The hand slides from a piece's start to that piece's gap.
        const engine::Sprite* hand = room->hintLayer->handHint;
        int led = 0;
        for (int k = 1; k <= 4; ++k) {
            if (hand->position() == room->pieceStarts[k]) led = k;
        }
        ASSERT_NE(led, 0) << "the hand starts on no piece";
        EXPECT_NE(led, 4);
        handPieces.insert(led);
        run.game().advance(1.0);
        const Vec2 mid = hand->position();
        EXPECT_NEAR(mid.x, (room->pieceStarts[led].x + playroom::kMirrorTargets[led - 1].x) / 2, 1.0);
        EXPECT_NEAR(mid.y, (room->pieceStarts[led].y + playroom::kMirrorTargets[led - 1].y) / 2, 1.0);
    }
    EXPECT_EQ(deals.size(), 4u);
    EXPECT_EQ(handPieces.size(), 3u);
}

TEST(PlayroomMirror, APieceFitsOnlyItsOwnGapAndOncePlacedCannotBeTakenAgain) {
    const int neighbour[] = {0, 2, 1, 4, 3};  // slots 1 and 2 are 86 apart, 3 and 4 107
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        PlayroomRun run;
        KidsRoomCleaning* room = openMirror(run);
        ASSERT_NE(room, nullptr);
        engine::Sprite* piece = room->mirrorPieces[k];
        carryPiece(run, *room, k, playroom::kMirrorTargets[neighbour[k] - 1]);
        EXPECT_FALSE(room->mirrorPieceHeld);
        run.game().advance(0.6);
        EXPECT_EQ(piece->position(), room->pieceStarts[k]);
        EXPECT_EQ(piece->opacity(), 255);
        EXPECT_EQ(room->mendedCount, 0);

        carryPiece(run, *room, k, playroom::kMirrorTargets[k - 1] + Vec2(20, -15));
        EXPECT_EQ(piece->opacity(), playroom::kPlacedPieceOpacity);
        run.game().advance(0.6);
        EXPECT_EQ(room->mendedCount, 1);
        EXPECT_EQ(piece->position(), playroom::kMirrorTargets[k - 1]);
        int sparklesOverTheMirror = 0;  // the burst is seen, not hidden behind the close-up
        run.game().visit([&](engine::Node* node) {
            auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node);
            if (emitter && emitter->definitionFileName() == "bigSparkles.plist" &&
                emitter->localZOrder() > room->mirrorPopup->localZOrder()) {
                ++sparklesOverTheMirror;
            }
        });
        EXPECT_EQ(sparklesOverTheMirror, 1);

        run.slide(piece->position(), Vec2(1000, 400), 10);
        EXPECT_FALSE(room->mirrorPieceHeld);
        run.lift();
        run.game().advance(0.6);
        EXPECT_EQ(piece->position(), playroom::kMirrorTargets[k - 1]);
        EXPECT_EQ(room->mendedCount, 1);
    }
}

TEST(PlayroomMirror, ThePanelOpensTwoPointTwoSecondsAfterTheLastPieceLandsUntouched) {
    PlayroomRun run;
    KidsRoomCleaning* room = openMirror(run);
    ASSERT_NE(room, nullptr);
    for (int k = 1; k <= 4; ++k) {
        carryPiece(run, *room, k, playroom::kMirrorTargets[k - 1]);
        if (k < 4) run.game().advance(0.6);
    }
    ASSERT_TRUE(run.advanceUntil([&] { return room->mendedCount == 4; }, 1.0));
    const double landed = run.game().now();
    EXPECT_EQ(room->brokenMirror->pictureName(), playroom::kMendedMirror);
    EXPECT_EQ(room->mirrorCrack->opacity(), 0);
    engine::Layer* panel = room->hudLayer->levelCompleteLayer;
    ASSERT_TRUE(run.advanceUntil([&] { return panel->numberOfRunningActions() > 0; }, 3.0));
    EXPECT_NEAR(run.game().now() - landed, 2.2, 1.5 / 60);
    EXPECT_EQ(room->mirrorPopup->scale(), 0.0f);
    ASSERT_TRUE(run.advanceUntil([&] { return panel->scale() == 1.0f; }, 1.5));
    EXPECT_EQ(room->toolNumber, playroom::kMirrorTask);
}

}  // namespace

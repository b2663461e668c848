// The garage's rules that a child would feel: one board tool at a time, the spray and soap
// pause, foam that grows as the soap goes, the car's drive, the drying's end, the panel after
// the last weld, the touch lock that freezes a drag, and the three sound forms of the room
// (an object picked before stage 2 begins, a helmet tap under the open board, the hose left
// running when the child leaves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "GarageScript.h"
#include "state/Globals.h"
#include "rooms/GarageTables.h"
#include "rooms/RoomRun.h"
#include "uikit/UiKit.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"

namespace {

using engine::Vec2;

Vec2 inRoom(const GarageCleaning& room, const engine::Node* node) { return uikit::positionIn(&room, node); }

bool near(Vec2 a, Vec2 b, float tolerance = 1.0f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// --- Stage 4: the tool board ----------------------------------------------------------------------

TEST(GarageBoard, OnlyTheToolOnOfferIsTakenAndTheNextComesOneAndAHalfSecondsAfterAPlacement) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 4);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_EQ(room->selectedIndex, 1);

    ASSERT_TRUE(hand.grab(room->boardTools[1]));
    hand.moveTo(room->outlines[1]->position());
    ASSERT_EQ(room->boardTools[1]->tag(), rooms::kDoneTag);
    EXPECT_FALSE(room->toolHeld);
    EXPECT_EQ(room->selectedIndex, 2);  // at once, while tool 1 still moves
    hand.lift();
    const double placed = run.game().now();

    // The outline stays until the tool has covered it (0.5 s).
    run.game().advance(0.4);
    EXPECT_TRUE(room->outlines[1]->isVisible());
    ASSERT_TRUE(run.advanceUntil([&] { return room->boardTools[1]->numberOfRunningActions() == 0; }, 0.3));
    EXPECT_FALSE(room->outlines[1]->isVisible());
    EXPECT_NEAR(run.game().now() - placed, 0.5, 0.05);

    // The hung tool is not on offer any more, and tool 2 cannot be taken while it arrives.
    EXPECT_FALSE(hand.grab(room->boardTools[1]));
    hand.lift();
    run.game().advance(1.3 - (run.game().now() - placed));
    EXPECT_FALSE(hand.grabAt(centreOf(*room, room->boardTools[2])));
    hand.lift();
    EXPECT_FALSE(RoomRun::read(*room->hintLayer).ring);
    ASSERT_TRUE(run.advanceUntil([&] { return room->boardTools[2]->numberOfRunningActions() == 0; }, 0.5));
    EXPECT_NEAR(run.game().now() - placed, 1.5, 0.05);
    run.game().step();
    const HintsShown hints = RoomRun::read(*room->hintLayer);
    EXPECT_TRUE(hints.ring);
    EXPECT_EQ(hints.ringAt, room->boardTools[2]->position());
    EXPECT_TRUE(hand.grab(room->boardTools[2]));
}

// --- Stages 10, 14 and 18: one target per half second ---------------------------------------------

struct PauseCase {
    const char* name;
    int stage;
    engine::Sprite* (*tool)(const GarageCleaning&);
    const rooms::SpriteGroup& (*targets)(const GarageCleaning&);
    int first, second;
};

const PauseCase kPauseCases[] = {
    {"SoapOnOilStains", 10, [](const GarageCleaning& r) { return r.soapTool; },
     [](const GarageCleaning& r) -> const rooms::SpriteGroup& { return r.stainDrops; }, 4, 5},
    {"SprayOnWallDirt", 14, [](const GarageCleaning& r) { return r.sprayTool; },
     [](const GarageCleaning& r) -> const rooms::SpriteGroup& { return r.wallDirts; }, 2, 3},
    {"SoapOnTheCar", 18, [](const GarageCleaning& r) { return r.soapTool; },
     [](const GarageCleaning& r) -> const rooms::SpriteGroup& { return r.carSoapDrops; }, 1, 2},
};

class GaragePause : public testing::TestWithParam<PauseCase> {};

TEST_P(GaragePause, TwoTargetsMetWithinHalfASecondOnlyTheFirstUntilThePauseEnds) {
    const PauseCase& c = GetParam();
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, c.stage);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    const rooms::SpriteGroup& targets = c.targets(*room);
    ASSERT_TRUE(hand.grab(c.tool(*room)));
    const Vec2 probe = room->toolStage().probeOffset;
    const Vec2 first = inRoom(*room, targets[c.first]) - probe;
    const Vec2 second = inRoom(*room, targets[c.second]) - probe;

    hand.moveTo(first, 1);  // straight there, over no other target
    ASSERT_EQ(targets[c.first]->tag(), rooms::kDoneTag);
    const double firstTaken = run.game().now();
    hand.moveTo(second, 1);  // one quick stroke onto the next target
    EXPECT_NE(targets[c.second]->tag(), rooms::kDoneTag) << "the second target right after the first";
    hand.wiggleUntil(second, [&] { return run.game().now() - firstTaken >= 0.45; });
    EXPECT_NE(targets[c.second]->tag(), rooms::kDoneTag) << "0.45 s after the first";
    ASSERT_TRUE(hand.wiggleUntil(second, [&] { return targets[c.second]->tag() == rooms::kDoneTag; }, 10));
    EXPECT_NEAR(run.game().now() - firstTaken, 0.5, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Stages, GaragePause, testing::ValuesIn(kPauseCases),
                         [](const testing::TestParamInfo<PauseCase>& pause) { return std::string(pause.param.name); });

// --- Stage 11: the sponge turns soap into foam ------------------------------------------------------

TEST(GarageStains, FoamGrowsAsTheDropFadesAndTheStainCountsOnTheNextMoveThatDoesNotScrubIt) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 11);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grab(room->sponge));
    engine::Sprite* drop = room->stainDrops[1];
    const rooms::SpriteGroup& bubbles = room->stainFoam[1];
    ASSERT_EQ(bubbles.count(), 4);
    const Vec2 stain = inRoom(*room, room->oilStains[1]);
    hand.moveTo(stain + Vec2(0, 20), 6);
    int moves = 0;
    while (drop->opacity() > 0 && moves < 80) {
        run.wiggle(stain, 1, 10);
        ++moves;
        for (int b = 1; b <= bubbles.count(); ++b) {
            ASSERT_EQ(drop->opacity() + bubbles[b]->opacity(), 255) << "after move " << moves;
        }
    }
    ASSERT_EQ(drop->opacity(), 0);
    EXPECT_NE(room->oilStains[1]->tag(), rooms::kDoneTag) << "not yet on the move that emptied the drop";
    const int sparkles = run.sparkleCount();
    hand.moveTo(stain + Vec2(0, 200), 1);  // off the stain: this move does not scrub it
    EXPECT_EQ(room->oilStains[1]->tag(), rooms::kDoneTag);
    EXPECT_EQ(run.sparkleCount(), sparkles + 1);
    EXPECT_FALSE(RoomRun::onScreen(room->hintLayer->multiArrow(1)->position()));
}

// --- Stage 16: the car drives in ----------------------------------------------------------------------

TEST(GarageCar, NoTouchIsTakenWhileTheCarDrivesInAndTheBlowerIsRingedOnlyOnceItHasCome) {
    RoomRun run;
    run.open(GarageCleaning::createScene());
    auto* room = run.layer<GarageCleaning>();
    ASSERT_NE(room, nullptr);
    room->stage = 16;
    ASSERT_TRUE(run.advanceUntil([&] { return room->playedStage == 16; }, 1.5));
    const double start = run.game().now();
    GarageScript hand(run, *room);
    // A child taps all over, the blower's place included, until the car is there.
    while (room->stage == 16) {
        ASSERT_TRUE(room->isTouchLocked()) << run.game().now() - start << " s into the drive";
        hand.grabAt(centreOf(*room, room->car));
        hand.lift();
        EXPECT_FALSE(room->toolHeld);
        run.game().advance(0.25);
    }
    EXPECT_NEAR(run.game().now() - start, 6.0, 0.3);
    EXPECT_EQ(inRoom(*room, room->car), Vec2(777, 275));
    // Stage 17's lock: the blower slides in; no ring on it before it is there.
    while (room->isTouchLocked()) {
        EXPECT_FALSE(RoomRun::read(*room->hintLayer).ring) << run.game().now() - start << " s";
        EXPECT_FALSE(hand.grabAt(centreOf(*room, room->blower)));
        hand.lift();
        run.game().advance(0.25);
    }
    ASSERT_TRUE(run.advanceUntil([&] { return RoomRun::read(*room->hintLayer).ring; }, 0.2));
    EXPECT_TRUE(near(RoomRun::read(*room->hintLayer).ringAt, Vec2(1244, 116)));  // on its place
    EXPECT_TRUE(hand.grab(room->blower));
}

// --- Stage 21: drying --------------------------------------------------------------------------------

TEST(GarageCar, DryingEndsOnlyOnTheMoveAfterTheLastDropHasFaded) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 21);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->waterDrops.opacitySum(), 30 * 255);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grab(room->towel));
    // One jump a frame from drop to drop: the last is wiped half a second after the first.
    for (int n = 1; n <= room->waterDrops.count(); ++n) hand.moveTo(room->waterDrops[n]->position(), 1);
    hand.moveTo({683, 700}, 1);  // away from the car, over no drop
    ASSERT_GT(room->waterDrops.opacitySum(), 0);
    // The finger rests: the drops fade out, the stage waits for a move.
    run.game().advance(1.0);
    ASSERT_EQ(room->waterDrops.opacitySum(), 0);
    EXPECT_EQ(room->stage, 21);
    EXPECT_TRUE(room->toolHeld);
    hand.moveTo({690, 700}, 1);
    EXPECT_EQ(room->stage, 22);
    EXPECT_FALSE(room->toolHeld);
    hand.lift();
}

// The towel's rub sound answers a wipe that starts to dry a drop: over drops already wiped (still
// fading out) or dry, it is quiet, so that a child hears where there is still something to dry.
TEST(GarageCar, TheTowelSoundsOnlyWhereItStartsToDryADrop) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 21);
    ASSERT_NE(room, nullptr);
    for (int n = 1; n <= room->waterDrops.count(); ++n) ASSERT_EQ(room->waterDrops[n]->numberOfRunningActions(), 0u);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grab(room->towel));
    const double start = run.game().now();
    const auto sounds = [&] { return run.effectCount("TowelRubSound.mp3", start); };
    const Vec2 left = inRoom(*room, room->waterDrops[6]), right = inRoom(*room, room->waterDrops[22]);
    const Vec2 low = inRoom(*room, room->waterDrops[17]);

    hand.moveTo(left, 1);  // wet drops under the towel: they start to dry, with the sound
    ASSERT_GT(room->waterDrops[6]->numberOfRunningActions(), 0u);
    EXPECT_EQ(sounds(), 1);
    run.game().advance(0.7);
    hand.moveTo(right, 1);  // these start to dry too, within the second of the first sound
    ASSERT_GT(room->waterDrops[22]->numberOfRunningActions(), 0u);
    run.game().advance(0.4);  // the sound may come again; the drops under the towel still fade
    ASSERT_GT(room->waterDrops[22]->opacity(), 0);
    for (int i = 0; i < 10; ++i) hand.moveTo(right + Vec2(i % 2 == 0 ? 1.0f : 0.0f, 0), 1);
    EXPECT_EQ(sounds(), 1) << "rubbing over drops already wiped";
    run.game().advance(0.5);
    for (int i = 0; i < 10; ++i) hand.moveTo(right + Vec2(i % 2 == 0 ? 1.0f : 0.0f, 0), 1);
    EXPECT_EQ(sounds(), 1) << "rubbing over drops already dry";
    hand.moveTo(low, 1);
    EXPECT_EQ(sounds(), 2) << "wet drops again";
    hand.lift();
}

// --- Stages 24 and 25: the panel after the last weld ------------------------------------------------

TEST(GarageCar, PanelIsOpenOneAndAHalfSecondsAfterTheSecondWeldWithoutATouch) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 24);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grab(room->weldingTool));
    EXPECT_TRUE(room->weldingFlame->isVisible());
    const Vec2 probe = room->toolStage().probeOffset;
    for (int n = 1; n <= 2; ++n) {
        const Vec2 finger = inRoom(*room, room->scratches[n]) - probe;
        hand.moveTo(finger, 6);
        ASSERT_TRUE(hand.wiggleUntil(finger, [&] { return room->scratches[n]->tag() == rooms::kDoneTag; }));
    }
    ASSERT_EQ(room->stage, 25) << "the second weld ends the stage";
    EXPECT_FALSE(room->weldingFlame->isVisible());
    const double welded = run.game().now();
    hand.lift();
    ASSERT_TRUE(run.advanceUntil([&] { return room->hudLayer->levelCompleteLayer->scale() == 1.0f; }, 3.0));
    EXPECT_NEAR(run.game().now() - welded, 1.5, 0.05);
    EXPECT_EQ(room->weldingTool->position(), Vec2(1244 + 500, 116)) << "the welder has left";
}

// --- The touch lock -----------------------------------------------------------------------------------
// Sound form: PlayFunc clears the picked number only when nothing is held.

TEST(GarageLock, AnObjectTakenBeforeStageTwoBeginsIsFrozenByTheLockAndKeepsItsNumber) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 1);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    for (int n = 1; n <= 14; ++n) {
        ASSERT_TRUE(run.advanceUntil([&] { return room->selectedIndex == 0; }, 1.0));
        hand.carry(room->trashPieces[n], {1172, 181});
    }
    ASSERT_EQ(room->stage, 2);
    ASSERT_TRUE(run.advanceUntil([&] { return room->selectedIndex == 0; }, 1.0));  // the last piece landed
    ASSERT_EQ(room->playedStage, 1);
    ASSERT_TRUE(hand.grab(room->objects[3]));
    ASSERT_EQ(room->selectedIndex, 3);

    ASSERT_TRUE(run.advanceUntil([&] { return room->playedStage == 2; }, 1.0));
    EXPECT_EQ(room->selectedIndex, 3) << "PlayFunc keeps the number of what is held";
    // Locked: the object neither follows the finger nor goes home when the finger lifts; the menu
    // button comes back.
    const Vec2 frozen = room->objects[3]->position();
    hand.moveTo(frozen + Vec2(60, 60), 3);
    EXPECT_EQ(room->objects[3]->position(), frozen);
    hand.lift();
    EXPECT_TRUE(room->toolHeld);
    EXPECT_TRUE(room->hudLayer->menuButton->isVisible());
    run.game().advance(0.3);
    EXPECT_EQ(room->objects[3]->position(), frozen);

    // After the lock the held object's place blinks, and the next finger carries it there.
    ASSERT_TRUE(run.advanceUntil([&] { return !room->isTouchLocked(); }, 1.5));
    run.game().advance(0.1);
    EXPECT_GT(room->objectTargets[3]->numberOfRunningActions(), 0);
    hand.grabAt(frozen);
    hand.moveTo(room->objectTargets[3]->position());
    EXPECT_EQ(room->objects[3]->tag(), rooms::kDoneTag);
    hand.lift();
    run.game().advance(0.6);
    EXPECT_EQ(room->objectTargets[3]->opacity(), 255);
    EXPECT_EQ(room->selectedIndex, 0);
}

TEST(GarageLock, AReleasedObjectHidesItsBlinkingPlaceAgain) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 2);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grab(room->objects[2]));
    hand.moveTo({600, 500});
    run.game().advance(1.5);
    EXPECT_GT(room->objectTargets[2]->opacity(), 0);
    hand.lift();
    EXPECT_EQ(room->objectTargets[2]->opacity(), 0);
    EXPECT_EQ(room->objectTargets[2]->numberOfRunningActions(), 0);
    run.game().advance(0.6);
    EXPECT_EQ(room->objects[2]->position(), Vec2(211, 320));
    EXPECT_EQ(room->selectedIndex, 0);
    EXPECT_EQ(room->objects[2]->localZOrder(), 1);
}

// Sound form: the helmet under the open board is not taken before stage 5's PlayFunc.

TEST(GarageBoard, TheHelmetTapCountsOnlyOnceTheBoardHasBegunToClose) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 4);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    const std::size_t adsBefore = run.ads().calls().size();
    ASSERT_TRUE(hand.playStage());
    ASSERT_EQ(room->stage, 5);
    ASSERT_EQ(room->playedStage, 4);
    const Vec2 helmet = centreOf(*room, room->helmet);
    run.game().tap(helmet);
    run.game().advance(0.2);
    EXPECT_EQ(room->stage, 5) << "tap under the open board";
    EXPECT_EQ(room->helmetPopup->scale(), 0.0f);

    ASSERT_TRUE(run.advanceUntil([&] { return room->playedStage == 5 && !room->isTouchLocked(); }, 4.0));
    EXPECT_EQ(room->toolBoardPopup->scale(), 0.0f);
    run.game().tap(helmet);
    EXPECT_EQ(room->stage, 6);
    ASSERT_TRUE(run.advanceUntil([&] { return room->helmetPopup->scale() == 1.0f; }, 2.0));
    // Picks and taps leave the icon ad alone in the garage.
    const std::vector<std::string> calls = run.adCalls(adsBefore);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showIconAd"), 0);
}

// Sound form: the room stops the looping hose when the child leaves with it in hand.

TEST(GarageCar, LeavingWithTheHoseInHandStopsItsWater) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 20);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grabAt(garage::kHoseRing));
    ASSERT_TRUE(run.game().isLoopingEffectPlaying(garage::kHoseSound));

    run.game().pressBack();
    run.game().step();
    auto* popup = run.layer<Exitpopup>();
    ASSERT_NE(popup, nullptr);
    run.game().tap(popup->yesButton->position());
    ASSERT_TRUE(run.advanceUntil([&] { return run.layer<LevelScreen>() != nullptr; }, 2.0));
    EXPECT_TRUE(run.game().loopingEffectsPlaying().empty());
    EXPECT_FALSE(isRectAdopen);
}

TEST(GarageCar, ReleasingTheHoseStopsItsWaterAndItGoesHome) {
    RoomRun run;
    GarageCleaning* room = openGarageAt(run, 20);
    ASSERT_NE(room, nullptr);
    GarageScript hand(run, *room);
    ASSERT_TRUE(hand.grabAt(garage::kHoseRing));
    const Vec2 home = room->toolHome;
    hand.moveTo({800, 300});
    EXPECT_TRUE(room->waterFlow->isActive());
    hand.lift();
    EXPECT_FALSE(run.game().isLoopingEffectPlaying(garage::kHoseSound));
    EXPECT_FALSE(room->waterFlow->isActive());
    run.game().advance(0.6);
    EXPECT_EQ(room->hose->position(), home);
}

}  // namespace

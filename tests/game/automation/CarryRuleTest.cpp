// The bot's rules for a held thing that no hint places, proven apart from the real rooms on a
// puzzle of the test's own: a close-up whose opaque backdrop fills the screen shows a key
// part that slides in, and the part fits when its 80 x 80 box holds its place. Behind the
// backdrop, in the main view, pulsing decoys stand where a child cannot see them.
//  - The place is drawn inside a big board, far from its centre and from every other sprite's
//    centre: only a sweep across the board finds it.
//  - Or the place is a silhouette that starts to blink from nothing once the part is taken
//    (and there is no board): only a child who watches a moment sees it, and goes straight there.
//  - Or the silhouette flashes, gone most of the time: a child still knows it is there.
//  - Or the place inside the board takes the part only when it is let go there, found by
//    letting go across the board, or shown by a hand from the part to it.
//  - Or the part fits nowhere: the bot gives up within its bounds and says what it tried.
#include <gtest/gtest.h>

#include <vector>

#include "AutomationKit.h"
#include "automation/RoomPlayer.h"
#include "automation/ToolOffsets.h"
#include "engine/engine.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

enum class Place { InsideTheBoard, OnLetGo, HandToLetGo, BlinksIn, FlashesIn, Nowhere };

constexpr Vec2 kPartStart{1600, 400};
constexpr Vec2 kPartHome{1200, 400};
constexpr Vec2 kBoardAt{600, 330};        // 880 x 440: x 160..1040, y 110..550
constexpr Vec2 kPlaceInBoard{330, 200};   // 270 left of and 130 below the board's centre
constexpr Vec2 kLetGoPlace{520, 260};     // 80 left of and 70 below it
constexpr Vec2 kSilhouetteAt{1000, 110};  // low: a sweep from the top comes last
constexpr Vec2 kDecoys[] = {{330, 200}, {600, 330}, {1000, 110}, {1200, 600}};
constexpr float kDecoyHalf = 50.0f;       // of BR_Items_1.png, 120 x 140, give or take

class PuzzleRoom : public FamilyBRoom {
public:
    static inline Place place = Place::InsideTheBoard;
    static PuzzleRoom* create() { return engine::createAutoreleased<PuzzleRoom>(); }
    PuzzleRoom() : FamilyBRoom(setup()) {}

    static rooms::FamilyBSetup setup() {
        rooms::FamilyBSetup s;
        s.room.backgroundPicture = "BedRoom_Bg.png";
        return s;
    }

    engine::Sprite* part = nullptr;
    engine::Sprite* silhouette = nullptr;
    std::vector<Vec2> presses;        // where every touch began
    double pickedAt = -1, fittedAt = -1;

protected:
    void buildScene() override {
        addToolProbe(-1);
        soundTimer = toolProbe;
        for (Vec2 at : kDecoys) {
            addSprite("BR_Items_1.png", at, 8)->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(0.4f, 1.1f), engine::ScaleTo::create(0.4f, 1.0f)})));
        }
        engine::Layer* closeUp = addCloseUp(20);
        closeUp->setScale(1);  // open from the start
        addSprite("BedRoom_Bg.png", Vec2(683, 384), 0, closeUp);  // the opaque backdrop
        if (place == Place::InsideTheBoard || place == Place::OnLetGo || place == Place::HandToLetGo) addSprite("Office_KeyBoard_Keyboard.png", kBoardAt, 1, closeUp);
        silhouette = addSprite("OfficeKeyboard_Parts_ (1).png", kSilhouetteAt, 1, closeUp);
        silhouette->setOpacity(0);
        part = addSprite("OfficeKeyboard_Parts_ (1).png", kPartStart, 2, closeUp);
    }
    void enterTool(int) override {
        part->runAction(engine::MoveTo::create(0.5f, kPartHome));
        if (place == Place::HandToLetGo) scheduleShowHint(0.6f);
    }
    void showToolHints(int) override {  // never a hint but the hand of that one variant
        if (place == Place::HandToLetGo) hintLayer->func_ShowHandHint(0, kPartHome, kLetGoPlace);
    }
    void touchBeganForTool(int) override {
        presses.push_back(touchPoint);
        if (toolHeld || !engine::contains(boxInRoom(part), touchPoint) || part->numberOfRunningActions() > 0) return;
        toolHeld = true;
        if (pickedAt < 0) pickedAt = now();
        hudLayer->func_HideBtns();
        hintLayer->func_HideAllHints();
        if (place == Place::BlinksIn && silhouette->numberOfRunningActions() == 0) {
            // From nothing up to half, then half to a fifth and back: a place that shows itself
            // only to a child who looks a moment after taking the part.
            silhouette->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::FadeTo::create(1.0f, 130), engine::FadeTo::create(1.0f, 50)})));
        }
        if (place == Place::FlashesIn && silhouette->numberOfRunningActions() == 0) {
            silhouette->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::FadeTo::create(0.1f, 255), engine::FadeTo::create(0.1f, 0), engine::DelayTime::create(0.8f)})));
        }
    }
    void touchMovedForTool(int) override {
        if (!toolHeld) return;
        part->setPosition(touchPoint);
        if (place != Place::OnLetGo && place != Place::HandToLetGo) fitIfOnItsPlace();
    }
    void touchEndedForTool(int) override {
        if (!toolHeld) return;
        if ((place == Place::OnLetGo || place == Place::HandToLetGo) && fitIfOnItsPlace()) return;
        toolHeld = false;
        part->runAction(engine::MoveTo::create(0.5f, kPartHome));
    }

private:
    bool fitIfOnItsPlace() {
        if (!engine::contains(boxInRoom(part), placePoint())) return false;
        toolHeld = false;
        fittedAt = now();
        silhouette->stopAllActions();
        part->runAction(engine::MoveTo::create(0.2f, placePoint()));
        hudLayer->func_OpenLevelcomplete();
        return true;
    }
    static double now() { return engine::Runner::instance()->totalTime(); }
    static Vec2 placePoint() {
        switch (place) {
            case Place::InsideTheBoard: return kPlaceInBoard;
            case Place::OnLetGo:
            case Place::HandToLetGo: return kLetGoPlace;
            case Place::BlinksIn:
            case Place::FlashesIn: return kSilhouetteAt;
            case Place::Nowhere: break;
        }
        return Vec2(-500, -500);
    }
};

struct Outcome {
    automation::RoomPlay play;
    std::vector<Vec2> presses;
    double pickedAt = -1, fittedAt = -1;
};

Outcome playPuzzle(Place place, automation::PlayLimits limits = {}) {
    PuzzleRoom::place = place;
    automationtest::TemporaryFolder settings;
    automation::HeadlessSession session(automationtest::sessionOptions(settings.path()));
    session.runner().files().setSearchPaths({"Sounds", "Office View Use"});
    session.runScene(rooms::createRoomScene<PuzzleRoom>());
    automation::ToolOffsets offsets;
    automation::RoomPlayer player(session, offsets, "test room", limits);
    Outcome outcome;
    outcome.play = player.play();
    engine::Scene* scene = session.runner().runningScene();
    if (auto* room = scene && !scene->children().empty() ? dynamic_cast<PuzzleRoom*>(scene->children().front()) : nullptr) {
        outcome.presses = room->presses;
        outcome.pickedAt = room->pickedAt;
        outcome.fittedAt = room->fittedAt;
    }
    return outcome;
}

// No press went to a decoy that the backdrop hides (the part and the board are elsewhere).
void expectNoPressOnTheHiddenDecoys(const Outcome& outcome) {
    for (Vec2 press : outcome.presses) {
        for (Vec2 decoy : kDecoys) {
            EXPECT_FALSE(std::abs(press.x - decoy.x) < kDecoyHalf && std::abs(press.y - decoy.y) < kDecoyHalf)
                << "pressed (" << press.x << "," << press.y << "), a decoy behind the backdrop";
        }
    }
}

TEST(CarryRule, SweepsTheHeldPartAcrossTheBoardToAPlaceAtNoPicturesCentre) {
    const Outcome outcome = playPuzzle(Place::InsideTheBoard);
    EXPECT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_GE(outcome.fittedAt, 0);
    EXPECT_EQ(outcome.play.touches, 1) << "the part that slid in, taken once and fitted";
    expectNoPressOnTheHiddenDecoys(outcome);
}

TEST(CarryRule, LetsGoOverTheBoardWhereThePlaceTakesThePartOnlyWhenLetGo) {
    const Outcome outcome = playPuzzle(Place::OnLetGo);
    EXPECT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_GE(outcome.fittedAt, 0);
    expectNoPressOnTheHiddenDecoys(outcome);
}

TEST(CarryRule, LetsGoAtTheEndOfAHandWhereAMomentsRubChangesNothing) {
    const Outcome outcome = playPuzzle(Place::HandToLetGo);
    ASSERT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_EQ(outcome.play.touches, 1) << outcome.play.finding;
    // Rubbing there the way a tool is tried, point by point, takes some 40 s.
    EXPECT_LT(outcome.fittedAt - outcome.pickedAt, 3.0);
}

TEST(CarryRule, WatchesAMomentAfterThePickUpAndGoesStraightToThePlaceThatBlinksIn) {
    const Outcome outcome = playPuzzle(Place::BlinksIn);
    ASSERT_TRUE(outcome.play.finished) << outcome.play.finding;
    ASSERT_GE(outcome.pickedAt, 0);
    // A sweep of the screen for an 80-point part takes some 15 s; going straight there, one.
    EXPECT_LT(outcome.fittedAt - outcome.pickedAt, 3.0) << "found by a sweep, not by looking";
    expectNoPressOnTheHiddenDecoys(outcome);
}

TEST(CarryRule, CountsAPlaceThatFlashesByItsBrightestAndGoesStraightThere) {
    const Outcome outcome = playPuzzle(Place::FlashesIn);
    ASSERT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_LT(outcome.fittedAt - outcome.pickedAt, 3.0) << "found by a sweep, not by looking";
}

TEST(CarryRule, PlaysTheSameWayEachTimeForTheSameScreen) {
    // Two sessions, so the sprites' addresses differ: nothing may hang on them.
    const Outcome first = playPuzzle(Place::InsideTheBoard);
    const Outcome second = playPuzzle(Place::InsideTheBoard);
    ASSERT_TRUE(first.play.finished && second.play.finished);
    EXPECT_EQ(first.fittedAt, second.fittedAt);
    EXPECT_EQ(first.play.touches, second.play.touches);
}

TEST(CarryRule, GivesUpWithinItsBoundsWhenThePartFitsNowhere) {
    automation::PlayLimits limits;
    limits.hintWaitSeconds = 1.0;
    const Outcome outcome = playPuzzle(Place::Nowhere, limits);
    EXPECT_FALSE(outcome.play.finished);
    EXPECT_LE(outcome.play.gameSeconds, limits.secondsPerStage + 60) << "a sweep at most past the stage's time";
    for (const char* part : {"test room toolNumber 1", "nothing tried brought one", "[sweep OfficeKeyboard_Parts_ (1).png over the screen"}) {
        EXPECT_NE(outcome.play.finding.find(part), std::string::npos) << part << "\n" << outcome.play.finding;
    }
    expectNoPressOnTheHiddenDecoys(outcome);
}

}  // namespace

// The bot's rule for a thing that fits only where it is let go, proven on a room of the test's
// own: a piece in a tray belongs on an invisible place somewhere on a big board; carrying it
// there does nothing, only lifting the finger over the place lays it; anywhere else it flies back
// and cannot be taken again for a second. Without a hint the bot must let it go over spots of the
// shapes until it stays; with a hand from the piece to its place it must let go at the hand's end
// at the first press.
#include <gtest/gtest.h>

#include "AutomationKit.h"
#include "automation/RoomPlayer.h"
#include "automation/ToolOffsets.h"
#include "engine/engine.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

constexpr Vec2 kBoardAt{552, 351};   // 800 x 500
constexpr Vec2 kPieceAt{1157, 530};  // 130 x 110
constexpr Vec2 kPlaceAt{840, 209};   // off the board's centre, away from every shape's centre
constexpr float kRefusedSeconds = 1.0f;

class LetGoRoom : public FamilyBRoom {
public:
    static inline bool showsHand = false;
    static LetGoRoom* create() { return engine::createAutoreleased<LetGoRoom>(); }
    LetGoRoom() : FamilyBRoom(setup()) {}

    static rooms::FamilyBSetup setup() {
        rooms::FamilyBSetup s;
        s.room.backgroundPicture = "BedRoom_Bg.png";
        return s;
    }

    engine::Sprite* piece = nullptr;
    engine::Sprite* place = nullptr;
    int wrongDrops = 0;
    bool laid = false;

protected:
    void buildScene() override {
        addToolProbe(-1);
        addSprite("GardenCleaning_Pipe_Cut.png", kBoardAt, 1);
        place = addSprite("GardenCleaning_Use_Pipe_2.png", kPlaceAt, 2);
        place->setOpacity(0);
        piece = addSprite("GardenCleaning_Thumb_Pipe_2.png", kPieceAt, 3);
    }
    void enterTool(int) override {
        if (showsHand) hintLayer->func_ShowHandHint(0, kPieceAt, kPlaceAt);
    }
    void showToolHints(int) override {}
    void touchBeganForTool(int) override {
        if (laid || background->numberOfRunningActions() > 0 || piece->numberOfRunningActions() > 0) return;
        if (!engine::contains(boxInRoom(piece), touchPoint)) return;
        toolHeld = true;
        hintLayer->func_HideAllHints();
    }
    void touchMovedForTool(int) override {
        if (toolHeld) piece->setPosition(touchPoint);
    }
    void touchEndedForTool(int) override {
        if (!toolHeld) return;
        toolHeld = false;
        if (engine::intersects(boxInRoom(piece), boxInRoom(place))) {
            laid = true;
            piece->runAction(engine::Sequence::create({engine::JumpTo::create(0.5f, kPlaceAt, 100, 1),
                                                       engine::CallFunc::create([this] {
                                                           piece->setScale(0);
                                                           place->setOpacity(255);
                                                           hudLayer->func_OpenLevelcomplete();
                                                       })}));
            return;
        }
        ++wrongDrops;
        background->runAction(engine::DelayTime::create(kRefusedSeconds));
        piece->runAction(engine::MoveTo::create(0.5f, kPieceAt));
    }
};

struct Outcome {
    automation::RoomPlay play;
    int wrongDrops = 0;
};

Outcome playLetGoRoom(bool showsHand) {
    LetGoRoom::showsHand = showsHand;
    automationtest::TemporaryFolder settings;
    automation::HeadlessSession session(automationtest::sessionOptions(settings.path()));
    session.runner().files().setSearchPaths({"SwimmingPool Use", "Garage View Use", "Sounds", "Kitchen Use", "Office View Use"});
    session.runScene(rooms::createRoomScene<LetGoRoom>());
    automation::ToolOffsets offsets;
    automation::RoomPlayer player(session, offsets, "test room");
    Outcome outcome;
    outcome.play = player.play();
    engine::Scene* scene = session.runner().runningScene();
    if (auto* room = scene && !scene->children().empty() ? dynamic_cast<LetGoRoom*>(scene->children().front()) : nullptr) {
        outcome.wrongDrops = room->wrongDrops;
    }
    return outcome;
}

TEST(LetGoRule, WithoutAHintLetsThePieceGoOverSpotsOfTheShapesUntilItStays) {
    const Outcome outcome = playLetGoRoom(false);
    ASSERT_TRUE(outcome.play.finished) << outcome.play.finding;
    // Each wrong spot costs a drop and a second press once the piece may be taken again. The
    // board's spots lie a piece apart, middle first (7 x 5 of them); the place, well off the
    // middle, is found within the 24 a turn allows.
    EXPECT_GE(outcome.wrongDrops, 1);
    EXPECT_LE(outcome.wrongDrops, 24);
}

TEST(LetGoRule, LetsGoAtTheEndOfAHandThatRubbingThereDoesNotAnswer) {
    const Outcome outcome = playLetGoRoom(true);
    ASSERT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_EQ(outcome.wrongDrops, 0);
    EXPECT_EQ(outcome.play.touches, 1);
}

}  // namespace

// The bot's rule for a stage without a hint, proven apart from the real rooms on a room of the
// test's own: a sponge slides in and no hint ever says to take it; once it is taken a stain
// fades in and pulses somewhere else, and nothing says to rub it either. Four static decoys
// stand higher in the scene than the sponge. The bot must go for what just appeared (not the
// higher decoys), carry it over what then appears, rub it clean and reach the panel; and when
// nothing on screen reacts it gives up within its bounds with a report naming the stage.
#include <gtest/gtest.h>

#include "AutomationKit.h"
#include "automation/RoomPlayer.h"
#include "automation/ToolOffsets.h"
#include "engine/engine.h"
#include "rooms/common/FamilyBRoom.h"
#include "rooms/common/Setting.h"

namespace {

using engine::Vec2;

constexpr Vec2 kSpongeStart{1600, 300};
constexpr Vec2 kSpongeHome{1000, 300};
constexpr Vec2 kStainAt{350, 250};
constexpr Vec2 kDecoys[] = {{500, 550}, {700, 550}, {900, 550}, {1100, 550}};
constexpr rooms::TimedSound kRubSound{"BroomSound.mp3", 0.91f};

class NoHintRoom : public FamilyBRoom {
public:
    /// false: the sponge never reacts (nothing on screen does).
    static inline bool spongeWorks = true;
    static NoHintRoom* create() { return engine::createAutoreleased<NoHintRoom>(); }
    NoHintRoom() : FamilyBRoom(setup()) {}

    static rooms::FamilyBSetup setup() {
        rooms::FamilyBSetup s;
        s.room.backgroundPicture = "BedRoom_Bg.png";
        return s;
    }

    engine::Sprite* sponge = nullptr;
    rooms::SpriteGroup stains;
    int cleaned = 0;

protected:
    void buildScene() override {
        addToolProbe(-1);
        soundTimer = toolProbe;
        for (Vec2 at : kDecoys) addSprite("BR_Items_1.png", at, 8);
        sponge = addSprite("BathTubPop_SpongeTool.png", kSpongeStart, 5);
        addGroup(stains, "BR_WallDirt_ (1).png", std::span<const Vec2>(&kStainAt, 1), 2);
        stains[1]->setOpacity(0);
    }
    void enterTool(int) override { sponge->runAction(engine::MoveTo::create(0.5f, kSpongeHome)); }
    void showToolHints(int) override {}  // never a hint
    void touchBeganForTool(int) override {
        if (!spongeWorks || toolHeld || !boxHolds(sponge) || sponge->numberOfRunningActions() > 0) return;
        toolHeld = true;
        hudLayer->func_HideBtns();
        if (stains[1]->numberOfRunningActions() == 0 && cleaned == 0) {
            stains[1]->runAction(engine::FadeTo::create(0.2f, 255));
            stains[1]->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(0.4f, 1.1f), engine::ScaleTo::create(0.4f, 1.0f)})));
        }
    }
    void touchMovedForTool(int) override {
        if (!toolHeld) return;
        sponge->setPosition(touchPoint);
        if (rubTargets(stains, boxInRoom(sponge), rooms::RubRuleB{5, &kRubSound}, cleaned) > 0) {
            toolHeld = false;
            stains[1]->stopAllActions();
            sponge->runAction(engine::MoveTo::create(0.5f, kSpongeStart));
            hudLayer->func_OpenLevelcomplete();
        }
    }
    void touchEndedForTool(int) override {
        if (!toolHeld) return;
        toolHeld = false;
        sponge->runAction(engine::MoveTo::create(0.5f, kSpongeHome));
    }

private:
    bool boxHolds(const engine::Node* node) const { return engine::contains(boxInRoom(node), touchPoint); }
};

// A chooser of the test's own: a style button slides in; its tap brings a Done button into view,
// drawn below four static decoys; Done ends the room. No hint ever shows.
class ChooserRoom : public FamilyBRoom {
public:
    static ChooserRoom* create() { return engine::createAutoreleased<ChooserRoom>(); }
    ChooserRoom() : FamilyBRoom(NoHintRoom::setup()) {}

protected:
    void buildScene() override {
        addToolProbe(-1);
        soundTimer = toolProbe;
        for (Vec2 at : kDecoys) addSprite("BR_Items_1.png", at, 8);
        style = addSprite("BathTubPop_SpongeTool.png", kSpongeStart, 5);
        done = addSprite("BathTubPop_SpongeTool.png", kStainAt, 3);
        done->setOpacity(0);
    }
    void enterTool(int) override { style->runAction(engine::MoveTo::create(0.5f, kSpongeHome)); }
    void showToolHints(int) override {}
    void touchBeganForTool(int) override {
        if (holds(style)) done->runAction(engine::FadeTo::create(0.3f, 255));
        if (done->opacity() == 255 && holds(done)) hudLayer->func_OpenLevelcomplete();
    }
    void touchMovedForTool(int) override {}
    void touchEndedForTool(int) override {}

private:
    bool holds(const engine::Node* node) const {
        return node->numberOfRunningActions() == 0 && engine::contains(boxInRoom(node), touchPoint);
    }
    engine::Sprite* style = nullptr;
    engine::Sprite* done = nullptr;
};

struct Outcome {
    automation::RoomPlay play;
    int cleaned = 0;
};

Outcome playNoHintRoom(bool spongeWorks, automation::PlayLimits limits = {}) {
    NoHintRoom::spongeWorks = spongeWorks;
    automationtest::TemporaryFolder settings;
    automation::HeadlessSession session(automationtest::sessionOptions(settings.path()));
    // The folders the app would have added (the sounds are in one of them).
    session.runner().files().setSearchPaths({"SwimmingPool Use", "Garage View Use", "Sounds", "Kitchen Use", "Office View Use"});
    session.runScene(rooms::createRoomScene<NoHintRoom>());
    automation::ToolOffsets offsets;
    automation::RoomPlayer player(session, offsets, "test room", limits);
    Outcome outcome;
    outcome.play = player.play();
    engine::Scene* scene = session.runner().runningScene();
    if (auto* room = scene && !scene->children().empty() ? dynamic_cast<NoHintRoom*>(scene->children().front()) : nullptr) {
        outcome.cleaned = room->cleaned;
    }
    return outcome;
}

TEST(CuriousRule, TakesTheToolThatJustAppearedAndRubsTheTargetThatAppearsWithoutAnyHint) {
    const Outcome outcome = playNoHintRoom(true);
    EXPECT_TRUE(outcome.play.finished) << outcome.play.finding;
    EXPECT_EQ(outcome.cleaned, 1);
    // The sponge that slid in is tried first, before the decoys drawn above it: one touch.
    EXPECT_EQ(outcome.play.touches, 1) << outcome.play.finding;
}

TEST(CuriousRule, TriesWhatItsLastTapBroughtOutNextHoweverLongItWaitedForAHint) {
    automationtest::TemporaryFolder settings;
    automation::HeadlessSession session(automationtest::sessionOptions(settings.path()));
    session.runner().files().setSearchPaths({"Sounds"});
    session.runScene(rooms::createRoomScene<ChooserRoom>());
    automation::ToolOffsets offsets;
    automation::RoomPlayer player(session, offsets, "test room");
    const automation::RoomPlay play = player.play();
    EXPECT_TRUE(play.finished) << play.finding;
    // The style, then Done: the decoys drawn above Done are left alone, though Done appeared
    // longer ago than "just" by the time the wait for a hint was over.
    EXPECT_EQ(play.touches, 2) << play.finding;
}

TEST(CuriousRule, GivesUpWithinItsBoundsAndSaysWhereAndWhatItTried) {
    automation::PlayLimits limits;
    limits.hintWaitSeconds = 1.0;
    limits.curiousCandidates = 4;
    const Outcome outcome = playNoHintRoom(false, limits);
    EXPECT_FALSE(outcome.play.finished);
    EXPECT_EQ(outcome.play.touches, 2 * 4) << "two rounds of four things";
    for (const char* part : {"test room toolNumber 1", "no hint for 1 s", "it saw: no hint",
                             "the curious rule tried: BathTubPop_SpongeTool.png@"}) {
        EXPECT_NE(outcome.play.finding.find(part), std::string::npos) << part << "\n" << outcome.play.finding;
    }
}

}  // namespace

// The player bot, which knows no room, plays the kitchen from the level selection to its
// level-complete panel by what the screen shows: the hints, and where stage 8 shows none (the
// pipe pieces) and stage 17 marks a place only by a pulsing shadow, what a child with a thing in
// hand tries over the picture.
#include <gtest/gtest.h>

#include <string>

#include "automation/Autoplay.h"
#include "roomkit/BotRun.h"

namespace {

TEST(KitchenBot, ThePlayerBotFinishesTheKitchenStageByStage) {
    const roomkit::BotRun run = roomkit::playWithBot(4);
    EXPECT_EQ(run.status, automation::kAutoplayOk) << run.printed << run.errors;
    EXPECT_NE(run.printed.find("room 4 (KITCHEN, KitchenCleaning): level complete after 18 stages"), std::string::npos)
        << run.printed;
    // The stages without an overlay hint are played like every other.
    for (int stage : {8, 17, 18}) {
        const std::string line = "room 4 stage " + std::to_string(stage) + ": ";
        EXPECT_TRUE(run.hasLine(line)) << line << "\n" << run.printed;
    }
}

}  // namespace

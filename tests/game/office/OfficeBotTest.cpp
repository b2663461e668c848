// The player bot, which knows no room, plays the office from the level selection to its
// level-complete panel by what the screen shows: the hints, and where stages 20 and 24 show none
// (the mouse and keyboard parts), what a curious child does with a thing that appeared.
#include <gtest/gtest.h>

#include <string>

#include "automation/Autoplay.h"
#include "roomkit/BotRun.h"

namespace {

TEST(OfficeBot, ThePlayerBotFinishesTheOfficeStageByStage) {
    const roomkit::BotRun run = roomkit::playWithBot(3);
    EXPECT_EQ(run.status, automation::kAutoplayOk) << run.printed << run.errors;
    EXPECT_NE(run.printed.find("room 3 (OFFICE, OfficeCleaning): level complete after 36 stages"), std::string::npos)
        << run.printed;
    // The two stages without a hint are played, each once, like every other.
    for (int stage : {20, 24, 36}) {
        const std::string line = "room 3 stage " + std::to_string(stage) + ": ";
        EXPECT_TRUE(run.hasLine(line)) << line << "\n" << run.printed;
    }
}

}  // namespace

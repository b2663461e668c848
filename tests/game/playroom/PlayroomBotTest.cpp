// The player bot, which knows no room, plays the playroom from the level selection to its
// level-complete panel by what the screen shows: tasks 1 to 8 by their hints (the spray by the
// arrows on the drops it has still to wet), and the mirror, which shows a hint only until its
// first piece is picked, by what a curious child does with a piece in hand and no arrow.
#include <gtest/gtest.h>

#include <string>

#include "automation/Autoplay.h"
#include "roomkit/BotRun.h"

namespace {

TEST(PlayroomBot, ThePlayerBotFinishesThePlayroom) {
    const roomkit::BotRun run = roomkit::playWithBot(6);
    EXPECT_EQ(run.status, automation::kAutoplayOk) << run.printed << run.errors;
    // Every task has its line, and the room ended in its panel after the ninth.
    for (int task = 1; task <= 9; ++task) {
        const std::string line = "room 6 toolNumber " + std::to_string(task) + ":";
        EXPECT_TRUE(run.hasLine(line)) << line << "\n" << run.printed;
    }
    EXPECT_NE(run.printed.find("room 6 (PLAYROOM, KidsRoomCleaning): level complete after 9 toolNumbers"),
              std::string::npos)
        << run.printed;
}

}  // namespace

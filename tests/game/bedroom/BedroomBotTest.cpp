// The player bot, which knows no room, plays the bedroom from the level selection to its
// level-complete panel by what the screen shows (hints, and what a curious child taps where the
// dress-up panels show none).
#include <gtest/gtest.h>

#include <string>

#include "automation/Autoplay.h"
#include "roomkit/BotRun.h"

namespace {

TEST(BedroomBot, ThePlayerBotFinishesTheBedroom) {
    const roomkit::BotRun run = roomkit::playWithBot(2);
    EXPECT_EQ(run.status, automation::kAutoplayOk) << run.printed << run.errors;
    EXPECT_NE(run.printed.find("room 2 (BEDROOM, BedRoomCleaning): level complete after 10 toolNumbers"), std::string::npos)
        << run.printed;
}

}  // namespace

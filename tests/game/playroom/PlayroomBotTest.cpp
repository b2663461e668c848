// The player bot, which knows no room, plays the playroom from the level selection to its
// level-complete panel by what the screen shows: tasks 1 to 8 by their hints (the spray by the
// arrows on the drops it has still to wet), and the mirror, which shows a hint only until its
// first piece is picked, by what a curious child does with a piece in hand and no arrow.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "automation/Autoplay.h"

namespace {

std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    return text;
}

TEST(PlayroomBot, ThePlayerBotFinishesThePlayroom) {
    char folder[] = "/tmp/nestsweep-playroom-bot-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = folder;
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {6};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = automation::runAutoplay(options, request, out, err);
    const std::string printed = readAll(out);
    EXPECT_EQ(status, automation::kAutoplayOk) << printed << readAll(err);
    // Every task has its line, and the room ended in its panel after the ninth.
    for (int task = 1; task <= 9; ++task) {
        const std::string line = "room 6 toolNumber " + std::to_string(task) + ":";
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    }
    EXPECT_NE(printed.find("room 6 (PLAYROOM, KidsRoomCleaning): level complete after 9 toolNumbers"),
              std::string::npos)
        << printed;
    std::fclose(out);
    std::fclose(err);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

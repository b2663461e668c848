// The player bot, which knows no room, plays the playroom from the level selection by what the
// screen shows: tasks 1 to 8 by their hints (the spray by the arrows on the drops it has still
// to wet). The mirror close-up shows a hint only until its first piece is picked; whether the
// bot's curious rule then finishes the room is the bot's, so the test asks for the first eight
// tasks and takes a finished room as well.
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

TEST(PlayroomBot, ThePlayerBotPlaysTheFirstEightTasksByTheirHints) {
    char folder[] = "/tmp/nestsweep-playroom-bot-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = folder;
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {6};
    // The longest task (the spray) takes the bot about 50 s of game time; a stage that has not
    // ended after 120 s is given up, so the mirror's search stops early under the sanitizers.
    request.limits.secondsPerStage = 120;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    automation::runAutoplay(options, request, out, err);
    const std::string printed = readAll(out);
    // A task's line is printed when the bot sees the next one begin, or when it stops in it: a
    // line for task 9 says that the first eight were done.
    for (int task = 1; task <= 9; ++task) {
        const std::string line = "room 6 toolNumber " + std::to_string(task) + ":";
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed << readAll(err);
    }
    std::fclose(out);
    std::fclose(err);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

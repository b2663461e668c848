// The player bot, which knows no room, plays the office from the level selection to its
// level-complete panel by what the screen shows: the hints, and where stages 20 and 24 show none
// (the mouse and keyboard parts), what a curious child does with a thing that appeared.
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

TEST(OfficeBot, ThePlayerBotFinishesTheOfficeStageByStage) {
    char folder[] = "/tmp/nestsweep-office-bot-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = folder;
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {3};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = automation::runAutoplay(options, request, out, err);
    const std::string printed = readAll(out);
    EXPECT_EQ(status, automation::kAutoplayOk) << printed << readAll(err);
    EXPECT_NE(printed.find("room 3 (OFFICE, OfficeCleaning): level complete after 36 stages"), std::string::npos)
        << printed;
    // The two stages without a hint are played, each once, like every other.
    for (int stage : {20, 24, 36}) {
        const std::string line = "room 3 stage " + std::to_string(stage) + ": ";
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    }
    std::fclose(out);
    std::fclose(err);
    std::filesystem::remove_all(folder);
}

}  // namespace

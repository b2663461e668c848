// The player bot, which knows no room, plays the kitchen from the level selection to its
// level-complete panel by what the screen shows: the hints, and where stage 8 shows none (the
// pipe pieces) and stage 17 marks a place only by a pulsing shadow, what a child with a thing in
// hand tries over the picture.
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

TEST(KitchenBot, ThePlayerBotFinishesTheKitchenStageByStage) {
    char folder[] = "/tmp/nestsweep-kitchen-bot-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = folder;
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {4};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = automation::runAutoplay(options, request, out, err);
    const std::string printed = readAll(out);
    EXPECT_EQ(status, automation::kAutoplayOk) << printed << readAll(err);
    EXPECT_NE(printed.find("room 4 (KITCHEN, KitchenCleaning): level complete after 18 stages"), std::string::npos)
        << printed;
    // The stages without an overlay hint are played like every other.
    for (int stage : {8, 17, 18}) {
        const std::string line = "room 4 stage " + std::to_string(stage) + ": ";
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    }
    std::fclose(out);
    std::fclose(err);
    std::filesystem::remove_all(folder);
}

}  // namespace

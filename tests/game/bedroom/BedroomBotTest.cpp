// The player bot, which knows no room, plays the bedroom from the level selection to its
// level-complete panel by what the screen shows (hints, and what a curious child taps where the
// dress-up panels show none).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BedroomRun.h"
#include "automation/Autoplay.h"

namespace {

std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    return text;
}

TEST(BedroomBot, ThePlayerBotFinishesTheBedroom) {
    TemporaryFolder settings;
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = settings.path();
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {2};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const int status = automation::runAutoplay(options, request, out, err);
    const std::string printed = readAll(out);
    EXPECT_EQ(status, automation::kAutoplayOk) << printed << readAll(err);
    EXPECT_NE(printed.find("room 2 (BEDROOM, BedRoomCleaning): level complete after 10 toolNumbers"), std::string::npos)
        << printed;
    std::fclose(out);
    std::fclose(err);
}

}  // namespace

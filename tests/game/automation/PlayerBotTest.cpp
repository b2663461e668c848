// The player bot on the real game: from the start of the app through the title screen and the
// level selection into the bathroom, played to its level-complete panel by the hints alone, as
// the demo does it (a screenshot when each stage begins, mid-task and of the open panel, and a
// contact sheet); and the desktop program's `--autoplay all`, every room of the house one after
// another, as a child goes from room to room.
#include <gtest/gtest.h>

#include <filesystem>

#include "AutomationKit.h"
#include "automation/Autoplay.h"
#include "automation/ScreenCapture.h"
#include "headless/png_size.h"

namespace {

using automationtest::CapturedOutput;
using automationtest::TemporaryFolder;

TEST(PlayerBot, FinishesTheBathroomFromTheLevelSelectionByItsHints) {
    TemporaryFolder settings, demo;
    CapturedOutput out, err;
    automation::AutoplayRequest request;
    request.rooms = {1};
    const bool shots = automation::ScreenCapture::available();
    if (shots) request.demoFolder = demo.path();
    const int status = automation::runAutoplay(automationtest::sessionOptions(settings.path()), request, out.file(), err.file());
    const std::string printed = out.text();
    ASSERT_EQ(status, automation::kAutoplayOk) << printed << err.text();
    EXPECT_NE(printed.find("the title screen's play button led to the level selection"), std::string::npos);
    EXPECT_NE(printed.find("room 1 (BATHROOM, BathRoomCleaning): level complete after 19 stages"), std::string::npos)
        << printed;
    for (int stage = 1; stage <= 19; ++stage) {
        EXPECT_EQ(automationtest::countOf(printed, "room 1 stage " + std::to_string(stage) + ": "), 1) << stage;
    }
    if (!shots) return;
    for (const char* name : {"room1_stage01_begin.png", "room1_stage01_mid.png", "room1_stage18_begin.png",
                             "room1_stage19_panel.png"}) {
        EXPECT_TRUE(std::filesystem::exists(demo.path() + "/" + name)) << name;
    }
    int width = 0, height = 0;
    ASSERT_TRUE(headless::readPngFileSize(demo.path() + "/room1_sheet.png", width, height));
    EXPECT_GT(width, 1366) << "six thumbnails a row";
    EXPECT_GT(height, 768) << "a stage number under each of some thirty thumbnails";
}

#ifdef NESTSWEEP_EXECUTABLE
TEST(PlayerBot, TheDesktopProgramFinishesEveryRoomThereIs) {
    TemporaryFolder settings;
    const automationtest::ProgramRun run =
        automationtest::runProgram("--headless --autoplay all --interstitial-after 0 --settings '" + settings.path() + "'");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("NOT finished"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("summary: "), std::string::npos) << run.out;
}
#endif

}  // namespace

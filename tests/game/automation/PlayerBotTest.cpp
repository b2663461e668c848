// The player bot on the real game: from the start of the app through the title screen and the
// level selection into the bathroom, played to its level-complete panel by the hints alone, as
// the demo does it (a screenshot when each stage begins, mid-task and of the open panel, and a
// contact sheet); and the desktop program's `--autoplay all`, every room of the house one after
// another, as a child goes from room to room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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
    for (const auto& file : std::filesystem::directory_iterator(demo.path())) {
        EXPECT_EQ(file.path().filename().string().find("_step"), std::string::npos)
            << file.path() << ": a family A room's stages are its steps";
    }
}

// The garden's tasks are worked in its close-ups' steps: the demo pictures each step as it begins
// (its backdrop or its tool come to rest), so that the contact sheet shows the whole room: the
// flower bed's three (dig, sow, water), the bench's six (leaves, old plank, new plank, screws,
// hammer, paint) and the fountain's three (garbage, crack, pipes: the board, then laid).
TEST(PlayerBot, TheDemoPicturesEachStepOfTheGardensCloseUps) {
    if (!automation::ScreenCapture::available()) GTEST_SKIP() << "no screenshots in this build";
    TemporaryFolder settings, demo;
    CapturedOutput out, err;
    automation::AutoplayRequest request;
    request.rooms = {7};
    request.demoFolder = demo.path();
    ASSERT_EQ(automation::runAutoplay(automationtest::sessionOptions(settings.path()), request, out.file(), err.file()),
              automation::kAutoplayOk)
        << out.text() << err.text();
    struct Steps {
        int task;
        int lastStep;  // steps 2 to this one; step 1 is the task's own begin
    };
    const Steps closeUps[] = {{1, 4}, {3, 7}, {5, 4}};
    for (const Steps& closeUp : closeUps) {
        for (int step = 2; step <= closeUp.lastStep + 1; ++step) {
            char name[48];
            std::snprintf(name, sizeof name, "room7_stage%02d_step%d.png", closeUp.task, step);
            EXPECT_EQ(std::filesystem::exists(demo.path() + "/" + name), step <= closeUp.lastStep) << name;
        }
    }
    for (const char* name : {"room7_stage02_step2.png", "room7_stage04_step2.png"}) {
        EXPECT_FALSE(std::filesystem::exists(demo.path() + "/" + name)) << name << ": a task of the garden itself";
    }
}

#ifdef NESTSWEEP_EXECUTABLE
// Every room of the house as `--autoplay all` plays it, pinned by the bot's per-stage lines: each
// house opens its own room class, and the room goes through every stage (or task) from the first
// to its last, each once and in order, to the open panel. Written out here, not read from the
// rooms' tables, so that a room that skips, repeats or reorders a stage, or a house that opens
// another room, fails at that line.
struct RoomStages {
    int room;
    const char* caption;
    const char* roomClass;
    const char* field;  // the progress number the room shows: "stage" (family A), "toolNumber" (B)
    int last;
};
constexpr RoomStages kHouse[] = {
    {1, "BATHROOM", "BathRoomCleaning", "stage", 19},      {2, "BEDROOM", "BedRoomCleaning", "toolNumber", 10},
    {3, "OFFICE", "OfficeCleaning", "stage", 36},          {4, "KITCHEN", "KitchenCleaning", "stage", 18},
    {5, "POOL", "PoolCleaning", "stage", 18},              {6, "PLAYROOM", "KidsRoomCleaning", "toolNumber", 9},
    {7, "GARDEN", "GardenCleaning", "toolNumber", 5},      {8, "GARAGE", "GarageCleaning", "stage", 25},
};

// The bot's per-stage lines in the order printed: "room 3 stage 12: 6.5 s, ..." -> "room 3 stage 12".
std::vector<std::string> stageLines(const std::string& printed) {
    std::vector<std::string> lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        int room = 0, number = 0;
        char field[16] = "";
        char colon = 0;
        if (std::sscanf(line.c_str(), "room %d %15[a-zA-Z] %d%c", &room, field, &number, &colon) == 4 && colon == ':') {
            lines.push_back("room " + std::to_string(room) + " " + field + " " + std::to_string(number));
        }
    }
    return lines;
}

TEST(PlayerBot, TheDesktopProgramPlaysEveryRoomThroughItsStagesInOrder) {
    TemporaryFolder settings;
    const automationtest::ProgramRun run =
        automationtest::runProgram("--headless --autoplay all --interstitial-after 0 --settings '" + settings.path() + "'");
    std::vector<std::string> faults;
    if (run.status != 0) faults.push_back("exit status " + std::to_string(run.status));
    std::vector<std::string> expected;
    for (const RoomStages& room : kHouse) {
        for (int n = 1; n <= room.last; ++n) {
            expected.push_back("room " + std::to_string(room.room) + " " + room.field + " " + std::to_string(n));
        }
        const std::string done = "room " + std::to_string(room.room) + " (" + room.caption + ", " + room.roomClass +
                                 "): level complete after " + std::to_string(room.last) + " " + room.field + "s";
        if (run.out.find(done) == std::string::npos) faults.push_back("no line \"" + done + "\"");
    }
    const std::vector<std::string> lines = stageLines(run.out);
    for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
        const std::string shown = i < lines.size() ? lines[i] : "no line";
        const std::string wanted = i < expected.size() ? expected[i] : "no line";
        if (shown == wanted) continue;
        faults.push_back("stage line " + std::to_string(i + 1) + " is " + shown + ", not " + wanted);
        break;  // what follows the first difference is out of step with the table anyway
    }
    std::string said;
    for (const std::string& fault : faults) said += fault + "\n";
    EXPECT_TRUE(faults.empty()) << said << "--- what the bot printed:\n" << run.out << run.err;
}
#endif

}  // namespace

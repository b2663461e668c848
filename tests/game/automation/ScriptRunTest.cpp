// Scripts played on the real game: the level selection's second page dumped and shot, a room's
// dump naming its class and stage, and the desktop program's exit statuses for a malformed
// line, a missing file, an option that does not go with --script and the back key on the
// title screen (which ends the run, with status 0).
#include <gtest/gtest.h>

#include <cstdlib>

#include "AutomationKit.h"
#include "automation/ScreenCapture.h"
#include "automation/ScriptRunner.h"
#include "headless/png_size.h"

namespace {

using automationtest::CapturedOutput;
using automationtest::TemporaryFolder;

// From the start to the level selection: the start-up screen counts fast (the interstitial is
// ready at once), then the title screen's play button.
const std::string kToLevelSelection = "wait 9\ndown 682 215\nup 682 215\nwait 2\n";

struct Played {
    int status = -1;
    std::string out;
    std::string err;
};

Played play(const std::string& script) {
    TemporaryFolder settings;
    CapturedOutput out, err;
    Played played;
    played.status = automation::runScriptText(script, automationtest::sessionOptions(settings.path()), out.file(), err.file());
    played.out = out.text();
    played.err = err.text();
    return played;
}

// The width of the world box of the label showing `caption` in a dump (-1 when not found).
float captionWidth(const std::string& dump, const std::string& caption) {
    const std::size_t label = dump.find("\"text\":\"" + caption + "\"");
    if (label == std::string::npos) return -1;
    const std::size_t box = dump.find("\"box\":[", label);
    if (box == std::string::npos) return -1;
    float x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(dump.c_str() + box, "\"box\":[%f,%f,%f,%f]", &x, &y, &width, &height) != 4) return -1;
    return width;
}

TEST(Script, LevelSelectionPageTwoDumpsTheSecondFourRoomsAndShootsTheScreen) {
    TemporaryFolder folder;
    const std::string shot = folder.path() + "/page two.png";
    const Played played = play(kToLevelSelection + "# the right arrow: page 2\ndrag 1296 341 1296 341 0.05\nwait 1\ndump\n" +
                               (automation::ScreenCapture::available() ? "shot " + shot + "\n" : ""));
    ASSERT_EQ(played.status, automation::kScriptOk) << played.err;
    ASSERT_EQ(automationtest::countOf(played.out, "\n"), 1) << "one dump, one line";
    EXPECT_NE(played.out.find("\"layer\":\"LevelScreen\""), std::string::npos);
    for (const char* shown : {"POOL", "PLAYROOM", "GARDEN", "GARAGE"}) EXPECT_GT(captionWidth(played.out, shown), 0) << shown;
    for (const char* hidden : {"BATHROOM", "BEDROOM", "OFFICE", "KITCHEN"}) {
        EXPECT_EQ(captionWidth(played.out, hidden), 0) << hidden << " is on page 1, shrunk to nothing";
    }
    if (automation::ScreenCapture::available()) {
        int width = 0, height = 0;
        ASSERT_TRUE(headless::readPngFileSize(shot, width, height)) << played.err;
        EXPECT_EQ(width, 1366);
        EXPECT_EQ(height, 768);
    }
}

TEST(Script, DumpInARoomNamesTheRoomClassItsStageAndItsOverlays) {
    const Played played = play(kToLevelSelection + "down 402 518\nup 402 518\nwait 3\ndump\n");
    ASSERT_EQ(played.status, automation::kScriptOk) << played.err;
    for (const char* part : {"\"layer\":\"BathRoomCleaning\"", "\"room\":\"BathRoomCleaning\",\"stage\":1",
                             "\"class\":\"CommonHint\"", "\"class\":\"Setting\"", "\"picture\":\"RoundHint.png\"",
                             "\"picture\":\"BathRoomView_Bg.png\""}) {
        EXPECT_NE(played.out.find(part), std::string::npos) << part;
    }
}

#ifdef NESTSWEEP_EXECUTABLE
TEST(Script, DesktopProgramExitStatuses) {
    TemporaryFolder folder;
    const std::string malformed = folder.path() + "/malformed.txt";
    {
        FILE* file = std::fopen(malformed.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("wait 1\n# the next line lacks its seconds\ndrag 1 2 3\nwait 1\n", file);
        std::fclose(file);
    }
    const std::string settings = " --settings '" + folder.path() + "'";
    struct Case {
        std::string arguments;
        std::string input;
        int status;
        std::string says;  // on stderr
    };
    const Case cases[] = {
        {"--headless --script '" + malformed + "'" + settings, "", 2,
         "script line 3: \"drag 1 2 3\": drag needs X1 Y1 X2 Y2 SECONDS"},
        {"--script - --interstitial-after 0" + settings, "wait 9\nwait 1.5\nback\nwait 1\ndump\n", 0, ""},
        {"--headless --script '" + folder.path() + "/missing.txt'" + settings, "", 2, "cannot read"},
        {"--headless --script - --seconds 3" + settings, "wait 1\n", 2, "--seconds does not go with"},
        {"--headless --autoplay 9" + settings, "", 2, "not a room number 1 to 8 or all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const automationtest::ProgramRun run = automationtest::runProgram(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The back key on the title screen ends the run: the dump after it never comes.
        EXPECT_EQ(run.out.find("{\"time\""), std::string::npos) << run.out;
    }
}
#endif

}  // namespace

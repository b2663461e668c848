// `--autoplay ROOM --record FILE` writes what the bot did from the start as a script; played with
// `--headless --script` on fresh settings it reaches the same open level-complete panel, and
// without the bot's last touch it does not (the replay, not the script's end, opens it).
// (The window that replays it as real mouse input is tested in tests/game/window.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AutomationKit.h"

namespace {

using automationtest::TemporaryFolder;

#ifdef NESTSWEEP_EXECUTABLE

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the dump shows the level-complete panel open: the HUD layer holding the panel picture
// at full scale (it waits at scale 0 until the room is done).
bool panelOpen(const std::string& dump) {
    const std::size_t panel = dump.find("\"picture\":\"SW_LC_SettingPanel.png\"");
    if (panel == std::string::npos) return false;
    const std::size_t layer = dump.rfind("\"class\":\"Layer\"", panel);
    if (layer == std::string::npos) return false;
    const std::size_t children = dump.find("\"children\"", layer);
    const std::string own = dump.substr(layer, children - layer);
    return own.find("\"scale\":[1,1]") != std::string::npos;
}

automationtest::ProgramRun replay(const std::string& script, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << script << "wait 1\ndump\n";
    TemporaryFolder settings;
    return automationtest::runProgram("--headless --interstitial-after 0 --settings '" + settings.path() +
                                      "' --script '" + path + "'");
}

TEST(RecordedAutoplay, ReplayedAsAScriptReachesTheSameOpenPanel) {
    TemporaryFolder settings, folder;
    const std::string recorded = folder.path() + "/bathroom.txt";
    const automationtest::ProgramRun bot = automationtest::runProgram(
        "--headless --autoplay 1 --interstitial-after 0 --settings '" + settings.path() + "' --record '" + recorded + "'");
    ASSERT_EQ(bot.status, 0) << bot.out << bot.err;
    const std::string script = readFile(recorded);
    ASSERT_EQ(script.rfind("wait ", 0), 0u) << "from the start: the start-up screen is waited out first";

    const automationtest::ProgramRun whole = replay(script, folder.path(), "whole.txt");
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_NE(whole.out.find("\"room\":\"BathRoomCleaning\",\"stage\":19"), std::string::npos);
    EXPECT_TRUE(panelOpen(whole.out)) << whole.out.substr(0, 300);

    const std::size_t lastUp = script.rfind("\nup ");
    ASSERT_NE(lastUp, std::string::npos);
    const automationtest::ProgramRun cut = replay(script.substr(0, lastUp + 1), folder.path(), "cut.txt");
    ASSERT_EQ(cut.status, 0) << cut.err;
    EXPECT_NE(cut.out.find("\"layer\":\"BathRoomCleaning\""), std::string::npos);
    EXPECT_FALSE(panelOpen(cut.out)) << "the last touch finishes the room";
}

TEST(RecordedAutoplay, RecordGoesWithAutoplayOnly) {
    const automationtest::ProgramRun run = automationtest::runProgram("--headless --seconds 1 --record /tmp/x.txt");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--record goes with --autoplay only"), std::string::npos) << run.err;
}

TEST(RecordedAutoplay, FixedStepIsForTheWindow) {
    const automationtest::ProgramRun run = automationtest::runProgram("--headless --seconds 1 --fixed-step");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--fixed-step is for the window"), std::string::npos) << run.err;
}

#endif

}  // namespace

// Settings: persistence across a restart, atomic rewrites, and damaged or unwritable files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_system.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "test_support.h"

namespace enginetest {
namespace {

using engine::Files;
using engine::Settings;

// Reports no read error itself, so a failed read shows only in the text a caller compares.
std::string readAll(const std::string& path) {
    std::string text;
    Files::readFile(path, text);
    return text;
}

TEST(SettingsTest, ValuesSurviveARestartOfTheRunner) {
    TempFolder folder;
    {
        // The inner scope destroys the first runner before the second one opens the same folder,
        // so the values checked below come from the disk and not from an object that is still
        // alive.
        testkit::FixtureOptions options;
        options.settingsFolder = folder.path();
        testkit::GameFixture first(options);
        first.runner().settings().setBool("FirstTimeRateUs", true);
        first.runner().settings().setInt("dressup_key_2_3", 7);
        // Spaces and brackets in a key and a minus sign in a value must come back unchanged from
        // the text file.
        first.runner().settings().setInt("odd key (with) spaces", -42);
    }
    testkit::FixtureOptions options;
    options.settingsFolder = folder.path();
    testkit::GameFixture second(options);
    Settings& settings = second.runner().settings();
    EXPECT_TRUE(settings.getBool("FirstTimeRateUs", false));
    EXPECT_EQ(settings.getInt("dressup_key_2_3", 0), 7);
    EXPECT_EQ(settings.getInt("odd key (with) spaces", 0), -42);
    EXPECT_FALSE(settings.getBool("absent", false));
    // The fallback 5 differs from the 0 used above, which shows that an absent key returns the
    // caller's argument and not a fixed default.
    EXPECT_EQ(settings.getInt("absent", 5), 5);
    // Neither the temporary file of a rewrite nor the copy made of a damaged file may remain after
    // an ordinary restart.
    EXPECT_FALSE(Files::isFile(folder.path() + "/settings.txt.tmp"));
    EXPECT_FALSE(Files::isFile(folder.path() + "/settings.txt.bad"));
}

TEST(SettingsTest, AFileCutAtAnyByteKeepsTheWholeLinesItHadAndIsKeptAside) {
    TempFolder folder;
    std::string full;
    {
        Settings settings(folder.path());
        settings.setBool("FirstTimeRateUs", true);
        settings.setInt("dressup_key_1_1", 1234);
        settings.setInt("dressup_key_1_2", 5);
        // Read while the object is still alive and without a flush call, so the text depends on
        // each set call writing the file before it returns.
        full = readAll(settings.filePath());
    }
    const std::string path = folder.path() + "/settings.txt";
    // The cuts run from 0, an empty file, to size - 1, where only the last newline is lost. Even
    // that last case counts as damage, since the closing end line is then incomplete.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        // Clears the copy left by the previous pass, so that the comparison below can only succeed
        // with a copy made in this one.
        std::filesystem::remove(path + ".bad");
        folder.writeFile("settings.txt", full.substr(0, cut));
        // Capturing has to start before the constructor, because the file is read and the damage
        // reported there.
        testing::internal::CaptureStderr();
        Settings settings(folder.path());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("settings: cannot read " + path), std::string::npos) << message;
        EXPECT_NE(message.find("kept the file as settings.txt.bad"), std::string::npos);
        EXPECT_EQ(readAll(path + ".bad"), full.substr(0, cut));  // the damaged file, kept
        // Only whole lines were kept: a value is either absent or exactly right.
        const std::string before = full.substr(0, cut);
        // The newline is part of the search: a line cut just before it counts as lost, although
        // its value may look whole.
        const bool hasRate = before.find("FirstTimeRateUs=true\n") != std::string::npos;
        const bool has1234 = before.find("dressup_key_1_1=1234\n") != std::string::npos;
        EXPECT_EQ(settings.has("FirstTimeRateUs"), hasRate);
        EXPECT_EQ(settings.getInt("dressup_key_1_1", -1), has1234 ? 1234 : -1);
        // A cut after "dressup_key_1_1=123" would give 123 if a partial line were parsed; the
        // expected answer is the fallback -1.
        EXPECT_NE(settings.getInt("dressup_key_1_1", -1), 123);
        // What was kept was written back, so the next run finds it.
        Settings again(folder.path());
        EXPECT_EQ(again.getInt("dressup_key_1_1", -1), has1234 ? 1234 : -1);
        std::filesystem::remove(path);
    }
}

TEST(SettingsTest, AGarbageFileGivesDefaultsKeepsGoodLinesAndNamesTheLine) {
    TempFolder folder;
    folder.writeFile("settings.txt",
                     "nestsweep-settings 1\nFirstTimeRateUs=true\n\x01\x02 garbage\n"
                     "dressup_key_3_1=notanumber\ndressup_key_3_2=9\nend\n");
    testing::internal::CaptureStderr();
    Settings settings(folder.path());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("(line 3)"), std::string::npos) << message;
    EXPECT_TRUE(settings.getBool("FirstTimeRateUs"));
    EXPECT_EQ(settings.getInt("dressup_key_3_2"), 9);
    EXPECT_FALSE(settings.has("dressup_key_3_1"));
    EXPECT_TRUE(Files::isFile(folder.path() + "/settings.txt.bad"));

    TempFolder binary;
    // The explicit length of 11 keeps the three zero bytes; built from the bare literal, the
    // string would stop after 8.
    binary.writeFile("settings.txt", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    testing::internal::CaptureStderr();
    Settings fromBinary(binary.path());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("started from defaults"), std::string::npos);
    EXPECT_FALSE(fromBinary.getBool("FirstTimeRateUs"));
    fromBinary.setBool("FirstTimeRateUs", true);
    // A second object reads the folder afresh, which shows that the binary file was replaced by a
    // readable one.
    EXPECT_TRUE(Settings(binary.path()).getBool("FirstTimeRateUs"));
}

TEST(SettingsTest, AnUnwritableFolderKeepsValuesInMemoryWithOneLine) {
    if (geteuid() == 0) {
        // Root writes anywhere: use a path under a regular file, which no one can create.
        TempFolder folder;
        folder.writeFile("plain-file", "x");
        testing::internal::CaptureStderr();
        Settings settings(folder.path() + "/plain-file/nested");
        settings.setBool("FirstTimeRateUs", true);
        settings.setInt("dressup_key_1_1", 3);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(settings.getBool("FirstTimeRateUs"));
        EXPECT_EQ(settings.getInt("dressup_key_1_1"), 3);
        EXPECT_FALSE(settings.isPersistent());
        EXPECT_NE(message.find("settings: cannot write"), std::string::npos) << message;
        // The first and last match share a position only when the prefix occurs once. With no
        // match both would be npos and equal too, so the check above is needed as well.
        EXPECT_EQ(message.find("settings:"), message.rfind("settings:"));  // one line only
        return;
    }
    TempFolder folder;
    // Mode 0500 leaves reading and entering the folder but takes away creating files in it.
    chmod(folder.path().c_str(), 0500);
    testing::internal::CaptureStderr();
    Settings settings(folder.path());
    settings.setBool("FirstTimeRateUs", true);
    settings.setBool("Other", true);
    const std::string message = testing::internal::GetCapturedStderr();
    // Write permission is restored before the folder's destructor runs, as removing entries from a
    // folder requires it.
    chmod(folder.path().c_str(), 0700);
    EXPECT_TRUE(settings.getBool("FirstTimeRateUs"));
    EXPECT_NE(message.find("settings: cannot write"), std::string::npos);
    EXPECT_EQ(message.find("settings:"), message.rfind("settings:"));
}

// What the written hook saw: the path and the file as it was when the hook ran.
std::vector<std::pair<std::string, std::string>> hookCalls;
// The hook receives only a path, so its results go to a global vector that a test clears first.
// The file is read during the call, so a later write cannot change what was recorded.
void recordWrite(const std::string& path) { hookCalls.emplace_back(path, readAll(path)); }

// The real file system whose renames fail as on a full disk.
class RenameFails : public engine::FileSystem {
public:
    // Touches nothing on disk, so the target keeps its old content, and reports failure as the
    // system call does, through -1 and errno.
    int rename(const char*, const char*) override {
        errno = ENOSPC;
        return -1;
    }
};

TEST(SettingsTest, TheWrittenHookSeesEachCompleteFileAndNoFailedWrite) {
    TempFolder folder;
    hookCalls.clear();
    Settings::setWrittenHook(recordWrite);
    {
        Settings settings(folder.path());
        settings.setInt("dressup_key_1_2", 1);
        settings.setInt("dressup_key_1_2", 1);  // unchanged: nothing written
        settings.setBool("FirstTimeRateUs", true);
    }
    RenameFails fullDisk;
    testing::internal::CaptureStderr();
    Settings failing(folder.path(), fullDisk);
    // The file already holds 1 for this key, so 2 is a change and a write is really attempted.
    failing.setInt("dressup_key_1_2", 2);
    testing::internal::GetCapturedStderr();
    // The hook belongs to the class and not to one object, so it would stay in place for later
    // tests if it were not reset.
    Settings::setWrittenHook(nullptr);

    // Stops the test here on a wrong count, because the lines below index both entries. The two
    // calls come from the first setInt and the setBool.
    ASSERT_EQ(hookCalls.size(), 2u);
    const std::string path = folder.path() + "/settings.txt";
    EXPECT_EQ(hookCalls[0].first, path);
    EXPECT_EQ(hookCalls[0].second, "nestsweep-settings 1\ndressup_key_1_2=1\nend\n");
    // FirstTimeRateUs was set last but stands first, so the file does not follow the order of the
    // calls.
    EXPECT_EQ(hookCalls[1].second, "nestsweep-settings 1\nFirstTimeRateUs=true\ndressup_key_1_2=1\nend\n");
    EXPECT_EQ(failing.getInt("dressup_key_1_2"), 2);  // kept in memory; the file and the hook: not
    EXPECT_EQ(readAll(path), hookCalls[1].second);
}

TEST(SettingsTest, KeysWithAnEqualsSignOrANewlineAreRefused) {
    TempFolder folder;
    testing::internal::CaptureStderr();
    Settings settings(folder.path());
    // A line is split into key and value at an equals sign and ended by a newline, so either
    // character inside a key would make the line read back as something else.
    settings.setBool("a=b", true);
    settings.setBool("line\nbreak", true);
    settings.setBool("", true);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(settings.has("a=b"));
    EXPECT_FALSE(settings.has("line\nbreak"));
    EXPECT_NE(message.find("settings: key refused"), std::string::npos);
}

TEST(SettingsTest, TheFolderComesFromTheEnvironmentWhenNoneIsGiven) {
    const char* saved = std::getenv("NESTSWEEP_SETTINGS_DIR");
    // The values are copied because changing the environment may invalidate the pointers from
    // getenv; afterwards the pointers serve only to tell set from unset.
    const std::string savedValue = saved ? saved : "";
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdgValue = savedXdg ? savedXdg : "";
    setenv("NESTSWEEP_SETTINGS_DIR", "/somewhere/else", 1);
    EXPECT_EQ(Settings::defaultFolder(), "/somewhere/else");
    // This variable wins over the others, so it must be gone before the XDG folder can be tested,
    // and that one in turn before the home folder.
    unsetenv("NESTSWEEP_SETTINGS_DIR");
    setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(Settings::defaultFolder(), "/xdg/nestsweep");
    unsetenv("XDG_CONFIG_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(Settings::defaultFolder(), std::string(home) + "/.config/nestsweep");
    }
    // Both variables are unset by now, so only those that existed before need to be put back.
    if (saved) setenv("NESTSWEEP_SETTINGS_DIR", savedValue.c_str(), 1);
    if (savedXdg) setenv("XDG_CONFIG_HOME", savedXdgValue.c_str(), 1);
}

}  // namespace
}  // namespace enginetest

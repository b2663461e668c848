// Asset lookup: search folders in order, names with spaces and brackets, missing and refused
// names, and the platform's file reader that the engine finds and reads files through.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// The tests write small files into a temporary asset folder, set the search folders on the
// runner's Files, and then look names up directly or through Sprite::create. A failed load shows
// up as an empty path or a sprite of size zero, with a message on stderr that the tests capture.
// Same-named pictures get different sizes, so a sprite's size tells which copy was loaded. The
// last test builds its own Runner on an in-memory reader instead of the fixture's folder.
class FilesTest : public EngineTest {};

TEST_F(FilesTest, TheFirstSearchFolderHoldingTheFileWinsThenTheRoot) {
    assets.writePng("BR_WallDirt_ (1).png", 30, 20);
    assets.writePng("Sounds/BR_WallDirt_ (1).png", 31, 21);
    assets.writePng("Kitchen Use/BR_WallDirt_ (1).png", 32, 22);
    assets.writePng("Kitchen Use/only here [x].png", 5, 5);
    Files& files = game->runner().files();
    EXPECT_EQ(files.fullPathForFilename("BR_WallDirt_ (1).png"), assets.path() + "/BR_WallDirt_ (1).png");
    files.setSearchPaths({"Kitchen Use", "Sounds"});
    EXPECT_EQ(files.fullPathForFilename("BR_WallDirt_ (1).png"),
              assets.path() + "/Kitchen Use/BR_WallDirt_ (1).png");
    // Setting replaces the whole list while adding appends, so Sounds now comes first and Kitchen
    // Use second.
    files.setSearchPaths({"Sounds"});
    files.addSearchPath("Kitchen Use");
    files.addSearchPath("Kitchen Use");  // duplicates do no harm
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"Sounds", "Kitchen Use", "Kitchen Use"}));
    EXPECT_EQ(Sprite::create("BR_WallDirt_ (1).png")->contentSize(), Size(31, 21));
    // Only Kitchen Use holds this name, so the lookup has to go on past Sounds; that miss on the
    // way must not be recorded as a missing file.
    EXPECT_EQ(Sprite::create("only here [x].png")->contentSize(), Size(5, 5));
    EXPECT_TRUE(game->missingFiles().empty());
}

TEST_F(FilesTest, AMissingPictureGivesAnEmptySpriteLoggedAndRecordedOnce) {
    testing::internal::CaptureStderr();
    Layer* layer = runLayer();
    Sprite* first = Sprite::create("nowhere.png");
    Sprite* second = Sprite::create("nowhere.png");
    layer->addChild(first);
    layer->addChild(second);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first->contentSize(), Size(0, 0));
    EXPECT_EQ(first->pictureName(), "nowhere.png");
    EXPECT_EQ(first->texture(), nullptr);
    EXPECT_NE(log.find("engine: picture not found: \"nowhere.png\": drawn as nothing (searched: " + assets.path()),
              std::string::npos)
        << log;
    // The first and last occurrence coincide, so two failed creates logged one line. The check
    // above has already ruled out that both are npos.
    EXPECT_EQ(log.find("nowhere.png"), log.rfind("nowhere.png"));  // once
    ASSERT_EQ(game->missingFiles().size(), 1u);
    EXPECT_EQ(game->missingFiles()[0].name, "nowhere.png");
    EXPECT_EQ(game->missingFiles()[0].kind, FileKind::Picture);
    DrawList list;
    // Both empty sprites are children of the running layer here, so an empty list shows that they
    // add no draw command.
    game->runner().buildDrawList(list);
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(FilesTest, NamesAndFoldersThatLeaveTheAssetFolderAreRefused) {
    TempFolder outside;
    outside.writePng("secret.png", 4, 4);
    assets.writePng("inside/a..b.png", 3, 3);
    Files& files = game->runner().files();
    testing::internal::CaptureStderr();
    // This file does exist, so the empty result comes from the refusal and not from a failed
    // search.
    EXPECT_EQ(files.fullPathForFilename(outside.path() + "/secret.png"), "");
    EXPECT_EQ(files.fullPathForFilename("../secret.png"), "");
    // One folder down and two up ends above the asset folder, although the name starts inside it.
    EXPECT_EQ(files.fullPathForFilename("inside/../../secret.png"), "");
    files.setSearchPaths({"..", "/etc", "inside"});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(files.searchPaths(), std::vector<std::string>{"inside"});
    EXPECT_NE(log.find("engine: file name refused: \"../secret.png\""), std::string::npos) << log;
    EXPECT_NE(log.find("engine: search path refused: \"/etc\""), std::string::npos) << log;
    // The picture lies in "inside", the one folder kept from the three set above, so this also
    // shows that the refused ones did not spoil the list.
    EXPECT_NE(files.fullPathForFilename("a..b.png"), "");  // two dots inside a name are fine
}

TEST_F(FilesTest, ABrokenPictureIsAnEmptySpriteToo) {
    assets.writeFile("broken.png", "not a png at all");
    // Twenty bytes hold the PNG signature (8), the first chunk's length and type (8) and the width
    // (4), so the data ends before the height.
    assets.writeFile("short.png", pngBytes(10, 10).substr(0, 20));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sprite::create("broken.png")->contentSize(), Size(0, 0));
    EXPECT_EQ(Sprite::create("short.png")->contentSize(), Size(0, 0));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("engine: picture unreadable"), std::string::npos);
}

// A platform's reader that knows files no folder holds (as the phone's package does): lookups
// and reads of the engine go through it, not to the process's own files.
class PackageReader : public FileReader {
public:
    bool exists(const std::string& path) override {
        // Recorded before the answer is known, so misses are listed too; the test relies on that
        // for a name that no folder holds.
        asked.push_back(path);
        return files.count(path) != 0;
    }
    bool read(const std::string& path, std::string& out) override {
        const auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

// The package is declared before the runner because the configuration keeps only its address, and
// locals are destroyed in reverse order.
TEST(FileReaderTest, TheEngineFindsAndReadsTheGamesFilesThroughThePlatformsReader) {
    PackageReader package;
    // Paths inside the package: the phone's asset root is "" (its own root).
    package.files["Sounds/burst.plist"] =
        "<plist><dict><key>maxParticles</key><integer>42</integer></dict></plist>";
    RunnerConfig config;
    config.files = &package;
    config.assetRoots = {""};
    Runner runner(config);
    runner.files().setSearchPaths({"Sounds"});
    EXPECT_EQ(runner.files().fullPathForFilename("burst.plist"), "Sounds/burst.plist");
    ParticleEmitter* emitter = ParticleEmitter::create("burst.plist");
    EXPECT_EQ(emitter->definition().maxParticles, 42) << "the definition was not read through the reader";
    EXPECT_EQ(runner.files().fullPathForFilename("elsewhere.plist"), "");
    // The bare name among the questions shows that after "Sounds/elsewhere.plist" the lookup also
    // tried the root, which adds nothing to the name. The failed lookup alone records no missing
    // file.
    EXPECT_NE(std::find(package.asked.begin(), package.asked.end(), "elsewhere.plist"), package.asked.end());
    EXPECT_TRUE(runner.files().missingFiles().empty());
}

}  // namespace
}  // namespace enginetest

// The picture preloader: pictures are read a slice at a time, then recorded and handed to the
// render device; a hold keeps them through the scene change it covers and lets them go after;
// what nobody holds any more is not read; the runner drives it every step.
#include <map>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/picture_preloader.h"
#include "engine/runner.h"
#include "engine/texture.h"
#include "test_support.h"

namespace {

// A picture reader whose reads ahead take `slicesPerPicture` calls each.
class SlicedImages : public engine::ImageSource {
public:
    int slicesPerPicture = 3;
    std::map<std::string, int> slices;
    std::vector<std::string> sizeReads;
    bool readImageSize(const std::string& fullPath, int& width, int& height) override {
        sizeReads.push_back(fullPath);
        width = height = 8;
        return true;
    }
    bool decodeImage(const std::string&, engine::Image&) override { return false; }
    bool readAhead(const std::string& fullPath, double) override { return ++slices[fullPath] >= slicesPerPicture; }
};

class PreparingDevice : public engine::RenderDevice {
public:
    std::vector<std::string> prepared;
    void drawFrame(const engine::DrawList&) override {}
    void prepareTexture(const engine::Texture& texture) override { prepared.push_back(texture.path()); }
};

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class PicturePreloaderTest : public enginetest::EngineTest {
protected:
    PicturePreloaderTest() {
        for (const char* name : {"a.png", "b.png", "spark.png"}) assets.writePng(name, 8, 8);
        assets.writeFile("burst.plist",
                         "<plist><dict><key>maxParticles</key><integer>4</integer>"
                         "<key>textureFileName</key><string>spark.png</string></dict></plist>");
    }
    // Advances with no time to spare (one slice a call) until the queue is empty; the calls.
    int drain() {
        int calls = 0;
        while (preloader.pending() > 0 && calls < 100) {
            preloader.advance(0);
            ++calls;
        }
        return calls;
    }
    std::vector<std::string> prepared() const {
        std::vector<std::string> names;
        for (const std::string& path : device.prepared) names.push_back(nameOf(path));
        return names;
    }

    SlicedImages images;
    PreparingDevice device;
    engine::TextureCache cache{images};
    engine::PicturePreloader preloader{game->runner().files(), cache, images, device};
};

TEST_F(PicturePreloaderTest, ReadsEachPictureASliceAtATimeThenRecordsItAndHandsItToTheDevice) {
    preloader.preloadForRun({"a.png", "b.png"});
    preloader.advance(0);
    preloader.advance(0);
    EXPECT_EQ(cache.size(), 0u);  // two of a.png's three slices
    EXPECT_TRUE(device.prepared.empty());
    preloader.advance(0);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(prepared(), std::vector<std::string>{"a.png"});
    EXPECT_EQ(preloader.pending(), 1u);
    EXPECT_EQ(drain(), 3);
    EXPECT_EQ(prepared(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(images.sizeReads.size(), 2u);  // each record made once
    // The scene asking for it later finds the record made.
    EXPECT_NE(cache.picture(game->runner().files().fullPathForFilename("a.png")), nullptr);
    EXPECT_EQ(images.sizeReads.size(), 2u);
}

TEST_F(PicturePreloaderTest, AHoldKeepsItsPicturesThroughTheSceneChangeAndLetsGoAfterIt) {
    engine::PictureHold hold = preloader.preload({"a.png"});
    preloader.preloadForRun({"b.png"});
    drain();
    game->runner().autoreleasePool().drain();  // the frames that read them end
    EXPECT_EQ(preloader.held(), 2u);
    cache.releaseUnused();  // a scene change with nothing on screen showing them
    EXPECT_EQ(cache.size(), 2u);
    // The hold goes with the scene that leaves: its pictures stay for the rest of the frame, so
    // the same frame's sweep (the switch to the scene that shows them) does not drop them.
    hold = engine::PictureHold();
    cache.releaseUnused();
    EXPECT_EQ(cache.size(), 2u);
    game->runner().autoreleasePool().drain();  // the frame ends
    cache.releaseUnused();
    EXPECT_EQ(cache.size(), 1u);  // b.png is kept for the run
    EXPECT_EQ(preloader.held(), 1u);
}

TEST_F(PicturePreloaderTest, PicturesOfAHoldThatWentBeforeTheyWereReadAreNotRead) {
    engine::PictureHold hold = preloader.preload({"a.png", "b.png"});
    preloader.advance(0);
    hold = engine::PictureHold();
    drain();
    EXPECT_EQ(images.slices.size(), 1u);  // only a.png's first slice
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(device.prepared.empty());
}

TEST_F(PicturePreloaderTest, AParticleFileQueuesItsPictureAndMissingNamesAreSkippedWithoutAWord) {
    preloader.preloadForRun({"burst.plist", "nowhere.png"});
    drain();
    EXPECT_EQ(prepared(), std::vector<std::string>{"spark.png"});
    // The game's own load reports a missing file; a list naming more than a scene asks for does not.
    EXPECT_TRUE(game->runner().files().missingFiles().empty());
}

TEST_F(PicturePreloaderTest, OneGivenNoTimeKeepsNothingWaiting) {
    engine::PicturePreloader idle(game->runner().files(), cache, images, device, 0.0);
    const engine::PictureHold hold = idle.preload({"a.png"});
    idle.preloadForRun({"b.png"});
    idle.step();
    EXPECT_FALSE(hold.holds());
    EXPECT_EQ(idle.pending(), 0u);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(PicturePreloaderTest, TheRunnerReadsAheadEveryStep) {
    engine::Runner& runner = game->runner();
    runner.preloader().preloadForRun({"a.png"});
    EXPECT_EQ(runner.textures().size(), 0u);
    frames(1);
    EXPECT_EQ(runner.textures().size(), 1u);
    EXPECT_EQ(runner.preloader().pending(), 0u);
}

}  // namespace

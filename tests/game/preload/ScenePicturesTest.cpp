// The pictures read ahead of each scene: every picture a room reads while the bot plays it is
// on the room's list (or the front end's), so the room finds them read; and reading ahead
// changes nothing on screen: the same play draws the same frames with and without it, and with
// it the room's first frame finds every picture it draws already on the render device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/RoomTable.h"
#include "automation/FrontEnd.h"
#include "automation/HeadlessSession.h"
#include "automation/RoomPlayer.h"
#include "automation/ScreenLook.h"
#include "automation/ToolOffsets.h"
#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/particle_definition.h"
#include "engine/runner.h"
#include "engine/texture.h"
#include "headless/headless_backend.h"
#include "screens/ScenePictures.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_render_device.h"
#include "testkit/temporary_folder.h"

namespace {

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The headless backend's picture reader, noting the name of every picture read.
class NotingImages : public engine::ImageSource {
public:
    std::vector<std::string> read;
    bool readImageSize(const std::string& fullPath, int& width, int& height) override {
        read.push_back(nameOf(fullPath));
        return sizes.readImageSize(fullPath, width, height);
    }
    bool decodeImage(const std::string& fullPath, engine::Image& out) override { return sizes.decodeImage(fullPath, out); }

private:
    headless::PngSizeImageSource sizes;
};

// The pictures a list stands for: its pictures, and the one each particle file on it names.
std::set<std::string> namesOn(const std::vector<std::string>& list, engine::Files& files) {
    std::set<std::string> names(list.begin(), list.end());
    for (const std::string& name : list) {
        if (name.size() < 6 || name.compare(name.size() - 6, 6, ".plist") != 0) continue;
        std::string text;
        std::string error;
        engine::ParticleDefinition definition;
        if (engine::Files::readFile(files.fullPathForFilename(name), text) &&
            engine::parseParticleDefinition(text, definition, error)) {
            names.insert(nameOf(definition.textureFileName));
        }
    }
    return names;
}

TEST(ScenePictures, EveryPictureARoomReadsWhileTheBotPlaysItIsOnItsList) {
    testkit::TemporaryFolder settings;
    NotingImages images;
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = settings.path();
    options.adNetwork.interstitialAfterSeconds = 0.0;
    options.images = &images;
    options.readPicturesAhead = false;  // only what the game itself reads
    automation::HeadlessSession session(options);
    ASSERT_TRUE(session.startApp());
    automation::FrontEnd frontEnd(session);
    automation::ToolOffsets offsets;
    std::string error;
    ASSERT_TRUE(frontEnd.reachLevelSelection(error)) << error;
    engine::Files& files = session.runner().files();
    const std::set<std::string> frontEndNames = namesOn(screens::frontEndPictures(), files);
    for (int room = 1; room <= kRoomCount; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        images.read.clear();
        ASSERT_TRUE(frontEnd.openRoom(room, error)) << error;
        automation::RoomPlayer player(session, offsets, "room " + std::to_string(room));
        ASSERT_TRUE(player.play().finished);
        session.advance(1.0);  // the panel opens
        const std::set<std::string> roomNames = namesOn(screens::roomPictures(room), files);
        std::vector<std::string> missing;
        for (const std::string& name : images.read) {
            if (!roomNames.count(name) && !frontEndNames.count(name) &&
                std::find(missing.begin(), missing.end(), name) == missing.end()) {
                missing.push_back(name);
            }
        }
        EXPECT_TRUE(missing.empty()) << "read by the room but on no list: " << ::testing::PrintToString(missing);
        EXPECT_FALSE(images.read.empty());
        ASSERT_TRUE(frontEnd.backToLevelSelection(error)) << error;
    }
}

// One play from the start of the app: the title, the level selection, room 1 (its first frame
// and a moment later), the exit popup's YES and the level selection again, drawn by the SDL
// backend as a window draws it at those moments.
struct Play {
    std::vector<std::vector<std::uint32_t>> frames;  // the moments' pixels
    std::size_t roomPicturesNotReady = 0;            // at the room's first frame
    std::size_t roomPicturesDrawn = 0;
};

Play play(bool readAhead) {
    Play result;
    sdl::OffscreenRenderer offscreen;
    EXPECT_TRUE(offscreen.ok());
    testkit::TemporaryFolder settings;
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = settings.path();
    options.adNetwork.interstitialAfterSeconds = 0.0;
    options.sdlTextMeasure = true;
    options.images = &offscreen.images();
    options.renderer = &offscreen.device();
    options.readPicturesAhead = readAhead;
    automation::HeadlessSession session(options);
    EXPECT_TRUE(session.startApp());
    engine::DrawList list;
    auto shoot = [&] {
        offscreen.render(session.runner());
        std::vector<std::uint32_t> pixels;
        const engine::Size size = offscreen.size();
        for (int y = 0; y < static_cast<int>(size.height); y += 2) {
            for (int x = 0; x < static_cast<int>(size.width); x += 2) {
                const engine::Color4B c = offscreen.pixel(x, y);
                pixels.push_back(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
            }
        }
        result.frames.push_back(std::move(pixels));
    };
    automation::FrontEnd frontEnd(session);
    std::string error;
    EXPECT_TRUE(frontEnd.reachLevelSelection(error)) << error;
    shoot();
    // Into room 1: the frame that shows it first is looked at before it is drawn.
    bool firstRoomFrame = false;
    session.setStepper([&](engine::Runner& runner, float dt) {
        runner.step(dt);
        if (firstRoomFrame || !automation::ScreenLook::of(runner).inRoom) return;
        firstRoomFrame = true;
        runner.buildDrawList(list);
        for (const engine::DrawCommand& command : list.commands()) {
            if (!command.texture || command.texture->kind() != engine::TextureKind::Picture) continue;
            ++result.roomPicturesDrawn;
            if (!offscreen.device().cached(*command.texture).texture) ++result.roomPicturesNotReady;
        }
        shoot();
    });
    EXPECT_TRUE(frontEnd.openRoom(1, error)) << error;
    session.setStepper({});
    session.advance(2.0);
    shoot();
    EXPECT_TRUE(frontEnd.backToLevelSelection(error)) << error;  // the exit popup's YES
    shoot();
    return result;
}

TEST(ScenePictures, ReadingAheadChangesNothingOnScreenAndTheRoomsFirstFrameFindsItsPicturesReady) {
    const Play without = play(false);
    const Play with = play(true);
    ASSERT_EQ(with.frames.size(), 4u);
    ASSERT_EQ(without.frames.size(), with.frames.size());
    for (std::size_t i = 0; i < with.frames.size(); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i));
        EXPECT_TRUE(with.frames[i] == without.frames[i]);
    }
    EXPECT_GT(with.roomPicturesDrawn, 10u);
    EXPECT_EQ(with.roomPicturesNotReady, 0u);
    // Without it the room's first frame makes its pictures itself: what reading ahead saves.
    EXPECT_GT(without.roomPicturesNotReady, 10u);
}

}  // namespace

// The audio facade over the recording device.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        assets.writeFile("Sounds/BroomSound.mp3", "ID3");
        assets.writeFile("Sounds/cleaninggamebgmusic.mp3", "ID3");
        game->runner().files().setSearchPaths({"Sounds"});
    }
};

TEST_F(AudioTest, EffectsAreResolvedRecordedAndLoopsTracked) {
    Audio& audio = game->runner().audio();
    frames(6);
    const unsigned once = audio.playEffect("BroomSound.mp3");
    const unsigned loop = audio.playEffect("BroomSound.mp3", true, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(once, 0u);
    EXPECT_NE(loop, once);
    // Held by value, so later plays do not change it.
    const auto played = game->effectsPlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].fullPath, assets.path() + "/Sounds/BroomSound.mp3");
    EXPECT_TRUE(played[1].loop);
    // Six frames of 1/60 s passed before the play.
    EXPECT_NEAR(played[1].time, 0.1, 1e-6);
    EXPECT_TRUE(game->isLoopingEffectPlaying("BroomSound.mp3"));
    audio.stopEffect(loop);
    EXPECT_FALSE(game->isLoopingEffectPlaying("BroomSound.mp3"));
    EXPECT_TRUE(game->backend().audio.loopingEffectsPlaying().empty());
    // Starts a loop again so that stopAllEffects has one to end.
    audio.playEffect("BroomSound.mp3", true);
    audio.stopAllEffects();
    EXPECT_TRUE(game->loopingEffectsPlaying().empty());
    EXPECT_EQ(game->effectsPlayedSince(0.2).size(), 0u);
}

TEST_F(AudioTest, AMissingSoundIsSilentButGetsAValidId) {
    testing::internal::CaptureStderr();
    const unsigned id = game->runner().audio().playEffect("TrashSound.mp3");
    game->runner().audio().playEffect("TrashSound.mp3");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(game->effectsPlayed().empty());
    // First and last match coincide only if two plays logged one message. Two failed searches
    // would also be equal, so the next check is needed.
    EXPECT_EQ(log.find("sound not found: \"TrashSound.mp3\""), log.rfind("sound not found"));
    EXPECT_NE(log.find("sound not found: \"TrashSound.mp3\""), std::string::npos);
    game->runner().audio().stopEffect(id);  // harmless
}

TEST_F(AudioTest, MusicPlaysLoopingAtAClampedVolume) {
    Audio& audio = game->runner().audio();
    audio.playBackgroundMusic("cleaninggamebgmusic.mp3", true);
    audio.setBackgroundMusicVolume(0.03f);
    EXPECT_TRUE(game->isMusicPlaying());
    EXPECT_EQ(game->musicName(), "cleaninggamebgmusic.mp3");
    EXPECT_EQ(game->musicVolume(), 0.03f);
    EXPECT_EQ(game->backend().audio.musicVolume(), 0.03f);
    // Above the range, so it is held at 1.
    audio.setBackgroundMusicVolume(7.0f);
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.0f);
    // Stopped first, so that the missing file below cannot appear to play because of the earlier
    // music.
    audio.stopBackgroundMusic();
    EXPECT_FALSE(game->isMusicPlaying());
    audio.playBackgroundMusic("BGMusic1.mp3", true);  // missing
    EXPECT_FALSE(game->isMusicPlaying());
}

}  // namespace
}  // namespace enginetest

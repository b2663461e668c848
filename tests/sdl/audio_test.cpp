// Audio through SDL_mixer on a machine that may have no sound card: the device falls back to
// SDL's dummy driver by itself; broken or missing sounds are silent; running out of channels
// cuts the oldest one-shot effect, never a loop; stopping by id stops only that effect; a device
// opened late starts the music asked for before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "sdl/sdl_audio_device.h"
#include "sdl_test_support.h"

namespace {

// A mono 16-bit WAV of a sine tone, `seconds` long.
std::string writeTone(const std::string& name, double seconds) {
    const int rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto s = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        data.push_back(static_cast<char>(s & 0xFF));
        data.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const std::string wav = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
                            u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
                            u32(static_cast<std::uint32_t>(data.size())) + data;
    const std::string path = sdltest::picturesFolder() + "/" + name;
    std::ofstream(path, std::ios::binary) << wav;
    return path;
}

std::string writeBytes(const std::string& name, const std::string& bytes) {
    const std::string path = sdltest::picturesFolder() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        tone = writeTone("tone.wav", 3.0);
        ASSERT_TRUE(audio.isOpen()) << "even the dummy driver failed";
    }
    sdl::SdlAudioDevice audio;
    std::string tone;
};

TEST_F(SdlAudio, GoodSoundsPlayAndBrokenOrMissingOnesAreSilent) {
    std::ifstream in(tone, std::ios::binary);
    std::string header(30, '\0');  // the RIFF header, cut inside the format chunk
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    const std::vector<std::string> broken = {
        sdltest::picturesFolder() + "/no_such_sound.wav",
        writeBytes("broken_truncated.wav", header),
        writeBytes("broken_garbage.mp3", std::string(2000, '\x7f')),
    };
    unsigned id = 1;
    for (const std::string& path : broken) {
        audio.playEffect(id, path, false, 1.0f, 0.0f, 1.0f);
        EXPECT_FALSE(audio.isEffectPlaying(id)) << path;
        audio.playMusic(path, true);
        EXPECT_FALSE(audio.isMusicPlaying()) << path;
        ++id;
    }
    audio.playEffect(id, tone, false, 1.0f, -0.5f, 0.8f);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.playMusic(tone, true);
    audio.setMusicVolume(0.03f);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(SdlAudio, RunningOutOfChannelsCutsTheOldestOneShotButNeverALoop) {
    const int loops = sdl::SdlAudioDevice::kChannels - 1;
    for (int i = 1; i <= loops; ++i) audio.playEffect(static_cast<unsigned>(i), tone, true, 1, 0, 1);
    // One channel is left: each new one-shot takes it from the one before.
    for (unsigned id = 100; id < 110; ++id) audio.playEffect(id, tone, false, 1, 0, 1);
    for (int i = 1; i <= loops; ++i) EXPECT_TRUE(audio.isEffectPlaying(static_cast<unsigned>(i))) << "loop " << i;
    for (unsigned id = 100; id < 109; ++id) EXPECT_FALSE(audio.isEffectPlaying(id)) << id;
    EXPECT_TRUE(audio.isEffectPlaying(109));
    // With every channel looping, a further effect is dropped and the loops run on.
    audio.playEffect(200, tone, true, 1, 0, 1);
    audio.playEffect(201, tone, false, 1, 0, 1);
    EXPECT_FALSE(audio.isEffectPlaying(201));
    for (int i = 1; i <= loops; ++i) EXPECT_TRUE(audio.isEffectPlaying(static_cast<unsigned>(i)));
}

TEST_F(SdlAudio, StopByIdStopsOnlyThatEffectEvenOnAReusedChannel) {
    audio.playEffect(5, tone, false, 1, 0, 1);
    audio.playEffect(6, tone, true, 1, 0, 1);
    audio.stopEffect(5);
    EXPECT_FALSE(audio.isEffectPlaying(5));
    EXPECT_TRUE(audio.isEffectPlaying(6));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(6));
    // Effect 7 may land on the channel that held 5; stopping the old id must not cut it.
    audio.playEffect(7, tone, false, 1, 0, 1);
    audio.stopEffect(5);
    audio.stopEffect(12345);
    EXPECT_TRUE(audio.isEffectPlaying(7));
}

}  // namespace

// A window's device opens after the first frame: what the game asked of the music before then
// is what sounds once it opens (a stop cancels the start; the volume set before holds).
TEST(SdlAudioDeferred, MusicAskedForBeforeTheOpeningIsWhatSoundsAfterIt) {
    const std::string tone = writeTone("deferred.wav", 3.0);
    struct Case {
        const char* what;
        bool stopBeforeOpening;
        bool playingAfter;
    };
    for (const Case& c : {Case{"started", false, true}, Case{"started, then stopped", true, false}}) {
        SCOPED_TRACE(c.what);
        sdl::SdlAudioDevice audio(sdl::SdlAudioDevice::Opening::Deferred);
        EXPECT_FALSE(audio.opened());
        EXPECT_FALSE(audio.isOpen());
        audio.setMusicVolume(0.25f);
        audio.playMusic(tone, true);
        audio.playEffect(7, tone, false, 1.0f, 0.0f, 1.0f);  // not heard: no device yet
        if (c.stopBeforeOpening) audio.stopMusic();
        EXPECT_EQ(audio.isMusicPlaying(), c.playingAfter);
        audio.open();
        ASSERT_TRUE(audio.isOpen()) << "even the dummy driver failed";
        EXPECT_EQ(audio.isMusicPlaying(), c.playingAfter);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
        EXPECT_FALSE(audio.isEffectPlaying(7));
        audio.open();  // a second opening changes nothing
        EXPECT_EQ(audio.isMusicPlaying(), c.playingAfter);
    }
}

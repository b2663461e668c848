// SdlAudioDevice: the engine's audio device on SDL_mixer: looping or one-shot music with a
// volume, and effects on 32 mixer channels, each remembered under the engine's effect id so one
// can be stopped. When the machine's sound device cannot be opened (a server without a sound
// card) it falls back to SDL's "dummy" driver by itself, so the game runs on and nobody needs to
// set an environment variable. A sound that cannot be decoded plays nothing, with one log line.
// Pitch is accepted and ignored (the game only uses 1.0). One device per process at a time.
// A window opens its device only after the first frame is shown (opening a sound device can take
// a fifth of a second, a failing one longer): until then music asked for is remembered and
// starts at the opening, and effects are not heard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sdl {

class SdlUse;

/// Sound through SDL_mixer.
class SdlAudioDevice : public engine::AudioDevice {
public:
    /// Mixer channels for effects: what runs out first is the oldest one-shot effect.
    static constexpr int kChannels = 32;

    /// When the mixer opens: at once, or at `open()`.
    enum class Opening { Now, Deferred };

    explicit SdlAudioDevice(Opening opening = Opening::Now);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    /// Opens the mixer of a deferred device (once; later calls do nothing) and starts the music
    /// asked for before, at the volume set before.
    void open();
    /// Whether the mixer has been opened or tried.
    bool opened() const { return tried_; }

    /// Whether a mixer is open (false only when even the dummy driver failed: then all is silent).
    bool isOpen() const { return open_; }
    /// The SDL audio driver in use ("dummy" after the fallback; "" when closed).
    const std::string& driverName() const { return driver_; }
    /// Whether the effect with this id is sounding now.
    bool isEffectPlaying(unsigned id) const;

private:
    struct ChannelUse {
        unsigned id = 0;  // engine id of what was last started on the channel (0 = none)
        bool loop = false;
        std::uint64_t started = 0;
    };
    bool openMixer();
    Mix_Chunk* chunkFor(const std::string& fullPath);
    int freeChannel();

    std::unique_ptr<SdlUse> sdl_;
    bool tried_ = false;
    // What the game asked for before a deferred device opened.
    std::string pendingMusic_;
    bool pendingLoop_ = false;
    float pendingVolume_ = 1.0f;
    bool pendingVolumeSet_ = false;
    bool audioSubsystem_ = false;
    bool open_ = false;
    std::string driver_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null = could not be decoded
    std::unordered_set<std::string> badMusic_;
    std::vector<ChannelUse> channels_;
    std::uint64_t startCounter_ = 0;
    bool reportedFull_ = false;
};

}  // namespace sdl

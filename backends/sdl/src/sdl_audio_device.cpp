// SdlAudioDevice: mixer opening with the dummy fallback, chunk cache, id-to-channel records.
#include "sdl/sdl_audio_device.h"
#include "sdl/sdl_file_reader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "sdl_use.h"

namespace sdl {

namespace {

// Plays one music track and a fixed number of effect channels through SDL_mixer. Opening can be
// put off: until open() runs, music and its volume are only remembered, and open() then replays
// them, while effects asked for earlier are dropped. Decoded effects stay cached by path, and a
// record for each channel ties the caller's id to what was started there. Where no output can be
// opened, calls quietly do nothing, so callers need no special case.
bool deviceInUse = false;  // SDL_mixer has one output per process

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(Opening opening) : sdl_(std::make_unique<SdlUse>(0)), channels_(kChannels) {
    if (opening == Opening::Now) open();
}

// Tries once only, whether or not it succeeds. tried_ must be set before the replay below, or
// setMusicVolume() and playMusic() would just store their values again.
void SdlAudioDevice::open() {
    if (tried_) return;
    tried_ = true;
    if (deviceInUse) {
        engine::logLine("sdl: a second audio device was made while one is open: it stays silent");
        return;
    }
    open_ = openMixer();
    // Only the object that opened the mixer sets the flag, and its destructor clears it, so a
    // silent second device cannot release the first one's claim.
    deviceInUse = open_;
    if (!open_) return;
    // The volume goes first, so the remembered track does not start at the wrong loudness.
    if (pendingVolumeSet_) setMusicVolume(pendingVolume_);
    const std::string music = std::move(pendingMusic_);  // playMusic clears what is pending
    pendingMusic_.clear();
    if (!music.empty()) playMusic(music, pendingLoop_);
}

bool SdlAudioDevice::openMixer() {
    // Leaves nothing half open: when the mixer refuses, the audio subsystem is shut again, which
    // lets the second attempt start it anew with another driver.
    auto tryOpen = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        audioSubsystem_ = true;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
        return false;
    };
    if (!tryOpen()) {
        // Copied now, because the second attempt can replace SDL's error text.
        const std::string reason = SDL_GetError();
        // No sound card: SDL's dummy driver consumes the sound in real time, so music and
        // effects still start, play and end as the game expects.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!tryOpen()) {
            engine::logLine("sdl: no audio at all (%s; dummy driver: %s): the game runs silent",
                            reason.c_str(), SDL_GetError());
            return false;
        }
        engine::logLine("sdl: no sound device (%s): playing to SDL's dummy audio driver", reason.c_str());
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    return true;
}

// Playback is halted before its data is freed, and the data is freed before the mixer closes. sdl_
// is a member, so it is released only after this body has shut the audio subsystem.
SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& entry : chunks_) {
            if (entry.second) Mix_FreeChunk(entry.second);
        }
        Mix_CloseAudio();
        Mix_Quit();
        deviceInUse = false;
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Replaces whatever plays, even when the same path is asked for again. A path that failed to
// decode is remembered in badMusic_, so it is logged and tried only once, but asking for it still
// stops the current track.
void SdlAudioDevice::playMusic(const std::string& fullPath, bool loop) {
    if (!tried_) {
        pendingMusic_ = fullPath;
        pendingLoop_ = loop;
        return;
    }
    if (!open_) return;
    stopMusic();
    if (badMusic_.count(fullPath)) return;
    // The 1 hands the stream to the mixer, which closes it; music_ must stay alive for as long as
    // the track plays.
    music_ = Mix_LoadMUS_RW(SdlFileReader::open(fullPath), 1);
    if (!music_) {
        badMusic_.insert(fullPath);
        engine::logLine("sdl: music cannot be decoded: \"%s\" (%s): plays as silence", fullPath.c_str(),
                        Mix_GetError());
        return;
    }
    musicPath_ = fullPath;
    // For music the number counts plays, so 1 is once and -1 is without end; Mix_PlayChannel below
    // counts repeats instead, so there once is 0.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        engine::logLine("sdl: music cannot start: \"%s\" (%s)", fullPath.c_str(), Mix_GetError());
    }
}

// Also forgets a track still waiting for open(), so music stopped before the device opens does not
// start later.
void SdlAudioDevice::stopMusic() {
    pendingMusic_.clear();
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void SdlAudioDevice::setMusicVolume(float volume) {
    if (!tried_) {
        pendingVolume_ = volume;
        pendingVolumeSet_ = true;
    }
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlAudioDevice::isMusicPlaying() const {
    if (!tried_) return !pendingMusic_.empty();  // it starts as the device opens
    return open_ && music_ && Mix_PlayingMusic() != 0;
}

// A failed decode is cached as null too, so a broken file is read and logged once and stays silent
// afterwards.
Mix_Chunk* SdlAudioDevice::chunkFor(const std::string& fullPath) {
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SdlFileReader::open(fullPath), 1);
    if (!chunk) {
        engine::logLine("sdl: sound cannot be decoded: \"%s\" (%s): plays as silence", fullPath.c_str(),
                        Mix_GetError());
    }
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

// Gives a channel with nothing playing on it, or -1 when loops hold all of them. With one-shots
// started as numbers 7, 4 and 9, number 4 is halted and its channel reused.
int SdlAudioDevice::freeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    // Every channel sounds: the oldest one-shot effect gives way. Loops are never cut, since
    // the game expects them to run until it stops them.
    int oldest = -1;
    for (int c = 0; c < kChannels; ++c) {
        if (channels_[c].loop) continue;
        if (oldest < 0 || channels_[c].started < channels_[oldest].started) oldest = c;
    }
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

void SdlAudioDevice::playEffect(unsigned id, const std::string& fullPath, bool loop, float /*pitch*/,
                                float pan, float gain) {
    if (!open_) return;
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return;
    const int channel = freeChannel();
    if (channel < 0) {
        if (!reportedFull_) {
            engine::logLine("sdl: all %d sound channels hold looping effects: \"%s\" is not played",
                            kChannels, fullPath.c_str());
            reportedFull_ = true;
        }
        return;
    }
    Mix_Volume(channel, mixerVolume(gain));
    // NaN counts as centre. Panning only lowers the far side: at 0.5 the left gets 255 * 0.5,
    // rounded to 128, and the right keeps 255.
    const float p = std::clamp(std::isnan(pan) ? 0.0f : pan, -1.0f, 1.0f);
    if (p != 0.0f) {
        const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
        const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
        Mix_SetPanning(channel, left, right);
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        engine::logLine("sdl: sound cannot start: \"%s\" (%s)", fullPath.c_str(), Mix_GetError());
        return;
    }
    // Recorded only after the start succeeded. The growing counter is what freeChannel() compares
    // to find the oldest effect.
    channels_[channel] = ChannelUse{id, loop, ++startCounter_};
}

// Goes through all channels without stopping at the first match, so every sound started under this
// id ends.
void SdlAudioDevice::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    for (int c = 0; c < kChannels; ++c) {
        if (channels_[c].id != id) continue;
        Mix_HaltChannel(c);
        channels_[c] = ChannelUse();
    }
}

void SdlAudioDevice::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), ChannelUse());
}

// A record outlives its sound, since nothing clears it when an effect runs out; the mixer
// therefore has to confirm that the channel still plays.
bool SdlAudioDevice::isEffectPlaying(unsigned id) const {
    if (!open_ || id == 0) return false;
    for (int c = 0; c < kChannels; ++c) {
        if (channels_[c].id == id && Mix_Playing(c)) return true;
    }
    return false;
}

}  // namespace sdl

// Audio: the facade the game plays sound through: background music and effects. Resolves names
// through the search paths and forwards full paths to the AudioDevice. A missing file is logged
// once and plays nothing (a valid id is still returned). Keeps the record of looping effects
// still playing, so tests can check that a game stopped its loops.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class Files;

/// Music and effects.
class Audio {
public:
    Audio(AudioDevice& device, Files& files) : device_(device), files_(files) {}
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Starts the music file (replacing any), looping or once.
    void playBackgroundMusic(const std::string& fileName, bool loop = true);
    /// Stops the music.
    void stopBackgroundMusic();
    /// Music volume, clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    /// Music volume 0..1.
    float backgroundMusicVolume() const { return musicVolume_; }
    /// Whether music is playing.
    bool isBackgroundMusicPlaying() const;
    /// The music file name as last given ("" if none).
    const std::string& backgroundMusicName() const { return musicName_; }

    /// Plays an effect; returns its id (never 0). Pitch 1 = normal, pan -1..1, gain 0..1.
    unsigned playEffect(const std::string& fileName, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    /// Stops one effect (unknown ids are ignored).
    void stopEffect(unsigned id);
    /// Stops every effect.
    void stopAllEffects();
    /// Names of the looping effects started and not stopped, in order of start.
    std::vector<std::string> loopingEffectsPlaying() const;
    /// The same by effect id (ids grow with each start): what the game started, whichever
    /// device plays it.
    const std::map<unsigned, std::string>& loopingEffects() const { return loopingEffects_; }

private:
    AudioDevice& device_;
    Files& files_;
    float musicVolume_ = 1.0f;
    std::string musicName_;
    unsigned nextId_ = 1;
    std::map<unsigned, std::string> loopingEffects_;
};

}  // namespace engine

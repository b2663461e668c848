// Audio facade: resolves names, hands ids out, remembers looping effects.
#include "engine/audio.h"

#include <algorithm>

#include "engine/backend.h"
#include "engine/files.h"

namespace engine {

// Resolves file names to paths and passes them to the device, which gets no call to play a file
// that was not found. Music is a single slot whose volume is kept here and sent again after each
// start. Effects are addressed by the ids that playEffect() hands out, and looping ones are
// remembered by id until they are stopped.
void Audio::playBackgroundMusic(const std::string& fileName, bool loop) {
    musicName_ = fileName;
    const std::string path = files_.resolve(fileName, FileKind::Sound);
    if (path.empty()) {
        device_.stopMusic();  // a missing file plays nothing (and replaces what played)
        return;
    }
    device_.playMusic(path, loop);
    device_.setMusicVolume(musicVolume_);
}

void Audio::stopBackgroundMusic() { device_.stopMusic(); }

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_.setMusicVolume(musicVolume_);
}

bool Audio::isBackgroundMusicPlaying() const { return device_.isMusicPlaying(); }

unsigned Audio::playEffect(const std::string& fileName, bool loop, float pitch, float pan,
                           float gain) {
    // An id is used up and returned even when the file is missing, so callers can pass the result
    // to stopEffect() either way.
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 is never an id
    if (loop) loopingEffects_[id] = fileName;
    const std::string path = files_.resolve(fileName, FileKind::Sound);
    if (!path.empty()) {
        device_.playEffect(id, path, loop, pitch, std::clamp(pan, -1.0f, 1.0f),
                           std::clamp(gain, 0.0f, 1.0f));
    }
    return id;
}

void Audio::stopEffect(unsigned id) {
    // Erasing an id that is not in the map does nothing, so one-shot effects take the same path.
    loopingEffects_.erase(id);
    device_.stopEffect(id);
}

void Audio::stopAllEffects() {
    loopingEffects_.clear();
    device_.stopAllEffects();
}

// Gives one name per id, so a file looping under two ids is listed twice.
std::vector<std::string> Audio::loopingEffectsPlaying() const {
    std::vector<std::string> names;
    for (const auto& entry : loopingEffects_) names.push_back(entry.second);
    return names;
}

}  // namespace engine

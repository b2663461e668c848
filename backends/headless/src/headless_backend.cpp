// Headless backend objects (see headless_backend.h).
#include "headless/headless_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/view.h"
#include "headless/jpeg_size.h"
#include "headless/png_size.h"

namespace headless {

// --- Pictures ----------------------------------------------------------------------------------

bool PngSizeImageSource::readImageSize(const std::string& fullPath, int& width, int& height) {
    // The || tries the JPEG reader only after the PNG reader has failed, and each opens the file
    // itself. Both set width and height only on success, so a false result leaves the caller's
    // values as they were.
    return readPngFileSize(fullPath, width, height) || readJpegFileSize(fullPath, width, height);
}

bool PngSizeImageSource::decodeImage(const std::string&, engine::Image&) { return false; }

// --- Text --------------------------------------------------------------------------------------

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10, which the mask turns into 0x80; "é" (0xC3
    // 0xA9) therefore adds 1, not 2.
    for (unsigned char c : text) count += (c & 0xc0) != 0x80;
    return count;
}

}  // namespace

std::vector<std::string> FixedWidthFontRenderer::wrapLines(const std::string& text, float fontSize,
                                                           float wrapWidth) {
    std::vector<std::string> lines;
    const float charWidth = kCharacterWidth * fontSize;
    std::size_t start = 0;
    // The <= lets one more pass run when start equals the size, so empty text gives one empty line
    // and "a\n" gives "a" and "". The loop ends because start becomes size + 1 after the last
    // paragraph.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        start = end + 1;
        if (wrapWidth <= 0.0f || charWidth <= 0.0f) {
            lines.push_back(paragraph);
            continue;
        }
        // Greedy word wrap; a word longer than the box stands on its own line.
        std::string line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', i);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(i, space - i);
            i = space + 1;
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A line that exactly fills the box still fits. At size 20 a character is 11 wide, so
            // in a box of 60 "ab cd" (55) stays whole, while "ab cd e" (77) pushes "ab cd" and
            // starts again with "e".
            if (!line.empty() && static_cast<float>(characterCount(candidate)) * charWidth > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Pushes the unfinished last line, even when empty, so blank lines in the text keep their
        // height.
        lines.push_back(line);
    }
    return lines;
}

engine::Size FixedWidthFontRenderer::measureText(const engine::TextStyle& style) {
    const std::vector<std::string> lines =
        wrapLines(style.text, style.fontSize, style.dimensions.width);
    std::size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, characterCount(line));
    // "ab\ncde" at size 20 measures 33 x 48: three characters of 11 and two lines of 24. The width
    // can exceed the wrap width when a single word is longer than the box.
    return engine::Size(static_cast<float>(widest) * kCharacterWidth * style.fontSize,
                        static_cast<float>(lines.size()) * kLineHeight * style.fontSize);
}

bool FixedWidthFontRenderer::rasterizeText(const engine::TextStyle&, engine::Size, float,
                                           engine::Image&) {
    return false;
}

// --- Audio -------------------------------------------------------------------------------------

double RecordingAudioDevice::now() {
    engine::Runner* runner = engine::Runner::instance();
    // Calls made while no Runner exists are stamped 0, so effectsPlayedSince(0) still includes
    // them.
    return runner ? runner->totalTime() : 0.0;
}

void RecordingAudioDevice::playMusic(const std::string& fullPath, bool loop) {
    AudioCall call{AudioCall::Kind::PlayMusic, fullPath};
    call.loop = loop;
    call.time = now();
    calls_.push_back(call);
    // A new track replaces the old one without a StopMusic record. The loop flag is only recorded:
    // a track played once also counts as playing until stopMusic.
    musicPath_ = fullPath;
    musicPlaying_ = true;
}

void RecordingAudioDevice::stopMusic() {
    AudioCall call{AudioCall::Kind::StopMusic, ""};
    call.time = now();
    calls_.push_back(call);
    musicPath_.clear();
    musicPlaying_ = false;
}

void RecordingAudioDevice::setMusicVolume(float volume) {
    AudioCall call{AudioCall::Kind::MusicVolume, ""};
    call.volume = volume;
    call.time = now();
    calls_.push_back(call);
    musicVolume_ = volume;
}

void RecordingAudioDevice::playEffect(unsigned id, const std::string& fullPath, bool loop,
                                      float pitch, float pan, float gain) {
    AudioCall call{AudioCall::Kind::PlayEffect, fullPath};
    call.id = id;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.time = now();
    calls_.push_back(call);
    // Ids are not checked for duplicates: starting a loop twice under one id leaves two entries,
    // and stopEffect removes both.
    if (loop) looping_.emplace_back(id, fullPath);
}

void RecordingAudioDevice::stopEffect(unsigned id) {
    AudioCall call{AudioCall::Kind::StopEffect, ""};
    call.id = id;
    call.time = now();
    calls_.push_back(call);
    // Keeps the remaining loops in order of start. An unknown id removes nothing, though the call
    // is still recorded.
    looping_.erase(std::remove_if(looping_.begin(), looping_.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   looping_.end());
}

void RecordingAudioDevice::stopAllEffects() {
    AudioCall call{AudioCall::Kind::StopAllEffects, ""};
    call.time = now();
    calls_.push_back(call);
    looping_.clear();
}

std::vector<AudioCall> RecordingAudioDevice::effectsPlayedSince(double time) const {
    std::vector<AudioCall> effects;
    for (const AudioCall& call : calls_) {
        // Tests the start time only, so effects stopped since then are included.
        if (call.kind == AudioCall::Kind::PlayEffect && call.time >= time) effects.push_back(call);
    }
    return effects;
}

std::vector<std::string> RecordingAudioDevice::loopingEffectsPlaying() const {
    std::vector<std::string> paths;
    for (const auto& entry : looping_) paths.push_back(entry.second);
    return paths;
}

// --- Drawing and views -------------------------------------------------------------------------

void CountingRenderDevice::drawFrame(const engine::DrawList& list) {
    ++framesDrawn;
    lastCommandCount = list.commands().size();
    lastVertexCount = list.vertices().size();
}

engine::View* HeadlessViewFactory::createView(const std::string& name) {
    return engine::View::create(name, frameSize_);
}

// --- Bundle and loop ---------------------------------------------------------------------------

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options)
    : views(options.frameSize), options_(options) {}

// The config holds plain pointers to this object's members but copies of the folder settings. A
// copied or moved backend needs its own config() call, since the old pointers still refer to the
// first object.
engine::RunnerConfig HeadlessBackend::config() {
    engine::RunnerConfig config;
    config.images = &images;
    config.fonts = &fonts;
    config.renderer = &renderer;
    config.audio = &audio;
    config.views = &views;
    config.assetRoots = options_.assetRoots;
    config.settingsFolder = options_.settingsFolder;
    return config;
}

bool HeadlessLoop::stepFrame() {
    if (runner_.hasEnded()) {
        // Covers an application that ended outside this loop's own step; the < 0 test keeps the
        // first recorded frame on later calls.
        if (endedAt_ < 0) endedAt_ = frames_;
        return false;
    }
    runner_.step(kFrameSeconds);
    runner_.drawFrame();
    ++frames_;
    // The frame in which the application ends is still drawn and counted: an end during the fifth
    // step gives endedAtFrame() 5, and stepFrame returns true that once.
    if (runner_.hasEnded() && endedAt_ < 0) endedAt_ = frames_;
    return true;
}

int HeadlessLoop::run(int frames) {
    int ran = 0;
    while (ran < frames && stepFrame()) ++ran;
    return ran;
}

int HeadlessLoop::runFor(double seconds) {
    // Rounding matters because kFrameSeconds is a float slightly above 1/60: one second divides to
    // about 59.999997, which truncation would turn into 59 frames instead of 60.
    return run(static_cast<int>(std::lround(seconds / static_cast<double>(kFrameSeconds))));
}

}  // namespace headless

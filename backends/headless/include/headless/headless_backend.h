// Headless backend: the engine's backend interfaces for tests and automation. Time moves only
// when told; nothing is drawn; pictures have their real sizes (read from the PNG headers); text
// is measured by a fixed rule; every audio call is recorded. `HeadlessBackend` owns one of each
// and hands them to a Runner through `config()`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"
#include "engine/math.h"
#include "engine/runner.h"

namespace headless {

/// Picture sizes from PNG and JPEG headers. Does not decode pixels (decodeImage answers false).
class PngSizeImageSource : public engine::ImageSource {
public:
    bool readImageSize(const std::string& fullPath, int& width, int& height) override;
    bool decodeImage(const std::string& fullPath, engine::Image& out) override;
};

/// Deterministic text measure without fonts: each character is 0.55 x size wide, each line
/// 1.2 x size tall, words wrap at the box width. Does not rasterise (answers false).
class FixedWidthFontRenderer : public engine::FontRenderer {
public:
    static constexpr float kCharacterWidth = 0.55f;  ///< times the font size
    static constexpr float kLineHeight = 1.2f;       ///< times the font size
    engine::Size measureText(const engine::TextStyle& style) override;
    bool rasterizeText(const engine::TextStyle& style, engine::Size size, float pixelsPerPoint,
                       engine::Image& out) override;
    /// The lines the text breaks into for a wrap width (design points, 0 = no wrap).
    static std::vector<std::string> wrapLines(const std::string& text, float fontSize,
                                              float wrapWidth);
};

/// One recorded audio call.
struct AudioCall {
    enum class Kind { PlayMusic, StopMusic, MusicVolume, PlayEffect, StopEffect, StopAllEffects };
    Kind kind;
    std::string fullPath;  ///< the file (play calls)
    unsigned id = 0;       ///< the effect id (effect calls)
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    float volume = 0.0f;   ///< MusicVolume
    double time = 0.0;     ///< game seconds (Runner::totalTime) at the call
};

/// Records every call. A looping effect plays until stopped; a one-shot effect counts as
/// finished at once (there is no clock of sound lengths here).
class RecordingAudioDevice : public engine::AudioDevice {
public:
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    /// Every call, in order.
    const std::vector<AudioCall>& calls() const { return calls_; }
    /// The PlayEffect calls at or after `time` (game seconds).
    std::vector<AudioCall> effectsPlayedSince(double time) const;
    /// Full paths of the looping effects playing now.
    std::vector<std::string> loopingEffectsPlaying() const;
    /// The looping effects playing now: id and full path, in order of start.
    const std::vector<std::pair<unsigned, std::string>>& loopingEffects() const { return looping_; }
    /// The music file playing ("" if none).
    const std::string& musicPath() const { return musicPath_; }
    float musicVolume() const { return musicVolume_; }

private:
    static double now();
    std::vector<AudioCall> calls_;
    std::vector<std::pair<unsigned, std::string>> looping_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.0f;
};

/// Counts frames handed to it and keeps the size of the last one. Draws nothing.
class CountingRenderDevice : public engine::RenderDevice {
public:
    void drawFrame(const engine::DrawList& list) override;
    std::size_t framesDrawn = 0;
    std::size_t lastCommandCount = 0;
    std::size_t lastVertexCount = 0;
};

/// Creates views with a configurable frame size (window pixels).
class HeadlessViewFactory : public engine::ViewFactory {
public:
    explicit HeadlessViewFactory(engine::Size frameSize) : frameSize_(frameSize) {}
    engine::View* createView(const std::string& name) override;
    void setFrameSize(engine::Size frameSize) { frameSize_ = frameSize; }
    engine::Size frameSize() const { return frameSize_; }

private:
    engine::Size frameSize_;
};

/// What a headless run is made of.
struct HeadlessOptions {
    std::vector<std::string> assetRoots;
    std::string settingsFolder;
    engine::Size frameSize{1366, 768};  ///< window pixels of the views it creates
};

/// One of each headless backend object.
class HeadlessBackend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options);
    /// The Runner configuration pointing at these objects (they must outlive the Runner).
    engine::RunnerConfig config();

    PngSizeImageSource images;
    FixedWidthFontRenderer fonts;
    CountingRenderDevice renderer;
    RecordingAudioDevice audio;
    HeadlessViewFactory views;

private:
    HeadlessOptions options_;
};

/// The headless frame loop: steps the runner at 1/60 s, draws each frame to the render device,
/// and stops when the application asks to end. Never sleeps.
class HeadlessLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    explicit HeadlessLoop(engine::Runner& runner) : runner_(runner) {}
    /// One frame. Returns false (and does nothing) once the application has ended.
    bool stepFrame();
    /// Up to `frames` frames; returns how many ran.
    int run(int frames);
    /// Frames for `seconds` of game time (rounded to whole frames); returns how many ran.
    int runFor(double seconds);
    /// Frames run so far by this loop.
    long framesRun() const { return frames_; }
    /// The frame number at which the loop saw the end of the application (-1 before).
    long endedAtFrame() const { return endedAt_; }

private:
    engine::Runner& runner_;
    long frames_ = 0;
    long endedAt_ = -1;
};

}  // namespace headless

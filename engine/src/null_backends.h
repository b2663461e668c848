// Null backends: what a Runner uses for any backend interface it was not given. They do
// nothing and say so through their answers (no picture is readable, text has no size, audio is
// silent); the headless backend is the useful stand-in for tests.
#pragma once

#include "engine/backend.h"
#include "engine/view.h"

namespace engine {

class NullImageSource : public ImageSource {
public:
    bool readImageSize(const std::string&, int&, int&) override { return false; }
    bool decodeImage(const std::string&, Image&) override { return false; }
};

class NullFontRenderer : public FontRenderer {
public:
    Size measureText(const TextStyle&) override { return Size(); }
    bool rasterizeText(const TextStyle&, Size, float, Image&) override { return false; }
};

class NullRenderDevice : public RenderDevice {
public:
    void drawFrame(const DrawList&) override {}
};

class NullAudioDevice : public AudioDevice {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() const override { return false; }
    void playEffect(unsigned, const std::string&, bool, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
};

class NullViewFactory : public ViewFactory {
public:
    explicit NullViewFactory(Size frameSize) : frameSize_(frameSize) {}
    View* createView(const std::string& name) override { return View::create(name, frameSize_); }

private:
    Size frameSize_;
};

}  // namespace engine

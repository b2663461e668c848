// Backend interfaces: everything platform-specific that the engine calls. The headless backend
// implements them for tests; the SDL backend for the desktop. Each is small and used from the
// main thread only. The engine holds them by non-owning pointer: they must outlive the Runner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/text_style.h"

namespace engine {

class DrawList;
class Texture;
class View;

/// Decoded pixels, RGBA8, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    bool premultiplied = false;       ///< true when r, g, b are already multiplied by a
    std::vector<std::uint8_t> rgba;   ///< width * height * 4 bytes
};

/// Reads picture files.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    /// Pixel size of the picture at `fullPath`; false when it is not a readable picture.
    virtual bool readImageSize(const std::string& fullPath, int& width, int& height) = 0;
    /// Decodes the picture at `fullPath`; false when it cannot.
    virtual bool decodeImage(const std::string& fullPath, Image& out) = 0;
    /// Whether a false answer has been said already, with what is wrong with the file (then the
    /// engine adds no line of its own, so each damaged picture is named once).
    virtual bool saysWhyPicturesFail() const { return false; }
    /// Does about `budgetSeconds` of the work of reading the picture at `fullPath` ahead of
    /// readImageSize, so that the read, when it comes, finds the work done (the picture
    /// preloader calls it a slice a frame). True when nothing is left to do (the picture is
    /// read, or found unreadable: readImageSize then says so); false when more slices are
    /// needed. The default has nothing to do: a source whose reads are cheap.
    virtual bool readAhead(const std::string& fullPath, double budgetSeconds) {
        (void)fullPath;
        (void)budgetSeconds;
        return true;
    }
};

/// Measures and rasterises text.
class FontRenderer {
public:
    virtual ~FontRenderer() = default;
    /// Size (design points) of the text block of `style` (wrapped at style.dimensions.width when
    /// that is above 0). style.fontPath "" means the renderer's default font.
    virtual Size measureText(const TextStyle& style) = 0;
    /// Draws the text (with shadow and glow) into an image of `size` design points scaled by
    /// `pixelsPerPoint`, straight alpha; false when it cannot.
    virtual bool rasterizeText(const TextStyle& style, Size size, float pixelsPerPoint,
                               Image& out) = 0;
};

/// Draws frames.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// Draws one frame's list. Textures are created by the device from each command's Texture
    /// (picture path or text style) and cached under Texture::deviceHandle / deviceVersion.
    /// Pictures must be drawn premultiplied (premultiply straight images when loading them).
    virtual void drawFrame(const DrawList& list) = 0;
    /// The size in pixels of what the device draws into (a window's drawable, which a high-DPI
    /// screen makes larger than the window), or 0 x 0 when the device does not know it.
    virtual Size outputPixels() const { return Size(); }
    /// Makes the device's copy of a picture texture now instead of at its first draw (the
    /// picture preloader calls it one picture at a time). The default makes nothing.
    virtual void prepareTexture(const Texture& texture) { (void)texture; }
};

/// Plays sound files (given by full path; the audio facade has resolved them).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts the music (replacing any), looping or once.
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    /// Stops the music.
    virtual void stopMusic() = 0;
    /// Music volume 0..1.
    virtual void setMusicVolume(float volume) = 0;
    /// Whether music is playing.
    virtual bool isMusicPlaying() const = 0;
    /// Starts an effect under the engine's id `id` (never 0). Pitch 1 = normal, pan -1..1, gain 0..1.
    virtual void playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch,
                            float pan, float gain) = 0;
    /// Stops one effect (unknown ids are ignored).
    virtual void stopEffect(unsigned id) = 0;
    /// Stops every effect.
    virtual void stopAllEffects() = 0;
};

/// Creates the view when the application asks for one.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;
    /// A new view named `name` (autoreleased); a backend with a window opens it titled `name`.
    virtual View* createView(const std::string& name) = 0;
};

}  // namespace engine

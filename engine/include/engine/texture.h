// Texture: the engine's record of something a renderer can draw from: a picture file (by full
// path and real pixel size) or a label's rasterised text. The engine never holds pixels; the
// render device creates its own texture from this record and caches it under `deviceHandle`.
// TextureCache shares one picture record per full path, and lets go of the records no node uses
// any more when the scene changes. A device that keeps copies listens for destroyed records
// (TextureListener) and frees its copy at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ref.h"
#include "engine/text_style.h"

namespace engine {

class ImageSource;

/// What a texture is made from.
enum class TextureKind { Picture, Text };

/// A drawable source, shared by reference.
class Texture : public Ref {
public:
    /// A picture file of the given pixel size.
    static Texture* createPicture(const std::string& fullPath, int width, int height);
    /// A label's text; its size is the label's content size (design points).
    static Texture* createText(const TextStyle& style, Size size);

    TextureKind kind() const { return kind_; }
    /// Full path of the picture file ("" for text).
    const std::string& path() const { return path_; }
    /// Pixel width of the picture (design points for text).
    int width() const { return width_; }
    /// Pixel height of the picture (design points for text).
    int height() const { return height_; }
    /// The text and look of a text texture.
    const TextStyle& textStyle() const { return style_; }
    /// Replaces the text and size of a text texture; bumps version().
    void setText(const TextStyle& style, Size size);
    /// Grows whenever the content changes, so a device knows to re-create its copy.
    std::uint64_t version() const { return version_; }

    /// Free for the render device: its own handle for the GPU or software copy (0 = none yet).
    mutable std::uint64_t deviceHandle = 0;
    /// Free for the render device: the version() its copy was made from.
    mutable std::uint64_t deviceVersion = 0;

private:
    Texture() = default;
    ~Texture() override;
    TextureKind kind_ = TextureKind::Picture;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    TextStyle style_;
    std::uint64_t version_ = 1;
};

/// Told when a texture record is destroyed, so that it can free its own copy (a render device's
/// texture) at once. Main thread only, as every Ref.
class TextureListener {
public:
    virtual ~TextureListener() = default;
    /// `texture` is about to be destroyed (its fields, deviceHandle included, are still valid).
    virtual void textureDestroyed(const Texture& texture) = 0;
};
/// Starts telling `listener` of destroyed textures (it must be removed before it is destroyed).
void addTextureListener(TextureListener* listener);
/// Stops telling it.
void removeTextureListener(TextureListener* listener);

/// Picture textures by full path. Reads each picture's size once through the ImageSource.
class TextureCache {
public:
    explicit TextureCache(ImageSource& images) : images_(images) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// The picture at `fullPath`, or null if it cannot be read (logged once per path).
    Texture* picture(const std::string& fullPath);
    /// Drops the cache's references (textures still used by sprites stay alive).
    void clear();
    /// Drops the pictures nothing else holds (they are read again when asked for); the runner
    /// calls it when a scene has left. Failures stay remembered.
    void releaseUnused();
    /// Pictures held now.
    std::size_t size() const { return pictures_.size(); }

private:
    ImageSource& images_;
    std::unordered_map<std::string, Texture*> pictures_;
};

}  // namespace engine

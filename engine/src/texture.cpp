// Texture records, their listeners and the picture cache.
#include "engine/texture.h"

#include <algorithm>
#include <vector>

#include "engine/backend.h"
#include "engine/log.h"

namespace engine {

namespace {

// Holds plain pointers and owns none of them: a listener must be removed before it dies, or the
// next texture destroyed calls through a dangling pointer.
std::vector<TextureListener*>& listeners() {
    static std::vector<TextureListener*> all;
    return all;
}

}  // namespace

void addTextureListener(TextureListener* listener) {
    if (listener && std::find(listeners().begin(), listeners().end(), listener) == listeners().end()) {
        listeners().push_back(listener);
    }
}

// Not to be called from textureDestroyed: the loop in ~Texture is walking this same vector, and an
// erase would invalidate its iterators.
void removeTextureListener(TextureListener* listener) {
    auto& all = listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

Texture::~Texture() {
    for (TextureListener* listener : listeners()) listener->textureDestroyed(*this);
}

Texture* Texture::createPicture(const std::string& fullPath, int width, int height) {
    Texture* texture = new Texture();
    texture->kind_ = TextureKind::Picture;
    texture->path_ = fullPath;
    texture->width_ = width;
    texture->height_ = height;
    texture->autorelease();
    return texture;
}

Texture* Texture::createText(const TextStyle& style, Size size) {
    Texture* texture = new Texture();
    texture->kind_ = TextureKind::Text;
    texture->setText(style, size);
    texture->autorelease();
    return texture;
}

void Texture::setText(const TextStyle& style, Size size) {
    style_ = style;
    // Rounds to the nearest whole pixel for sizes of zero or more: 10.4 gives 10, 10.5 gives 11.
    width_ = static_cast<int>(size.width + 0.5f);
    height_ = static_cast<int>(size.height + 0.5f);
    // Rises on every call, even when style and size are unchanged.
    ++version_;
}

TextureCache::~TextureCache() { clear(); }

Texture* TextureCache::picture(const std::string& fullPath) {
    auto it = pictures_.find(fullPath);
    // May be null: a path that failed earlier is answered here without reading the file again.
    if (it != pictures_.end()) return it->second;
    int width = 0;
    int height = 0;
    Texture* texture = nullptr;
    if (images_.readImageSize(fullPath, width, height) && width > 0 && height > 0) {
        texture = Texture::createPicture(fullPath, width, height);
        // The cache's own reference, which keeps the texture past the autorelease; releaseUnused()
        // and clear() give it back.
        texture->retain();
    } else if (!images_.saysWhyPicturesFail()) {
        logLine("engine: picture unreadable: \"%s\" (not a picture this backend can read): drawn as nothing",
                fullPath.c_str());
    }
    // A null entry remembers the failure, so the file is read and logged once.
    pictures_.emplace(fullPath, texture);
    return texture;
}

void TextureCache::releaseUnused() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Texture* texture = it->second;
        // A count of 1 is the cache's reference alone. A picture just made counts 2 until its
        // autorelease is carried out, so it stays. Null entries stay too, and failures remain
        // remembered.
        if (texture && texture->referenceCount() == 1) {
            // Erased before the release, so listeners told of the destruction run when the map no
            // longer holds the pointer.
            it = pictures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

// Textures retained elsewhere live on. Remembered failures are dropped as well, so those paths are
// read again when next asked for.
void TextureCache::clear() {
    for (auto& entry : pictures_) {
        if (entry.second) entry.second->release();
    }
    pictures_.clear();
}

}  // namespace engine

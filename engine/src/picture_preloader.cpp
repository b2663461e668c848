// PicturePreloader: the queue, one picture's three steps, and the holds.
#include "engine/picture_preloader.h"

#include <algorithm>
#include <chrono>

#include "engine/backend.h"
#include "engine/files.h"
#include "engine/particle_definition.h"
#include "engine/particle_emitter.h"
#include "engine/runner.h"
#include "engine/texture.h"

namespace engine {

// What a hold holds: one reference on each picture read for it. They go through the
// autorelease pool, so a hold destroyed during a scene switch (with the scene leaving) still
// covers the texture cache's sweep of that switch; the new scene's sprites hold them by then.
struct PictureHold::State {
    std::vector<Texture*> textures;
    ~State() {
        for (Texture* texture : textures) {
            if (Runner::instance()) {
                texture->autorelease();
            } else {
                texture->release();
            }
        }
    }
};

namespace {

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool endsWith(const std::string& name, const char* suffix) {
    const std::string s(suffix);
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

PicturePreloader::PicturePreloader(Files& files, TextureCache& textures, ImageSource& images, RenderDevice& renderer,
                                   double secondsPerStep)
    : files_(files), textures_(textures), images_(images), renderer_(renderer), secondsPerStep_(secondsPerStep) {}

PicturePreloader::~PicturePreloader() {
    for (Texture* texture : forRun_) texture->release();
    forRun_.clear();
}

void PicturePreloader::preloadForRun(const std::vector<std::string>& names) { enqueue(names, nullptr, true); }

PictureHold PicturePreloader::preload(const std::vector<std::string>& names) {
    PictureHold hold;
    if (secondsPerStep_ <= 0) return hold;
    hold.state_ = std::make_shared<PictureHold::State>();
    holds_.push_back(hold.state_);
    enqueue(names, hold.state_, false);
    return hold;
}

void PicturePreloader::enqueue(const std::vector<std::string>& names, const std::shared_ptr<PictureHold::State>& hold,
                               bool forRun) {
    if (secondsPerStep_ <= 0) return;  // nothing would ever be read
    for (const std::string& name : names) {
        Request request;
        request.name = name;
        request.hold = hold;
        request.forRun = forRun;
        queue_.push_back(std::move(request));
    }
}

std::size_t PicturePreloader::held() const {
    std::size_t n = forRun_.size();
    for (const auto& weak : holds_) {
        if (auto state = weak.lock()) n += state->textures.size();
    }
    return n;
}

void PicturePreloader::keep(Request& request, Texture* texture) {
    if (!texture) return;
    if (request.forRun) {
        if (std::find(forRun_.begin(), forRun_.end(), texture) != forRun_.end()) return;
        texture->retain();
        forRun_.push_back(texture);
        return;
    }
    auto state = request.hold.lock();
    if (!state || std::find(state->textures.begin(), state->textures.end(), texture) != state->textures.end()) return;
    texture->retain();
    state->textures.push_back(texture);
}

bool PicturePreloader::work(Request& request, double budgetSeconds) {
    if (!request.forRun && request.hold.expired()) return true;
    if (!request.resolved) {
        request.resolved = true;
        // Looked up without recording a miss: the list may name more than the scene asks for.
        const std::string path = files_.fullPathForFilename(request.name);
        if (path.empty()) return true;
        if (endsWith(request.name, ".plist")) {
            // A particle file: its picture takes its place in the queue.
            std::string text;
            ParticleDefinition definition;
            std::string error;
            if (!Files::readFile(path, text) || !parseParticleDefinition(text, definition, error)) return true;
            request.fullPath = particleTexturePath(files_, path, definition.textureFileName, false);
            if (request.fullPath.empty()) return true;
        } else {
            request.fullPath = path;
        }
    }
    if (!images_.readAhead(request.fullPath, budgetSeconds)) return false;
    Texture* texture = textures_.picture(request.fullPath);
    if (texture) renderer_.prepareTexture(*texture);
    keep(request, texture);
    return true;
}

void PicturePreloader::advance(double budgetSeconds) {
    holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [](const auto& w) { return w.expired(); }), holds_.end());
    const double start = secondsNow();
    double left = budgetSeconds;
    while (!queue_.empty()) {
        if (work(queue_.front(), left)) queue_.pop_front();
        left = budgetSeconds - (secondsNow() - start);
        if (left <= 0) break;
    }
    lastAdvanceSeconds_ = secondsNow() - start;
}

}  // namespace engine

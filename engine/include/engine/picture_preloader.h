// PicturePreloader: reads the pictures of a scene that is about to open while the scene before
// it still runs, a slice each frame, so that the new scene's first frame finds them decoded and
// on the render device instead of decoding them all in one frame. A picture goes through three
// steps: the image source reads it ahead (in slices, ImageSource::readAhead), the texture cache
// makes its record, the render device makes its copy (RenderDevice::prepareTexture). The
// preloader then holds the record, so that the scene change that comes before the scene that
// shows it does not let it go (TextureCache::releaseUnused).
// Knows nothing of scenes or of which pictures a scene shows: whoever asks names the pictures
// and says how long they stay, while a PictureHold lives or for the rest of the run. Main thread
// only; never waits. What it has not finished when the scene is built is read then, as without
// it.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Files;
class ImageSource;
class RenderDevice;
class Texture;
class TextureCache;

/// Keeps preloaded pictures while it lives. Moving it moves the hold; destroying it lets the
/// pictures go at the end of the frame (after any scene switch of that frame, so that a scene
/// that is leaving can hand its hold to the one arriving). Pictures not read yet are dropped
/// from the queue. An empty hold holds nothing.
class PictureHold {
public:
    PictureHold() = default;
    PictureHold(PictureHold&&) noexcept = default;
    PictureHold& operator=(PictureHold&&) noexcept = default;
    ~PictureHold() = default;
    /// Whether it holds (or waits for) anything.
    bool holds() const { return state_ != nullptr; }

    struct State;  // the preloader's record of what it holds for this hold

private:
    friend class PicturePreloader;
    std::shared_ptr<State> state_;
};

/// Queues pictures and reads them a slice at a time.
class PicturePreloader {
public:
    /// None is owned; all must outlive the preloader (the Runner owns one, built from its own).
    /// `secondsPerStep` is what step() spends; 0 or less: nothing is read ahead, and nothing
    /// asked for is kept waiting (preload gives an empty hold).
    PicturePreloader(Files& files, TextureCache& textures, ImageSource& images, RenderDevice& renderer,
                     double secondsPerStep = 0.005);
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;
    /// Lets every picture go (the run's too).
    ~PicturePreloader();

    /// Queues pictures by file name (through the search paths), and particle definition files
    /// (".plist": the picture they name); they stay for the rest of the run. For screens that
    /// open with no notice (a button press), whose pictures must be ready before it.
    void preloadForRun(const std::vector<std::string>& names);
    /// Queues pictures (as preloadForRun); they stay while the returned hold lives.
    PictureHold preload(const std::vector<std::string>& names);

    /// Does queued work for about `budgetSeconds` (one slice at least, when there is work).
    /// Names that are not found are skipped without a word (the game's own load says so, if it
    /// ever asks for them).
    void advance(double budgetSeconds);
    /// advance() by the seconds a step is given; the runner calls it once a step.
    void step() {
        if (secondsPerStep_ > 0) advance(secondsPerStep_);
    }
    /// Pictures queued and not yet done.
    std::size_t pending() const { return queue_.size(); }
    /// Pictures held now (for the run and by holds).
    std::size_t held() const;
    /// Seconds the last advance() took (for benchmarks: where a frame's time went).
    double lastAdvanceSeconds() const { return lastAdvanceSeconds_; }

private:
    struct Request {
        std::string name;
        std::weak_ptr<PictureHold::State> hold;  // expired: the hold went, drop the request
        bool forRun = false;
        std::string fullPath;  // once resolved
        bool resolved = false;
    };
    void enqueue(const std::vector<std::string>& names, const std::shared_ptr<PictureHold::State>& hold, bool forRun);
    /// One step of the front request; true when the request is finished.
    bool work(Request& request, double budgetSeconds);
    void keep(Request& request, Texture* texture);

    Files& files_;
    TextureCache& textures_;
    ImageSource& images_;
    RenderDevice& renderer_;
    double secondsPerStep_;
    std::deque<Request> queue_;
    std::vector<Texture*> forRun_;  // one reference each
    std::vector<std::weak_ptr<PictureHold::State>> holds_;
    double lastAdvanceSeconds_ = 0;
};

}  // namespace engine

// Runner: the frame step, scene switches (with the fade), input entry points and the draw walk.
#include "engine/runner.h"

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/action.h"  // kTimeEpsilon
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "null_backends.h"

namespace engine {

// Drives the engine frame by frame. Once something is running, a scene change is only recorded as
// a pending scene, and the next animating step performs the switch before it advances the fade,
// actions, timers and picture preloading and drains the autorelease pool. Drawing is a separate
// pass that turns the running scene and the fade's cover into a draw list without moving time.
// Scene pointers are raw but counted: one retained reference travels from pending, through the
// fade if there is one, to running, and is released on exit.
std::atomic<Runner*> Runner::instance_{nullptr};
// Kept apart from instance_ because its life is shorter: set last in the constructor and cleared
// first in the destructor, while instance_ must stay set through the whole teardown.
Runner* Runner::postTarget_ = nullptr;

namespace {

// Guards Runner::postTarget_ between the posting threads and the main thread.
std::mutex& postMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns the caller's device without taking ownership, or builds the fallback into `own`. The
// extra arguments serve only the fallback's constructor.
template <class Interface, class Fallback, class... Args>
Interface* orOwn(Interface* given, std::unique_ptr<Interface>& own, Args&&... args) {
    if (given) return given;
    own = std::make_unique<Fallback>(static_cast<Args&&>(args)...);
    return own.get();
}

}  // namespace

Runner::Runner(const RunnerConfig& config)
    : preloadSecondsPerStep_(config.preloadSecondsPerStep), designSize_(config.designSize) {
    Runner* expected = nullptr;
    // Claims the slot atomically before anything else is built. When this throws, the destructor
    // does not run, so the existing Runner keeps its slot.
    if (!instance_.compare_exchange_strong(expected, this)) {
        throw std::logic_error("engine: a second Runner was created while one exists");
    }
    images_ = orOwn<ImageSource, NullImageSource>(config.images, ownImages_);
    fonts_ = orOwn<FontRenderer, NullFontRenderer>(config.fonts, ownFonts_);
    renderer_ = orOwn<RenderDevice, NullRenderDevice>(config.renderer, ownRenderer_);
    audioDevice_ = orOwn<AudioDevice, NullAudioDevice>(config.audio, ownAudio_);
    views_ = orOwn<ViewFactory, NullViewFactory>(config.views, ownViews_, config.designSize);
    files_.setReader(config.files);
    files_.setAssetRoots(config.assetRoots);
    // The cache and the preloader are given references to the devices and files_, so those must be
    // chosen before this point.
    textures_ = std::make_unique<TextureCache>(*images_);
    preloader_ = std::make_unique<PicturePreloader>(files_, *textures_, *images_, *renderer_, preloadSecondsPerStep_);
    settings_ = std::make_unique<Settings>(config.settingsFolder);
    audio_ = std::make_unique<Audio>(*audioDevice_, files_);
    // Published last: a thread that posts earlier gets false instead of reaching a half-built
    // Runner.
    std::lock_guard<std::mutex> lock(postMutex());
    postTarget_ = this;
}

bool Runner::postToMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(postMutex());
    if (!postTarget_) return false;
    // Queued while postMutex is still held, so the destructor cannot clear the target between the
    // check and the call. False means the task was not queued.
    postTarget_->scheduler_.performInMainThread(std::move(task));
    return true;
}

Runner::~Runner() {
    {
        // No thread is inside postToMainThread for this engine once this block has run.
        std::lock_guard<std::mutex> lock(postMutex());
        postTarget_ = nullptr;
    }
    // The scene leaves first, while actions, timers, listeners and textures still exist for its
    // onExit and cleanup.
    exitRunningScene();
    // A pending scene was never entered, so it gets no onExit, just the release of its reference.
    if (pendingScene_) pendingScene_->release();
    pendingScene_ = nullptr;
    // Non-null only before the fade's midpoint; after it the scene is the running one and was
    // released above.
    if (fade_.incoming) fade_.incoming->release();
    fade_ = Fade();
    dispatcher_.forgetTouches();
    pool_.drain();
    // Actions hold their targets; timers and listeners hold callbacks into nodes.
    actions_.removeAll();
    dispatcher_.removeAllEventListeners();
    scheduler_.clear();
    // Drains again because dropping actions and callbacks can autorelease further objects; the
    // later drains follow the same rule.
    pool_.drain();
    if (view_) view_->release();
    view_ = nullptr;
    preloader_.reset();
    pool_.drain();
    textures_->clear();
    pool_.drain();
    // Cleared last: Ref::autorelease needs the instance, and without it an object handed over
    // during teardown would never be released.
    instance_.store(nullptr);
}

// --- Scenes ------------------------------------------------------------------------------------

void Runner::runWithScene(Scene* scene) {
    if (!scene) return;
    // Only an idle Runner enters the scene at once; otherwise the call becomes an ordinary
    // replacement at the next step.
    if (runningScene_ || pendingScene_ || fade_.active) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    enterScene(scene);
}

void Runner::replaceScene(Scene* scene) {
    if (!scene) return;
    // Retained before the earlier pending scene is released, so passing the same scene twice
    // cannot destroy it. The last request wins.
    scene->retain();
    if (pendingScene_) pendingScene_->release();
    pendingScene_ = scene;
    pendingFadeSeconds_ = 0.0;
}

void Runner::replaceSceneWithFade(Scene* scene, float seconds) {
    replaceScene(scene);
    // Set after replaceScene, which resets the fade time to zero. A null scene leaves an earlier
    // request and its fade untouched.
    if (scene) pendingFadeSeconds_ = seconds > 0 ? static_cast<double>(seconds) : 0.0;
}

// Takes over the caller's reference and does not retain; exitRunningScene releases it.
void Runner::enterScene(Scene* scene) {
    runningScene_ = scene;
    dispatcher_.forgetTouches();
    scene->onEnter();
}

void Runner::exitRunningScene() {
    if (!runningScene_) return;
    Scene* scene = runningScene_;
    // Cleared before the callbacks, so a nested call returns at once instead of exiting the scene
    // twice.
    runningScene_ = nullptr;
    scene->onExit();
    scene->cleanup();
    scene->release();
    // The pictures only the old scene showed go now (and with them the devices' copies), so a
    // long play holds the pictures of the scene it shows, not of every scene it has shown.
    textures_->releaseUnused();
}

void Runner::freezeTree(Node* node) {
    actions_.pauseTarget(node);
    scheduler_.pauseTarget(node);
    for (Node* child : node->children()) freezeTree(child);
}

void Runner::switchToPendingScene() {
    if (!pendingScene_) return;
    Scene* next = pendingScene_;
    // Cleared before any callback runs, so a replaceScene made from onExit or onEnter stays
    // recorded for the next step.
    pendingScene_ = nullptr;
    if (fade_.active) {
        // A new switch during a fade: the fade's own switch happens at once, then this one.
        if (!fade_.switched && fade_.incoming) {
            exitRunningScene();
            enterScene(fade_.incoming);
        }
        fade_ = Fade();
    }
    if (pendingFadeSeconds_ > 0.0 && runningScene_) {
        fade_.active = true;
        fade_.duration = pendingFadeSeconds_;
        // The reference moves from pending to the fade. The old scene stays the running one,
        // frozen but still drawn, until the midpoint.
        fade_.incoming = next;
        freezeTree(runningScene_);
        dispatcher_.forgetTouches();
        return;
    }
    exitRunningScene();
    enterScene(next);
}

void Runner::advanceFade(double dt) {
    fade_.elapsed += dt;
    const double half = fade_.duration * 0.5;
    // A 1 s fade stepped by 0.25 s switches at 0.5 and ends at 1.0. The epsilon keeps rounding in
    // the sum from delaying the switch by a frame, and one long step can both switch and end the
    // fade.
    if (!fade_.switched && fade_.elapsed >= half - kTimeEpsilon) {
        Scene* incoming = fade_.incoming;
        fade_.incoming = nullptr;
        fade_.switched = true;
        exitRunningScene();
        enterScene(incoming);
    }
    if (fade_.elapsed >= fade_.duration - kTimeEpsilon) fade_ = Fade();
}

// --- View and loop -----------------------------------------------------------------------------

void Runner::setView(View* view) {
    if (view == view_) return;
    // Retain comes before release, in case the old view holds the last other reference to the new
    // one. Null is allowed and makes the sizes fall back to designSize_.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

View* Runner::createView(const std::string& name) { return views_->createView(name); }

Size Runner::winSize() const { return view_ ? view_->designResolutionSize() : designSize_; }

Size Runner::frameSize() const { return view_ ? view_->frameSize() : winSize(); }

Size Runner::drawablePixels() const {
    const Size pixels = renderer_->outputPixels();
    return pixels.width > 0 && pixels.height > 0 ? pixels : frameSize();
}

// Flips the y axis: with a height of 640, y 100 becomes 540, and a second flip gives 100 again.
Vec2 Runner::convertToGL(Vec2 viewPoint) const {
    return {viewPoint.x, winSize().height - viewPoint.y};
}

void Runner::end() {
    if (ended_) return;
    ended_ = true;
    endTime_ = totalTime_;
}

void Runner::step(float dt) {
    // Runs even while not animating, so posted tasks are still served; the drain below then frees
    // what they autoreleased.
    scheduler_.runMainThreadQueue();
    if (!animating_) {
        pool_.drain();
        return;
    }
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;  // NaN, negative or infinite: no time
    // Switching before the updates gives the new scene this step's time, including timers
    // scheduled in its onEnter.
    switchToPendingScene();
    totalTime_ += static_cast<double>(dt);
    ++frameCount_;
    if (fade_.active) advanceFade(static_cast<double>(dt));
    actions_.update(dt);
    scheduler_.update(dt);
    preloader_->step();
    pool_.drain();
}

// --- Input -------------------------------------------------------------------------------------

// The leaving scene gets no input: not during a fade, and not between replaceScene and the
// switch at the next step either (a touch then could act on a screen that has already decided
// where it goes: a second house picked as the first one's room opens).
bool Runner::inputAllowed() const { return !fade_.active && pendingScene_ == nullptr; }

void Runner::touchBegan(int id, Vec2 viewPoint) {
    if (inputAllowed()) dispatcher_.touchBegan(runningScene_, id, viewPoint, winSize().height);
}

void Runner::touchMoved(int id, Vec2 viewPoint) {
    if (inputAllowed()) dispatcher_.touchMoved(id, viewPoint);
}

void Runner::touchEnded(int id, Vec2 viewPoint) {
    // An end dropped while input is blocked needs no replay, because the switch or fade start that
    // follows calls forgetTouches.
    if (inputAllowed()) dispatcher_.touchEnded(id, viewPoint);
}

void Runner::touchCancelled(int id, Vec2 viewPoint) {
    if (inputAllowed()) dispatcher_.touchCancelled(id, viewPoint);
}

void Runner::keyPressed(KeyCode key) {
    if (inputAllowed()) dispatcher_.keyPressed(runningScene_, key);
}

void Runner::keyReleased(KeyCode key) {
    if (inputAllowed()) dispatcher_.keyReleased(runningScene_, key);
}

// --- Drawing -----------------------------------------------------------------------------------

void Runner::drawNode(DrawList& list, Node* node, const AffineTransform& parentWorld,
                      unsigned parentOpacity) {
    // Hidden, fully transparent or flattened (scale 0) subtrees draw nothing.
    if (!node->isVisible() || node->scaleX() == 0.0f || node->scaleY() == 0.0f) return;
    // Multiplies two 0..255 opacities with rounding: 128 under 128 gives (16384 + 127) / 255 = 64.
    const unsigned opacity = (parentOpacity * node->opacity() + 127) / 255;
    if (opacity == 0) return;
    const AffineTransform world = concat(node->nodeToParentTransform(), parentWorld);
    const std::vector<Node*>& children = node->children();
    std::size_t i = 0;
    // Relies on children being sorted by z order: the loop stops at the first non-negative one,
    // and the rest are drawn over the node itself.
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        drawNode(list, children[i], world, opacity);
    }
    node->draw(list, world, static_cast<std::uint8_t>(opacity));
    for (; i < children.size(); ++i) drawNode(list, children[i], world, opacity);
}

void Runner::buildDrawList(DrawList& list) {
    list.clear();
    list.designSize = winSize();
    if (runningScene_) drawNode(list, runningScene_, AffineTransform::Identity, 255);
    if (!fade_.active) return;
    const double half = fade_.duration * 0.5;
    // Rises from 0 to 1 up to the midpoint and falls back after it: in a 1 s fade, 0.25 s and 0.75
    // s both give 0.5, an alpha of 128. The half is never zero, since a fade starts only with a
    // positive duration.
    const double cover = fade_.switched ? 1.0 - (fade_.elapsed - half) / half : fade_.elapsed / half;
    const auto alpha = static_cast<std::uint8_t>(std::lround(255.0 * std::fmin(1.0, std::fmax(0.0, cover))));
    const Size size = list.designSize;
    const DrawVertex corners[4] = {
        makeVertex(Vec2(0, 0), 0, 0, Color3B::Black, alpha),
        makeVertex(Vec2(size.width, 0), 0, 0, Color3B::Black, alpha),
        makeVertex(Vec2(size.width, size.height), 0, 0, Color3B::Black, alpha),
        makeVertex(Vec2(0, size.height), 0, 0, Color3B::Black, alpha),
    };
    // Added last so that it covers the scene.
    list.addQuad(nullptr, BlendFunc::Premultiplied, corners);
}

void Runner::drawFrame() {
    buildDrawList(frameList_);
    renderer_->drawFrame(frameList_);
}

}  // namespace engine

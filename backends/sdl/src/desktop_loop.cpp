// DesktopLoop: start-up order, the per-frame work, window and lifecycle events.
#include "sdl/desktop_loop.h"
#include "sdl/sdl_file_reader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/runner.h"
#include "engine/view.h"
#include "sdl/desktop.h"
#include "sdl/input_translator.h"
#include "sdl/offscreen_renderer.h"
#include "sdl/sdl_audio_device.h"
#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl/sdl_render_device.h"
#include "sdl_use.h"

namespace sdl {

namespace {

// A step longer than this (a stall: the window dragged, a debugger) is cut, so actions do not
// jump to their ends.
constexpr float kLongestStepSeconds = 0.25f;

int pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

}  // namespace

DesktopLoop::DesktopLoop(const DesktopOptions& options) : options_(options) {
    if (options_.offscreen) options_.fixedTimeStep = true;
}

// Tears down users before what they use: the input translator refers to the runner, and the
// device's textures belong to the renderer and are made with the fonts and picture source. The
// renderer goes before its window, and SDL itself is released last. An off-screen run has neither
// window nor renderer here, hence the tests.
DesktopLoop::~DesktopLoop() {
    input_.reset();
    runner_.reset();  // nodes and textures go while every backend object still exists
    audio_.reset();
    ownDevice_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    offscreen_.reset();
    ownFonts_.reset();
    ownImages_.reset();
    sdl_.reset();
}

// Opens the window hidden and builds the renderer, picture source, fonts and device for it. A
// failure leaves its reason in error_ and returns false; what was made until then stays in the
// members for the destructor to free.
bool DesktopLoop::openWindow(engine::Application& app) {
    std::string message;
    // Asked before SDL starts, so that a Linux machine without a display gets the message that
    // names the headless way.
    if (!displayAvailable(message)) {
        error_ = message;
        return false;
    }
    sdl_ = std::make_unique<SdlUse>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl_->ok()) {
        error_ = "no display found (" + sdl_->error() + "): " + kHeadlessWay;
        return false;
    }
    const engine::GLContextAttrs& attrs = app.glContextAttrs();
    // SDL reads these attributes when it creates a GL window and context, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
    // A count of 4 asks for one multisample buffer with 4 samples; a count of 0 sets both to 0,
    // which turns multisampling off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attrs.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);

    // The window stays hidden until createView or the end of start shows it.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (options_.highDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               pixels(options_.windowSize.width), pixels(options_.windowSize.height), flags);
    if (!window_) {
        error_ = std::string("the window could not be opened: ") + SDL_GetError();
        return false;
    }
    if (!options_.softwareRenderer) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) {
            // The surface attributes asked for may not exist here; SDL's defaults usually do.
            SDL_GL_ResetAttributes();
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    // Reached without a renderer when the options ask for software or when both accelerated
    // attempts failed, so a machine without a usable GPU driver can still draw.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    ownImages_ = std::make_unique<SdlImageSource>();
    ownFonts_ = std::make_unique<SdlFontRenderer>();
    ownDevice_ = std::make_unique<SdlRenderDevice>(renderer_, *ownImages_, *ownFonts_);
    // Later code uses only these plain pointers. In an off-screen run start points them at the
    // off-screen renderer's objects instead, so the two modes differ in ownership but not in use.
    images_ = ownImages_.get();
    fonts_ = ownFonts_.get();
    device_ = ownDevice_.get();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        engine::logLine("sdl: drawing with the %s renderer (%s textures)", info.name,
                        device_->premultipliedTextures() ? "premultiplied" : "straight-alpha");
    }
    return true;
}

// The order matters: the application sets its GL attributes before a window is made, and the
// runner is built from finished backend objects before applicationDidFinishLaunching can use it.
// False with an empty error() means the application itself declined; otherwise error() says what
// failed.
bool DesktopLoop::start(engine::Application& app) {
    app_ = &app;
    app.initGLContextAttrs();
    if (options_.offscreen) {
        // Events only: tests push input into the queue; no video driver is needed to draw
        // into a surface.
        sdl_ = std::make_unique<SdlUse>(SDL_INIT_EVENTS);
        if (!sdl_->ok()) {
            error_ = sdl_->error();
            return false;
        }
        offscreen_ = std::make_unique<OffscreenRenderer>(options_.windowSize);
        if (!offscreen_->ok()) {
            error_ = offscreen_->error();
            return false;
        }
        images_ = &offscreen_->images();
        fonts_ = &offscreen_->fonts();
        device_ = &offscreen_->device();
    } else if (!openWindow(app)) {
        return false;
    }
    // A window's first frame does not wait for the sound device; an off-screen run has no
    // first frame to show and opens it at once.
    audio_ = std::make_unique<SdlAudioDevice>(window_ ? SdlAudioDevice::Opening::Deferred : SdlAudioDevice::Opening::Now);

    engine::RunnerConfig config;
    config.images = images_;
    config.fonts = fonts_;
    config.renderer = device_;
    config.audio = audio_.get();
    config.views = this;
    config.files = &SdlFileReader::shared();
    config.assetRoots = options_.assetRoots;
    config.settingsFolder = options_.settingsFolder;
    runner_ = std::make_unique<engine::Runner>(config);
    // A negative seed leaves the generator as the runner made it; 0 is a seed like any other.
    if (options_.randomSeed >= 0) runner_->random().seed(static_cast<std::uint32_t>(options_.randomSeed));
    input_ = std::make_unique<InputTranslator>(*runner_);

    if (!app.applicationDidFinishLaunching()) {
        // The empty text is how run() tells this refusal (exit code 1) from a platform failure
        // (exit code 2).
        error_.clear();
        finished_ = true;
        return false;
    }
    // An application that set no view of its own gets one with the options' title and the window's
    // size.
    if (!runner_->view()) runner_->setView(createView(options_.title));
    // Covers an application that set a view without going through createView, which would leave
    // the window hidden.
    if (window_ && !windowShown_) {
        SDL_ShowWindow(window_);
        windowShown_ = true;
    }
    // Time spent starting up is not game time: the first step is measured from here.
    lastStepCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Reuses the one window, giving it the view's name as title; off screen there is no window and
// only the view is made.
engine::View* DesktopLoop::createView(const std::string& name) {
    if (window_) {
        SDL_SetWindowTitle(window_, name.c_str());
        SDL_ShowWindow(window_);
        windowShown_ = true;
    }
    return engine::View::create(name, windowSize());
}

// Measured in window units, which differ from drawable pixels on a high-density screen. It is 0 by
// 0 when there is neither a window nor an off-screen surface, a case syncViewSize and
// queuePlatformEvent both check for.
engine::Size DesktopLoop::windowSize() const {
    if (offscreen_) return offscreen_->size();
    int w = 0;
    int h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

std::string DesktopLoop::windowTitle() const {
    return window_ ? std::string(SDL_GetWindowTitle(window_)) : std::string();
}

// The view is brought up to date here because an off-screen run has no window to send a size
// event.
void DesktopLoop::resize(engine::Size size) {
    if (offscreen_) {
        offscreen_->resize(size);
    } else if (window_) {
        SDL_SetWindowSize(window_, pixels(size.width), pixels(size.height));
    }
    syncViewSize();
}

// Queues the events SDL would deliver for this action, so the next runOneFrame handles them as it
// does real ones. Returns false when SDL was not started or did not accept an event; after the
// first refusal the rest are not pushed.
bool DesktopLoop::queuePlatformEvent(PlatformEvent kind, engine::Vec2 windowPoint) {
    // The touch device and finger a phone's glue reports for the first finger.
    constexpr SDL_TouchID kTouchDevice = 1;
    constexpr SDL_FingerID kFinger = 0;
    const engine::Size size = windowSize();
    std::vector<SDL_Event> events;
    SDL_Event event;
    SDL_zero(event);
    switch (kind) {
        case PlatformEvent::FingerDown:
        case PlatformEvent::FingerMove:
        case PlatformEvent::FingerUp:
            event.type = kind == PlatformEvent::FingerDown ? SDL_FINGERDOWN
                         : kind == PlatformEvent::FingerMove ? SDL_FINGERMOTION
                                                             : SDL_FINGERUP;
            event.tfinger.timestamp = SDL_GetTicks();
            event.tfinger.touchId = kTouchDevice;
            event.tfinger.fingerId = kFinger;
            // SDL's finger coordinates are fractions of the window.
            event.tfinger.x = size.width > 0 ? windowPoint.x / size.width : 0.0f;
            // A point at y 80 in a window 320 high becomes 0.25; a height of 0 gives 0 instead of
            // a division by zero.
            event.tfinger.y = size.height > 0 ? windowPoint.y / size.height : 0.0f;
            event.tfinger.pressure = kind == PlatformEvent::FingerUp ? 0.0f : 1.0f;
            events.push_back(event);
            break;
        case PlatformEvent::BackKey:
            event.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
            event.key.keysym.sym = SDLK_AC_BACK;
            events.push_back(event);
            // The press is already copied into the list, so the same event is turned into the
            // release and keeps its key codes.
            event.type = SDL_KEYUP;
            event.key.state = SDL_RELEASED;
            events.push_back(event);
            break;
        case PlatformEvent::EnterBackground:
            event.type = SDL_APP_WILLENTERBACKGROUND;
            events.push_back(event);
            event.type = SDL_APP_DIDENTERBACKGROUND;
            events.push_back(event);
            break;
        case PlatformEvent::EnterForeground:
            event.type = SDL_APP_WILLENTERFOREGROUND;
            events.push_back(event);
            event.type = SDL_APP_DIDENTERFOREGROUND;
            events.push_back(event);
            break;
        case PlatformEvent::RenderDeviceReset:
            event.type = SDL_RENDER_DEVICE_RESET;
            events.push_back(event);
            break;
    }
    bool queued = sdl_ != nullptr;
    for (SDL_Event& e : events) queued = queued && SDL_PushEvent(&e) == 1;
    return queued;
}

void DesktopLoop::syncViewSize() {
    engine::View* view = runner_ ? runner_->view() : nullptr;
    const engine::Size size = windowSize();
    // Skips a zero size and an unchanged one, so calling this every frame touches the view only
    // when the size has really changed.
    if (view && size.width > 0 && size.height > 0 && view->frameSize() != size) view->setFrameSize(size);
}

void DesktopLoop::enterBackground() {
    // A window may report both minimized and hidden for one departure; the application is told
    // once.
    if (inBackground_) return;
    inBackground_ = true;
    input_->cancelTouch();  // the finger's release will not reach a hidden window
    if (app_) app_->applicationDidEnterBackground();
}

void DesktopLoop::enterForeground() {
    // A window also reports being shown when it first opens; without this test the application
    // would be told it came back from a background it never entered.
    if (!inBackground_) return;
    inBackground_ = false;
    if (app_) app_->applicationWillEnterForeground();
}

void DesktopLoop::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // runOneFrame looks at hasEnded() only after emptying the queue, so events behind this one
        // are still handled.
        case SDL_WINDOWEVENT_CLOSE: runner_->end(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: syncViewSize(); break;
        default: break;
    }
}

void DesktopLoop::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: runner_->end(); return;
        case SDL_WINDOWEVENT: handleWindowEvent(event); return;
        // The phone's life cycle, as SDL's activity reports it: the app leaves in two steps (the
        // first does it, the second finds it done) and is back once it has come to the front
        // (its drawing surface is there again then, not before).
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: enterBackground(); return;
        case SDL_APP_WILLENTERFOREGROUND: return;
        case SDL_APP_DIDENTERFOREGROUND: enterForeground(); return;
        // A phone's GL context lost in the background takes every texture with it.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: device_->texturesLost(); return;
        default: input_->handle(event, windowSize()); return;
    }
}

float DesktopLoop::nextStepSeconds() {
    // An interval of 0 or less falls back to 60 steps a second, about 0.0167 s each.
    const double interval = runner_->animationInterval() > 0 ? runner_->animationInterval() : 1.0 / 60.0;
    if (options_.fixedTimeStep) return static_cast<float>(interval);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastStepCounter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastStepCounter_ = now;
    // A stall of 2 s becomes a step of 0.25 s. The rest is dropped, not caught up later, because
    // lastStepCounter_ has already moved to now.
    return std::clamp(static_cast<float>(seconds), 0.0f, kLongestStepSeconds);
}

void DesktopLoop::drawAndPresent() {
    if (offscreen_) {
        offscreen_->render(*runner_);
        return;
    }
    runner_->drawFrame();
    SDL_RenderPresent(renderer_);
}

// One turn of the loop: events, then one step, then drawing. Returns false once the run is over
// and on every call after that. With `draw` false the step still runs and the frame still counts,
// so the frame limit does not depend on drawing.
bool DesktopLoop::runOneFrame(bool draw) {
    if (finished_ || !runner_) return false;
    if (frames_ > 0 && !audio_->opened()) {
        // The first frame is on the screen: now the sound device (its opening is not game time).
        audio_->open();
        lastStepCounter_ = SDL_GetPerformanceCounter();
    }
    // waitForNextFrame measures from here, so the time taken by events, step and drawing comes off
    // the wait.
    frameStartCounter_ = SDL_GetPerformanceCounter();
    syncViewSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (!runner_->hasEnded()) {
        runner_->step(nextStepSeconds());
        // Asked again because the step itself may have ended the game. In the background the game
        // still steps but is not drawn.
        if (draw && !runner_->hasEnded() && !inBackground_) drawAndPresent();
        ++frames_;
    }
    // With a limit of 3, the third call runs its frame, brings frames_ to 3 and returns false; a
    // negative limit means none.
    if (runner_->hasEnded() || (options_.frames >= 0 && frames_ >= options_.frames)) finished_ = true;
    return !finished_;
}

// Restarts the step clock, so a pause during which no frame ran is not counted into the next step.
void DesktopLoop::resumeAfterPause() { lastStepCounter_ = SDL_GetPerformanceCounter(); }

void DesktopLoop::waitForNextFrame() {
    // Fixed steps otherwise run back to back; paceFixedSteps holds them to real time, but only in
    // a window.
    const bool paced = options_.paceFixedSteps && !offscreen_;
    if (finished_ || (options_.fixedTimeStep && !paced) || !runner_) return;
    const double interval = runner_->animationInterval() > 0 ? runner_->animationInterval() : 1.0 / 60.0;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStartCounter_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // At 60 frames a second with 5 ms spent, 11.67 is cut to 11 ms; a frame that overran gives 0
    // or less and no delay.
    const int waitMs = static_cast<int>((interval - spent) * 1000.0);
    // The null event pointer leaves whatever ends the wait in the queue, where the next
    // runOneFrame finds it.
    if (inBackground_) {
        // Nothing is drawn: sleep until something happens, but keep stepping now and then.
        SDL_WaitEventTimeout(nullptr, 100);
    } else if (waitMs > 0) {
        SDL_Delay(static_cast<Uint32>(waitMs));
    }
}

// Draws the present state again without stepping it. After SDL_RenderPresent the back buffer's
// contents are not defined, so a window's pixels must be read from a fresh frame that has not been
// presented.
bool DesktopLoop::saveScreenshot(const std::string& path) {
    if (!runner_) return false;
    if (offscreen_) {
        offscreen_->render(*runner_);
        return offscreen_->saveScreenshot(path);
    }
    runner_->drawFrame();
    return saveRendererPng(renderer_, path);
}

}  // namespace sdl

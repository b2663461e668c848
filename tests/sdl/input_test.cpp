// Input and lifecycle through the real event queue: synthesised SDL mouse, finger, key and
// window events are pushed, one frame runs, and the engine's listeners say what arrived: one
// touch at a time at the right design points at a window size that is not the design's, the
// back key from Escape, Backspace and the phone's back key, background / foreground from
// minimise / restore, and the end of the run from closing the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "sdl/input_translator.h"
#include "sdl_test_support.h"

namespace {

using engine::Vec2;

struct TouchRecord {
    std::string phase;
    Vec2 location;  // design space
};

// A scene whose one layer claims every touch and records it, and records every key.
class RecorderApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Runner* runner = engine::Runner::instance();
        runner->setView(runner->createView("input"));
        runner->view()->setDesignResolutionSize(1366, 768, engine::ResolutionPolicy::ExactFit);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({"began", t->location()});
            return true;
        };
        touch->onTouchMoved = [this](engine::Touch* t, engine::Event*) { touches.push_back({"moved", t->location()}); };
        touch->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touches.push_back({"ended", t->location()}); };
        touch->onTouchCancelled = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({"cancelled", t->location()});
        };
        runner->dispatcher().addEventListenerWithSceneGraphPriority(touch, layer);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode k, engine::Event*) { pressed.push_back(k); };
        runner->dispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
        runner->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgroundCalls;
        engine::Runner::instance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregroundCalls;
        engine::Runner::instance()->startAnimation();
    }
    std::vector<TouchRecord> touches;
    std::vector<engine::KeyCode> pressed;
    int backgroundCalls = 0;
    int foregroundCalls = 0;
};

void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    SDL_PushEvent(&e);
}

void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

void pushWindow(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&e);
}

class Input : public ::testing::Test {
protected:
    // Half the design size on each axis, so every window pixel is two design units.
    Input() : run(engine::Size(683, 384)) {}
    void SetUp() override { ASSERT_TRUE(run.started) << run.loop->error(); }
    void expectTouches(const std::vector<TouchRecord>& expected) {
        ASSERT_EQ(run.app.touches.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(run.app.touches[i].phase, expected[i].phase) << i;
            EXPECT_NEAR(run.app.touches[i].location.x, expected[i].location.x, 0.01) << i;
            EXPECT_NEAR(run.app.touches[i].location.y, expected[i].location.y, 0.01) << i;
        }
    }
    sdltest::OffscreenRun<RecorderApp> run;
};

TEST_F(Input, MouseBecomesOneTouchAtDesignPointsWithMotionOnlyWhileDown) {
    pushMouse(SDL_MOUSEMOTION, 10, 10);  // no button: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    pushMouse(SDL_MOUSEMOTION, 200, 100);
    pushMouse(SDL_MOUSEMOTION, 250, 120, SDL_TOUCH_MOUSEID);  // made up by SDL from a finger
    pushFinger(SDL_FINGERDOWN, 9, 0.9f, 0.9f);                // a finger while the mouse is down
    pushMouse(SDL_MOUSEBUTTONUP, 300, 150);
    pushMouse(SDL_MOUSEMOTION, 320, 160);  // released: no touch
    run.frames(1);
    // Window (x, y) -> view (2x, 2y) -> design (2x, 768 - 2y).
    expectTouches({{"began", Vec2(200, 668)}, {"moved", Vec2(400, 568)}, {"ended", Vec2(600, 468)}});
}

TEST_F(Input, FirstFingerIsTheTouchAndASecondOneIsIgnored) {
    pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    pushFinger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    pushFinger(SDL_FINGERMOTION, 1, 0.25f, 0.75f);
    pushFinger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    pushMouse(SDL_MOUSEBUTTONDOWN, 5, 5);  // the mouse while a finger is down
    pushFinger(SDL_FINGERUP, 1, 0.25f, 0.75f);
    run.frames(1);
    expectTouches({{"began", Vec2(683, 384)}, {"moved", Vec2(341.5f, 192)}, {"ended", Vec2(341.5f, 192)}});
}

TEST_F(Input, EscapeBackspaceAndThePhonesBackKeyAreTheBackKey) {
    pushKey(SDL_SCANCODE_ESCAPE);
    pushKey(SDL_SCANCODE_BACKSPACE);
    pushKey(SDL_SCANCODE_AC_BACK);
    pushKey(SDL_SCANCODE_ESCAPE, 1);  // a held key's repeat is not a new press
    pushKey(SDL_SCANCODE_A);
    run.frames(1);
    const std::vector<engine::KeyCode> expected = {engine::KeyCode::Back, engine::KeyCode::Back,
                                                   engine::KeyCode::Back, engine::KeyCode::Other};
    EXPECT_EQ(run.app.pressed, expected);
}

TEST_F(Input, MinimiseAndRestoreCallTheLifecycleHooksAndClosingEndsTheRun) {
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    run.frames(1);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
    run.frames(1);
    EXPECT_EQ(run.app.backgroundCalls, 1);
    EXPECT_TRUE(run.loop->isInBackground());
    // The finger's release will never reach a minimised window: the touch is cancelled.
    expectTouches({{"began", Vec2(200, 668)}, {"cancelled", Vec2(200, 668)}});
    const double stoppedAt = run.loop->runner().totalTime();
    run.frames(5);
    EXPECT_EQ(run.loop->runner().totalTime(), stoppedAt) << "the application stopped its frame loop";

    pushWindow(SDL_WINDOWEVENT_RESTORED);
    run.frames(2);
    EXPECT_EQ(run.app.foregroundCalls, 1);
    EXPECT_GT(run.loop->runner().totalTime(), stoppedAt);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(run.loop->runOneFrame());
    EXPECT_TRUE(run.loop->runner().hasEnded());
    EXPECT_TRUE(run.loop->isFinished());
}

}  // namespace

// Touch and key routing: priority by draw order, claiming, swallowing, and the safety of
// callbacks that change the scene while a touch is dispatched.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Drives touches and back-key presses through a fixture game and compares the callbacks that ran,
// as an ordered list, with the expected sequence. listen() hangs nodes under the running layer at
// chosen z values and gives each a touch listener that writes its name and phase to the shared
// log. Tests that need other callbacks build their listener by hand and register it on a node in
// the same way. The last test leaves routing aside and checks how window pixels convert to design
// points.
class EventsTest : public EngineTest {
protected:
    void SetUp() override { layer = runLayer(); }

    // A node at z with a touch listener that records its name into `log`.
    EventListenerTouchOneByOne* listen(const std::string& name, int z, bool swallow, bool claim,
                                       Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : layer)->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by value because the callback runs long after
        // listen() has returned. The returned claim decides whether this listener also hears the
        // later phases of the touch.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        Runner::instance()->dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Layer* layer = nullptr;
    std::vector<std::string> log;
};

// The nodes are added in the order 0, 5, 2, so neither arrival order nor its reverse would put
// "top" first. Its claim together with swallowing keeps the other two from seeing even the began
// phase.
TEST_F(EventsTest, TheTopMostSwallowingListenerTakesTheTouchAlone) {
    listen("bottom", 0, true, true);
    listen("top", 5, true, true);
    listen("middle", 2, true, true);
    game->touchDown(Vec2(10, 10));
    game->touchMove(Vec2(20, 20));
    game->touchUp(Vec2(20, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

// "hint" declines, so it logs began but no ended, while "hud" and "room" both claim and both
// follow the touch to its end.
TEST_F(EventsTest, NonSwallowingListenersAllGetAChanceAndEveryClaimerFollows) {
    listen("hud", 100, false, true);
    listen("hint", 90, false, false);
    listen("room", 0, false, true);
    game->touchDown(Vec2(10, 10));
    game->touchUp(Vec2(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"hud:began", "hint:began", "room:began",
                                             "hud:ended", "room:ended"}));
}

// Swallowing takes effect only together with a claim. "top" returns false, so the touch goes on to
// "bottom", which claims it and alone hears the end.
TEST_F(EventsTest, ADeclinedTouchFallsThroughASwallowingListener) {
    listen("bottom", 0, true, true);
    listen("top", 1, true, false);
    game->tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "bottom:ended"}));
}

TEST_F(EventsTest, ADisabledListenerReceivesNothingAndAHiddenNodeStillDoes) {
    EventListenerTouchOneByOne* off = listen("off", 2, false, true);
    off->setEnabled(false);
    listen("hidden", 1, false, true)->node()->setVisible(false);  // visibility does not matter
    game->tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:began", "hidden:ended"}));
    // Disabled in the middle of a touch: it gets no more events of it.
    log.clear();
    // At z 3 this listener is above "hidden" and swallows the touch, so the log stays free of
    // "hidden" entries even after "on" is disabled and misses the up.
    EventListenerTouchOneByOne* on = listen("on", 3, true, true);
    game->touchDown(Vec2(1, 1));
    on->setEnabled(false);
    game->touchUp(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"on:began"}));
}

TEST_F(EventsTest, AListenerRemovedDuringDispatchReceivesNothingMore) {
    EventListenerTouchOneByOne* lower = listen("lower", 0, false, true);
    Node* upperNode = Node::create();
    layer->addChild(upperNode, 1);
    auto* upper = EventListenerTouchOneByOne::create();
    // With z 1 this callback runs before the one of "lower", so the removal happens while "lower"
    // is still waiting for the same began event. Capturing by reference is fine here because the
    // tap finishes inside the test body.
    upper->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("upper:began");
        game->runner().dispatcher().removeEventListener(lower);
        upperNode->removeFromParent();  // its own node, destroyed mid-dispatch
        return true;
    };
    upper->onTouchEnded = [&](Touch*, Event*) { log.push_back("upper:ended"); };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(upper, upperNode);
    game->tap(Vec2(1, 1));
    // A single entry shows two things: "lower" was skipped although it was registered when the
    // touch began, and "upper" got no ended event although it had claimed the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"upper:began"}));
    EXPECT_EQ(game->runner().dispatcher().listenerCount(), 0u);
}

TEST_F(EventsTest, OnlyTheRunningSceneReceivesAndListenersLeaveWithTheirNode) {
    Scene* other = Scene::create();
    Node* offstage = Node::create();
    other->addChild(offstage);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("offstage");
        return true;
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, offstage);
    game->touchDown(Vec2(1, 1));  // no step here: `other` is only held by this frame's pool
    game->touchUp(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    game->runner().replaceScene(other);
    // A frame has to pass after replaceScene before the tap, so that `other` is the running scene
    // by then.
    frames(1);
    game->tap(Vec2(1, 1));
    EXPECT_EQ(log, std::vector<std::string>{"offstage"});
    // This has to be read before the node is removed, because the listener is released along with
    // the node and the pointer must not be used afterwards.
    EXPECT_TRUE(listener->isRegistered());
    offstage->removeFromParent();  // the listener goes with its node (and is released)
    EXPECT_EQ(game->runner().dispatcher().listenerCount(), 0u);
}

TEST_F(EventsTest, MovesAndUpsWithoutADownAndRepeatedDownsAreHarmless) {
    listen("only", 0, true, true);
    game->touchMove(Vec2(5, 5));
    game->touchUp(Vec2(5, 5));
    EXPECT_TRUE(log.empty());
    game->touchDown(Vec2(1, 1));
    game->touchDown(Vec2(2, 2));  // a lost "up": the first touch is cancelled first
    game->touchUp(Vec2(2, 2));
    // listen() sets no cancel callback, so cancelling the first touch leaves no entry. What
    // remains is one began for each down and a single ended for the second touch.
    EXPECT_EQ(log, (std::vector<std::string>{"only:began", "only:began", "only:ended"}));
}

TEST_F(EventsTest, TouchLocationsAreInDesignSpaceWithYUp) {
    Node* node = Node::create();
    layer->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    Vec2 began, view, previous, start;
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        began = touch->location();
        view = touch->locationInView();
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        previous = touch->previousLocation();
        start = touch->startLocation();
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    game->touchDown(Vec2(100, 700));
    game->touchMove(Vec2(120, 650));
    EXPECT_EQ(began, Vec2(100, 700));
    // View coordinates count y downwards from the top of the 768 high design space, so 700 becomes
    // 768 - 700 = 68. convertToGL below makes the same flip: 768 - 8 = 760.
    EXPECT_EQ(view, Vec2(100, 68));
    // The previous location is the one before the current move. After a single move it equals the
    // start location, which stays at the point of the down.
    EXPECT_EQ(previous, Vec2(100, 700));
    EXPECT_EQ(start, Vec2(100, 700));
    EXPECT_EQ(game->runner().convertToGL(Vec2(10, 8)), Vec2(10, 760));
}

TEST_F(EventsTest, KeyListenersOfTheRunningSceneAllReceiveTopMostFirst) {
    std::vector<std::string> keys;
    for (int z : {0, 10}) {
        Node* node = Node::create();
        layer->addChild(node, z);
        auto* listener = EventListenerKeyboard::create();
        // z is copied because the loop variable changes on each pass, while keys is shared by
        // reference so that both listeners write to one list. The lower node is registered first,
        // so "back10" coming first is due to z.
        listener->onKeyReleased = [&keys, z](KeyCode key, Event*) {
            if (key == KeyCode::Back) keys.push_back("back" + std::to_string(z));
        };
        game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }
    game->pressBack();
    EXPECT_EQ(keys, (std::vector<std::string>{"back10", "back0"}));
    game->runner().dispatcher().setEnabled(false);
    game->pressBack();
    // The size is still 2, so a disabled dispatcher delivers no keys either.
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(EventsTest, AButtonReportsItsTouchesAndClaimsOnlyWhenVisibleAndEnabled) {
    assets.writePng("button.png", 100, 40);
    listen("below", 0, true, true);
    Button* button = Button::create("button.png");
    button->setPosition(Vec2(200, 200));
    layer->addChild(button, 1);
    std::vector<Button::TouchEventType> events;
    button->addTouchEventListener([&](Button*, Button::TouchEventType type) { events.push_back(type); });
    game->tap(Vec2(200, 200));
    game->tap(Vec2(400, 400));  // outside: falls through
    button->setEnabled(false);
    game->tap(Vec2(200, 200));
    EXPECT_EQ(events, (std::vector<Button::TouchEventType>{Button::TouchEventType::Began,
                                                            Button::TouchEventType::Ended}));
    // The first tap is missing here because the button claimed and swallowed it. The other two,
    // one outside the button and one while it was disabled, each give "below" a began and an
    // ended.
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended", "below:began",
                                             "below:ended"}));
}

TEST_F(EventsTest, AButtonInsideAClosedPopupAtScaleZeroClaimsNothing) {
    assets.writePng("button.png", 100, 40);
    listen("below", 0, true, true);
    Layer* popup = Layer::create();
    popup->setScale(0);
    layer->addChild(popup, 1);
    Button* button = Button::create("button.png");
    button->setPosition(Vec2(200, 200));
    popup->addChild(button);
    int reports = 0;
    button->addTouchEventListener([&](Button*, Button::TouchEventType) { ++reports; });
    // Inverting a scale of zero falls back to the identity, so a plain conversion would leave (20,
    // 20) unchanged, and that lies inside the 100 x 40 rectangle. The button must therefore reject
    // the tap on other grounds.
    game->tap(Vec2(20, 20));    // inside the button's own rectangle taken from the origin
    game->tap(Vec2(200, 200));  // where it would be at full size
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(log.size(), 4u) << "both taps fall through to the node below";
    popup->setScale(1);
    game->tap(Vec2(200, 200));
    // At full scale the same tap gives two reports, began and ended, which shows that the scale
    // alone had kept the button silent.
    EXPECT_EQ(reports, 2);
}

class ExactFitTest : public ::testing::Test {};

TEST_F(ExactFitTest, AnotherWindowSizeConvertsPixelsToTheSameDesignPoints) {
    testkit::FixtureOptions options;
    options.frameSize = Size(1024, 768);
    testkit::GameFixture game(options);
    View* view = game.runner().createView("NestSweep");
    // ExactFit scales each axis on its own: x by 1024 / 1366, about 0.75, and y by 768 / 768 = 1.
    // The window's middle pixel column, 512, therefore maps to 512 * 1366 / 1024 = 683, the middle
    // of the design width.
    view->setDesignResolutionSize(1366, 768, ResolutionPolicy::ExactFit);
    game.runner().setView(view);
    EXPECT_EQ(game.runner().winSize(), Size(1366, 768));
    EXPECT_EQ(game.runner().frameSize(), Size(1024, 768));
    const Vec2 scale = view->scale();
    EXPECT_NEAR(scale.x, 1024.0f / 1366.0f, 1e-6f);
    EXPECT_EQ(scale.y, 1.0f);
    const Vec2 designInView = view->frameToView(Vec2(512, 384));
    EXPECT_NEAR(designInView.x, 683.0f, 1e-3f);
    EXPECT_NEAR(designInView.y, 384.0f, 1e-3f);
    const Vec2 back = view->viewToFrame(Vec2(1366, 768));
    EXPECT_NEAR(back.x, 1024.0f, 1e-3f);
    EXPECT_NEAR(back.y, 768.0f, 1e-3f);
}

}  // namespace
}  // namespace enginetest

// Scene switches: when they happen, and that nothing of a replaced scene runs afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// Drives scene changes through the Runner and watches what the old scene still does. A test fills
// the layer from runLayer with timers, actions or listeners that count into local variables, asks
// for another scene, steps frames and compares the counts. A request just records the next scene;
// the switch comes with a later step, so the tests look both before and after that step. The last
// two tests run HeadlessLoop on the same runner to check ending and frame counting.
class SceneTest : public EngineTest {};

TEST_F(SceneTest, ReplaceSceneTakesEffectAtTheNextStepAfterTheHandlerFinishes) {
    Layer* first = runLayer();
    Scene* second = nullptr;
    bool stillFirst = false;
    first->scheduleOnce(
        [&](float) {
            second = Scene::create();
            game->runner().replaceScene(second);
            // This is read inside the handler, right after the request, because a check after
            // advance could not tell whether the switch had waited for the handler to finish.
            stillFirst = game->runner().runningScene() != second;
        },
        0.1f, "go");
    game->advance(0.1);
    EXPECT_TRUE(stillFirst);
    frames(1);
    EXPECT_EQ(game->runner().runningScene(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(SceneTest, CallbacksActionsAndListenersOfAReplacedSceneNeverFire) {
    Layer* old = runLayer();
    Sprite* sprite = Sprite::create();
    old->addChild(sprite);
    // One counter serves the one-shot, the repeating timer, the action and the touch listener, so
    // a single 0 at the end rules out all four.
    int fired = 0;
    old->scheduleOnce([&](float) { ++fired; }, 0.5f, "late");
    old->schedule([&](float) { ++fired; }, 0.1f, "repeat");
    sprite->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++fired; })}));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++fired;
        return true;
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, old);
    game->runner().replaceScene(Scene::create());
    frames(1);  // the old scene is destroyed here (ASan would catch a later use)
    // Two seconds go well past the 0.5 s delays and would hold about twenty rounds of the
    // repeating timer.
    game->advance(2.0);
    game->tap(Vec2(10, 10));
    EXPECT_EQ(fired, 0);
    // The zero counts show that the registrations are gone and not merely silent.
    EXPECT_EQ(game->runner().scheduler().timerCount(), 0u);
    EXPECT_EQ(game->runner().actionManager().targetCount(), 0u);
    EXPECT_EQ(game->runner().dispatcher().listenerCount(), 0u);
}

TEST_F(SceneTest, PicturesOnlyTheOldSceneShowedAreLetGoAndTheirListenersToldWhenItLeaves) {
    struct Gone : TextureListener {
        std::vector<std::string> paths;
        void textureDestroyed(const Texture& texture) override { paths.push_back(texture.path()); }
    } gone;
    addTextureListener(&gone);
    assets.writePng("old.png", 4, 4);
    assets.writePng("both.png", 4, 4);
    assets.writePng("new.png", 4, 4);
    Layer* old = runLayer();
    old->addChild(Sprite::create("old.png"));
    old->addChild(Sprite::create("both.png"));
    frames(1);
    Scene* next = Scene::create();
    // both.png is in use by the new scene before the old one leaves, so it never loses its last
    // user and must not be reported as destroyed.
    next->addChild(Sprite::create("both.png"));
    next->addChild(Sprite::create("new.png"));
    game->runner().replaceScene(next);
    frames(1);
    // The listener is a local object, so it has to be unregistered before the test returns. Doing
    // it ahead of the ASSERT covers the early return too.
    removeTextureListener(&gone);
    ASSERT_EQ(gone.paths.size(), 1u);
    EXPECT_NE(gone.paths[0].find("old.png"), std::string::npos);
    EXPECT_EQ(game->runner().textures().size(), 2u);  // both.png and new.png, still shown
}

TEST_F(SceneTest, ASceneReplacedFromItsOwnActionCallbackIsSafe) {
    Layer* old = runLayer();
    int after = 0;
    // The request comes from the first action of the sequence. The delay of 0.1 s puts the switch
    // between it and the last action, which must then never run.
    old->runAction(Sequence::create({CallFunc::create([&] { game->runner().replaceScene(Scene::create()); }),
                                     DelayTime::create(0.1f), CallFunc::create([&] { ++after; })}));
    game->advance(1.0);
    EXPECT_EQ(after, 0);
}

TEST_F(SceneTest, TheFadeFreezesTheOldSceneAndBlocksInput) {
    Layer* old = runLayer();
    Node* mover = Node::create();
    old->addChild(mover);
    mover->runAction(MoveBy::create(10.0f, Vec2(600, 0)));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, old);
    frames(6);
    const float before = mover->position().x;
    Scene* next = Scene::create();
    Layer* nextLayer = Layer::create();
    next->addChild(nextLayer);
    auto* nextListener = EventListenerTouchOneByOne::create();
    nextListener->onTouchBegan = [&](Touch*, Event*) {
        // The old layer adds 1 and the new one 100, so a final total of 100 means exactly one tap
        // reached the new scene and none the old.
        touches += 100;
        return true;
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(nextListener, nextLayer);
    // The fade lasts 0.5 s, or 30 frames. The taps come after 6, 18 and 38 frames: two during the
    // fade, where neither scene may get them, and one after it.
    game->runner().replaceSceneWithFade(next, 0.5f);
    frames(6);
    // The move covers 600 in 10 s, about 1 per frame, so six frames without the freeze would show
    // clearly.
    EXPECT_EQ(mover->position().x, before);  // frozen
    game->tap(Vec2(5, 5));
    frames(12);
    game->tap(Vec2(5, 5));
    EXPECT_EQ(touches, 0);
    frames(20);
    game->tap(Vec2(5, 5));
    EXPECT_EQ(touches, 100);
}

// Found by the monkey: a second house tapped in the frame its first pick opened a room set
// WhichLevel to the second one while the first opened.
TEST_F(SceneTest, InputBetweenReplaceSceneAndTheSwitchIsDropped) {
    Layer* old = runLayer();
    int touches = 0, keys = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(listener, old);
    auto* keyListener = EventListenerKeyboard::create();
    keyListener->onKeyReleased = [&](KeyCode, Event*) { ++keys; };
    game->runner().dispatcher().addEventListenerWithSceneGraphPriority(keyListener, old);
    game->tap(Vec2(5, 5));
    ASSERT_EQ(touches, 1) << "the running scene gets input";
    // No frame is stepped after this, so the old scene and its listeners are still in place when
    // the input arrives, and the runner itself has to drop it.
    game->runner().replaceScene(Scene::create());
    game->tap(Vec2(5, 5));
    game->runner().keyPressed(KeyCode::Back);
    game->runner().keyReleased(KeyCode::Back);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 0);
}

TEST_F(SceneTest, TheRunnerEndsTheApplicationOnRequest) {
    runLayer();
    EXPECT_FALSE(game->hasEnded());
    frames(3);
    game->runner().end();
    EXPECT_TRUE(game->hasEnded());
    EXPECT_NEAR(game->runner().endTime(), 3.0 / 60, 1e-6);
    // A loop started on an ended runner must step no frame at all and report the end at frame 0.
    headless::HeadlessLoop loop(game->runner());
    EXPECT_EQ(loop.run(10), 0);
    EXPECT_EQ(loop.endedAtFrame(), 0);
}

TEST_F(SceneTest, TheHeadlessLoopStepsAtASixtiethAndDrawsEachFrame) {
    runLayer()->addChild(Sprite::create());
    headless::HeadlessLoop loop(game->runner());
    EXPECT_EQ(loop.runFor(0.5), 30);
    EXPECT_NEAR(game->now(), 0.5, 1e-5);
    EXPECT_EQ(game->backend().renderer.framesDrawn, 30u);
}

}  // namespace
}  // namespace enginetest

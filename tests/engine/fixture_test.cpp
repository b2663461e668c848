// The game-test fixture driving a small application end to end.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "test_support.h"

namespace enginetest {
namespace {

using namespace engine;

// A stand-in game: one screen with a button sprite; a tap plays a sound and, on the second
// tap, starts a looping one; the back key ends the application.
class TapScreen : public Layer {
public:
    // The layer is handed to autorelease before it is returned, so callers do not delete it; the
    // application adds it to its scene at once.
    static TapScreen* create() {
        auto* layer = new TapScreen();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        button = Sprite::create("MS_PlayBtn.png");
        button->setPosition(Vec2(683, 215));
        button->setTag(5);
        addChild(button);
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t, Event*) {
            // The button is a child of this layer, so its bounding box is in the layer's
            // coordinates and the touch has to be converted into them first.
            const Vec2 p = convertToNodeSpace(t->location());
            if (contains(button->boundingBox(), p)) {
                // The counter goes up only on a hit and is compared after the increment: the first
                // hit passes false, the second true (looping), a third false again.
                Runner::instance()->audio().playEffect("levelButtonClick.mp3", ++taps == 2);
            }
            // The touch is claimed even when it misses the button; otherwise a drag starting
            // beside it would deliver no moves to count.
            return true;
        };
        touch->onTouchMoved = [this](Touch* t, Event*) { lastMove = t->location(); ++moves; };
        Runner::instance()->dispatcher().addEventListenerWithSceneGraphPriority(touch, this);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [](KeyCode key, Event*) {
            if (key == KeyCode::Back) Runner::instance()->end();
        };
        Runner::instance()->dispatcher().addEventListenerWithSceneGraphPriority(keys, this);
        return true;
    }
    Sprite* button = nullptr;
    int taps = 0;
    int moves = 0;
    // Kept as the touch reports it, without the conversion used for the hit test.
    Vec2 lastMove;
};

class TinyApp : public Application {
public:
    void initGLContextAttrs() override { setGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8, 0}); }
    bool applicationDidFinishLaunching() override {
        Runner& runner = *Runner::instance();
        if (!runner.view()) runner.setView(runner.createView("NestSweep"));
        runner.view()->setDesignResolutionSize(1366, 768, ResolutionPolicy::ExactFit);
        runner.setAnimationInterval(1.0 / 60);
        // Setting replaces the list, so the existing folders are read first and Sounds is
        // appended. This has to come before the music starts, because the sound files lie in that
        // folder.
        std::vector<std::string> paths = runner.files().searchPaths();
        paths.push_back("Sounds");
        runner.files().setSearchPaths(paths);
        runner.audio().playBackgroundMusic("cleaninggamebgmusic.mp3", true);
        runner.audio().setBackgroundMusicVolume(0.03f);
        Scene* scene = Scene::create();
        scene->addChild(TapScreen::create());
        runner.runWithScene(scene);
        return true;
    }
};

class FixtureTest : public EngineTest {
protected:
    // The files must be there before a test starts the application, since launching already loads
    // the button picture and plays the music.
    void SetUp() override {
        assets.writePng("MS_PlayBtn.png", 200, 100);
        assets.writeFile("Sounds/levelButtonClick.mp3", "ID3");
        assets.writeFile("Sounds/cleaninggamebgmusic.mp3", "ID3");
    }
};

TEST_F(FixtureTest, StartsAnAppTapsFindsNodesAndReadsSounds) {
    TinyApp& app = game->start<TinyApp>();
    EXPECT_EQ(app.glContextAttrs().depth, 24);
    EXPECT_EQ(game->runner().view()->name(), "NestSweep");
    auto* screen = game->runningLayer<TapScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(game->findByPicture("MS_PlayBtn.png"), screen->button);
    EXPECT_EQ(game->findAllByPicture("MS_PlayBtn.png").size(), 1u);
    EXPECT_EQ(game->findByTag(5), screen->button);
    EXPECT_EQ(game->findByPicture("absent.png"), nullptr);
    EXPECT_TRUE(game->isMusicPlaying());
    EXPECT_EQ(game->musicVolume(), 0.03f);

    game->advance(1.0);
    game->tap(Vec2(683, 215));
    game->tap(Vec2(10, 10));  // misses the button
    EXPECT_EQ(screen->taps, 1);
    ASSERT_EQ(game->effectsPlayed().size(), 1u);
    EXPECT_EQ(testkit::baseName(game->effectsPlayed()[0].fullPath), "levelButtonClick.mp3");
    EXPECT_EQ(game->effectsPlayedSince(game->now()).size(), 0u);
    // This point is 17 right of and 15 above the button's position, still on the 200 by 100
    // picture. It is the second hit, as the miss was not counted, so the effect loops.
    game->tap(Vec2(700, 230));
    EXPECT_TRUE(game->isLoopingEffectPlaying("levelButtonClick.mp3"));

    game->drag(Vec2(100, 100), Vec2(400, 100), 0.5);
    // Half a second at 60 frames a second is 30 frames, with one move in each.
    EXPECT_EQ(screen->moves, 30);
    EXPECT_EQ(screen->lastMove, Vec2(400, 100));
    // The touch goes down on the first point and the moves cycle through the three: move 1 goes to
    // (2, 2), move 2 to (3, 3), move 3 back to (1, 1). The 51 moves add to the 30 of the drag.
    game->rub({Vec2(1, 1), Vec2(2, 2), Vec2(3, 3)}, 51);
    EXPECT_EQ(screen->moves, 81);
    EXPECT_EQ(screen->lastMove, Vec2(1, 1));  // move 51 lands on point 51 % 3 = 0

    EXPECT_TRUE(game->missingFiles().empty());
    EXPECT_FALSE(game->hasEnded());
    game->pressBack();
    EXPECT_TRUE(game->hasEnded());
}

TEST(FixtureFolderTest, EachFixtureGetsItsOwnSettingsFolderWhichGoesAway) {
    // Declared outside the block so that the path can still be checked once the fixture that owned
    // the folder is gone.
    std::string first;
    {
        testkit::GameFixture own;
        first = own.settingsFolder();
        own.runner().settings().setBool("FirstTimeRateUs", true);
        // The file is there right after the set, with no separate save call.
        EXPECT_TRUE(Files::isFile(first + "/settings.txt"));
    }
    EXPECT_FALSE(Files::isFile(first + "/settings.txt"));
    testkit::GameFixture next;
    // The first fixture stored true under this key, so getting the default back shows that nothing
    // carried over.
    EXPECT_FALSE(next.runner().settings().getBool("FirstTimeRateUs", false));
    EXPECT_EQ(Runner::instance(), &next.runner());
}

}  // namespace
}  // namespace enginetest

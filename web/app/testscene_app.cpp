// The test scene's page (the page's app until the game's screens were on main, and the
// browser test's second page): the SDL backend's test scene, plus what the page has to prove
// that the scene alone does not use: a picture from the asset pack (a
// folder and a file name with spaces) that counts taps as a stored dress-up unlock
// ("dressup_key_1_1") with a sound, a badge that shows once that count is above 0 (so a second
// page load shows what the first stored), the first-launch flag ("FirstTimeRateUs") written at
// the first start, and the back key hiding the scene's centre marker.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "page_app.h"
#include "test_scene.h"

namespace webapp {

namespace {

// The tap target: a picture of the pack found through a search folder with a space in its name.
constexpr const char* kPackFolder = "Garage View Use";
constexpr const char* kTapPicture = "GarageTool_Set_ (1).png";  // 150 x 110
constexpr engine::Vec2 kTapAt{200, 330};
constexpr const char* kTapSound = "Sounds/BlowDryer.mp3";
// The badge: a green square (the test scene's own picture) scaled up, left of the target.
constexpr const char* kBadgePicture = "ts_green.png";  // 20 x 20
constexpr engine::Vec2 kBadgeAt{330, 330};
constexpr float kBadgeScale = 3.0f;
constexpr const char* kUnlockKey = "dressup_key_1_1";
constexpr const char* kFirstLaunchKey = "FirstTimeRateUs";

class TapSceneApp : public testscene::TestSceneApp {
public:
    bool applicationDidFinishLaunching() override {
        if (!TestSceneApp::applicationDidFinishLaunching()) return false;
        engine::Runner* runner = engine::Runner::instance();
        engine::Settings& settings = runner->settings();
        if (!settings.has(kFirstLaunchKey)) settings.setBool(kFirstLaunchKey, true);

        std::vector<std::string> paths = runner->files().searchPaths();
        paths.emplace_back(kPackFolder);
        runner->files().setSearchPaths(paths);

        engine::Scene* scene = runner->runningScene();
        target_ = engine::Sprite::create(kTapPicture);
        target_->setPosition(kTapAt);
        scene->addChild(target_, 3);
        badge_ = engine::Sprite::create(kBadgePicture);
        badge_->setPosition(kBadgeAt);
        badge_->setScale(kBadgeScale);
        badge_->setVisible(settings.getInt(kUnlockKey, 0) > 0);
        scene->addChild(badge_, 3);

        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            return engine::contains(target_->boundingBox(), touch->location());
        };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            if (engine::contains(target_->boundingBox(), touch->location())) unlock();
        };
        runner->dispatcher().addEventListenerWithSceneGraphPriority(touches, target_);

        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::Back && nodes().marker) nodes().marker->setVisible(false);
        };
        runner->dispatcher().addEventListenerWithSceneGraphPriority(keys, scene);
        return true;
    }

private:
    void unlock() {
        engine::Runner* runner = engine::Runner::instance();
        engine::Settings& settings = runner->settings();
        settings.setInt(kUnlockKey, settings.getInt(kUnlockKey, 0) + 1);
        badge_->setVisible(true);
        runner->audio().playEffect(kTapSound);
    }

    engine::Sprite* target_ = nullptr;  // children of the running scene
    engine::Sprite* badge_ = nullptr;
};

class TestScenePage : public PageApp {
public:
    ~TestScenePage() override { testscene::removeFolder(pictures_); }

    bool prepare(const std::string& packFolder, sdl::DesktopOptions& options, std::string& error) override {
        pictures_ = testscene::makeTemporaryFolder("nestsweep-testscene");
        if (pictures_.empty()) {
            error = "no temporary folder for the test scene's pictures";
            return false;
        }
        if (!testscene::writePictures(pictures_, error)) return false;
        options.title = "NestSweep test scene";
        options.assetRoots = {pictures_, packFolder};
        return true;
    }

    engine::Application& application() override { return app_; }

    TestScript testScript() const override {
        // Away from the particles (random) and the label's edges (font rasterisers differ).
        const std::vector<Probe> probes = {
            {"background", {1300, 700}},
            {"rotated red square", testscene::kRotatedAt},
            {"faded white square", testscene::kFadedAt},
            {"tinted square", testscene::kTintedAt},
            {"z order overlap", {1170, 600}},
            {"progress bar filled", {510, 250}},
            {"progress bar empty", {800, 250}},
            {"radial filled", {1130, 290}},
            {"pack picture", {243, 349}},  // the ball at the tool's end
            {"badge", kBadgeAt},
            {"centre marker", testscene::kMarkerAt},
        };
        TestScript script;
        Shot start{"start-up", 30};
        start.probes = probes;
        Shot input{"after a tap and the back key", 60};
        input.tap = true;
        input.tapAt = kTapAt;
        input.backKey = true;
        input.probes = probes;
        input.changed = {"badge", "centre marker"};
        Shot resized{"in a resized window", 62};
        resized.window = engine::Size(1000, 600);
        resized.probes = probes;
        script.shots = {start, input, resized};
        script.storedValues = {{kUnlockKey, "1"}, {kFirstLaunchKey, "true"}};
        script.countKey = kUnlockKey;
        script.countTapAt = kTapAt;
        return script;
    }

private:
    TapSceneApp app_;
    std::string pictures_;
};

}  // namespace

std::unique_ptr<PageApp> makePageApp() { return std::make_unique<TestScenePage>(); }

}  // namespace webapp

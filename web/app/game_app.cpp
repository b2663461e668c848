// The page's app: the game, wired by the app start (app/start/AppStart.h) as the desktop
// program wires a window run: the simulated ad network behind the ad bridge, the asset pack as
// the one asset folder, the settings in the engine's default folder. The browser test looks at the
// start-up loading screen, the title screen and the level selection after a tap on play.
#include <memory>
#include <string>
#include <vector>

#include "app/start/AppStart.h"
#include "page_app.h"
#include "sdl/desktop_loop.h"

namespace webapp {

namespace {

class GamePage : public PageApp {
public:
    bool prepare(const std::string& packFolder, sdl::DesktopOptions& options, std::string&) override {
        app::AppPlatform platform;
        platform.javaSide = app::JavaSide::SimulatedAdNetwork;
        platform.assetRoots = {packFolder};
        app_ = std::make_unique<app::AppStart>(platform);
        options.assetRoots = app_->platform().assetRoots;
        options.settingsFolder = app_->platform().settingsFolder;
        return true;
    }

    engine::Application& application() override { return *app_; }

    TestScript testScript() const override {
        TestScript script;
        // 1 s in: the bar has slid in and counts slowly (the interstitial is not ready yet).
        Shot loading{"start-up loading screen", 60};
        loading.probes = {
            {"sky", {60, 700}},
            {"left house", {184, 250}},
            {"right house", {1250, 250}},
            {"hill", {400, 100}},
            {"inside the loading bar", {698, 206}},
            {"loading figure", {708, 300}},
        };
        // The interstitial is ready after 4 s, the count ends near 9.2 s; 12 s in, the title
        // screen has dropped its title and grown its play button (its random shake starts
        // later, and the probes keep off it).
        Shot title{"title screen", 720};
        title.probes = {
            {"play button", {720, 250}},
            {"play button's triangle", {682, 215}},
            {"title house wall", {697, 449}},
            {"title house door", {700, 380}},
        };
        title.changed = {"play button"};
        // A tap on play: the button grows and shrinks back (0.3 s), then the level selection.
        Shot levels{"level selection after a tap on play", 780};
        levels.tap = true;
        levels.tapAt = {682, 215};
        levels.probes = {
            {"sky", {683, 740}},
            {"bathroom house wall", {400, 408}},
            {"bathroom house roof", {400, 618}},
            {"bedroom house wall", {970, 408}},
            {"right arrow", {1296, 341}},
            {"home button", {70, 621}},
            {"where the play button was", {720, 250}},
        };
        levels.changed = {"where the play button was"};
        Shot resized{"level selection in a resized window", 782};
        resized.window = engine::Size(1000, 600);
        resized.probes = levels.probes;
        script.shots = {loading, title, levels, resized};
        // Written when the first start-up loading ends.
        script.storedValues = {{"FirstTimeRateUs", "true"}};
        return script;
    }

private:
    std::unique_ptr<app::AppStart> app_;  // made by prepare, before the loop
};

}  // namespace

std::unique_ptr<PageApp> makePageApp() { return std::make_unique<GamePage>(); }

}  // namespace webapp

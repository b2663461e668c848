// The page's app: the game, set up as its desktop program sets up a window run
// (game/app/desktop/main.cpp): the simulated ad network behind the ad bridge, wired to the
// engine by DesktopBridge, the application delegate, the asset pack as the one asset folder,
// and the network's clock attached once the loop has started. The browser test looks at the
// start-up loading screen, the title screen and the level selection after a tap on play.
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/DesktopBridge.h"
#include "bridge/desktop/DesktopAdNetwork.h"
#include "page_app.h"
#include "sdl/desktop_loop.h"

namespace webapp {

namespace {

class GamePage : public PageApp {
public:
    // The network first: the bridge points at it until it is destroyed.
    GamePage() : bridge_(network_) {}

    bool prepare(const std::string& packFolder, sdl::DesktopOptions& options, std::string&) override {
        options.assetRoots = {packFolder};
        return true;
    }

    engine::Application& application() override { return app_; }

    void started(sdl::DesktopLoop& loop) override { bridge_.attachClock(loop.runner()); }

    void stopping() override { bridge_.detachClock(); }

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
    bridge::DesktopAdNetwork network_;
    DesktopBridge bridge_;
    AppDelegate app_;
};

}  // namespace

std::unique_ptr<PageApp> makePageApp() { return std::make_unique<GamePage>(); }

}  // namespace webapp

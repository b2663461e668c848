// AppDelegate: the start sequence and the background / foreground hooks.
#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "engine/runner.h"
#include "engine/view.h"
#include "screens/Loding_Screen_funGame.h"

namespace {

constexpr const char* kViewName = "NestSweep";
// Seconds per frame: 1/60 is about 0.0167.
constexpr double kFrameInterval = 1.0 / 60.0;
constexpr float kDesignWidth = 1366.0f;
constexpr float kDesignHeight = 768.0f;
// Appended after the folders the engine already searches; some rooms append them again.
constexpr const char* kSearchFolders[] = {
    "SwimmingPool Use", "Garage View Use", "Sounds", "Kitchen Use", "Office View Use",
};
constexpr const char* kBackgroundMusic = "cleaninggamebgmusic.mp3";
constexpr float kMusicVolume = 0.03f;

}  // namespace

// Fills a local set of attributes and hands it over in one call, so a field changed here counts
// only if it is set before that call.
void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Runner* runner = engine::Runner::instance();
    if (!runner) return false;  // a backend always makes the engine first; nothing to set up
    // A view the runner already has is kept; one is created only when there is none.
    if (!runner->view()) runner->setView(runner->createView(kViewName));
    runner->setDisplayStats(false);
    runner->setAnimationInterval(kFrameInterval);
    // Asks for the view again instead of assuming one was made: with none, only the design size is
    // skipped and the start goes on.
    if (engine::View* view = runner->view()) {
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                      engine::ResolutionPolicy::ExactFit);
    }

    // Starts from the current list so the folders already searched stay in it, ahead of these
    // five. A second run of this method would append the five again.
    std::vector<std::string> searchPaths = runner->files().searchPaths();
    for (const char* folder : kSearchFolders) searchPaths.emplace_back(folder);
    runner->files().setSearchPaths(searchPaths);

    runner->audio().playBackgroundMusic(kBackgroundMusic, true);
    runner->audio().setBackgroundMusicVolume(kMusicVolume);

    // Comes last, so the first scene is built with the design size and search folders already in
    // place.
    runner->runWithScene(Loding_Screen_funGame::createScene());
    return true;
}

// Looks the runner up at each call, so the hook does nothing when no engine exists.
void AppDelegate::applicationDidEnterBackground() {
    if (engine::Runner* runner = engine::Runner::instance()) runner->stopAnimation();
}

// Only restarts the loop; the start sequence is not run again.
void AppDelegate::applicationWillEnterForeground() {
    if (engine::Runner* runner = engine::Runner::instance()) runner->startAnimation();
}

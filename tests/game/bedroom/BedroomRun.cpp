// BedroomRun (see BedroomRun.h).
#include "BedroomRun.h"

#include "state/Globals.h"

// Builds a headless bedroom game with a simulated ad network, then hands gestures, waiting and
// scene readings to the roomkit helpers, which work on the one fixture in game_. The constructor
// must run first, since the other methods use game_ or network_ unchecked.
BedroomRun::BedroomRun(BedroomOptions options) {
    testkit::FixtureOptions fixture = roomkit::packOptions();
    fixture.settingsFolder = options.settingsFolder;
    app::AppPlatform platform;
    platform.adNetwork.interstitialAfterSeconds = 0.0;
    platform.adNetwork.rewardedVideoSeconds = options.rewardedVideoSeconds;
    platform.assetRoots = {fixture.assetRoot};
    platform.settingsFolder = fixture.settingsFolder;
    auto start = std::make_unique<app::AppStart>(platform);
    // Taken before either branch moves `start` away; the pointer does not own the network, so it
    // is good only while the app start lives.
    network_ = start->adNetwork();
    game_ = std::make_unique<testkit::GameFixture>(fixture);
    if (options.startApp) {
        game_->launch(std::move(start));
        game_->step();
    } else {
        start->attachTo(game_->runner());
        // Kept as a member because the runner stays attached to it; being declared before game_,
        // it is destroyed after it.
        unstarted_ = std::move(start);
        roomkit::useAppSearchFolders(game_->runner());
    }
}

// The flag is a global that outlives this object, so it is cleared here lest the next run in the
// same process inherit it.
BedroomRun::~BedroomRun() { isRectAdopen = false; }

BedRoomCleaning* BedroomRun::open(int firstTask) { return roomkit::openRoom<BedRoomCleaning>(*game_, firstTask); }

bool BedroomRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(*game_, done, maxSeconds);
}

void BedroomRun::slide(engine::Vec2 from, engine::Vec2 to, int moves) { roomkit::slide(*game_, from, to, moves); }

void BedroomRun::glide(engine::Vec2 to, int moves) { roomkit::glide(*game_, to, moves); }

void BedroomRun::wiggle(engine::Vec2 centre, int moves, float radius) { roomkit::wiggle(*game_, centre, moves, radius); }

void BedroomRun::carry(engine::Vec2 from, engine::Vec2 to, int moves) {
    slide(from, to, moves);
    lift();
}

void BedroomRun::lift() { roomkit::lift(*game_); }

BedroomHints BedroomRun::hints() const {
    const BedRoomCleaning* bedroom = room();
    // With no bedroom running the result is a default set of hints, so polling across a scene
    // change does not dereference null.
    return bedroom ? roomkit::readHintsByNumber(*bedroom->hintLayer) : BedroomHints{};
}

int BedroomRun::sparkleCount() const { return roomkit::sparkleCount(*game_); }

std::vector<double> BedroomRun::effectTimes(const std::string& fileName, double since) const {
    return roomkit::effectTimes(*game_, fileName, since);
}

int BedroomRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(*game_, fileName, since);
}

int BedroomRun::adCallCount(const std::string& name) const {
    int count = 0;
    // The comparison adds 1 for an exact name match and 0 otherwise: two matches among five calls
    // give 2.
    for (const bridge::DesktopAdNetwork::Call& call : network_->calls()) count += call.call.method == name;
    return count;
}

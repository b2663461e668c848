// RoomPlayer: letting go of a held thing to see whether it stays (see RoomPlayer.h). Some places
// take a thing only when the finger lifts over them: at the end of a hand that rubbing there
// does not answer, the child lets go once; with no hint at all, it lets go over spots of the
// shapes on screen, taking the thing again each time it comes back to where it was taken from.
#include "automation/RoomPlayer.h"

#include <algorithm>
#include <cmath>

namespace automation {

namespace {
constexpr int kHandTrialMoves = 8;
constexpr int kMostLetGoes = 24;            // spots a held thing is let go over in one turn
// Spots a little less than a box apart: a place anywhere in a shape lies in the box of the
// thing let go over one of them, whether the place is a point or a box of its own.
constexpr float kSpotSpacing = 0.9f;
constexpr float kResting = 0.5f;            // a let-go thing that moves less is at rest
constexpr int kRestFrames = 6;
constexpr double kMostRestSeconds = 1.5;
constexpr float kCameBack = 12.0f;          // this near where it was taken from: it came back
constexpr int kTakeAgainAttempts = 8;
constexpr double kTakeAgainPause = 0.3;
constexpr int kPressFrames = 2;
constexpr engine::Rect kScreen{0, 0, 1366, 768};

engine::Vec2 onTheScreen(engine::Vec2 p) {
    return engine::Vec2(std::clamp(p.x, 0.0f, kScreen.maxX()), std::clamp(p.y, 0.0f, kScreen.maxY()));
}

// Spots over `box` `step` apart, its middle first.
std::vector<engine::Vec2> spotsOver(engine::Rect box, engine::Size step) {
    std::vector<engine::Vec2> spots;
    const engine::Vec2 middle(box.midX(), box.midY());
    const int halfColumns = static_cast<int>(box.size.width * 0.5f / step.width);
    const int halfRows = static_cast<int>(box.size.height * 0.5f / step.height);
    for (int row = halfRows; row >= -halfRows; --row) {
        for (int column = -halfColumns; column <= halfColumns; ++column) {
            spots.push_back(middle + engine::Vec2(static_cast<float>(column) * step.width,
                                                  static_cast<float>(row) * step.height));
        }
    }
    std::stable_sort(spots.begin(), spots.end(), [&](engine::Vec2 a, engine::Vec2 b) {
        return engine::distance(a, middle) < engine::distance(b, middle);
    });
    return spots;
}
}  // namespace

bool RoomPlayer::letGoAtHandEnd(Grip& grip, engine::Vec2 to, const std::function<bool()>& done) {
    if (!grip.held) return false;
    const long key = std::lround(to.x / 20.0f) * 100000 + std::lround(to.y / 20.0f);
    if (std::find(handEndsLetGo_.begin(), handEndsLetGo_.end(), key) != handEndsLetGo_.end()) return false;
    engine::Vec2 offset;
    offsets_.knows(grip.tool, offset);
    const Snapshot before = snapshot(to);
    rubAround(to + offset, kHandTrialMoves);
    if (done() || interrupted() || changedSince(before)) return false;  // it works by rubbing
    handEndsLetGo_.push_back(key);
    noteTry("let go of " + grip.tool + " at the hand's end " + describePoint(to));
    // Put in place or come back, the finger is up now; a hand that comes back again is rubbed at
    // next time.
    letGoAndSee(grip);
    return true;
}

bool RoomPlayer::letGoOverShapes(Grip& grip, const std::vector<engine::Rect>& shapes) {
    const SeenSprite* held = look_.find(grip.held);
    if (!held || held->area() <= 0) return false;
    const engine::Size step(std::max(held->box.size.width * kSpotSpacing, 1.0f),
                            std::max(held->box.size.height * kSpotSpacing, 1.0f));
    // The shape where a let-go worked before comes first; the one it was taken from is left out.
    std::vector<engine::Rect> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::Rect& box : shapes) {
            if (engine::contains(box, grip.heldFrom)) continue;
            const bool worked = placedBefore_ && engine::contains(box, lastPlacedAt_);
            if (worked == (pass == 0)) order.push_back(box);
        }
    }
    std::vector<engine::Vec2> spots;
    for (const engine::Rect& box : order) {
        for (engine::Vec2 spot : spotsOver(box, step)) spots.push_back(spot);
    }
    for (std::size_t i = 0; i < spots.size() && i < static_cast<std::size_t>(kMostLetGoes); ++i) {
        if (heldStop(grip)) return false;
        held = look_.find(grip.held);
        if (!held) return true;
        noteTry("let go of " + grip.tool + " at " + describePoint(spots[i]));
        // The thing's middle over the spot, the finger keeping its hold on it.
        slideTo(onTheScreen(spots[i] - (held->centre() - session_.fingerPoint())));
        if (letGoAndSee(grip)) return true;
        if (!takeAgain(grip)) return false;
    }
    return false;
}

bool RoomPlayer::letGoAndSee(Grip& grip) {
    const engine::Vec2 letGoAt = session_.fingerPoint();
    release();
    engine::Vec2 last = letGoAt;
    int stillFrames = 0;
    waitFor([&] {
        const SeenSprite* now = look_.find(grip.held);
        if (!now || stageMoved(grip.stage) || interrupted()) return true;
        stillFrames = engine::distance(now->position, last) < kResting ? stillFrames + 1 : 0;
        last = now->position;
        return stillFrames >= kRestFrames;
    }, kMostRestSeconds);
    const SeenSprite* now = look_.find(grip.held);
    const bool cameBack = now && now->shown && now->area() > 0 && engine::distance(now->position, grip.heldFrom) < kCameBack;
    if (!cameBack) {
        placedBefore_ = true;
        lastPlacedAt_ = letGoAt;
        announceMidTask(grip.stage);
    }
    return !cameBack;
}

bool RoomPlayer::takeAgain(Grip& grip) {
    for (int attempt = 0; attempt < kTakeAgainAttempts && !interrupted(); ++attempt) {
        const SeenSprite* now = look_.find(grip.held);
        if (!now || !now->shown) return false;
        const engine::Vec2 at = now->centre();
        session_.touchDown(at);
        frames(kPressFrames);
        std::string picture;
        if (findFollower(at, picture) == grip.held) return true;
        release();
        waitFor([] { return false; }, kTakeAgainPause);  // it may not be taken again at once
    }
    return false;
}

}  // namespace automation

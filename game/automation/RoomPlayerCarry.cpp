// RoomPlayer: with something in hand and no hint saying where it goes (see RoomPlayer.h). The
// child watches a moment first (what a pick-up brings, such as a place that starts to blink
// from nothing, takes that long to show), then carries the thing over the shapes on screen,
// most striking first, looking afresh before each and leaving out what it put in place before,
// and rubs where one reacts. When none takes it, it sweeps the thing across the biggest
// pictures in rows closer than the thing's half size (a place drawn inside a picture, at no
// picture's centre, is passed too), lets go of it over the shapes (RoomPlayerLetGo.cpp), and at
// last sweeps the whole screen.
#include "automation/RoomPlayer.h"

#include <algorithm>
#include <cmath>

namespace automation {

namespace {
constexpr double kHeldWatchSeconds = 0.5;
constexpr std::size_t kMostShapes = 12;
// Rows of a sweep, as a share of the held box's smaller side: a box passed along rows closer
// than its half size holds, on one row or the next, every point between them.
constexpr float kSweepRowShare = 0.45f;
constexpr float kSweepFinest = 20.0f;    // design points: rows never closer than this...
constexpr float kSweepCoarsest = 60.0f;  // ...nor farther apart
constexpr float kSweepStep = 30.0f;      // most a frame's move along a row
// A picture is worth sweeping before the screen when it is this many times the held box: a
// smaller one had its centre, and so most of it, passed over already.
constexpr float kSweepWorth = 4.0f;
constexpr std::size_t kMostSweptPictures = 3;  // then the whole screen
constexpr float kAlreadySwept = 0.8f;          // of a picture inside one swept before
constexpr float kStayedBehind = 4.0f;    // design points off its place at the finger
constexpr engine::Rect kScreen{0, 0, 1366, 768};

// How much of `a` lies inside `b`, 0 to 1.
float overlapShare(engine::Rect a, engine::Rect b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    const float area = a.size.width * a.size.height;
    return w > 0 && h > 0 && area > 0 ? w * h / area : 0.0f;
}

engine::Vec2 onTheScreen(engine::Vec2 p) {
    return engine::Vec2(std::clamp(p.x, 0.0f, kScreen.maxX()), std::clamp(p.y, 0.0f, kScreen.maxY()));
}
}  // namespace

bool RoomPlayer::heldStop(const Grip& grip) const {
    return interrupted() || stageMoved(grip.stage) || look_.hints.any();
}

bool RoomPlayer::carryOverShapes(Grip& grip) {
    waitFor([&] { return heldStop(grip); }, kHeldWatchSeconds);
    engine::Vec2 offset;
    offsets_.knows(grip.tool, offset);
    // Nor over what it put in place before: that place is taken.
    std::vector<const engine::Sprite*> tried{grip.held};
    tried.insert(tried.end(), putAway_.begin(), putAway_.end());
    std::vector<engine::Rect> shapes;  // the boxes carried over, for letting go over them later
    for (std::size_t i = 0; i < kMostShapes; ++i) {
        if (heldStop(grip)) return false;
        const std::vector<const SeenSprite*> order =
            history_.curiousOrder(look_, session_.now(), tried, look_.menuButton);
        if (order.empty()) break;
        // The look is replaced by the next frame: keep what is needed of the pick.
        const engine::Vec2 shape = order.front()->centre();
        tried.push_back(order.front()->sprite);
        shapes.push_back(order.front()->box);
        noteTry("carry " + grip.tool + " over " + std::string(order.front()->picture) + " at " + describePoint(shape));
        const engine::Vec2 finger = shape + offset;
        slideTo(finger);
        const Snapshot before = snapshot(shape);
        rubAround(finger, kRubChunk);
        if (heldStop(grip)) return false;
        if (!stillFollows(grip)) return true;  // it was taken from the finger: put in place
        if (!changedSince(before)) continue;
        announceMidTask(grip.stage);
        for (int chunk = 0; chunk < kMostChunks; ++chunk) {
            const Snapshot step = snapshot(shape);
            rubAround(finger, kRubChunk);
            if (heldStop(grip)) return false;
            if (!changedSince(step)) break;
        }
    }
    if (heldStop(grip)) return false;
    // No shape's centre took it: the place may be drawn inside a picture.
    const SeenSprite* held = look_.find(grip.held);
    if (!held) return true;
    // The pictures worth it in the order they strike the eye, one already swept over left out.
    struct Picture {
        engine::Rect box;
        std::string name;
    };
    std::vector<Picture> pictures;
    for (const SeenSprite* s : history_.curiousOrder(look_, session_.now(), {grip.held}, look_.menuButton)) {
        if (pictures.size() >= kMostSweptPictures) break;
        if (s->area() <= kSweepWorth * held->area()) continue;
        const bool swept = std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
            return overlapShare(s->box, p.box) >= kAlreadySwept;
        });
        if (!swept) pictures.push_back({s->box, std::string(s->picture)});
    }
    for (const Picture& picture : pictures) {
        if (sweepHeld(grip, picture.box, picture.name)) return true;
        if (heldStop(grip)) return false;
    }
    // Some places take a thing only when it is let go over them.
    if (letGoOverShapes(grip, shapes)) return true;
    if (heldStop(grip) || !session_.isFingerDown()) return false;
    return sweepHeld(grip, kScreen, "the screen");
}

bool RoomPlayer::heldStaysWith(Grip& grip, engine::Vec2 grab) {
    const SeenSprite* now = look_.find(grip.held);
    if (!now) return false;
    if (engine::distance(now->position - session_.fingerPoint(), grab) <= kStayedBehind) return true;
    return stillFollows(grip);  // it may only lag behind the finger
}

bool RoomPlayer::sweepHeld(Grip& grip, engine::Rect area, const std::string& name) {
    const SeenSprite* held = look_.find(grip.held);
    if (!held) return true;
    const float side = std::min(held->box.size.width, held->box.size.height);
    const float row = std::clamp(side * kSweepRowShare, kSweepFinest, kSweepCoarsest);
    const float step = std::min(row, kSweepStep);
    // The box's centre goes over the area; the finger keeps its hold on the box as it is.
    const engine::Vec2 aim = held->centre() - session_.fingerPoint();
    engine::Vec2 grab = held->position - session_.fingerPoint();
    char rows[32];
    std::snprintf(rows, sizeof rows, " in rows of %.0f", static_cast<double>(row));
    noteTry("sweep " + grip.tool + " over " + name + " " + describePoint(area.origin) + "+" +
            describePoint(engine::Vec2(area.size.width, area.size.height)) + rows);
    const int rowCount = std::max(1, static_cast<int>(std::ceil(area.size.height / row)));
    const int moves = std::max(1, static_cast<int>(std::ceil(area.size.width / step)));
    for (int r = 0; r < rowCount; ++r) {
        const float y = area.maxY() - row * (static_cast<float>(r) + 0.5f);
        const bool rightward = r % 2 == 0;
        const float fromX = rightward ? area.minX() : area.maxX();
        const float toX = rightward ? area.maxX() : area.minX();
        slideTo(onTheScreen(engine::Vec2(fromX, y) - aim));
        for (int i = 0; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            session_.touchMove(onTheScreen(engine::Vec2(fromX + (toX - fromX) * t, y) - aim));
            frame();
            if (heldStop(grip)) return false;
            if (!heldStaysWith(grip, grab)) return true;  // it was taken on the way: put in place
            if (const SeenSprite* now = look_.find(grip.held)) grab = now->position - session_.fingerPoint();
        }
    }
    return false;
}

}  // namespace automation

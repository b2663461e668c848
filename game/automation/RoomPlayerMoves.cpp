// RoomPlayer: the finger's moves and the tasks done while holding something (see RoomPlayer.h):
// rubbing the numbered arrows away while learning where the tool works and carrying an item to
// the single arrow. With no hint to go by, RoomPlayerCarry.cpp.
#include "automation/RoomPlayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace automation {

namespace {
constexpr engine::Vec2 kFollowNudge{8, 0};
constexpr float kFollowTolerance = 1.5f;
constexpr float kSlideStep = 35.0f;        // design points per frame of a slide
constexpr int kLongestSlide = 12;          // frames
constexpr float kRubWidth = 20.0f;         // back and forth +- this much
constexpr float kStill = 2.0f;             // a sprite that moved more did not react in place
constexpr float kAroundReach = 45.0f;      // sprites this near a marked point are "under" it
constexpr engine::Vec2 kBelowMark{0, 45};  // marks may stand above what they mark
constexpr int kTrialMoves = 8;
constexpr int kKnownTrialMoves = 40;       // a learnt offset waits out a tool's 0.5 s pause
constexpr std::size_t kMostOffsetsTried = 90;
constexpr int kMostArrowTurns = 60;         // more than the 50 numbered arrows there are
// Where a carried item may have to go, from the arrow's tip: on it, then below (the arrow may
// stand above the place), then around.
constexpr engine::Vec2 kCarryShifts[] = {{0, 0}, {0, -50}, {0, -100}, {0, 50}, {50, -50}, {-50, -50}};
}  // namespace

// --- The finger ------------------------------------------------------------------------------------

const engine::Sprite* RoomPlayer::findFollower(engine::Vec2 at, std::string& picture) {
    session_.touchMove(at + kFollowNudge);
    frame();
    std::unordered_map<const engine::Sprite*, engine::Vec2> first;
    for (const SeenSprite& s : look_.sprites) first[s.sprite] = s.position;
    session_.touchMove(at - kFollowNudge);
    frame();
    const SeenSprite* best = nullptr;
    for (const SeenSprite& s : look_.sprites) {
        auto found = first.find(s.sprite);
        if (found == first.end()) continue;
        const engine::Vec2 moved = s.position - found->second;
        if (engine::distance(moved, kFollowNudge * -2.0f) > kFollowTolerance) continue;
        // What is seen beats the invisible; the biggest beats the small.
        const bool seen = s.shown && s.opacity > 0;
        const bool bestSeen = best && best->shown && best->opacity > 0;
        if (!best || (seen && !bestSeen) || (seen == bestSeen && s.area() > best->area())) best = &s;
    }
    // The next frame replaces the look that `best` points into.
    const engine::Sprite* follower = best ? best->sprite : nullptr;
    if (best) picture = best->picture;
    session_.touchMove(at);
    frame();
    return follower;
}

bool RoomPlayer::stillFollows(const Grip& grip) {
    if (!grip.held) return false;
    const engine::Vec2 at = session_.fingerPoint();
    std::string picture;
    const engine::Sprite* now = findFollower(at, picture);
    return now == grip.held;
}

void RoomPlayer::slideTo(engine::Vec2 to) {
    const engine::Vec2 from = session_.fingerPoint();
    const int moves = std::clamp(static_cast<int>(engine::distance(from, to) / kSlideStep), 2, kLongestSlide);
    for (int i = 1; i <= moves && !interrupted(); ++i) {
        session_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        frame();
    }
}

void RoomPlayer::rubAround(engine::Vec2 centre, int moves) {
    // Back and forth, drifting a little up and down; never ends where it started, so whatever
    // follows the finger is always seen to move.
    for (int i = 0; i < moves && !interrupted(); ++i) {
        const float side = (i % 2 == 0) ? kRubWidth : -kRubWidth;
        const float drift = static_cast<float>((i / 2) % 3 - 1) * 8.0f;
        session_.touchMove(centre + engine::Vec2(side, drift));
        frame();
    }
}

void RoomPlayer::release() {
    if (!session_.isFingerDown()) return;
    session_.touchUp(session_.fingerPoint());
    frame();
}

RoomPlayer::Snapshot RoomPlayer::snapshot(engine::Vec2 around) const {
    Snapshot shot;
    std::vector<const SeenSprite*> near = look_.near(around, kAroundReach);
    for (const SeenSprite* s : look_.near(around - kBelowMark, kAroundReach)) {
        if (std::find(near.begin(), near.end(), s) == near.end()) near.push_back(s);
    }
    for (const SeenSprite* s : near) {
        if (look_.covered(*s)) continue;  // what changes behind a close-up is not seen to react
        shot.items.push_back({s->sprite, s->position, s->opacity, s->shown, s->scaleX, s->scaleY, std::string(s->picture)});
    }
    shot.bars = look_.progressBars;
    return shot;
}

bool RoomPlayer::changedSince(const Snapshot& before) const {
    for (const Snapshot::Item& item : before.items) {
        const SeenSprite* now = look_.find(item.sprite);
        if (!now) return true;  // it went: taken away, used up
        if (engine::distance(now->position, item.position) > kStill) continue;  // it moves: not this
        if (now->opacity != item.opacity || now->shown != item.shown || now->picture != item.picture ||
            std::fabs(now->scaleX - item.scaleX) > 0.005f || std::fabs(now->scaleY - item.scaleY) > 0.005f) {
            return true;
        }
    }
    // Nothing seen under the mark: the progress bars are all a child has to go by.
    return before.items.empty() && before.bars != look_.progressBars;
}

// --- Tasks while holding ---------------------------------------------------------------------------

void RoomPlayer::rubArrows(Grip& grip) {
    std::vector<int> failed;
    for (int turn = 0; turn < kMostArrowTurns; ++turn) {
        if (interrupted() || stageMoved(grip.stage)) return;
        const HintView& hints = look_.hints;
        const MarkedPoint* pick = nullptr;
        for (const MarkedPoint& a : hints.arrows) {
            if (std::find(failed.begin(), failed.end(), a.number) == failed.end()) {
                pick = &a;
                break;
            }
        }
        if (!pick) return;
        const int number = pick->number;
        const engine::Vec2 marked = pick->at;
        noteTry("rub arrow " + std::to_string(number) + " at " + describePoint(marked) + " with " + grip.tool);
        if (!workOn(grip, marked, [&] { return !look_.hints.showsArrow(number); })) failed.push_back(number);
    }
}

bool RoomPlayer::workOn(Grip& grip, engine::Vec2 marked, const std::function<bool()>& done) {
    engine::Vec2 known;
    const bool learnt = offsets_.knows(grip.tool, known);
    const std::vector<engine::Vec2> tries = offsets_.tryOrder(grip.tool);
    for (std::size_t i = 0; i < tries.size() && i < kMostOffsetsTried; ++i) {
        if (done() || interrupted()) return true;
        // What was held was taken from the finger (put in its place): nothing more to do here.
        if (grip.held && i > 0 && !stillFollows(grip)) return true;
        const engine::Vec2 finger = marked + tries[i];
        slideTo(finger);
        const Snapshot before = snapshot(marked);
        rubAround(finger, learnt && i == 0 ? kKnownTrialMoves : kTrialMoves);
        if (done()) {
            offsets_.learn(grip.tool, tries[i]);
            announceMidTask(grip.stage);
            return true;
        }
        if (!changedSince(before)) continue;
        offsets_.learn(grip.tool, tries[i]);
        announceMidTask(grip.stage);
        // It works here: rub on while it keeps working.
        for (int chunk = 0; chunk < kMostChunks; ++chunk) {
            const Snapshot step = snapshot(marked);
            rubAround(finger, kRubChunk);
            if (done() || interrupted()) return true;
            if (!changedSince(step)) break;
        }
    }
    return done();
}

bool RoomPlayer::carryTo(Grip& grip, engine::Vec2 marked) {
    for (engine::Vec2 shift : kCarryShifts) {
        noteTry("carry " + grip.tool + " to " + describePoint(marked + shift));
        slideTo(marked + shift);
        rubAround(marked + shift, 4);
        if (interrupted() || stageMoved(grip.stage)) return true;
        const HintView& hints = look_.hints;
        if (!(hints.arrow && engine::distance(hints.arrowAt, marked) < 30.0f)) {
            announceMidTask(grip.stage);
            return true;  // the arrow went: it was taken
        }
        if (grip.held && !stillFollows(grip)) return true;
    }
    return false;
}

}  // namespace automation

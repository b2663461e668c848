// SceneHistory (see SceneHistory.h).
#include "automation/SceneHistory.h"

#include <algorithm>
#include <cmath>

namespace automation {

namespace {

// Also how long a peak opacity is remembered, so a slow blink counts by its brightest only while
// its dark spell stays within two seconds.
constexpr double kPulseWindow = 2.0;   // seconds looked back for pulsing or blinking
// Counted per look, not per cycle: a sprite whose scale differs on three successive looks already
// qualifies.
constexpr std::size_t kPulseChanges = 3;
constexpr float kMoved = 0.5f;         // design points
constexpr float kScreenArea = 1366.0f * 768.0f;
// That is about 419,635 of 1,049,088 square points: a sprite of 700 by 600 (420,000) is left out,
// one of 700 by 599 stays.
constexpr float kBackdropShare = 0.4f; // bigger than this share of the screen: a backdrop
constexpr float kSmallestArea = 150.0f;
constexpr int kFaintest = 40;

// Sorted ascending, so the lowest value is tried first. Unscoped, so it converts to the int that
// tierOf returns.
enum Tier { kLively = 0, kFresh = 1, kStill = 2 };

}  // namespace

void SceneHistory::observe(const ScreenLook& look, double now) {
    // Entries are marked with the number of the look they were last in (no set of present
    // sprites, and no copy of a state that did not change: this runs every frame).
    ++looks_;
    for (const SeenSprite& seen : look.sprites) {
        auto [found, fresh] = entries_.try_emplace(seen.sprite);
        Entry& entry = found->second;
        State& last = entry.last;
        entry.lastLook = looks_;
        if (fresh) {
            // The name is copied into a string because the view in the look expires with the
            // frame.
            last = State{std::string(seen.picture), seen.opacity, seen.shown, seen.scaleX, seen.scaleY, seen.position};
            // What is there when watching starts has not "just appeared".
            entry.firstSeen = started_ ? now : -1e9;
            // Appearing counts as a change, so tierOf needs lastChange alone: first seen at 12.0,
            // a sprite stays fresh until at least 16.0.
            entry.lastChange = entry.firstSeen;
            entry.peakOpacity = seen.opacity;
            entry.peakTime = now;
            continue;
        }
        // Measured from the previous look, so a drift of 0.3 points a look is not a move.
        const bool moved = engine::distance(last.position, seen.position) > kMoved;
        const bool inPlace = last.picture != seen.picture || last.opacity != seen.opacity ||
                             last.shown != seen.shown || std::fabs(last.scaleX - seen.scaleX) > 1e-3f ||
                             std::fabs(last.scaleY - seen.scaleY) > 1e-3f;
        if (moved || inPlace) entry.lastChange = now;
        // Changes made while moving don't count towards pulsing, so a sprite that swaps pictures
        // as it travels is merely fresh.
        if (inPlace && !moved) {
            entry.inPlaceChanges.push_back(now);
            while (!entry.inPlaceChanges.empty() && entry.inPlaceChanges.front() < now - kPulseWindow) {
                entry.inPlaceChanges.pop_front();
            }
        }
        // An equal opacity renews the peak's time. With 200 last seen at 5.0 and 0 since, the peak
        // stays 200 through 7.0, then falls to the current opacity.
        if (seen.opacity >= entry.peakOpacity || now - entry.peakTime > kPulseWindow) {
            entry.peakOpacity = seen.opacity;
            entry.peakTime = now;
        }
        if (last.picture != seen.picture) last.picture = seen.picture;
        last.opacity = seen.opacity;
        last.shown = seen.shown;
        last.scaleX = seen.scaleX;
        last.scaleY = seen.scaleY;
        last.position = seen.position;
    }
    // Whatever this look did not stamp has left the scene. Dropping it keeps a later sprite at the
    // same address from inheriting its history.
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.lastLook == looks_ ? std::next(it) : entries_.erase(it);
    }
    started_ = true;
}

int SceneHistory::tierOf(const Entry& entry, double now) const {
    std::size_t recent = 0;
    // Times are trimmed only when a new change arrives, so old ones may linger here and must be
    // tested again.
    for (double t : entry.inPlaceChanges) recent += t >= now - kPulseWindow ? 1 : 0;
    if (recent >= kPulseChanges) return kLively;
    // After a press at 10.0, a change at 10.5 is still fresh at 30.0. Before any press, kNoPress
    // lies beyond every time and the second test fails.
    if (now - entry.lastChange <= kFreshSeconds || entry.lastChange > lastPress_) return kFresh;
    return kStill;
}

std::string SceneHistory::noticeOf(const engine::Sprite* sprite, double now) const {
    auto found = entries_.find(sprite);
    if (found == entries_.end()) return "";
    switch (tierOf(found->second, now)) {
        case kLively: return "pulsing";
        case kFresh: return "just changed";
        default: return "";
    }
}

// The result points into `look.sprites`, so the look must outlive it and stay unmodified.
std::vector<const SeenSprite*> SceneHistory::curiousOrder(const ScreenLook& look, double now,
                                                          const std::vector<const engine::Sprite*>& skip,
                                                          engine::Rect avoid) const {
    struct Ranked {
        const SeenSprite* seen;
        int tier;
    };
    std::vector<Ranked> ranked;
    const bool avoiding = avoid.size.width > 0 && avoid.size.height > 0;
    for (const SeenSprite& seen : look.sprites) {
        if (!seen.shown || look.covered(seen)) continue;
        if (seen.area() < kSmallestArea || seen.area() > kScreenArea * kBackdropShare) continue;
        const engine::Vec2 centre = seen.centre();
        if (centre.x < 0 || centre.x > 1366 || centre.y < 0 || centre.y > 768) continue;
        if (avoiding && engine::contains(avoid, centre)) continue;
        if (std::find(skip.begin(), skip.end(), seen.sprite) != skip.end()) continue;
        auto found = entries_.find(seen.sprite);
        // A sprite not yet observed ranks as fresh, never lively, which is why the next line may
        // follow `found` for lively ones only.
        const int tier = found == entries_.end() ? kFresh : tierOf(found->second, now);
        const int brightest = tier == kLively ? std::max(seen.opacity, found->second.peakOpacity) : seen.opacity;
        if (brightest < kFaintest) continue;
        ranked.push_back({&seen, tier});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // The greater draw order wins within a tier, as it was drawn later and lies on top.
        if (a.tier != b.tier) return a.tier < b.tier;
        return a.seen->order > b.seen->order;
    });
    std::vector<const SeenSprite*> order;
    order.reserve(ranked.size());
    for (const Ranked& r : ranked) order.push_back(r.seen);
    return order;
}

}  // namespace automation

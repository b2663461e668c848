// CloseUpSteps (see CloseUpSteps.h).
#include "automation/CloseUpSteps.h"

namespace automation {

namespace {

bool insideTheScreen(engine::Vec2 p) { return p.x >= 0 && p.x <= 1366 && p.y >= 0 && p.y <= 768; }

// A close-up is open when its backdrop covers a picture that fills the screen itself (the
// room's own background), not just what lies behind that background.
bool closeUpOpen(const ScreenLook& look) {
    constexpr float kScreenArea = 1366.0f * 768.0f;
    for (const SeenSprite& sprite : look.sprites) {
        if (look.covered(sprite) && sprite.shown && sprite.area() >= 0.9f * kScreenArea) return true;
    }
    return false;
}

}  // namespace

bool CloseUpSteps::backdropCameToRest(const ScreenLook& look) {
    const SeenSprite* hiding = nullptr;
    if (closeUpOpen(look)) {
        for (const SeenSprite& sprite : look.sprites) {
            if (sprite.order == look.coveredBelow) hiding = &sprite;
        }
    }
    if (!hiding) {
        backdrop_ = shownBackdrop_ = nullptr;
        return false;
    }
    const bool resting = hiding->sprite == backdrop_ && hiding->box == backdropBox_;
    backdrop_ = hiding->sprite;
    backdropBox_ = hiding->box;
    if (!resting || backdrop_ == shownBackdrop_) return false;
    shownBackdrop_ = backdrop_;
    return true;
}

bool CloseUpSteps::observe(const ScreenLook& look, double now, bool fingerDown) {
    if (!look.inRoom) return false;
    bool arrived = backdropCameToRest(look);
    for (const SeenSprite& sprite : look.sprites) {
        if (look.covered(sprite) || !sprite.shown || sprite.opacity == 0) continue;
        auto [entry, fresh] = seen_.try_emplace(sprite.sprite);
        Seen& seen = entry->second;
        const bool on = insideTheScreen(sprite.centre());
        if (!on) {
            if (seen.offSince < 0) {
                seen.offSince = now;
                seen.carriedOut = fingerDown && !fresh;
            }
            seen.comingIn = false;
        } else {
            if (seen.offSince >= 0 && !seen.carriedOut && now - seen.offSince >= kWaitSeconds) seen.comingIn = true;
            seen.offSince = -1;
            // Come to rest: where it was a frame ago, and not in the hand.
            if (seen.comingIn && !fresh && sprite.position == seen.position && !fingerDown) {
                seen.comingIn = false;
                arrived = true;
            }
        }
        seen.position = sprite.position;
    }
    if (!arrived || now - lastStep_ < kApartSeconds || !closeUpOpen(look)) return false;
    lastStep_ = now;
    return true;
}

}  // namespace automation

// GardenCleaning: the two tasks of the main view itself: task 2, twelve pieces of litter sorted
// into the green (wet) and blue (dry) bins, and task 4, four fence stains wiped with the cloth's
// whole picture. Plus the release of whatever the main view held.
#include "engine/actions.h"
#include "engine/sprite.h"
#include "rooms/GardenCleaning.h"
#include "rooms/GardenTables.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garden;

namespace {
constexpr int kWet = 1;
constexpr int kDry = 2;
constexpr Vec2 kBinArrowAbove{0, 100};
constexpr Vec2 kStainArrowAbove{0, 35};
constexpr float kLitterArrowDelay = 0.5f;
constexpr float kReleaseHintDelay = 0.5f;
constexpr float kNextTaskDelay = 0.7f;
constexpr float kClothDoneDelay = 0.5f;
constexpr int kBinnedTarget = 12;
constexpr int kFenceTarget = 4;
constexpr int kToolGoneOpacity = 250;
}  // namespace

// --- Task 2: litter ---------------------------------------------------------------------------------

engine::Sprite* GardenCleaning::heldLitter() const {
    return trashKind == kWet ? wetLitter[wetIndex] : dryLitter[dryIndex];
}

void GardenCleaning::pickLitter() {
    // Wet piece k, then dry piece k, for k = 1..6; where pieces overlap the last hit wins.
    int kind = 0;
    int index = 0;
    for (int k = 1; k <= kLitterCount; ++k) {
        if (touchedLive(wetLitter[k])) {
            kind = kWet;
            index = k;
        }
        if (touchedLive(dryLitter[k])) {
            kind = kDry;
            index = k;
        }
    }
    if (kind == 0) return;
    toolHeld = true;
    hudLayer->func_HideBtns();
    trashKind = kind;
    (kind == kWet ? wetIndex : dryIndex) = index;
    heldLitter()->setLocalZOrder(kHeldLitterZ);
    hudLayer->ToolTapSound();
    hintLayer->func_HideAllHints();
    const MixedPoint& bin = kind == kWet ? kGreenBinHome : kBlueBinHome;
    hintLayer->func_ShowArrowHint(kLitterArrowDelay, mixed(bin) + kBinArrowAbove);
}

void GardenCleaning::dragLitter() {
    if (!toolHeld) return;
    engine::Sprite* piece = heldLitter();
    followTouch(piece);
    if (!isLive(piece)) return;
    // Dry litter only into the blue bin, wet only into the green one.
    if (trashKind == kDry && meets(piece, blueBinTarget)) {
        binLitter(piece, blueBinTarget, false);
    } else if (trashKind == kWet && meets(piece, greenBinTarget)) {
        binLitter(piece, greenBinTarget, true);
    }
}

void GardenCleaning::binLitter(engine::Sprite* piece, engine::Sprite* binTarget, bool wet) {
    const Vec2 at = positionInRoom(binTarget);
    if (!wet) Show_ToolParticle(at);  // the dry bin sparkles at once, the wet one after the jump
    playEffect(kTrashSound);
    toolHeld = false;
    hintLayer->func_HideAllHints();
    piece->setOpacity(kBinnedOpacity);
    piece->setLocalZOrder(kBinnedZ);
    piece->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, at, kJumpHeight, 1),
        engine::CallFunc::create([this, wet, at] {
            if (wet) Show_ToolParticle(at);
            litterBinned();
        }),
    }));
}

void GardenCleaning::litterBinned() {
    Func_ShowHint();
    ++binnedCount;
    if (binnedCount == kBinnedTarget) nextTool(kNextTaskDelay);
}

void GardenCleaning::releaseLitter() {
    hintLayer->func_HideAllHints();
    scheduleShowHint(kReleaseHintDelay);
    const auto index = static_cast<std::size_t>(trashKind == kWet ? wetIndex : dryIndex);
    heldLitter()->runAction(engine::MoveTo::create(kMoveSeconds, trashKind == kWet ? wetHomes[index] : dryHomes[index]));
}

// --- Task 4: the fence --------------------------------------------------------------------------------

void GardenCleaning::pickCloth() {
    if (!touchedLive(cloth)) return;
    hudLayer->func_HideBtns();
    toolHeld = true;
    hudLayer->ToolTapSound();
    hintLayer->func_HideAllHints();
    showArrowsOn(fenceStains, rooms::IsDirty{}, kStainArrowAbove);
}

void GardenCleaning::wipeFence() {
    if (!toolHeld) return;
    followTouch(cloth);
    moveProbe(kClothProbe);  // the probe is only the sound timer here
    // The stains are hit with the cloth's whole picture, not with the probe point.
    rubTargets(fenceStains, boxInRoom(cloth), {kFenceRubStep, &kClothSound}, fenceCount);
    if (fenceCount < kFenceTarget) return;
    toolHeld = false;
    cloth->setOpacity(kToolGoneOpacity);
    cloth->runAction(engine::MoveTo::create(kMoveSeconds, design(kCloth.at) + kWaitsRight));
    nextTool(kClothDoneDelay);
}

void GardenCleaning::releaseCloth() { cloth->runAction(engine::MoveTo::create(kMoveSeconds, design(kCloth.at))); }

// --- Release --------------------------------------------------------------------------------------------

void GardenCleaning::releaseMainView(int n) {
    if (!toolHeld) return;
    toolHeld = false;
    startBusy(kBusySeconds);
    switch (n) {
    case 2: releaseLitter(); break;
    case 4: releaseCloth(); break;
    default: break;
    }
}

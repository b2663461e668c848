// GardenCleaning: the flower-bed close-up (flowerPopup) and task 1 in it: the shovel digs three
// pots, the loose seed is sown into each, the watering can grows a flower over each; then the
// close-up closes and the grown flowers show on the main view. The pots' sown seeds are also
// their spot markers: every tool's probe (or the loose seed itself) meets them.
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "rooms/GardenCleaning.h"
#include "rooms/GardenTables.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"
#include "rooms/common/Setting.h"

using engine::Vec2;
using namespace garden;

namespace {
// Plays the planting as a step machine on flowerStep: steps 1 to 3 have an entry, a pick and a
// drag method, step 4 just an entry that closes up. The touch handlers dispatch on the step, and
// flowerToolHeld gates moves and releases, so clearing it in mid-drag leaves the tool to its own
// actions. Progress comes from action callbacks: the one that ends a step sets flowerStep first,
// then calls Func_ToolEntry. Digging and sowing count pots, while watering inspects the flowers.
// Opacity doubles as state, and pots count from 1 while the tables start at 0.
constexpr float kShovelHintDelay = 0.8f;
constexpr float kToolInSeconds = 0.8f;  // the seed bag and the can come in slower
// Longer than kToolInSeconds (0.9 against 0.8 s): showFlowerHint reads the bag's position when it
// runs, so the bag should be home by then.
constexpr float kLaterHintDelay = 0.9f;
constexpr float kFlowerHintDelay = 0.3f;
constexpr Vec2 kShovelArrowAbove{0, 50};
constexpr Vec2 kBagArrowAbove{0, 100};
constexpr Vec2 kPotArrowAbove{0, 100};
constexpr float kCanLeavesWait = 1.0f;
constexpr float kCloseWait = 1.2f;
constexpr float kNextTaskDelay = 0.2f;
constexpr int kDigStrokes = 3;
constexpr float kDigStrokeSeconds = 0.5f;
constexpr Vec2 kDigLift{0, -10};
constexpr float kSoilWait = 0.5f;
constexpr float kSoilFadeSeconds = 0.2f;
constexpr float kSoilFrameSeconds = 1.0f;
constexpr int kSoilFrames = 3;
// Matches the digging time: kDigStrokes x two moves x kDigStrokeSeconds = 3 x 2 x 0.5 = 3.0 s. If
// it were shorter, the move home would pull against the last strokes.
constexpr float kShovelRestSeconds = 3.0f;
constexpr int kDiggingOpacity = 250;
// Equals kJumpSeconds, so the sown seed starts to show just as the loose one lands and hides.
constexpr float kSownWait = 0.5f;
constexpr float kSownFadeSeconds = 0.2f;
constexpr float kSeedBackSeconds = 0.5f;
// This tilt and kShowerTilt cancel out: the shower is a child of the can, so its own turn in the
// close-up is -30 + 30 = 0.
constexpr float kCanTilt = -30;
constexpr float kShowerTilt = 30;
constexpr float kGrowSeconds = 0.5f;
}  // namespace

void GardenCleaning::buildFlowerCloseUp() {
    addSprite(kFlowerBackdrop, flowerPopup);
    addGroup(soils, kSoilPicture, kSoil, 0, flowerPopup);
    addGroup(sownSeeds, kSeedPicture, kSownSeeds, 0, flowerPopup);
    addGroup(flowers, kFlowerPicture, kFlowers, 0, flowerPopup);
    for (int k = 1; k <= kPotCount; ++k) {
        soils[k]->setOpacity(0);
        sownSeeds[k]->setOpacity(0);
        // Opacity 250 looks nearly solid but does not count as live, which is how the code tells
        // an ungrown flower; scale 0 is what keeps it out of sight.
        flowers[k]->setOpacity(kUngrownOpacity);
        flowers[k]->setScale(0);
    }
    // The tools wait 1500 raw units right of home. The offset is added after design(), so it does
    // not shrink with the design scale.
    for (auto [tool, row] : {std::pair{&shovel, kShovel}, std::pair{&seedBag, kSeedBag},
                             std::pair{&wateringCan, kWateringCan}}) {
        *tool = addSprite(row, flowerPopup);
        (*tool)->setPosition(design(row.at) + kWaitsRight);
    }
    // Unlike the tools, the loose seed is built at its home, so enterSeedBag has only the bag to
    // bring in.
    looseSeed = addSprite(kSeedPicture, kLooseSeedAt, 0, flowerPopup);
    shower = engine::ParticleEmitter::create(kShowerFile);
    // A duration of -1 sets no time limit: the shower runs until stop(), so whatever ends the
    // watering must stop it.
    shower->setDuration(-1);
    shower->stop();
    shower->setPosition(kShowerAt);
    wateringCan->addChild(shower, kShowerZ);
}

// --- Entries and hints ------------------------------------------------------------------------------

void GardenCleaning::enterFlowerStep() {
    switch (flowerStep) {
    case 1: enterShovel(); break;
    case 2: enterSeedBag(); break;
    case 3: enterWateringCan(); break;
    case 4: closeFlowerBed(); break;
    default: break;
    }
}

void GardenCleaning::enterShovel() {
    shovel->runAction(engine::MoveTo::create(kMoveSeconds, design(kShovel.at)));
    scheduleShowHint(kShovelHintDelay);
}

void GardenCleaning::enterSeedBag() {
    // The three tools share one home, 1165, 369, so the shovel has to clear it as the bag arrives.
    shovel->runAction(engine::MoveTo::create(kMoveSeconds, design(kShovel.at) + kWaitsRight));
    seedBag->runAction(engine::MoveTo::create(kToolInSeconds, design(kSeedBag.at)));
    scheduleShowHint(kLaterHintDelay);
}

void GardenCleaning::enterWateringCan() {
    seedBag->runAction(engine::MoveTo::create(kMoveSeconds, design(kSeedBag.at) + kWaitsRight));
    wateringCan->runAction(engine::MoveTo::create(kToolInSeconds, design(kWateringCan.at)));
    scheduleShowHint(kLaterHintDelay);
}

void GardenCleaning::closeFlowerBed() {
    // The can has left after 1.0 + 0.5 = 1.5 s. The close-up starts to shrink at 1.2 s and is gone
    // at 1.7 s, so the two movements overlap.
    wateringCan->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCanLeavesWait),
        engine::MoveTo::create(kMoveSeconds, design(kWateringCan.at) + kWaitsRight),
    }));
    flowerPopup->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCloseWait),
        engine::EaseBackIn::create(engine::ScaleTo::create(kOpenSeconds, 0)),
        engine::CallFunc::create([this] {
            hintLayer->func_HideAllHints();
            // Called from the end of the sequence, so the next task is not requested until the
            // close-up has shrunk to nothing.
            nextTool(kNextTaskDelay);
        }),
    }));
}

void GardenCleaning::showFlowerHint() {
    // Steps 3 and 4 show nothing until the can is held.
    switch (flowerStep) {
    case 1: hintLayer->func_ShowArrowHint(kFlowerHintDelay, positionInRoom(shovel) + kShovelArrowAbove); break;
    case 2: hintLayer->func_ShowArrowHint(kFlowerHintDelay, positionInRoom(seedBag) + kBagArrowAbove); break;
    default: break;
    }
}

// --- The handler switches -----------------------------------------------------------------------------

void GardenCleaning::touchBeganInFlowerBed() {
    switch (flowerStep) {
    case 1: pickShovel(); break;
    case 2: pickLooseSeed(); break;
    case 3: pickWateringCan(); break;
    default: break;
    }
}

void GardenCleaning::touchMovedInFlowerBed() {
    // digPot, sowPot and Func_FlowerGrowDone clear the flag while the finger may still be down;
    // the rest of that drag must not move the tool, which is running actions by then.
    if (!flowerToolHeld) return;
    switch (flowerStep) {
    case 1: dig(); break;
    case 2: dragLooseSeed(); break;
    case 3: water(); break;
    default: break;
    }
}

void GardenCleaning::touchEndedInFlowerBed() {
    if (!flowerToolHeld) return;
    // Reached when the finger lifts with the tool still held. After a successful dig or sow the
    // flag is already clear, so no homeward move is added to the running actions.
    startBusy(kBusySeconds);
    releaseFlowerTool();
}

// --- Step 1: dig ----------------------------------------------------------------------------------------

void GardenCleaning::pickShovel() {
    // Not while it digs or walks home: it runs actions then.
    if (!touchedLive(shovel) || shovel->numberOfRunningActions() > 0) return;
    hudLayer->func_HideBtns();
    hintLayer->func_HideAllHints();
    flowerToolHeld = true;
    hudLayer->ToolTapSound();
    // The filter picks the pots still to be dug: a soil sprite starts at opacity 0 and turns live
    // as it fades in.
    showArrowsOn(soils, [](const engine::Sprite* soil) { return !isLive(soil); }, kPotArrowAbove);
}

void GardenCleaning::dig() {
    followTouch(shovel);
    // The probe, not the shovel's picture, does the hitting. At a design scale of 1, a finger at
    // 604, 359 puts it at 604 - 129, 359 - 124 = 475, 235, right by pot 2's marker at 476, 235.
    moveProbe(kShovelProbe);
    for (int k = 1; k <= kPotCount; ++k) {
        if (!isLive(soils[k]) && meets(toolProbe, sownSeeds[k])) {
            digPot(k);
            return;
        }
    }
}

void GardenCleaning::digPot(int k) {
    digIndex = k;
    // Ends the drag here, so that followTouch no longer competes with the strokes started below.
    flowerToolHeld = false;
    shovel->setOpacity(kDiggingOpacity);
    parkArrow(k);
    playEffect(kDigSound, true);  // looped until the soil has turned; leaving the room stops it
    // Pot k reads row k - 1, so pot 2 digs at 575, 370. The point is for the shovel sprite, which
    // is why it lies up and to the right of the soil at 475, 230.
    const Vec2 point = design(kDigPoints[k - 1]);
    shovel->runAction(engine::Repeat::create(engine::Sequence::create({
        engine::MoveTo::create(kDigStrokeSeconds, point),
        engine::MoveTo::create(kDigStrokeSeconds, point + kDigLift),
    }), kDigStrokes));
    // Runs beside the strokes and ends at 3.0 + 0.5 + 0.5 = 4.0 s. The soil below ends at 0.5 +
    // 0.2 + 3 x 1.0 = 3.7 s, so potDug has counted the pot before shovelHome reads dugCount. Keep
    // that order when changing a timing, or the third pot would not open step 2.
    shovel->runAction(engine::Sequence::create({
        engine::DelayTime::create(kShovelRestSeconds),
        engine::FadeTo::create(kMoveSeconds, 255),
        engine::MoveTo::create(kMoveSeconds, design(kShovel.at)),
        engine::CallFunc::create([this] { shovelHome(); }),
    }));
    std::vector<std::string> frames;
    for (int n = 1; n <= kSoilFrames; ++n) frames.push_back(uikit::numbered(kSoilFramePattern, n));
    soils[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSoilWait),
        engine::FadeIn::create(kSoilFadeSeconds),
        engine::Animate::create(frames, kSoilFrameSeconds),
        engine::CallFunc::create([this, k] { potDug(k); }),
    }));
}

void GardenCleaning::potDug(int k) {
    // Needed to end the looped dig sound; it silences other effects playing at that moment too.
    stopAllEffects();
    ++dugCount;
    Show_ToolParticle(positionInRoom(soils[k]));
}

void GardenCleaning::shovelHome() {
    // The step changes here and not in potDug, so the shovel is back home before enterShovel's
    // successor sends it away.
    if (dugCount == kPotCount) {
        flowerStep = 2;
        Func_ToolEntry();
    } else {
        Func_ShowHint();
    }
}

// --- Step 2: sow ----------------------------------------------------------------------------------------

void GardenCleaning::pickLooseSeed() {
    // A pot takes one seed: the seed cannot be taken again while it flies into a pot or back to
    // the bag (it runs actions then), so it is never dropped twice into a pot not yet shown full.
    if (!touchedLive(looseSeed) || looseSeed->numberOfRunningActions() > 0) return;
    hudLayer->func_ShowBtns();
    hintLayer->func_HideAllHints();
    flowerToolHeld = true;
    // Both sowing and a missed drop leave the seed hidden, so it has to be shown again at each
    // pick.
    looseSeed->setVisible(true);
    hudLayer->ToolTapSound();
    showArrowsOn(sownSeeds, [](const engine::Sprite* seed) { return !isLive(seed); }, kPotArrowAbove);
}

void GardenCleaning::dragLooseSeed() {
    followTouch(looseSeed);
    for (int k = 1; k <= kPotCount; ++k) {
        if (!isLive(sownSeeds[k]) && meets(looseSeed, sownSeeds[k])) {
            sowPot(k);
            return;
        }
    }
}

void GardenCleaning::sowPot(int k) {
    sowIndex = k;
    parkArrow(k);
    // Cleared before the finger lifts; otherwise releaseFlowerTool would send the seed back to the
    // bag during its jump.
    flowerToolHeld = false;
    playEffect(kPutSound);
    // Jump 0.5 s, hide, then 0.5 s of fading while hidden, which serves as a pause, and a jump cut
    // back to the bag. The seed cannot be picked for that whole second.
    looseSeed->runAction(engine::Sequence::create({
        engine::JumpTo::create(kJumpSeconds, sownSeeds[k]->position(), kJumpHeight, 1),
        engine::Hide::create(),
        engine::FadeTo::create(kSeedBackSeconds, 255),
        engine::Place::create(design(kLooseSeedAt)),
    }));
    sownSeeds[k]->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSownWait),
        engine::FadeIn::create(kSownFadeSeconds),
        engine::CallFunc::create([this, k] { potSown(k); }),
    }));
}

void GardenCleaning::potSown(int k) {
    ++sownCount;
    Show_ToolParticle(positionInRoom(sownSeeds[k]));
    // Reached 0.5 + 0.2 = 0.7 s after the drop, while the loose seed is still on its way back;
    // step 3 no longer uses it.
    if (sownCount == kPotCount) {
        flowerStep = 3;
        Func_ToolEntry();
    } else {
        Func_ShowHint();
    }
}

// --- Step 3: water --------------------------------------------------------------------------------------

void GardenCleaning::pickWateringCan() {
    if (!touchedLive(wateringCan)) return;
    hudLayer->func_ShowBtns();
    wateringCan->setRotation(kCanTilt);
    shower->start();
    shower->setRotation(kShowerTilt);
    flowerToolHeld = true;
    hudLayer->ToolTapSound();
    // A pot whose flower has grown hides its seed: it needs no arrow when the can is taken again.
    showArrowsOn(sownSeeds, [](const engine::Sprite* seed) { return seed->opacity() != 0 && seed->isVisible(); },
                 kPotArrowAbove);
}

void GardenCleaning::water() {
    followTouch(wateringCan);
    moveProbe(kCanProbe);
    for (int k = 1; k <= kPotCount; ++k) {
        // There is no return in this loop, so one move can water two pots if the probe meets both
        // markers.
        if (isLive(flowers[k]) || !meets(toolProbe, sownSeeds[k])) continue;
        timedSound(kShowerSound);
        engine::Sprite* flower = flowers[k];
        flower->setVisible(true);
        // Hiding the seed drops the pot from the arrows of the next pick. The hidden seed still
        // serves as the marker for meets.
        sownSeeds[k]->setVisible(false);
        parkArrow(k);
        // Every move over a pot whose flower is still fading in starts one more grow (and one
        // more Func_FlowerGrowDone); Func_FlowerGrowDone acts once.
        flower->runAction(engine::Sequence::create({
            engine::Spawn::create({engine::ScaleTo::create(kGrowSeconds, uniformScale),
                                   engine::FadeTo::create(kGrowSeconds, 255)}),
            engine::CallFunc::create([this] { Func_FlowerGrowDone(); }),
        }));
    }
}

void GardenCleaning::Func_FlowerGrowDone() {
    // Several grows can finish after the last flower is full; the first to find all three live
    // moves the step on, and the later ones stop here.
    if (flowerStep != 3) return;
    for (int k = 1; k <= kPotCount; ++k) {
        if (!isLive(flowers[k])) return;
    }
    // With the flag clear, lifting the finger no longer reaches releaseFlowerTool, so the shower
    // has to be stopped here as well.
    flowerToolHeld = false;
    shower->stop();
    // Shown while the close-up still covers the main view, so the flowers are already there when
    // it shrinks.
    grownFlowers->setVisible(true);
    flowerStep = 4;
    Func_ToolEntry();
}

// --- Release ----------------------------------------------------------------------------------------------

void GardenCleaning::releaseFlowerTool() {
    flowerToolHeld = false;
    switch (flowerStep) {
    case 1: shovel->runAction(engine::MoveTo::create(kMoveSeconds, design(kShovel.at))); break;
    case 2:
        // Hidden at the bag, it stays pickable there.
        looseSeed->runAction(engine::Sequence::create({
            engine::MoveTo::create(kSeedBackSeconds, design(kLooseSeedAt)),
            engine::Hide::create(),
        }));
        break;
    case 3:
        // Flowers already started keep growing after the can is let go, so the step can also end
        // with the can back home.
        shower->stop();
        wateringCan->runAction(engine::MoveTo::create(kMoveSeconds, design(kWateringCan.at)));  // tilt kept
        break;
    default: break;
    }
}

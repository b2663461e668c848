// PoolRun (see PoolRun.h).
#include "PoolRun.h"

#include <gtest/gtest.h>

#include "state/Globals.h"
#include "uikit/UiKit.h"

namespace {

// The close-up a stage plays in opens with the close-up's first stage.
int openingStageFor(int stage) {
    // Stage 11 opens through 9 and stage 14 through 13, while stage 16 is returned unchanged and
    // opens directly.
    if (stage >= 9 && stage <= 12) return 9;
    if (stage >= 13 && stage <= 15) return 13;
    return stage;
}

}  // namespace

PoolRun::PoolRun() : game_(roomkit::packOptions()) {
    roomkit::resetGlobals();
    roomkit::useAppSearchFolders(game_.runner());
}

// The flag is a global, so without this a value set during one run would carry over into the next
// test.
PoolRun::~PoolRun() { isRectAdopen = false; }

PoolCleaning* PoolRun::openAt(int stage) {
    game_.runner().runWithScene(PoolCleaning::createScene());
    // Set before the first wait, because hints() reads the overlay through room_ without a null
    // check.
    room_ = game_.runningLayer<PoolCleaning>();
    if (!room_) {
        ADD_FAILURE() << "no pool layer";
        return nullptr;
    }
    const int opening = openingStageFor(stage);
    room_->stage = opening;  // the PlayFunc scheduled by init() plays it
    if (!waitForHints()) {
        ADD_FAILURE() << "no hints in stage " << opening;
        return nullptr;
    }
    // Asked for stage 11, the room has shown stage 9's hints by now; the second PlayFunc then
    // moves it on to 11.
    if (stage != opening) {
        // The wait tests its condition before stepping a frame, so leftover hints would end it at
        // once.
        room_->hintLayer->func_HideAllHints();  // so that the wait sees this stage's hints
        room_->stage = stage;
        room_->PlayFunc(0);
        if (!waitForHints()) {
            ADD_FAILURE() << "no hints in stage " << stage;
            return nullptr;
        }
    }
    return room_;
}

bool PoolRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game_, done, maxSeconds);
}

bool PoolRun::waitForHints(double maxSeconds) {
    return advanceUntil([this] { return hints().any(); }, maxSeconds);
}

bool PoolRun::onScreen(engine::Vec2 p) { return roomkit::onScreen(p); }

HintsShown PoolRun::hints() const { return roomkit::readHints(*room_->hintLayer); }

// Judged by position alone, so room_ must already be open.
bool PoolRun::arrowParked(int n) const { return !onScreen(room_->hintLayer->multiArrow(n)->position()); }

engine::Rect PoolRun::boxOf(const engine::Node* node) const { return uikit::boxIn(room_, node); }

// Taken from the box, so it is the middle of the node wherever its anchor lies.
engine::Vec2 PoolRun::centreOf(const engine::Node* node) const {
    const engine::Rect box = boxOf(node);
    return {box.midX(), box.midY()};
}

void PoolRun::slideFinger(engine::Vec2 from, engine::Vec2 to, int moves) { roomkit::slide(game_, from, to, moves); }

void PoolRun::moveFinger(engine::Vec2 to, int moves) { roomkit::glide(game_, to, moves); }

void PoolRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    roomkit::wiggle(game_, centre, moves, radius, wigglePhase_);  // goes on round the circle
    // PoolPlayer rubs with one move per call, so the phase has to carry over: three such calls use
    // phases 0, 1 and 2. Restarting at 0 would send the finger to the same point each time, and
    // the rubbing would stop moving.
    wigglePhase_ += moves;
}

std::vector<double> PoolRun::effectTimes(const std::string& fileName, double since) const {
    return roomkit::effectTimes(game_, fileName, since);
}

int PoolRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(game_, fileName, since);
}

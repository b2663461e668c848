// OfficeRun (see OfficeRun.h).
#include "OfficeRun.h"

#include <cmath>

#include "state/Globals.h"
#include "rooms/common/CommonHint.h"
#include "uikit/UiKit.h"

OfficeRun::OfficeRun() : game_(roomkit::packOptions()) {
    roomkit::resetGlobals();
    // Set after the globals reset and before the scene is created, so the room is built with level
    // 3 already chosen.
    WhichLevel = 3;
    roomkit::useAppSearchFolders(game_.runner());  // the office appends none itself
    game_.runner().runWithScene(OfficeCleaning::createScene());
    // One frame runs before the layer is looked up; if the running layer is no OfficeCleaning,
    // room_ stays null and opened() is false.
    game_.step();
    room_ = game_.runningLayer<OfficeCleaning>();
}

// This global outlives the fixture, so it is cleared here for the next run in the same program.
OfficeRun::~OfficeRun() { isRectAdopen = false; }

bool OfficeRun::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    return roomkit::advanceUntil(game_, done, maxSeconds);
}

bool OfficeRun::onScreen(engine::Vec2 p) { return roomkit::onScreen(p); }

HintsShown OfficeRun::hints() const {
    const CommonHint& layer = *room_->hintLayer;
    HintsShown shown;
    // Fills only the shared base part; the hand fields keep their defaults unless the hand is on
    // screen.
    static_cast<roomkit::HintsShown&>(shown) = roomkit::readHints(layer);
    if (onScreen(layer.handHint->position())) {
        shown.hand = true;
        shown.handAt = layer.handHint->position();
    }
    return shown;
}

bool OfficeRun::arrowParked(int n) const { return !onScreen(room_->hintLayer->multiArrow(n)->position()); }

engine::Rect OfficeRun::boxOf(const engine::Node* node) const { return uikit::boxIn(room_, node); }

engine::Vec2 OfficeRun::centreOf(const engine::Node* node) const {
    const engine::Rect box = boxOf(node);
    return {box.midX(), box.midY()};
}

engine::Vec2 OfficeRun::positionOf(const engine::Node* node) const { return uikit::positionIn(room_, node); }

void OfficeRun::moveFinger(engine::Vec2 to, int moves) {
    // The start is read once, so the steps are even: with 12 moves the first covers 1/12 of the
    // line and the last lands on `to`.
    const engine::Vec2 from = game_.fingerPoint();
    for (int i = 1; i <= moves; ++i) {
        game_.touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        game_.step();
    }
}

void OfficeRun::wiggle(engine::Vec2 centre, int moves, float radius) {
    for (int i = 0; i < moves; ++i) {
        // The angle starts at 0 in each call, so the first move lands `radius` right of the
        // centre; at radius 10, later ones are about 12 units apart.
        const float angle = static_cast<float>(i) * 1.3f;
        game_.touchMove(centre + engine::Vec2(std::cos(angle) * radius, std::sin(angle) * radius));
        game_.step();
    }
}

int OfficeRun::sparkleCount() const { return roomkit::sparkleCount(game_); }

std::vector<double> OfficeRun::effectTimes(const std::string& fileName, double since) const {
    return roomkit::effectTimes(game_, fileName, since);
}

int OfficeRun::effectCount(const std::string& fileName, double since) const {
    return roomkit::effectCount(game_, fileName, since);
}

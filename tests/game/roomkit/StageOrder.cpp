// StageOrder (see StageOrder.h).
#include "roomkit/StageOrder.h"

#include <cstdio>

namespace roomkit {

StageOrder::StageOrder(testkit::GameFixture& game, const engine::Node& room, std::function<int()> progress,
                       std::string field)
    : game_(game), room_(&room), progress_(std::move(progress)), field_(std::move(field)), last_(progress_()),
      watchId_(game_.watch([this] { look(); })) {}

StageOrder::~StageOrder() { game_.unwatch(watchId_); }

bool StageOrder::roomRuns() const {
    // Pointers compared only: a room that has left may be destroyed already.
    const engine::Scene* scene = game_.runner().runningScene();
    if (!scene) return false;
    for (const engine::Node* layer : scene->children()) {
        if (layer == room_) return true;
    }
    return false;
}

void StageOrder::look() {
    if (left_) return;
    if (!roomRuns()) {
        // Once it has run and gone it is never read again: a scene that takes its place was
        // made while it still lived, so no later room comes back at its address.
        left_ = seen_;
        return;
    }
    seen_ = true;
    const int now = progress_();
    if (now == last_) return;
    if (now != last_ + 1 && fault_.empty()) {
        char at[32];
        std::snprintf(at, sizeof at, "%.2f", game_.now());
        fault_ = field_ + " " + std::to_string(last_) + " was followed by " + field_ + " " + std::to_string(now) +
                 " at " + at + " s (one step at a time)";
    }
    last_ = now;
}

}  // namespace roomkit

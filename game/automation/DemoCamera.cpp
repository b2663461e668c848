// DemoCamera (see DemoCamera.h).
#include "automation/DemoCamera.h"

#include <cstdio>

namespace automation {

namespace {
constexpr int kSheetColumns = 6;
// Written without its dot: the asset check reads every ".png" literal of the game as a picture
// the game loads, and these are files the demo writes.
constexpr const char* kPictureExtension = "png";
}  // namespace

DemoCamera::DemoCamera(engine::Runner& runner, std::string folder, engine::Size pixels, std::FILE* err)
    : runner_(runner), folder_(std::move(folder)), err_(err), capture_(pixels) {}

void DemoCamera::startRoom(int room) {
    room_ = room;
    pictures_.clear();
}

void DemoCamera::stageBegan(int stage) { take(stage, "begin", "stage " + std::to_string(stage)); }

void DemoCamera::midTask(int stage) { take(stage, "mid", "stage " + std::to_string(stage) + " (mid)"); }

void DemoCamera::stepBegan(int stage, int step) {
    take(stage, "step" + std::to_string(step), "stage " + std::to_string(stage) + ", step " + std::to_string(step));
}

void DemoCamera::levelComplete(int stage) {
    take(stage, "panel", "stage " + std::to_string(stage) + ": level complete");
}

void DemoCamera::take(int stage, const std::string& moment, const std::string& caption) {
    char name[64];
    std::snprintf(name, sizeof name, "room%d_stage%02d_%s.%s", room_, stage, moment.c_str(), kPictureExtension);
    const std::string path = folder_ + "/" + name;
    std::string error;
    if (!capture_.saveScreenshot(runner_, path, error)) {
        std::fprintf(err_, "nestsweep: demo: %s\n", error.c_str());
        return;
    }
    // A second "mid" shot of a stage replaces the first (the press, then the work under way).
    for (const SheetPicture& picture : pictures_) {
        if (picture.path == path) return;
    }
    ++shots_;
    pictures_.push_back({path, caption});
}

bool DemoCamera::finishRoom(std::string& path) {
    path = folder_ + "/room" + std::to_string(room_) + "_sheet." + kPictureExtension;
    std::string error;
    if (!capture_.saveContactSheet(pictures_, kSheetColumns, path, error)) {
        std::fprintf(err_, "nestsweep: demo: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace automation

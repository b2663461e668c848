// Autoplay (see Autoplay.h).
#include "automation/Autoplay.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/RoomTable.h"
#include "automation/DemoCamera.h"
#include "automation/FrontEnd.h"
#include "automation/ScreenCapture.h"
#include "automation/ScreenLook.h"
#include "automation/ScriptRecorder.h"
#include "automation/ToolOffsets.h"

namespace automation {

namespace {

struct Totals {
    int finished = 0;
    int played = 0;
    int stages = 0;
    double gameSeconds = 0;
    long touches = 0;
    double wallSeconds = 0;
};

std::string roomLabel(int number) { return "room " + std::to_string(number); }

void printSummary(std::FILE* out, const Totals& totals, double wallSeconds) {
    std::fprintf(out, "summary: %d of %d rooms played finished; %d stages, %.1f s of game time, %ld touches, %.2f s wall",
                 totals.finished, totals.played, totals.stages, totals.gameSeconds, totals.touches, wallSeconds);
    std::fprintf(out, "\n");
    std::fflush(out);
}

}  // namespace

namespace {

// --record: attached to the session from its start; the script is written when the run ends,
// on every way out of it (a room that did not finish is what a replay is most wanted for).
class Recording {
public:
    Recording(HeadlessSession& session, const std::string& path, std::FILE* err)
        : session_(session), path_(path), err_(err) {
        if (!path_.empty()) session_.recordInto(&recorder_);
    }
    // A copy would carry its own recorder while the session still filled the first one, and both
    // destructors would write to the same path.
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording() {
        if (path_.empty()) return;
        // The recorder dies with this object but the session lives on, so the session must let go
        // of the pointer first.
        session_.recordInto(nullptr);
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        const std::string text = recorder_.text();
        bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // Buffered bytes may reach the disk only on closing, so a full disk can show up here after
        // a complete fwrite.
        if (file && std::fclose(file) != 0) written = false;
        // The exit status is already settled when this destructor runs, so a script that cannot be
        // written is reported but does not change it.
        if (!written) std::fprintf(err_, "nestsweep: --record: cannot write %s\n", path_.c_str());
    }

private:
    HeadlessSession& session_;
    ScriptRecorder recorder_;
    std::string path_;
    std::FILE* err_;
};

}  // namespace

int runAutoplay(const SessionOptions& options, const AutoplayRequest& request, std::FILE* out,
                std::FILE* err) {
    const bool demo = !request.demoFolder.empty();
    if ((demo || !request.screenshotPath.empty()) && !ScreenCapture::available()) {
        std::fprintf(err, "nestsweep: %s needs screenshots, and this build has no SDL backend\n",
                     demo ? "--demo" : "--screenshot");
        return kAutoplayUnusable;
    }
    if (demo) {
        std::error_code fault;
        std::filesystem::create_directories(request.demoFolder, fault);
        if (fault || !std::filesystem::is_directory(request.demoFolder)) {
            std::fprintf(err, "nestsweep: --demo: cannot make the folder %s\n", request.demoFolder.c_str());
            return kAutoplayUnusable;
        }
    }
    const auto wallStart = std::chrono::steady_clock::now();
    HeadlessSession session(options);
    const Recording recording(session, request.recordPath, err);
    if (!session.startApp()) {
        std::fprintf(err, "nestsweep: the game did not start\n");
        return kAutoplayFailed;
    }
    std::unique_ptr<DemoCamera> camera;
    if (demo) camera = std::make_unique<DemoCamera>(session.runner(), request.demoFolder, options.windowSize, err);

    FrontEnd frontEnd(session);
    std::string error;
    if (!frontEnd.reachLevelSelection(error)) {
        std::fprintf(err, "nestsweep: autoplay: %s\n", error.c_str());
        return kAutoplayFailed;
    }
    std::fprintf(out, "autoplay: the app started, the title screen's play button led to the level selection (%.1f s)\n",
                 session.now());

    ToolOffsets offsets;  // what the child learns holds for the whole run
    Totals totals;
    int status = kAutoplayOk;
    for (std::size_t i = 0; i < request.rooms.size(); ++i) {
        const int number = request.rooms[i];
        if (!frontEnd.openRoom(number, error)) {
            std::fprintf(err, "nestsweep: autoplay: %s %s\n", roomLabel(number).c_str(), error.c_str());
            status = kAutoplayFailed;
            break;
        }
        if (camera) camera->startRoom(number);
        RoomPlayer player(session, offsets, roomLabel(number), request.limits, camera.get(), out);
        const RoomPlay play = player.play();
        ++totals.played;
        totals.stages += static_cast<int>(play.stages.size());
        totals.gameSeconds += play.gameSeconds;
        totals.touches += play.touches;
        totals.wallSeconds += play.wallSeconds;
        std::fprintf(out, "%s (%s, %s): %s after %zu %ss, %.1f s of game time, %ld touches, %.2f s wall\n",
                     roomLabel(number).c_str(), roomCaption(number), play.roomClass.c_str(),
                     play.finished ? "level complete" : "NOT finished", play.stages.size(),
                     *play.progressField ? play.progressField : "stage", play.gameSeconds, play.touches,
                     play.wallSeconds);
        std::string sheet;
        if (camera && camera->finishRoom(sheet)) std::fprintf(out, "%s: contact sheet %s\n", roomLabel(number).c_str(), sheet.c_str());
        if (play.finished) {
            ++totals.finished;
        } else {
            std::fprintf(err, "nestsweep: autoplay: finding: %s\n", play.finding.c_str());
            status = kAutoplayFailed;
            if (!request.wholeHouse) break;
        }
        const bool last = i + 1 == request.rooms.size();
        if (last) break;
        if (!frontEnd.backToLevelSelection(error)) {
            std::fprintf(err, "nestsweep: autoplay: %s\n", error.c_str());
            status = kAutoplayFailed;
            break;
        }
    }
    if (!request.screenshotPath.empty()) {
        ScreenCapture capture(options.windowSize);
        if (!capture.saveScreenshot(session.runner(), request.screenshotPath, error)) {
            std::fprintf(err, "nestsweep: %s\n", error.c_str());
            status = kAutoplayFailed;
        }
    }
    if (!offsets.learnt().empty()) {
        // Where each tool was found to work, finger minus the point it worked on: a room whose
        // tool needs the finger far from its target shows up here.
        std::fprintf(out, "learnt where the tools work (finger offset from the mark):");
        for (const auto& [tool, offset] : offsets.learnt()) {
            std::fprintf(out, " %s %s", tool.c_str(), describePoint(offset).c_str());
        }
        std::fprintf(out, "\n");
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    printSummary(out, totals, wall);
    if (camera) std::fprintf(out, "demo: %d screenshots in %s\n", camera->shotsWritten(), request.demoFolder.c_str());
    return status;
}

}  // namespace automation

// DemoCamera: the demo's photographer. Told by the player bot when each stage begins, when its
// task is under way and, in a family B room, when each further step of a close-up begins, it
// writes a screenshot of each moment into the demo folder ("room1_stage03_begin.png",
// "room1_stage03_mid.png", "room7_stage01_step2.png", and "room1_stage19_panel.png" when the
// level-complete panel has opened) and, after each room, one contact sheet of them
// ("room1_sheet.png", the stage number under each thumbnail). Draws through ScreenCapture;
// never steps the game.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "automation/RoomPlayer.h"
#include "automation/ScreenCapture.h"

namespace engine {
class Runner;
}

namespace automation {

class DemoCamera : public PlayObserver {
public:
    DemoCamera(engine::Runner& runner, std::string folder, engine::Size pixels, std::FILE* err);

    /// The room whose stages follow (its pictures start a new sheet).
    void startRoom(int room);
    void stageBegan(int stage) override;
    void midTask(int stage) override;
    void stepBegan(int stage, int step) override;
    void levelComplete(int stage) override;
    /// Writes the room's contact sheet; false when it could not. `path` gets its file name.
    bool finishRoom(std::string& path);
    /// Screenshot files written so far (a replaced one counts once).
    int shotsWritten() const { return shots_; }

private:
    void take(int stage, const std::string& moment, const std::string& caption);

    engine::Runner& runner_;
    std::string folder_;
    std::FILE* err_;
    ScreenCapture capture_;
    int room_ = 0;
    int shots_ = 0;
    std::vector<SheetPicture> pictures_;
};

}  // namespace automation

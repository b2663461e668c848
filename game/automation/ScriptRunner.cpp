// ScriptRunner (see ScriptRunner.h).
#include "automation/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "automation/SceneDump.h"
#include "automation/ScreenCapture.h"
#include "engine/random.h"
#include "engine/runner.h"

namespace automation {

namespace {

engine::Vec2 pointOf(const ScriptCommand& command, int first) {
    return engine::Vec2(static_cast<float>(command.numbers[first]),
                        static_cast<float>(command.numbers[first + 1]));
}

class Run {
public:
    Run(SessionOptions options, std::FILE* out, std::FILE* err) : options_(std::move(options)), out_(out), err_(err) {}

    // Returns < 0 to go on, else the exit status.
    int perform(const ScriptCommand& command) {
        switch (command.op) {
            case ScriptOp::Seed: return seed(command.seed);
            case ScriptOp::Settings: return settings(command.path);
            default: break;
        }
        if (!session_ && !start(command.line)) return kScriptFailed;
        if (session_->hasEnded()) return kScriptOk;
        switch (command.op) {
            case ScriptOp::Wait: session_->advance(command.numbers[0]); break;
            case ScriptOp::Down: session_->touchDown(pointOf(command, 0)); break;
            case ScriptOp::Move: session_->touchMove(pointOf(command, 0)); break;
            case ScriptOp::Up: session_->touchUp(pointOf(command, 0)); break;
            case ScriptOp::Drag: drag(command); break;
            case ScriptOp::Back: session_->pressBack(); break;
            case ScriptOp::Dump:
                std::fprintf(out_, "%s\n", dumpScene(session_->runner()).c_str());
                std::fflush(out_);
                break;
            case ScriptOp::Shot: return shot(command);
            case ScriptOp::Seed:
            case ScriptOp::Settings: break;
        }
        return -1;
    }

    // At the end of the script, or after the game ended.
    void finish() {
        if (session_ && session_->isFingerDown()) session_->touchUp(session_->fingerPoint());
    }

private:
    int seed(std::uint32_t value) {
        options_.seed = value;
        if (session_) session_->runner().random().seed(value);
        return -1;
    }

    int settings(const std::string& folder) {
        std::error_code ignored;
        options_.settingsFolder = std::filesystem::absolute(folder, ignored).string();
        return -1;
    }

    bool start(int line) {
        session_ = std::make_unique<HeadlessSession>(options_);
        if (session_->startApp()) return true;
        std::fprintf(err_, "script line %d: the game did not start\n", line);
        return false;
    }

    void drag(const ScriptCommand& command) {
        const engine::Vec2 from = pointOf(command, 0);
        const engine::Vec2 to = pointOf(command, 2);
        const long frames = std::max(1L, std::lround(command.numbers[4] / static_cast<double>(HeadlessSession::kFrameSeconds)));
        session_->touchDown(from);
        for (long i = 1; i <= frames; ++i) {
            if (!session_->step()) return;
            session_->touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        session_->touchUp(to);
    }

    int shot(const ScriptCommand& command) {
        if (!capture_) capture_ = std::make_unique<ScreenCapture>(options_.windowSize);
        std::string error;
        if (!capture_->saveScreenshot(session_->runner(), command.path, error)) {
            std::fprintf(err_, "script line %d: shot %s: %s\n", command.line, command.path.c_str(), error.c_str());
            return kScriptFailed;
        }
        return -1;
    }

    SessionOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    std::unique_ptr<ScreenCapture> capture_;  // made at the first shot
    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace

int runScript(const std::vector<ScriptCommand>& commands, SessionOptions options, std::FILE* out,
              std::FILE* err) {
    Run run(std::move(options), out, err);
    int status = kScriptOk;
    for (const ScriptCommand& command : commands) {
        const int result = run.perform(command);
        if (result >= 0) {
            status = result;
            break;
        }
    }
    run.finish();
    return status;
}

int runScriptText(const std::string& text, const SessionOptions& options, std::FILE* out, std::FILE* err) {
    const ScriptParse parse = parseScript(text);
    if (!parse.ok) {
        std::fprintf(err, "nestsweep: %s\n", parse.error.describe().c_str());
        return kScriptMalformed;
    }
    return runScript(parse.commands, options, out, err);
}

}  // namespace automation

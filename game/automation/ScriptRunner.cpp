// ScriptRunner (see ScriptRunner.h).
#include "automation/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "automation/MonkeyInvariants.h"
#include "automation/SceneDump.h"
#include "automation/ScreenCapture.h"
#include "engine/random.h"
#include "engine/runner.h"
#include "engine/settings.h"

namespace automation {

namespace {

// Plays parsed commands against one game session. runScriptText parses the text, runScript looks
// ahead for check lines, and Run performs the commands in order until one returns a status of zero
// or more. Seed and settings commands can come before a session exists and are kept for it; the
// first other command makes the session, writes the stored settings, attaches the checker if
// needed and starts the app, in that order. At the end finish lifts a finger still down, and the
// destructor takes everything apart.
engine::Vec2 pointOf(const ScriptCommand& command, int first) {
    return engine::Vec2(static_cast<float>(command.numbers[first]),
                        static_cast<float>(command.numbers[first + 1]));
}

class Run {
public:
    Run(SessionOptions options, ScriptSessionMaker makeSession, bool checks, std::FILE* out, std::FILE* err)
        : options_(std::move(options)), makeSession_(std::move(makeSession)), checks_(checks), out_(out), err_(err) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        // The checker was built on the session, so it goes first. Both are reset by hand because
        // members would otherwise outlive this body, and the folder must be removed only after the
        // session that uses it is gone.
        checker_.reset();
        session_.reset();
        if (!newSettingsFolder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(newSettingsFolder_, ignored);
        }
    }

    // Returns < 0 to go on, else the exit status.
    int perform(const ScriptCommand& command) {
        // These commands return before a session is made, so a script of nothing else ends without
        // starting the game.
        switch (command.op) {
            case ScriptOp::Seed: return seed(command.seed);
            case ScriptOp::Settings: return settings(command.path);
            case ScriptOp::NewSettings: return newSettings();
            case ScriptOp::Set:
                // Only remembered here, since the store belongs to a session that does not exist
                // yet. Repeated keys are kept and written in script order.
                settingsValues_.emplace_back(command.path, command.value);
                return -1;
            default: break;
        }
        if (!session_ && !start(command.line)) return kScriptFailed;
        // What the game left when it ended can still be checked.
        if (command.op == ScriptOp::Check) return check(command.line);
        // A game that has ended is a success, not a fault: the script stops here and its remaining
        // lines are not performed.
        if (session_->hasEnded()) return kScriptOk;
        switch (command.op) {
            case ScriptOp::Wait: session_->advance(command.numbers[0]); break;
            case ScriptOp::Down: session_->touchDown(pointOf(command, 0)); break;
            case ScriptOp::Move: session_->touchMove(pointOf(command, 0)); break;
            case ScriptOp::Up: session_->touchUp(pointOf(command, 0)); break;
            case ScriptOp::Drag: drag(command); break;
            case ScriptOp::Back: session_->pressBack(); break;
            case ScriptOp::Background: session_->enterBackground(); break;
            case ScriptOp::Foreground: session_->enterForeground(); break;
            case ScriptOp::ResetRender: session_->loseTextures(); break;
            case ScriptOp::Dump:
                std::fprintf(out_, "%s\n", dumpScene(session_->runner()).c_str());
                std::fflush(out_);
                break;
            case ScriptOp::Shot: return shot(command);
            case ScriptOp::Seed:
            case ScriptOp::Settings:
            case ScriptOp::NewSettings:
            case ScriptOp::Set:
            case ScriptOp::Check: break;
        }
        return -1;
    }

    // At the end of the script, or after the game ended.
    void finish() {
        // A script may end between down and up, or a drag may stop early; the release happens at
        // the finger's last point.
        if (session_ && session_->isFingerDown()) session_->touchUp(session_->fingerPoint());
    }

private:
    int seed(std::uint32_t value) {
        options_.seed = value;
        // Before the start the options carry the seed into the new session; afterwards the running
        // generator has to be reseeded directly.
        if (session_) session_->runner().random().seed(value);
        return -1;
    }

    int settings(const std::string& folder) {
        std::error_code ignored;
        // Made absolute now, so a later change of the working directory cannot redirect it.
        options_.settingsFolder = std::filesystem::absolute(folder, ignored).string();
        return -1;
    }

    int newSettings() {
        // A folder of its own in the temporary folder, as on a phone the game was just put on.
        std::error_code ignored;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path(ignored) / ("nestsweep-script-settings-" + std::to_string(stamp));
        // The clock's count can repeat, for instance after a restart, so a leftover folder of the
        // same name is emptied first.
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        // Kept apart from the options so that the folder is still removed if a later settings line
        // selects another one.
        newSettingsFolder_ = folder.string();
        options_.settingsFolder = newSettingsFolder_;
        return -1;
    }

    int check(int line) {
        const std::string failure = checker_ ? checker_->check() : "";
        if (failure.empty()) return -1;
        std::fprintf(err_, "script line %d: check failed at %.2f s: %s\n", line, session_->now(), failure.c_str());
        return kScriptCheckFailed;
    }

    // Returns false after printing the reason, which ends the script. Everything before startApp
    // has to stay before it: settings are written and the observer is set while no frame has run.
    bool start(int line) {
        std::string error;
        if (makeSession_) {
            session_ = makeSession_(options_, error);
        } else {
            session_ = std::make_unique<HeadlessSession>(options_);
        }
        if (!session_) {
            std::fprintf(err_, "script line %d: the game did not start: %s\n", line, error.c_str());
            return false;
        }
        if (!settingsValues_.empty()) {
            engine::Settings* store = session_->settingsBeforeStart();
            if (!store) {
                std::fprintf(err_, "script line %d: set lines need the headless run\n", line);
                return false;
            }
            for (const auto& [key, value] : settingsValues_) {
                if (value == "true" || value == "false") {
                    store->setBool(key, value == "true");
                } else {
                    // std::stoi throws on bad text; isSettingsValue has already limited parsed
                    // scripts to nine digits. Commands built by other code must keep to the same
                    // form.
                    store->setInt(key, std::stoi(value));
                }
            }
        }
        if (checks_) {
            // The checker takes a HeadlessSession, so a session of another kind is refused rather
            // than run with its check lines ignored.
            auto* headless = dynamic_cast<HeadlessSession*>(session_.get());
            if (!headless) {
                std::fprintf(err_, "script line %d: check lines need the headless run\n", line);
                return false;
            }
            // From the start, as the monkey watched it: the touch lock is measured every frame.
            checker_ = std::make_unique<InvariantChecker>(*headless);
            // The observer holds a plain pointer, so checker_ must stay alive for as long as the
            // session runs frames.
            headless->setFrameObserver([checker = checker_.get()] { checker->watchFrame(); });
        }
        if (session_->startApp()) return true;
        std::fprintf(err_, "script line %d: the game did not start\n", line);
        return false;
    }

    void drag(const ScriptCommand& command) {
        const engine::Vec2 from = pointOf(command, 0);
        const engine::Vec2 to = pointOf(command, 2);
        // Half a second gives 30 frames. Zero seconds still gives one, which avoids dividing by
        // zero below and lets the finger reach its end point.
        const long frames = std::max(1L, std::lround(command.numbers[4] / static_cast<double>(HeadlessSession::kFrameSeconds)));
        session_->touchDown(from);
        for (long i = 1; i <= frames; ++i) {
            // The frame runs before the move, so the game sees the finger at the start point
            // first. If the step fails, finish handles the release.
            if (!session_->step()) return;
            // Over four frames from x 0 to 100 the moves land on 25, 50, 75 and 100; the last is
            // exactly the point of release.
            session_->touchMove(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
        session_->touchUp(to);
    }

    int shot(const ScriptCommand& command) {
        std::string error;
        if (!session_->saveScreenshot(command.path, error)) {
            std::fprintf(err_, "script line %d: shot %s: %s\n", command.line, command.path.c_str(), error.c_str());
            return kScriptFailed;
        }
        return -1;
    }

    SessionOptions options_;
    ScriptSessionMaker makeSession_;  // empty: headless
    bool checks_;
    std::FILE* out_;
    std::FILE* err_;
    std::vector<std::pair<std::string, std::string>> settingsValues_;  // set lines, in order
    std::string newSettingsFolder_;  // made by newsettings, removed at the end
    // Null until the first command that needs the game.
    std::unique_ptr<ScriptSession> session_;
    std::unique_ptr<InvariantChecker> checker_;  // with check lines only
};

}  // namespace

int runScript(const std::vector<ScriptCommand>& commands, SessionOptions options, std::FILE* out,
              std::FILE* err) {
    return runScript(commands, std::move(options), ScriptSessionMaker(), out, err);
}

int runScript(const std::vector<ScriptCommand>& commands, SessionOptions options,
              const ScriptSessionMaker& makeSession, std::FILE* out, std::FILE* err) {
    // Looked up before anything runs, because the checker has to be attached before the app
    // starts, however late the first check line comes.
    const bool checks = std::any_of(commands.begin(), commands.end(),
                                    [](const ScriptCommand& command) { return command.op == ScriptOp::Check; });
    Run run(std::move(options), makeSession, checks, out, err);
    int status = kScriptOk;
    for (const ScriptCommand& command : commands) {
        // A negative result means go on; any other is the exit status and skips the remaining
        // commands.
        const int result = run.perform(command);
        if (result >= 0) {
            status = result;
            break;
        }
    }
    run.finish();
    return status;
}

int runScriptText(const std::string& text, const SessionOptions& options, std::FILE* out, std::FILE* err,
                  const ScriptSessionMaker& makeSession) {
    // The whole text is read before anything runs, so a fault on the last line means that no
    // command is performed.
    const ScriptParse parse = parseScript(text);
    if (!parse.ok) {
        std::fprintf(err, "nestsweep: %s\n", parse.error.describe().c_str());
        return kScriptMalformed;
    }
    return runScript(parse.commands, options, makeSession, out, err);
}

}  // namespace automation

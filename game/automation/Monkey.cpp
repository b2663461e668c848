// Monkey (see Monkey.h). Index: the event table; finding things on screen; the run (lives,
// events, coverage, the replay); going from room to room; the child's touches; the report.
#include "automation/Monkey.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/RoomTable.h"
#include "automation/FindNode.h"
#include "automation/MonkeyHands.h"
#include "automation/MonkeyInvariants.h"
#include "automation/RoomPlayer.h"
#include "automation/SceneDump.h"
#include "automation/ScreenLook.h"
#include "automation/ScriptRecorder.h"
#include "automation/ToolOffsets.h"
#include "automation/TouchTargets.h"
#include "engine/random.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "rooms/common/RoomLayer.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace automation {

namespace {

// --- The event table ------------------------------------------------------------------------------
// How often a small child does what, per event. "go on" is the way to the next room; it has
// its own rule (see goOn) and is not drawn from here.

enum Kind { kTap, kLongPress, kFastDrag, kSlowDrag, kRub, kTwoTaps, kFollowHint, kBack, kShortWait, kLongWait, kKindCount };
constexpr const char* kKindNames[kKindCount + 2] = {"tap", "long press", "fast drag", "slow drag", "rub",
                                                    "two taps", "follow a hint", "back key", "short wait",
                                                    "long wait", "go on", "helping hand"};
constexpr int kGoOn = kKindCount;
constexpr int kHelp = kKindCount + 1;
constexpr double kKindWeights[kKindCount] = {26, 6, 10, 6, 11, 7, 22, 1.5, 7, 2};
// Where the back key ends the app (the start-up and title screens) a child meets it less often.
constexpr double kBackWeightWhereItEnds = 0.6;

// What a touch aims at: anywhere, a sprite, a hint, a button.
constexpr double kAimWeights[4] = {25, 42, 25, 8};

// How long a room is played before the monkey goes on (events).
constexpr int kRoomEventsLow = 60, kRoomEventsHigh = 220;
constexpr double kRoomSecondsLimit = 150.0;
// Now and then a grown-up helps: in one visit of a room in kHelpedVisit, once the child
// has played half its events there, the player bot plays the room on to its panel (one long
// event), so the panels, the room loading screen and the late stages are reached too. The bot
// looks at the screen every frame, which costs some 15 times a monkey frame: hence rarely.
constexpr int kHelpedVisit = 24;
// Chance per event of a step towards the next room, once it is time (else the child plays on).
constexpr double kGoOnChance = 0.5;
// Before it is time, an exit popup opened by chance is mostly answered NO.
constexpr double kStayChance = 0.6;
// On the level selection the wanted house, on the title screen the play button.
constexpr double kPickRoomChance = 0.5;
constexpr double kPlayButtonChance = 0.4;
// Panel buttons when leaving by the panel: home, rooms, more apps, next.
constexpr double kPanelButtonWeights[Setting::kPanelButtonCount] = {12, 25, 8, 55};
// The working end of a tool is off the finger by a few tens of points (unseen by the child).
constexpr int kToolOffsetSteps = 2;
constexpr float kToolOffsetStep = 70;

std::uint32_t lifeSeed(std::uint64_t seed, long life) {
    // splitmix64 of (seed, life): lives of one run and runs of near seeds get unrelated seeds.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(life + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

std::string settingsLine(const std::string& key, const std::string& value) { return "set " + key + " " + value; }

// --- The run --------------------------------------------------------------------------------------

class MonkeyRun {
public:
    MonkeyRun(const MonkeyOptions& options, MonkeyReport& report)
        : options_(options), report_(report), random_(options.seed) {}

    void play() {
        wallStart_ = std::chrono::steady_clock::now();
        settingsFolder_ = makeSettingsFolder();
        for (long life = 1; !outOfTime() && report_.events < options_.events && !report_.failed; ++life) {
            playLife(life);
        }
        std::error_code ignored;
        std::filesystem::remove_all(settingsFolder_, ignored);
        report_.wallSeconds = wallSeconds();
    }

private:
    double wallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    }

    bool outOfTime() const { return options_.wallSecondsLimit > 0 && wallSeconds() >= options_.wallSecondsLimit; }

    MonkeyProgress progress(double gameSeconds) const {
        MonkeyProgress now;
        now.wallSeconds = wallSeconds();
        now.events = report_.events;
        now.lives = report_.lives;
        now.gameSeconds = gameSeconds;
        if (session_) {
            engine::Runner& runner = session_->runner();
            now.texturesHeld = runner.textures().size();
            if (engine::Scene* scene = runner.runningScene()) now.sceneNodes = countNodes(*scene);
        }
        if (recorder_) now.replayBytes = recorder_->size();
        return now;
    }

    static std::size_t countNodes(const engine::Node& node) {
        std::size_t count = 1;
        for (const engine::Node* child : node.children()) count += countNodes(*child);
        return count;
    }

    // The soak's report, when one is due.
    void reportProgress() {
        if (!options_.progress) return;
        const double now = wallSeconds();
        if (now < nextProgressAt_) return;
        nextProgressAt_ = now + options_.progressEverySeconds;
        options_.progress(progress(report_.gameSeconds + session_->now()));
    }

    std::string makeSettingsFolder() const {
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored) /
            ("nestsweep-monkey-" + std::to_string(options_.seed) + "-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        return folder.string();
    }

    void playLife(long life) {
        SessionOptions sessionOptions = options_.session;
        sessionOptions.settingsFolder = settingsFolder_;
        sessionOptions.seed = lifeSeed(options_.seed, life);
        session_ = std::make_unique<HeadlessSession>(sessionOptions);
        ScriptRecorder recorder;
        recorder_ = &recorder;
        // The replay starts as this life did: new settings holding what earlier lives stored.
        recorder.line("newsettings");
        for (const auto& [key, value] : session_->runner().settings().entries()) recorder.line(settingsLine(key, value));
        recorder.line("seed " + std::to_string(sessionOptions.seed));
        InvariantChecker checker(*session_);
        checker.allowMissing(options_.allowedMissing);
        session_->recordInto(&recorder);
        session_->setFrameObserver([&checker] { checker.watchFrame(); });
        hands_ = std::make_unique<MonkeyHands>(*session_, random_);
        toolOffsets_ = ToolOffsets{};
        ++report_.lives;
        lastLayer_.clear();
        room_ = nullptr;

        const bool started = session_->startApp();
        recorder.line("check");
        std::string failure = started ? checker.check() : "the game did not start";
        long eventInLife = 0;
        while (failure.empty() && report_.events < options_.events && !session_->hasEnded() && !outOfTime()) {
            reportProgress();
            ++report_.events;
            ++eventInLife;
            playEvent();
            recorder.line("check");
            failure = checker.check();
        }
        report_.gameSeconds += session_->now();
        report_.popupsOpened += checker.popupsOpened();
        // The last report while the last life's engine is still there to be counted.
        const bool lastLife = !failure.empty() || outOfTime() || report_.events >= options_.events;
        if (options_.progress && lastLife) options_.progress(progress(report_.gameSeconds));
        if (!failure.empty()) fail(failure, life, eventInLife, recorder);
        session_->recordInto(nullptr);
        recorder_ = nullptr;
        session_->setFrameObserver({});
        hands_.reset();
        session_.reset();
    }

    void fail(const std::string& failure, long life, long eventInLife, const ScriptRecorder& recorder) {
        report_.failed = true;
        report_.failure = failure;
        report_.failedEvent = report_.events;
        report_.failedLife = life;
        report_.failedAt = session_->now();
        char header[512];
        std::snprintf(header, sizeof header,
                      "# nestsweep monkey replay: seed %llu, life %ld, event %ld of the run (%ld of the life), "
                      "%.2f s into the life\n# the invariant that failed: ",
                      static_cast<unsigned long long>(options_.seed), life, report_.events, eventInLife,
                      report_.failedAt);
        report_.replay = header + failure + "\n# run it with the same ad-network options: " + adNetworkOptions() +
                         "\n" + recorder.text();
    }

    std::string adNetworkOptions() const {
        const bridge::AdNetworkOptions& ads = options_.session.adNetwork;
        auto secondsOr = [](const std::optional<double>& value) {
            if (!value) return std::string("never");
            char text[32];
            std::snprintf(text, sizeof text, "%g", *value);
            return std::string(text);
        };
        return "--interstitial-after " + secondsOr(ads.interstitialAfterSeconds) + " --rewarded-video " +
               secondsOr(ads.rewardedVideoSeconds) + (ads.iconAd ? " --icon-ad" : "");
    }

    // --- One event --------------------------------------------------------------------------------

    void playEvent() {
        const ScreenLook look = ScreenLook::of(session_->runner());
        noteScreen(look);
        int kind = goOn(look) ? kGoOn : -1;
        if (kind < 0 && helped_ && look.inRoom && !look.panelOpen && !look.exitPopupOpen &&
            roomEvents_ >= roomBudget_ / 2) {
            kind = kHelp;
            helped_ = false;
            helpToThePanel();
        }
        if (kind < 0) {
            double weights[kKindCount];
            std::copy(std::begin(kKindWeights), std::end(kKindWeights), weights);
            if (look.layerClass == "Loding_Screen_funGame" || look.layerClass == "MainScreen") {
                weights[kBack] = kBackWeightWhereItEnds;
            }
            if (!look.hints.any()) weights[kFollowHint] = 0;
            kind = random_.weighted(weights, kKindCount);
            playKind(kind, look);
        }
        ++report_.eventKinds[kKindNames[kind]];
        ++roomEvents_;
        // A child's pause between two things.
        hands_->wait(random_.between(1, 12));
    }

    // Each draw is a statement of its own, in the order written: the arguments of one call are
    // evaluated in the compiler's order, which differs between builds (see MonkeyRandom).
    void playKind(int kind, const ScreenLook& look) {
        MonkeyHands& hands = *hands_;
        switch (kind) {
        case kTap: hands.tap(aim(look)); break;
        case kLongPress: {
            const engine::Vec2 at = aim(look);
            hands.press(at, random_.between(40, 150));
            break;
        }
        case kFastDrag:
        case kSlowDrag: {
            const engine::Vec2 from = aim(look);
            const engine::Vec2 to = aim(look);
            hands.drag(from, to, kind == kFastDrag ? random_.between(4, 15) : random_.between(45, 150));
            break;
        }
        case kRub: {
            const engine::Vec2 at = aim(look);
            const int reach = random_.between(15, 70);
            hands.rub(at, static_cast<float>(reach), random_.between(30, 120));
            break;
        }
        case kTwoTaps:
            hands.tap(aim(look));
            hands.wait(random_.between(1, 6));
            hands.tap(random_.chance(0.5) ? session_->fingerPoint() : aim(look));
            break;
        case kFollowHint: followHint(look); break;
        case kBack: hands.back(); break;
        case kShortWait: hands.wait(random_.between(6, 45)); break;
        case kLongWait: hands.wait(random_.between(60, 300)); break;
        default: break;
        }
    }

    // Where a touch goes: mostly on something the screen shows, now and then anywhere.
    engine::Vec2 aim(const ScreenLook& look) {
        const TouchTargets targets = TouchTargets::of(session_->runner(), look);
        auto pick = [this](const auto& list) {
            return list[static_cast<std::size_t>(random_.between(0, static_cast<int>(list.size()) - 1))];
        };
        switch (random_.weighted(kAimWeights, 4)) {
        case 1:
            if (!targets.things.empty()) return random_.pointIn(pick(targets.things));
            break;
        case 2:
            if (!targets.hints.empty()) return onScreenPoint(pick(targets.hints));
            break;
        case 3:
            if (!targets.buttons.empty()) return random_.pointIn(pick(targets.buttons));
            break;
        default: break;
        }
        return random_.anywhere();
    }

    // The tool's working end is somewhere near the finger: under it, or a guess on a small grid.
    engine::Vec2 toolGuess() {
        if (random_.chance(0.4)) return {};
        const int across = random_.between(-kToolOffsetSteps, kToolOffsetSteps);
        const int up = random_.between(-kToolOffsetSteps, kToolOffsetSteps);
        return engine::Vec2(kToolOffsetStep * static_cast<float>(across), kToolOffsetStep * static_cast<float>(up));
    }

    // Does what the hints show, roughly: picks up what is ringed or marked, carries it where
    // an arrow points, rubs where numbered arrows are, drags along the hand.
    void followHint(const ScreenLook& look) {
        MonkeyHands& hands = *hands_;
        const HintView& hints = look.hints;
        if (hints.hand) {
            hands.down(hints.handFrom);
            hands.slide(hints.handTo, random_.between(15, 40));
            hands.scrub(session_->fingerPoint(), 40, random_.between(20, 90));
            hands.up();
            return;
        }
        engine::Vec2 start = hints.ring ? hints.ringAt : hints.arrow ? hints.arrowAt : look.hints.arrows.front().at;
        if (!hints.ring && !hints.arrows.empty()) {
            start = hints.arrows[static_cast<std::size_t>(random_.between(0, static_cast<int>(hints.arrows.size()) - 1))].at;
        }
        hands.down(start);
        hands.wait(random_.between(2, 5));
        const ScreenLook held = ScreenLook::of(session_->runner());
        if (!held.hints.arrows.empty() && held.hints.ring != hints.ring) {
            // A tool in the hand, numbered arrows on the dirt: rub at one of them.
            const MarkedPoint& mark = held.hints.arrows[static_cast<std::size_t>(
                random_.between(0, static_cast<int>(held.hints.arrows.size()) - 1))];
            const engine::Vec2 at = mark.at + toolGuess();
            hands.slide(at, random_.between(8, 20));
            hands.scrub(at, 45, random_.between(40, 160));
        } else if (held.hints.arrow) {
            hands.slide(held.hints.arrowAt, random_.between(15, 40));
            hands.wait(random_.between(1, 4));
        } else {
            hands.scrub(start, 30, random_.between(10, 40));
        }
        hands.up();
    }

    // The player bot plays on from what the screen shows, as a grown-up's hand, to the panel
    // (or until it gives up: what the child did may have left a stage it cannot read).
    void helpToThePanel() {
        // A stage's own time as the bot plays it from its start: some take it close to a minute
        // (the office's stage 24, the kitchen's 8) and the garden's last task over three, so a
        // shorter limit never lets the help reach their panels.
        PlayLimits limits;
        limits.triesPerStage = 20;
        limits.secondsPerStage = 240;
        RoomPlayer(*session_, toolOffsets_, "monkey", limits).play();
    }

    // --- Going from room to room ------------------------------------------------------------------

    // Coverage, and a new room's budget when a room has just come.
    void noteScreen(const ScreenLook& look) {
        if (look.layerClass == lastLayer_) {
            if (room_) noteProgress(look);
            return;
        }
        lastLayer_ = look.layerClass;
        room_ = nullptr;
        int number = 0;
        if (look.inRoom) {
            for (int n = 1; n <= kRoomCount && !number; ++n) number = look.layerClass == findRoom(n)->sceneClass ? n : 0;
        }
        if (number < 1 || number > kRoomCount) return;
        room_ = &report_.rooms[number];
        room_->sceneClass = look.layerClass;
        ++room_->entries;
        roomEvents_ = 0;
        roomStartedAt_ = session_->now();
        panelSeen_ = false;
        roomBudget_ = random_.between(kRoomEventsLow, kRoomEventsHigh);
        helped_ = ++roomVisits_ % kHelpedVisit == 0;
        wantedRoom_ = number % kRoomCount + 1;
        noteProgress(look);
    }

    void noteProgress(const ScreenLook& look) {
        if (look.inRoom) {
            room_->progressField = look.progressField;
            room_->highestProgress = std::max(room_->highestProgress, look.progress);
        }
        if (look.panelOpen && !panelSeen_) {
            panelSeen_ = true;
            ++room_->panelsOpened;
        }
    }

    // A step towards the next room, when it is time for one; false when the child plays on.
    bool goOn(const ScreenLook& look) {
        engine::Scene* scene = session_->runner().runningScene();
        MonkeyHands& hands = *hands_;
        if (room_) {
            const bool timeUp = !helped_ && (roomEvents_ >= roomBudget_ ||
                                             session_->now() - roomStartedAt_ > kRoomSecondsLimit);
            if (!timeUp && !look.panelOpen) {
                Exitpopup* popup = findNode<Exitpopup>(scene);
                if (!popup || !random_.chance(kStayChance)) return false;
                hands.tap(random_.pointIn(worldBox(popup->noButton)));
                return true;
            }
            if (!random_.chance(kGoOnChance)) return false;
            if (look.panelOpen) {
                Setting* hud = findNode<Setting>(scene);
                const int button = random_.weighted(kPanelButtonWeights, Setting::kPanelButtonCount) + 1;
                hands.tap(random_.pointIn(worldBox(hud->completeButton(button))));
            } else if (Exitpopup* popup = findNode<Exitpopup>(scene)) {
                hands.tap(random_.pointIn(worldBox(popup->yesButton)));  // YES acts on the release
            } else if (random_.chance(0.6) || !hasArea(look.menuButton)) {
                hands.back();
            } else {
                hands.tap(random_.pointIn(look.menuButton));
            }
            return true;
        }
        if (look.layerClass == "LevelScreen" && random_.chance(kPickRoomChance)) {
            auto* levels = findNode<LevelScreen>(scene);
            engine::Sprite* house = levels ? levels->houses[wantedRoom_] : nullptr;
            if (!house) return false;
            if (hasArea(worldBox(house))) {
                hands.tap(random_.pointIn(worldBox(house)));
            } else {
                // The house is on the other page: the lit page arrow leads there.
                engine::Sprite* arrow = levels->rightArrow && levels->rightArrow->opacity() == 255 ? levels->rightArrow
                                                                                                   : levels->leftArrow;
                hands.tap(random_.pointIn(worldBox(arrow)));
            }
            return true;
        }
        if (look.layerClass == "MainScreen" && random_.chance(kPlayButtonChance)) {
            auto* title = findNode<MainScreen>(scene);
            if (!title || !title->playButton) return false;
            hands.tap(random_.pointIn(worldBox(title->playButton)));
            return true;
        }
        return false;
    }

    const MonkeyOptions& options_;
    MonkeyReport& report_;
    MonkeyRandom random_;
    std::chrono::steady_clock::time_point wallStart_;
    double nextProgressAt_ = 0;
    std::string settingsFolder_;
    std::unique_ptr<HeadlessSession> session_;
    std::unique_ptr<MonkeyHands> hands_;
    const ScriptRecorder* recorder_ = nullptr;  // the running life's

    std::string lastLayer_;
    RoomCoverage* room_ = nullptr;  // the room running, else null
    long roomEvents_ = 0;
    long roomBudget_ = 0;
    double roomStartedAt_ = 0;
    bool panelSeen_ = false;
    int wantedRoom_ = 1;
    bool helped_ = false;         // this visit gets the helping hand
    long roomVisits_ = 0;
    ToolOffsets toolOffsets_;     // what the helping hand learnt in this life
};

}  // namespace

// --- The report -----------------------------------------------------------------------------------

std::string MonkeyReport::describe() const {
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "monkey: %ld events, %ld app starts, %.1f s of game time, %.1f s wall\n", events,
                  lives, gameSeconds, wallSeconds);
    text += line;
    for (const auto& [number, room] : rooms) {
        std::snprintf(line, sizeof line, "  room %d (%s, %s): entered %ld times, highest %s %d, panel opened %ld times\n",
                      number, roomCaption(number), room.sceneClass.c_str(), room.entries,
                      *room.progressField ? room.progressField : "progress", room.highestProgress, room.panelsOpened);
        text += line;
    }
    std::string missing;
    for (int number = 1; number <= kRoomCount; ++number) {
        // Piece by piece: " " + std::to_string(...) trips a false -Wrestrict of g++ 12.
        if (!rooms.count(number)) {
            missing += ' ';
            missing += std::to_string(number);
        }
    }
    if (!missing.empty()) text += "  rooms never entered:" + missing + "\n";
    std::snprintf(line, sizeof line, "  exit popups opened: %ld\n  events:", popupsOpened);
    text += line;
    for (const auto& [kind, count] : eventKinds) {
        std::snprintf(line, sizeof line, " %s %ld,", kind.c_str(), count);
        text += line;
    }
    if (!eventKinds.empty()) text.pop_back();
    text += "\n";
    return text;
}

MonkeyReport playMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    MonkeyRun(options, report).play();
    return report;
}

int runMonkey(const MonkeyOptions& options, std::FILE* out, std::FILE* err) {
    const MonkeyReport report = playMonkey(options);
    std::fputs(report.describe().c_str(), out);
    std::fflush(out);
    if (!report.failed) return kMonkeyOk;
    const std::string path = options.replayPath.empty()
                                 ? "monkey-" + std::to_string(options.seed) + "-replay.txt"
                                 : options.replayPath;
    std::fprintf(err, "monkey: seed %llu, event %ld (life %ld, %.2f s into it): invariant failed: %s\n",
                 static_cast<unsigned long long>(options.seed), report.failedEvent, report.failedLife,
                 report.failedAt, report.failure.c_str());
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fputs(report.replay.c_str(), file);
        std::fclose(file);
        std::fprintf(err, "monkey: replay script written to %s (nestsweep --headless --script %s)\n", path.c_str(),
                     path.c_str());
    } else {
        std::fprintf(err, "monkey: cannot write the replay script to %s\n", path.c_str());
    }
    std::fprintf(err, "--- replay script ---\n%s--- end of replay script ---\n", report.replay.c_str());
    return kMonkeyFailed;
}

}  // namespace automation

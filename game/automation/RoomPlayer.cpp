// RoomPlayer: the frame loop, the stage lines and the turns (see RoomPlayer.h). The finger's
// moves and the tasks done while holding something are in RoomPlayerMoves.cpp.
#include "automation/RoomPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/runner.h"

namespace automation {

namespace {
constexpr double kSettleSeconds = 0.25;     // a child looks before it reaches out
constexpr double kCuriousWatchSeconds = 1.0;
constexpr double kOnARollWaitSeconds = 2.0;
constexpr double kLookAgainSeconds = 0.5;
constexpr int kPressFrames = 2;
constexpr int kHintReactionFrames = 12;     // how long a press waits for the hints to answer
constexpr std::size_t kRememberedTries = 6;
// A hint that nothing answers this often in a row (a hand on a piece already placed, a ring on
// something locked) is no help for now: the child tries something of its own in between.
constexpr int kFruitlessBeforeCurious = 4;
// Where a press goes, by how often the same marked point was pressed before: on the mark, then
// lower (a family B arrow stands 40 to 50 above its target), then a little higher.
constexpr engine::Vec2 kPressShifts[] = {{0, 0}, {0, -40}, {0, -80}, {0, 20}};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

RoomPlayer::RoomPlayer(HeadlessSession& session, ToolOffsets& offsets, std::string label,
                       PlayLimits limits, PlayObserver* observer, std::FILE* log)
    : session_(session), offsets_(offsets), label_(std::move(label)), limits_(limits),
      observer_(observer), log_(log) {}

// --- Frames and looks ------------------------------------------------------------------------------

void RoomPlayer::frame() {
    session_.step();
    look_ = ScreenLook::of(session_.runner());
    history_.observe(look_, session_.now());
    if (look_.inRoom && look_.progress != stage_) {
        endStage();
        beginStage(look_.progress);
    }
    // A family B room's task is worked in a close-up's steps: the demo pictures each (watched
    // only when someone is told, so that the bot's frame costs no more otherwise).
    const bool familyB = std::string_view(look_.progressField) == "toolNumber";
    if (observer_ && familyB && stage_ >= 0 && closeUpSteps_.observe(look_, session_.now(), session_.isFingerDown())) {
        observer_->stepBegan(stage_, ++step_);
    }
}

void RoomPlayer::frames(int n) {
    for (int i = 0; i < n && !session_.hasEnded(); ++i) frame();
}

bool RoomPlayer::waitFor(const std::function<bool()>& done, double seconds) {
    const double end = session_.now() + seconds;
    while (!done()) {
        if (session_.now() >= end || session_.hasEnded()) return false;
        frame();
    }
    return true;
}

bool RoomPlayer::interrupted() const {
    return look_.panelOpen || !look_.inRoom || look_.exitPopupOpen || session_.hasEnded();
}

void RoomPlayer::beginStage(int stage) {
    // A recording of the run says where each stage begins, so that a part of it can be cut out.
    session_.noteInRecording("# " + label_ + " " + (*look_.progressField ? look_.progressField : "stage") + " " +
                             std::to_string(stage) + " begins");
    stage_ = stage;
    closeUpSteps_.reset();
    step_ = 1;
    stageStart_ = session_.now();
    stageTouches_ = session_.touchCount();
    stageWall_ = std::chrono::steady_clock::now();
    stageTries_ = 0;
    stageAnnounced_ = false;
    midAnnounced_ = false;
    firstPressShown_ = false;
    pressAttempts_.clear();
    fruitlessPresses_ = 0;
    curiousTried_.clear();
    curiousSeen_.clear();
    curiousRoundTries_ = 0;
    curiousRounds_ = 0;
    onARoll_ = false;
    putAway_.clear();
    lastTries_.clear();
    handEndsLetGo_.clear();
}

void RoomPlayer::endStage() {
    if (stage_ < 0) return;
    StageFigures figures{stage_, session_.now() - stageStart_, session_.touchCount() - stageTouches_,
                         secondsSince(stageWall_)};
    result_.stages.push_back(figures);
    if (log_) {
        std::fprintf(log_, "%s %s %d: %.1f s, %ld touches, %.2f s wall\n", label_.c_str(),
                     *look_.progressField ? look_.progressField : "stage", figures.stage,
                     figures.gameSeconds, figures.touches, figures.wallSeconds);
        std::fflush(log_);
    }
    stage_ = -1;
}

void RoomPlayer::noteTry(const std::string& what) {
    if (std::getenv("NESTSWEEP_BOT_TRACE")) std::fprintf(stderr, "  [%d %.1f] %s\n", stage_, session_.now(), what.c_str());
    lastTries_.push_back(what);
    if (lastTries_.size() > kRememberedTries) lastTries_.erase(lastTries_.begin());
}

std::string RoomPlayer::giveUpReport(const std::string& why) const {
    std::string text = label_ + " " + (*look_.progressField ? look_.progressField : "stage") + " " +
                       std::to_string(stage_) + ": " + why + "; it saw: " + look_.hints.describe();
    if (!curiousSeen_.empty()) {
        text += "; the curious rule tried:";
        for (const std::string& seen : curiousSeen_) text += " " + seen;
    }
    if (!lastTries_.empty()) {
        text += "; last tries:";
        for (const std::string& t : lastTries_) text += " [" + t + "]";
    }
    return text;
}

// --- The room --------------------------------------------------------------------------------------

RoomPlay RoomPlayer::play() {
    const auto wallStart = std::chrono::steady_clock::now();
    const double gameStart = session_.now();
    const long touchStart = session_.touchCount();
    result_ = RoomPlay{};
    history_.clear();
    frame();
    result_.roomClass = look_.roomClass;
    result_.progressField = look_.progressField;

    while (true) {
        if (look_.panelOpen) {
            result_.finished = true;
            if (observer_) observer_->levelComplete(stage_);
            break;
        }
        if (limits_.stages > 0 && static_cast<int>(result_.stages.size()) >= limits_.stages) break;
        if (session_.hasEnded() || !look_.inRoom) {
            result_.finding = label_ + ": the room left the screen (now " +
                              (look_.layerClass.empty() ? std::string("nothing") : look_.layerClass) + " runs)";
            break;
        }
        if (session_.isFingerDown()) release();
        if (look_.exitPopupOpen) {
            // Never meant: the bot leaves the menu button alone. Say no and go on.
            noteTry("exit popup: NO");
            session_.touchDown(engine::Vec2(look_.exitPopupNo.midX(), look_.exitPopupNo.midY()));
            frame();
            release();
            frames(30);
            continue;
        }
        if (stageTries_ >= limits_.triesPerStage) {
            result_.finding = giveUpReport("gave up after " + std::to_string(stageTries_) + " tries");
            break;
        }
        if (session_.now() - stageStart_ > limits_.secondsPerStage) {
            result_.finding = giveUpReport("gave up after " + std::to_string(static_cast<int>(limits_.secondsPerStage)) +
                                           " s of game time");
            break;
        }
        const int stage = stage_;
        // A child whose last try of its own in this stage put something in place goes on
        // sooner than one still waiting to be shown what to do.
        const bool hinted = waitFor(
            [&] { return look_.hints.any() || look_.panelOpen || interrupted() || stage_ != stage; },
            onARoll_ ? std::min(limits_.hintWaitSeconds, kOnARollWaitSeconds) : limits_.hintWaitSeconds);
        if (look_.panelOpen || interrupted() || stage_ != stage) continue;
        if (hinted) {
            hintTurn();
        } else {
            curiousTurn();
            if (curiousRounds_ >= limits_.curiousRounds) {
                result_.finding = giveUpReport("no hint for " + std::to_string(static_cast<int>(limits_.hintWaitSeconds)) +
                                               " s and nothing tried brought one or moved the stage on");
                break;
            }
        }
    }
    if (session_.isFingerDown()) release();
    endStage();
    result_.gameSeconds = session_.now() - gameStart;
    result_.touches = session_.touchCount() - touchStart;
    result_.wallSeconds = secondsSince(wallStart);
    return result_;
}

// --- Turns -----------------------------------------------------------------------------------------

void RoomPlayer::announceMidTask(int stage) {
    if (midAnnounced_ || stage != stage_) return;
    midAnnounced_ = true;
    if (observer_) observer_->midTask(stage_);
}

engine::Vec2 RoomPlayer::pressPoint(engine::Vec2 marked, bool arrow) {
    const long key = std::lround(marked.x / 20.0f) * 100000 + std::lround(marked.y / 20.0f);
    const int attempts = pressAttempts_[key]++;
    // The shift that worked last comes first: in one room the marks stand alike over their things.
    lastShift_ = ((arrow ? pressShift_ : 0) + attempts) % 4;
    return marked + kPressShifts[lastShift_];
}

void RoomPlayer::hintTurn() {
    waitFor([] { return false; }, kSettleSeconds);
    if (!look_.hints.any() || interrupted()) return;
    if (!stageAnnounced_) {
        stageAnnounced_ = true;
        if (observer_) observer_->stageBegan(stage_);
    }
    if (fruitlessPresses_ >= kFruitlessBeforeCurious) {
        fruitlessPresses_ = 0;
        curiousTurn();
        return;
    }
    ++stageTries_;
    const HintView hints = look_.hints;
    bool answered = false;
    if (hints.ring) {
        answered = pressAndPlay(pressPoint(hints.ringAt, false), Aim::Ring);
    } else if (hints.hand) {
        answered = pressAndPlay(hints.handFrom, Aim::Hand);
    } else if (!hints.arrows.empty()) {
        // The arrow pressed least often so far, the lowest number first among equals.
        const MarkedPoint* pick = &hints.arrows.front();
        int fewest = 1 << 30;
        for (const MarkedPoint& a : hints.arrows) {
            const long key = std::lround(a.at.x / 20.0f) * 100000 + std::lround(a.at.y / 20.0f);
            const int attempts = pressAttempts_.count(key) ? pressAttempts_[key] : 0;
            if (attempts < fewest) {
                fewest = attempts;
                pick = &a;
            }
        }
        answered = pressAndPlay(pressPoint(pick->at, true), Aim::NumberedArrow);
    } else if (hints.arrow) {
        answered = pressAndPlay(pressPoint(hints.arrowAt, true), Aim::Arrow);
    }
    if (answered) {
        if (!hints.ring && !hints.hand) pressShift_ = lastShift_;
        fruitlessPresses_ = 0;
        curiousTried_.clear();
        curiousRoundTries_ = 0;
        curiousRounds_ = 0;
    } else {
        ++fruitlessPresses_;
        // Nothing answered: the child looks a moment before it tries again (a hint left over
        // from the last step may be about to go, or the next one about to show).
        const int stage = stage_;
        waitFor([&] { return !look_.hints.sameAs(hints) || interrupted() || stage_ != stage; }, kLookAgainSeconds);
    }
}

void RoomPlayer::curiousTurn() {
    if (!stageAnnounced_) {
        stageAnnounced_ = true;
        if (observer_) observer_->stageBegan(stage_);
    }
    std::vector<const SeenSprite*> order =
        history_.curiousOrder(look_, session_.now(), curiousTried_, look_.menuButton);
    if (order.empty() || curiousRoundTries_ >= limits_.curiousCandidates) {
        ++curiousRounds_;
        curiousTried_.clear();
        curiousRoundTries_ = 0;
        return;
    }
    const SeenSprite& pick = *order.front();
    curiousTried_.push_back(pick.sprite);
    ++curiousRoundTries_;
    const std::string notice = history_.noticeOf(pick.sprite, session_.now());
    const std::string seen = std::string(pick.picture) + "@" + describePoint(pick.centre()) + (notice.empty() ? "" : " (" + notice + ")");
    if (curiousSeen_.size() < 40) curiousSeen_.push_back(seen);
    ++stageTries_;
    const int stage = stage_;
    putInPlace_ = false;
    pressAndPlay(pick.centre(), Aim::Curious);
    if (putInPlace_ && stage_ == stage) {
        // It did something: the patience of a fresh start, but what did nothing so far (a part
        // already fitted among them) waits until everything else was tried.
        curiousRoundTries_ = 0;
        curiousRounds_ = 0;
        onARoll_ = true;
    }
    waitFor([&] { return look_.hints.any() || interrupted() || stage_ != stage; }, kCuriousWatchSeconds);
}

bool RoomPlayer::pressAndPlay(engine::Vec2 at, Aim aim) {
    static const char* const kAimNames[] = {"ring", "arrow", "numbered arrow", "hand", "curious"};
    noteTry(std::string("press ") + kAimNames[static_cast<int>(aim)] + " at " + describePoint(at));
    Grip grip;
    grip.aim = aim;
    grip.before = look_.hints;
    grip.at = at;
    grip.stage = stage_;
    std::unordered_map<const engine::Sprite*, engine::Vec2> placesBefore;  // pointers only compared
    for (const SeenSprite& s : look_.sprites) placesBefore[s.sprite] = s.position;
    session_.touchDown(at);
    history_.pressed(session_.now());
    if (!firstPressShown_ && observer_) observer_->midTask(stage_);
    firstPressShown_ = true;
    frames(kPressFrames);
    grip.held = findFollower(at, grip.tool);
    if (grip.held) {
        auto found = placesBefore.find(grip.held);
        grip.heldFrom = found != placesBefore.end() ? found->second : at;
    }
    if (grip.tool.empty()) {
        if (const SeenSprite* under = look_.topmostAt(at)) grip.tool = under->picture;
    }
    const HintView before = grip.before;
    waitFor([&] { return !look_.hints.sameAs(before) || interrupted(); }, kHintReactionFrames / 60.0);
    const bool hintsChanged = !look_.hints.sameAs(grip.before);
    const bool answered = hintsChanged || grip.held || stageMoved(grip.stage);
    if (!interrupted() && answered) {
        if (aim == Aim::Curious || !grip.held) announceMidTask(grip.stage);
        playHeld(grip, hintsChanged);
    }
    release();
    return answered;
}

void RoomPlayer::playHeld(Grip& grip, bool hintsChanged) {
    if (grip.aim == Aim::Hand && (grip.held || hintsChanged)) {
        // Along the hand: to where it slides, then work there until something else shows.
        const engine::Vec2 to = grip.before.handTo;
        slideTo(to);
        const HintView shown = look_.hints;
        const auto done = [&] { return stageMoved(grip.stage) || (look_.hints.any() && !look_.hints.sameAs(shown)); };
        if (letGoAtHandEnd(grip, to, done)) return;
        workOn(grip, to, done);
        return;
    }
    for (int round = 0; round < 3; ++round) {
        if (interrupted() || stageMoved(grip.stage)) return;
        const HintView hints = look_.hints;
        if (!hints.arrows.empty() && (grip.held || hintsChanged)) {
            rubArrows(grip);
        } else if (hints.arrow && (grip.held || hintsChanged)) {
            carryTo(grip, hints.arrowAt);
            return;
        } else if (hints.hand && grip.held) {
            slideTo(hints.handTo);
            workOn(grip, hints.handTo, [&] { return stageMoved(grip.stage) || !look_.hints.sameAs(hints); });
            return;
        } else if (grip.held && !hints.any()) {
            putInPlace_ = carryOverShapes(grip);
            if (putInPlace_) putAway_.push_back(grip.held);
            return;
        } else {
            return;  // a tap: it did what it does
        }
        if (!grip.held || look_.hints.ring || !stillFollows(grip)) return;
    }
}

}  // namespace automation

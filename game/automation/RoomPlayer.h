// RoomPlayer: plays the running room to its level-complete panel the way a child would, from
// what the screen shows only (automation/ScreenLook.h): it presses what the ring marks, rubs
// the held tool over the points the numbered arrows mark until each arrow goes (learning where
// each tool works, automation/ToolOffsets.h), drags along the hand, carries a held item to the
// point the single arrow marks, and where no hint shows it does what a curious child does: taps
// what just appeared, pulses, blinks or stands above the room, and carries what it holds over
// the shapes on screen, then sweeps it across the pictures and lets go of it over them
// (automation/SceneHistory.h). What an
// open close-up's backdrop covers it does not see. It never reads a room's fields or tables;
// the room's progress number is read only to print one line per stage.
// Gives up on a stage after a bounded number of tries and says what it saw. Steps the session
// itself, one 1/60 s frame at a time, at full speed.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "automation/CloseUpSteps.h"
#include "automation/HeadlessSession.h"
#include "automation/SceneHistory.h"
#include "automation/ScreenLook.h"
#include "automation/ToolOffsets.h"

namespace automation {

/// Figures of one stage as the bot played it.
struct StageFigures {
    int stage = 0;
    double gameSeconds = 0;
    long touches = 0;
    double wallSeconds = 0;
};

/// How a room went.
struct RoomPlay {
    bool finished = false;           ///< the level-complete panel opened
    std::string roomClass;
    const char* progressField = "";  ///< "stage" or "toolNumber"
    std::vector<StageFigures> stages;
    std::string finding;             ///< why it stopped short ("" when finished)
    double gameSeconds = 0;
    long touches = 0;
    double wallSeconds = 0;
};

/// Told when each stage begins and when its task is under way (the demo takes screenshots).
class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    /// The bot is about to act for the first time in `stage`.
    virtual void stageBegan(int stage) { (void)stage; }
    /// The finger is on the task in `stage`: called at the stage's first press (where a tap ends
    /// the stage at once, that is all there is), and again when something first reacts to it.
    virtual void midTask(int stage) { (void)stage; }
    /// In a family B room, whose tasks are worked in a close-up's steps: step `step` (2, 3...)
    /// of `stage` has begun, its tool come in (automation/CloseUpSteps.h).
    virtual void stepBegan(int stage, int step) {
        (void)stage;
        (void)step;
    }
    /// The level-complete panel has opened in `stage` (the room's last).
    virtual void levelComplete(int stage) { (void)stage; }
};

/// The bounds of patience.
struct PlayLimits {
    double hintWaitSeconds = 5.0;   ///< no hint this long: the curious rule
    int triesPerStage = 80;         ///< presses and curious taps before giving up on a stage
    double secondsPerStage = 300;   ///< game seconds before giving up on a stage
    int curiousCandidates = 15;     ///< things tried per round of the curious rule
    int curiousRounds = 2;
    /// 0: play to the panel; else stop (not finished, no finding) once this many stages have
    /// ended (the monkey's helping hand plays one stage at a time).
    int stages = 0;
};

class RoomPlayer {
public:
    /// `label` names the room in the lines printed to `log` ("room 1"); `log` may be null.
    RoomPlayer(HeadlessSession& session, ToolOffsets& offsets, std::string label,
               PlayLimits limits = {}, PlayObserver* observer = nullptr, std::FILE* log = nullptr);

    /// Plays the room that runs now until its panel opens or the bot gives up.
    RoomPlay play();

private:
    enum class Aim { Ring, Arrow, NumberedArrow, Hand, Curious };
    /// What the finger found when it went down.
    struct Grip {
        Aim aim = Aim::Ring;
        HintView before;                 ///< the hints before the press
        engine::Vec2 at;                 ///< where the finger went down
        const engine::Sprite* held = nullptr;  ///< what follows the finger (null: nothing seen)
        engine::Vec2 heldFrom;           ///< where the held thing was before it was taken
        std::string tool;                ///< the held thing's picture (the offsets' key)
        int stage = 0;
    };
    /// States of the sprites around a point, to tell whether rubbing there does something.
    struct Snapshot {
        struct Item {
            const engine::Sprite* sprite;
            engine::Vec2 position;
            int opacity;
            bool shown;
            float scaleX, scaleY;
            std::string picture;
        };
        std::vector<Item> items;
        std::vector<float> bars;
    };

    // --- Frames and looks (RoomPlayer.cpp) -----------------------------------------------------
    void frame();
    void frames(int n);
    bool waitFor(const std::function<bool()>& done, double seconds);
    bool interrupted() const;
    bool stageMoved(int since) const { return look_.progress != since; }
    void beginStage(int stage);
    void endStage();
    void noteTry(const std::string& what);
    std::string giveUpReport(const std::string& why) const;

    // --- Turns (RoomPlayer.cpp) ----------------------------------------------------------------
    void hintTurn();
    void curiousTurn();
    /// Returns whether anything answered the press (hints, something held, the stage).
    bool pressAndPlay(engine::Vec2 at, Aim aim);
    void playHeld(Grip& grip, bool hintsChanged);
    /// Where to press for a mark: on it, then lower or higher as the same mark is pressed again;
    /// for arrows the shift that answered last comes first.
    engine::Vec2 pressPoint(engine::Vec2 marked, bool arrow);
    /// Tells the observer once per stage that the task is under way, if `stage` still runs.
    void announceMidTask(int stage);

    // --- The finger (RoomPlayerMoves.cpp) ------------------------------------------------------
    const engine::Sprite* findFollower(engine::Vec2 at, std::string& picture);
    bool stillFollows(const Grip& grip);
    void slideTo(engine::Vec2 to);
    void rubAround(engine::Vec2 centre, int moves);
    void release();
    Snapshot snapshot(engine::Vec2 around) const;
    bool changedSince(const Snapshot& before) const;

    // --- Tasks while holding (RoomPlayerMoves.cpp) ---------------------------------------------
    void rubArrows(Grip& grip);
    bool workOn(Grip& grip, engine::Vec2 marked, const std::function<bool()>& done);
    bool carryTo(Grip& grip, engine::Vec2 marked);

    // --- With something in hand and no hint (RoomPlayerCarry.cpp) -------------------------------
    /// Carries what is held over the shapes on screen, most striking first, rubbing where one
    /// reacts; when none takes it, sweeps it across the pictures and lets go of it over the
    /// shapes. Returns whether it was put in place.
    bool carryOverShapes(Grip& grip);
    /// Sweeps the held thing's box across `area` in rows closer than its half size; returns
    /// whether it was put in place (it stopped following the finger) on the way.
    bool sweepHeld(Grip& grip, engine::Rect area, const std::string& name);
    /// Whether the held thing still sits where it sat against the finger (`grab`), checked by
    /// a nudge of the finger when it seems to have stayed behind.
    bool heldStaysWith(Grip& grip, engine::Vec2 grab);
    bool heldStop(const Grip& grip) const;

    // --- Letting go to see whether it stays (RoomPlayerLetGo.cpp) -------------------------------
    /// At the end of a hand that rubbing there does not answer: lets go, once per hand end and
    /// stage. Returns whether it let go (the turn is then over).
    bool letGoAtHandEnd(Grip& grip, engine::Vec2 to, const std::function<bool()>& done);
    /// Lets the held thing go over spots of the shapes in turn, each shape's middle first, and
    /// takes it again each time it comes back, until one keeps it. Returns whether one did;
    /// leaves the finger up when the thing could not be taken again.
    bool letGoOverShapes(Grip& grip, const std::vector<engine::Rect>& shapes);
    /// Lets go where the finger is and watches the thing come to rest: true when it did not
    /// come back to where it was taken from (it was put in place).
    bool letGoAndSee(Grip& grip);
    /// Takes the thing that came back once more (it may refuse a moment); whether it follows.
    bool takeAgain(Grip& grip);

    static constexpr int kRubChunk = 20;
    static constexpr int kMostChunks = 30;  // 600 moves: far more than a 255-opacity target needs

    HeadlessSession& session_;
    ToolOffsets& offsets_;
    std::string label_;
    PlayLimits limits_;
    PlayObserver* observer_;
    std::FILE* log_;

    ScreenLook look_;
    SceneHistory history_;
    CloseUpSteps closeUpSteps_;
    int step_ = 1;                                    // the close-up step of the stage
    RoomPlay result_;
    // The stage being played.
    int stage_ = -1;
    double stageStart_ = 0;
    long stageTouches_ = 0;
    std::chrono::steady_clock::time_point stageWall_;
    int stageTries_ = 0;
    bool stageAnnounced_ = false;
    bool midAnnounced_ = false;
    bool firstPressShown_ = false;
    std::map<long, int> pressAttempts_;               // by rounded marked point
    std::vector<const engine::Sprite*> curiousTried_; // this round, pointers only compared
    std::vector<std::string> curiousSeen_;            // what the curious rule tried, for reports
    int curiousRoundTries_ = 0;                       // curious tries this round
    int curiousRounds_ = 0;
    bool putInPlace_ = false;                         // the last carry put what was held in place
    std::vector<const engine::Sprite*> putAway_;      // what the bot put in place this stage
    bool onARoll_ = false;                            // a curious try put something in place this stage
    int pressShift_ = 0;                              // the shift that last made a press answer
    int lastShift_ = 0;                               // the shift of the last press
    int fruitlessPresses_ = 0;                        // hint presses in a row nothing answered
    std::vector<std::string> lastTries_;              // the last few things done, for reports
    std::vector<long> handEndsLetGo_;                 // this stage's hand ends let go at, by rounded point
    bool placedBefore_ = false;                       // a let-go put something in place this run
    engine::Vec2 lastPlacedAt_;                       // where it was let go then
};

}  // namespace automation

// ScriptReader: the line-oriented script language of `nestsweep --headless --script FILE`, read
// from text into commands by one pure function (no game, no files: it can be fuzzed). One
// command a line; `#` at the start of a word begins a comment; blank lines are skipped.
// Does not run anything: ScriptRunner does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace automation {

/// What one script line asks for.
enum class ScriptOp {
    Wait,      ///< wait SECONDS: that much game time, a frame at a time
    Down,      ///< down X Y: the finger goes down (design points, origin bottom-left)
    Move,      ///< move X Y
    Up,        ///< up X Y
    Drag,      ///< drag X1 Y1 X2 Y2 SECONDS: down, a move every frame along the line, up
    Back,      ///< back: the back key, pressed and released
    Dump,      ///< dump: the running scene as one line of JSON on standard output
    Shot,      ///< shot FILE.png: a software-rendered screenshot
    Seed,      ///< seed N: seeds the engine's random generator
    Settings,  ///< settings DIR: the settings folder (before the game starts only)
    NewSettings,  ///< newsettings: a new empty settings folder for this run, removed at its end
    Set,       ///< set KEY VALUE: a stored setting (true, false or a whole number), before the start
    Check,     ///< check: the monkey's invariants now (automation/MonkeyInvariants.h)
    Background,   ///< background: the app goes to the background, as the platform reports it
    Foreground,   ///< foreground: the app comes back to the front
    ResetRender,  ///< resetrender: the render device loses its textures, as a phone's GL context does
};

/// One command with its arguments.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;                 ///< 1-based line number in the script
    double numbers[5] = {};       ///< x, y (x1, y1, x2, y2) and seconds, in the order written
    std::uint32_t seed = 0;       ///< seed
    std::string path;             ///< shot, settings; the key of set
    std::string value;            ///< set: "true", "false" or a whole number
};

/// The first fault of a script.
struct ScriptError {
    int line = 0;          ///< 1-based
    std::string text;      ///< the line as written (without its line end)
    std::string message;   ///< what is wrong ("drag needs X1 Y1 X2 Y2 SECONDS")
    /// `script line 7: "drag 1 2 3": drag needs X1 Y1 X2 Y2 SECONDS`
    std::string describe() const;
};

/// A read script: the commands, or the first fault (then `commands` holds those before it).
struct ScriptParse {
    std::vector<ScriptCommand> commands;
    bool ok = true;
    ScriptError error;
};

/// The longest `wait` or `drag` accepted (game seconds): a typo such as 1e9 would otherwise
/// run for days of frames.
inline constexpr double kLongestScriptSeconds = 3600.0;
/// Coordinates are accepted within +- this many design points.
inline constexpr double kFarthestScriptPoint = 100000.0;

/// Reads a whole script. Never throws; any byte sequence gives commands or a fault.
ScriptParse parseScript(const std::string& text);

/// The lines of `text`, split at each '\n' (a '\r' before it dropped; no empty line after a last
/// '\n').
std::vector<std::string> textLines(const std::string& text);

}  // namespace automation

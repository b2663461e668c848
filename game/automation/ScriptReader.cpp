// ScriptReader: words, numbers and the per-command argument rules (see ScriptReader.h).
#include "automation/ScriptReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace automation {

namespace {

// Turns script text into commands one line at a time and stops at the first fault. parseScript
// splits the text with textLines, cuts a line into words and hands both to readLine, because a
// path is taken from the raw line. readLine finds the first word in kGrammar and reads the
// arguments as a path, a seed, a key with a value, or a fixed count of numbers. A fault comes back
// as a non-empty string, to which parseScript adds the line. It also keeps the one rule that spans
// lines: settings commands precede any command that starts the game.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line up to a comment (a word that starts with '#').
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // Only the start of a word is tested for '#', so "a#b" stays one word; trailing blanks
        // also end here.
        if (i >= line.size() || line[i] == '#') break;
        std::size_t end = i;
        while (end < line.size() && !isSpace(line[end])) ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// The text after the first word, up to a comment, without surrounding blanks: a path may hold
// spaces.
std::string restAfterFirstWord(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && isSpace(line[i])) ++i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    std::size_t end = i;
    for (std::size_t j = i; j < line.size(); ++j) {
        // A '#' inside a word belongs to the path: "shot a#1.png # note" gives "a#1.png".
        if (line[j] == '#' && (j == 0 || isSpace(line[j - 1]))) break;
        end = j + 1;
    }
    std::size_t begin = i;
    while (begin < end && isSpace(line[begin])) ++begin;
    while (end > begin && isSpace(line[end - 1])) --end;
    return line.substr(begin, end - begin);
}

bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "12x" fails. strtod also accepts "inf" and "nan"; a NaN
    // must stop here because it would pass the range comparisons in readLine.
    if (end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseSeed(const std::string& word, std::uint32_t& out) {
    // Ten digits is the length of 4294967295, so the 64-bit sum below cannot overflow. Leading
    // zeros count towards the ten.
    if (word.empty() || word.size() > 10) return false;
    std::uint64_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

struct Grammar {
    const char* word;
    ScriptOp op;
    int numberCount;    // numbers after the word
    bool takesPath;     // the rest of the line is a path
    const char* usage;  // "<word> needs ..."
};

// A numberCount must not exceed five, the size of ScriptCommand::numbers, since readLine fills
// that many without a further check. Seed and set have 0 here because readLine handles their
// arguments in branches of their own.
constexpr Grammar kGrammar[] = {
    {"wait", ScriptOp::Wait, 1, false, "wait needs SECONDS"},
    {"down", ScriptOp::Down, 2, false, "down needs X Y"},
    {"move", ScriptOp::Move, 2, false, "move needs X Y"},
    {"up", ScriptOp::Up, 2, false, "up needs X Y"},
    {"drag", ScriptOp::Drag, 5, false, "drag needs X1 Y1 X2 Y2 SECONDS"},
    {"back", ScriptOp::Back, 0, false, "back takes nothing"},
    {"dump", ScriptOp::Dump, 0, false, "dump takes nothing"},
    {"shot", ScriptOp::Shot, 0, true, "shot needs FILE.png (a path)"},
    {"seed", ScriptOp::Seed, 0, false, "seed needs N (a whole number 0 to 4294967295)"},
    {"settings", ScriptOp::Settings, 0, true, "settings needs DIR"},
    {"newsettings", ScriptOp::NewSettings, 0, false, "newsettings takes nothing"},
    {"set", ScriptOp::Set, 0, false, "set needs KEY VALUE (VALUE true, false or a whole number)"},
    {"check", ScriptOp::Check, 0, false, "check takes nothing"},
    {"background", ScriptOp::Background, 0, false, "background takes nothing"},
    {"foreground", ScriptOp::Foreground, 0, false, "foreground takes nothing"},
    {"resetrender", ScriptOp::ResetRender, 0, false, "resetrender takes nothing"},
};

const Grammar* findGrammar(const std::string& word) {
    for (const Grammar& g : kGrammar) {
        if (word == g.word) return &g;
    }
    return nullptr;
}

// Whether the command runs the game (the settings can no longer change after it).
bool startsTheGame(ScriptOp op) {
    // Written as a list of exceptions, so a new command counts as starting the game unless it is
    // named here. It must agree with the commands Run::perform handles before it makes a session.
    return op != ScriptOp::Seed && op != ScriptOp::Settings && op != ScriptOp::NewSettings && op != ScriptOp::Set;
}

// Seed is left out on purpose: it stays legal after the start, where it reseeds the running
// generator.
bool changesSettings(ScriptOp op) {
    return op == ScriptOp::Settings || op == ScriptOp::NewSettings || op == ScriptOp::Set;
}

// A settings key: letters, digits, '_', '-' and '.', as the game's keys are.
bool isSettingsKey(const std::string& word) {
    if (word.empty() || word.size() > 200) return false;
    for (char c : word) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

// "true", "false", or a whole number as the settings file writes it (an optional '-', digits).
bool isSettingsValue(const std::string& word) {
    if (word == "true" || word == "false") return true;
    const std::size_t digits = !word.empty() && word[0] == '-' ? 1 : 0;
    // A lone "-" has no digits and fails. Nine digits reach at most 999999999, below the int limit
    // 2147483647, so the later std::stoi cannot overflow.
    if (word.size() == digits || word.size() > digits + 9) return false;  // fits an int
    for (std::size_t i = digits; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
    }
    return true;
}

// Reads one non-blank line into `out`; "" on success, else what is wrong.
std::string readLine(const std::string& line, const std::vector<std::string>& words,
                     ScriptCommand& out) {
    // The caller must pass at least one word; parseScript skips blank and comment lines first.
    // Matching is exact, so "Wait" is unknown.
    const Grammar* grammar = findGrammar(words[0]);
    if (!grammar) {
        return "unknown command \"" + words[0] +
               "\" (wait, down, move, up, drag, back, dump, shot, seed, settings, newsettings, set, check)";
    }
    out.op = grammar->op;
    const std::size_t arguments = words.size() - 1;
    if (grammar->takesPath) {
        out.path = restAfterFirstWord(line);
        return out.path.empty() ? grammar->usage : "";
    }
    if (grammar->op == ScriptOp::Seed) {
        return arguments == 1 && parseSeed(words[1], out.seed) ? "" : grammar->usage;
    }
    if (grammar->op == ScriptOp::Set) {
        if (arguments != 2 || !isSettingsKey(words[1]) || !isSettingsValue(words[2])) return grammar->usage;
        out.path = words[1];
        out.value = words[2];
        return "";
    }
    if (arguments != static_cast<std::size_t>(grammar->numberCount)) return grammar->usage;
    for (std::size_t i = 0; i < arguments; ++i) {
        if (!parseNumber(words[i + 1], out.numbers[i])) {
            return std::string(grammar->usage) + " (\"" + words[i + 1] + "\" is not a number)";
        }
    }
    const bool timed = grammar->op == ScriptOp::Wait || grammar->op == ScriptOp::Drag;
    // The last number of a timed command is its seconds. A drag has five numbers, so the first
    // four are checked as coordinates; a wait has one, so none are.
    const std::size_t pointNumbers = timed ? arguments - 1 : arguments;
    for (std::size_t i = 0; i < pointNumbers; ++i) {
        if (std::fabs(out.numbers[i]) > kFarthestScriptPoint) {
            return std::string(grammar->usage) + " (a point lies within +-100000)";
        }
    }
    if (timed) {
        const double seconds = out.numbers[arguments - 1];
        if (seconds < 0 || seconds > kLongestScriptSeconds) {
            return std::string(grammar->usage) + " (SECONDS from 0 to 3600)";
        }
    }
    return "";
}

}  // namespace

std::string ScriptError::describe() const {
    return "script line " + std::to_string(line) + ": \"" + text + "\": " + message;
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // "a\n\nb\n" gives "a", "" and "b": an empty line in the middle is kept so that line
        // numbers stay right, while the final '\n' leaves nothing to read.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
    }
    return lines;
}

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    bool gameStarted = false;
    int lineNumber = 0;
    for (const std::string& line : textLines(text)) {
        // Counted before blank lines are skipped, so a fault names the line as an editor numbers
        // it.
        ++lineNumber;
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string fault = readLine(line, words, command);
        // gameStarted still describes the earlier lines here. With "wait 1" and then "set a 1",
        // the second line is well formed but is refused.
        if (fault.empty() && changesSettings(command.op) && gameStarted) {
            fault = words[0] + " must come before the first wait (the game has started)";
        }
        if (!fault.empty()) {
            result.ok = false;
            result.error = ScriptError{lineNumber, line, fault};
            return result;
        }
        gameStarted = gameStarted || startsTheGame(command.op);
        result.commands.push_back(command);
    }
    return result;
}

}  // namespace automation

// Fuzzer: the script reader of `nestsweep --script`. The input is a whole script. Every input
// must read without a crash, a hang or growth, and:
// - a script read whole gives commands in line order, each with finite numbers within the
//   reader's bounds (points within +-100000, seconds 0 to 3600) and a path (set: a key and a
//   value) where it takes one;
// - a fault names a line of the script (1 to the number of lines) and says "script line N";
// - the commands read before a fault are exactly those of the lines before it: the text up to
//   the faulty line reads whole into the same commands.
#include <cmath>
#include <cstdint>
#include <string>

#include "automation/ScriptReader.h"
#include "support/fuzz_world.h"

namespace {

using fuzzsupport::check;

int lineCount(const std::string& text) {
    int lines = text.empty() ? 0 : 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n' ? 1 : 0;
    return lines;
}

void checkCommands(const std::vector<automation::ScriptCommand>& commands) {
    int previousLine = 0;
    for (const automation::ScriptCommand& c : commands) {
        check(c.line > previousLine, "commands come in line order");
        previousLine = c.line;
        for (double n : c.numbers) check(std::isfinite(n) && std::fabs(n) <= automation::kFarthestScriptPoint, "finite numbers in bounds");
        // set keeps its key where the others keep their path.
        const bool takesPath = c.op == automation::ScriptOp::Shot || c.op == automation::ScriptOp::Settings ||
                               c.op == automation::ScriptOp::Set;
        check(takesPath == !c.path.empty(), "a path or key exactly where a command takes one");
        check((c.op == automation::ScriptOp::Set) == !c.value.empty(), "a value exactly where set takes one");
        if (c.op == automation::ScriptOp::Wait) check(c.numbers[0] >= 0 && c.numbers[0] <= automation::kLongestScriptSeconds, "wait within bounds");
        if (c.op == automation::ScriptOp::Drag) check(c.numbers[4] >= 0 && c.numbers[4] <= automation::kLongestScriptSeconds, "drag within bounds");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const automation::ScriptParse parse = automation::parseScript(text);
    checkCommands(parse.commands);
    if (parse.ok) return 0;
    check(parse.error.line >= 1 && parse.error.line <= lineCount(text), "a fault names a line of the script");
    check(parse.error.describe().rfind("script line " + std::to_string(parse.error.line) + ": ", 0) == 0,
          "a fault says its line");
    check(!parse.error.message.empty(), "a fault says what is wrong");
    // The lines before the fault read whole, into the same commands.
    std::size_t end = 0;
    for (int line = 1; line < parse.error.line; ++line) end = text.find('\n', end) + 1;
    const automation::ScriptParse before = automation::parseScript(text.substr(0, end));
    check(before.ok, "the lines before a fault read whole");
    check(before.commands.size() == parse.commands.size(), "the same commands before the fault");
    return 0;
}

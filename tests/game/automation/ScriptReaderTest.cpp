// The script reader as a pure function: a script of every command reads into the right commands
// and numbers; each kind of malformed line stops the reading at that line with a message that
// names what is wrong. (There is no fuzz folder on main: these cases stand in for a fuzzer.)
#include <gtest/gtest.h>

#include "automation/ScriptReader.h"

namespace {

using automation::parseScript;
using automation::ScriptOp;

// One script goes through parseScript once. The order of the commands is checked first, then
// chosen fields by index, so a line added to or taken from the script shifts the indices and line
// numbers below.
TEST(ScriptReader, ReadsEveryCommandWithCommentsBlankLinesAndPathsWithSpaces) {
    // The settings, newsettings and set lines stand before the first wait because the reader
    // refuses them later. The layout varies on purpose: an indented line ending in \r\n, a line
    // holding only a tab, and a last line without a newline.
    const std::string script =
        "# a comment line\n"
        "seed 42\n"
        "settings /tmp/my settings  # where the settings go\n"
        "newsettings\n"
        "set dressup_key_1_2 -7\n"
        "set FirstTimeRateUs true\n"
        "\n"
        "   wait 1.5\r\n"
        "down 10 -20.5\n"
        "move 11 12\n"
        "up 13 14\n"
        "drag 1 2 3 4 0.5\n"
        "back\n"
        "dump # the scene\n"
        "shot /tmp/a b.png\n"
        "\t\n"
        "check\n"
        "wait 0";
    const automation::ScriptParse parse = parseScript(script);
    // Stops here on failure, since the checks below index into the commands.
    ASSERT_TRUE(parse.ok) << parse.error.describe();
    const ScriptOp ops[] = {ScriptOp::Seed, ScriptOp::Settings, ScriptOp::NewSettings, ScriptOp::Set,
                            ScriptOp::Set,  ScriptOp::Wait,     ScriptOp::Down,        ScriptOp::Move,
                            ScriptOp::Up,   ScriptOp::Drag,     ScriptOp::Back,        ScriptOp::Dump,
                            ScriptOp::Shot, ScriptOp::Check,    ScriptOp::Wait};
    // The sizes must match before the loop, which indexes both lists by the same i.
    ASSERT_EQ(parse.commands.size(), std::size(ops));
    for (std::size_t i = 0; i < std::size(ops); ++i) EXPECT_EQ(parse.commands[i].op, ops[i]) << "command " << i;
    EXPECT_EQ(parse.commands[0].seed, 42u);
    // The space inside the path stays, while the trailing comment and the two spaces before it are
    // cut off.
    EXPECT_EQ(parse.commands[1].path, "/tmp/my settings");
    // A set command keeps its key in path and its value as text, so -7 is compared as a string.
    EXPECT_EQ(parse.commands[3].path, "dressup_key_1_2");
    EXPECT_EQ(parse.commands[3].value, "-7");
    EXPECT_EQ(parse.commands[4].value, "true");
    EXPECT_EQ(parse.commands[5].line, 8);
    EXPECT_DOUBLE_EQ(parse.commands[5].numbers[0], 1.5);
    EXPECT_DOUBLE_EQ(parse.commands[6].numbers[1], -20.5);
    const double drag[] = {1, 2, 3, 4, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(parse.commands[9].numbers[i], drag[i]);
    EXPECT_EQ(parse.commands[12].path, "/tmp/a b.png");
    // 18 lines less one comment line and two blank ones give 15 commands, so index 14 is the
    // unterminated last line.
    EXPECT_EQ(parse.commands[14].line, 18);
}

struct Malformed {
    std::string script;
    int line;
    // Matched as a substring of the error's description, so a row may give only the part that
    // matters.
    std::string says;
    // The default suits rows whose first line is faulty.
    int readBefore = 0;  // commands read before the faulty line
};

TEST(ScriptReader, StopsAtTheFirstMalformedLineWithItsNumberAndWhatIsWrong) {
    const Malformed cases[] = {
        {"wait 1\nwait 2\n\n# c\n\nwait 3\ndrag 1 2 3\n", 7,
         "script line 7: \"drag 1 2 3\": drag needs X1 Y1 X2 Y2 SECONDS", 3},
        {"jump 1 2\n", 1, "unknown command \"jump\""},
        {"WAIT 1\n", 1, "unknown command \"WAIT\""},
        {"wait\n", 1, "wait needs SECONDS"},
        {"wait 1 2\n", 1, "wait needs SECONDS"},
        {"wait soon\n", 1, "(\"soon\" is not a number)"},
        {"wait 1x\n", 1, "\"1x\" is not a number"},
        {"wait nan\n", 1, "is not a number"},
        {"wait inf\n", 1, "is not a number"},
        {"wait 1e999\n", 1, "is not a number"},
        {"wait -1\n", 1, "SECONDS from 0 to 3600"},
        {"wait 1e9\n", 1, "SECONDS from 0 to 3600"},
        {"down 1\n", 1, "down needs X Y"},
        {"move 1 2 3\n", 1, "move needs X Y"},
        {"up 1 y\n", 1, "\"y\" is not a number"},
        {"down 1e7 0\n", 1, "within +-100000"},
        {"drag 1 2 3 4 -1\n", 1, "SECONDS from 0 to 3600"},
        {"back now\n", 1, "back takes nothing"},
        {"dump 1\n", 1, "dump takes nothing"},
        {"shot\n", 1, "shot needs FILE.png (a path)"},
        {"shot    # only a comment\n", 1, "shot needs FILE.png (a path)"},
        {"settings\n", 1, "settings needs DIR"},
        {"seed -1\n", 1, "seed needs N"},
        {"seed 4294967296\n", 1, "seed needs N"},
        {"seed 1.5\n", 1, "seed needs N"},
        {"newsettings now\n", 1, "newsettings takes nothing"},
        {"set FirstTimeRateUs\n", 1, "set needs KEY VALUE"},
        {"set FirstTimeRateUs yes\n", 1, "set needs KEY VALUE"},
        {"set a/b 1\n", 1, "set needs KEY VALUE"},
        {"set key 12345678901\n", 1, "set needs KEY VALUE"},
        {"check 1\n", 1, "check takes nothing"},
        {"wait 1\nnewsettings\n", 2, "newsettings must come before the first wait", 1},
        {"check\nset key 1\n", 2, "set must come before the first wait", 1},
        {"wait 1\nsettings /tmp/s\n", 2, "settings must come before the first wait", 1},
        {"down 1 2\nsettings /tmp/s\n", 2, "settings must come before the first wait", 1},
        {std::string("wait 1\nwa\0it 1\n", 15), 2, "unknown command", 1},
        {"\xff\xfe\n", 1, "unknown command"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.script);
        const automation::ScriptParse parse = parseScript(c.script);
        // A row that parses ends the whole test, while a mismatch in the checks below lets the
        // remaining rows run.
        ASSERT_FALSE(parse.ok);
        EXPECT_EQ(parse.error.line, c.line);
        EXPECT_NE(parse.error.describe().find(c.says), std::string::npos) << parse.error.describe();
        // A failed parse still hands back the commands read before the fault.
        EXPECT_EQ(static_cast<int>(parse.commands.size()), c.readBefore);
    }
}

}  // namespace

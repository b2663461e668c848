// What the automation tests share: a temporary folder, session options on this build's asset
// pack, an in-memory output stream for the tools' printed lines, and the desktop program run in a
// child process (its exit status and output).
#pragma once

#include <cstdio>
#include <string>

#include "automation/HeadlessSession.h"
#include "testkit/temporary_folder.h"

namespace automationtest {

/// A fresh folder under $TMPDIR (or /tmp), removed with everything in it.
using testkit::TemporaryFolder;

/// A headless session on the asset pack of this build, with its settings in `settingsFolder`
/// and the interstitial ready at once (the start-up screen counts fast).
automation::SessionOptions sessionOptions(const std::string& settingsFolder);

/// A FILE* the tools print to; text() reads back everything printed so far.
class CapturedOutput {
public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    std::FILE* file() { return file_; }
    std::string text();

private:
    std::FILE* file_;
};

/// The desktop program run with `arguments` (a shell fragment) and `input` on its standard
/// input; stdout and stderr kept apart.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};
ProgramRun runProgram(const std::string& arguments, const std::string& input = "");

/// How often `needle` occurs in `text`.
int countOf(const std::string& text, const std::string& needle);

}  // namespace automationtest

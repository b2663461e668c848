// AutomationKit (see AutomationKit.h).
#include "AutomationKit.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace automationtest {

namespace {
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}
}  // namespace

automation::SessionOptions sessionOptions(const std::string& settingsFolder) {
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = settingsFolder;
    options.adNetwork.interstitialAfterSeconds = 0.0;
    return options;
}

// tmpfile may return null, which the destructor and text() both check for.
CapturedOutput::CapturedOutput() : file_(std::tmpfile()) {}

CapturedOutput::~CapturedOutput() {
    if (file_) std::fclose(file_);
}

std::string CapturedOutput::text() {
    if (!file_) return "";
    std::fflush(file_);
    // The position is the end of the output because text() always moves back there before it
    // returns.
    const long end = std::ftell(file_);
    std::string content(static_cast<std::size_t>(end), '\0');
    std::rewind(file_);
    const std::size_t read = std::fread(content.data(), 1, content.size(), file_);
    content.resize(read);
    // Returns to the end so that later prints append; a stream also needs repositioning between
    // reading and writing.
    std::fseek(file_, 0, SEEK_END);
    return content;
}

// Without NESTSWEEP_EXECUTABLE nothing is started and the result keeps status -1 and empty
// outputs.
ProgramRun runProgram(const std::string& arguments, const std::string& input) {
    ProgramRun run;
#ifdef NESTSWEEP_EXECUTABLE
    TemporaryFolder folder;
    const std::string in = folder.path() + "/in.txt", out = folder.path() + "/out.txt",
                      err = folder.path() + "/err.txt";
    // The unnamed stream closes at the end of this statement, so the input is written out before
    // the command starts.
    std::ofstream(in, std::ios::binary) << input;
    // The paths are quoted against spaces, while the arguments stay unquoted for the shell to
    // split.
    const std::string command = "'" + std::string(NESTSWEEP_EXECUTABLE) + "' " + arguments + " <'" + in +
                                "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
#else
    (void)arguments;
    (void)input;
#endif
    return run;
}

int countOf(const std::string& text, const std::string& needle) {
    int count = 0;
    // The search resumes after the whole match, so overlaps are not counted: "aa" occurs twice in
    // "aaaa".
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

}  // namespace automationtest

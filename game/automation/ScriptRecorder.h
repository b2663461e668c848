// ScriptRecorder: writes what a headless session does (frames, the finger, the back key) as
// lines of the script language (automation/ScriptReader.h), so that a run can be played again
// exactly: consecutive frames become one `wait` of whole frames, points are written so that
// they read back as the same floats. The monkey keeps one per life for its replay script.
// Does not run anything and does not write files: the caller takes text().
#pragma once

#include <string>

#include "engine/math.h"

namespace automation {

class ScriptRecorder {
public:
    /// One frame of 1/60 s ran.
    void frame() { ++pendingFrames_; }
    /// "down", "move" or "up" at a design point.
    void touch(const char* verb, engine::Vec2 point);
    /// The back key.
    void back();
    /// Any other line (a command or a `# comment`), written as it stands.
    void line(const std::string& text);

    /// The script so far, the frames not yet written included.
    std::string text() const;
    /// Number of lines written so far.
    long lineCount() const { return lines_; }
    /// Bytes of the text held so far.
    std::size_t size() const { return text_.size(); }

private:
    void flushFrames();

    std::string text_;
    long pendingFrames_ = 0;
    long lines_ = 0;
};

/// A `wait` line of exactly `frames` frames of 1/60 s ("wait 0.016666667").
std::string waitLine(long frames);

}  // namespace automation

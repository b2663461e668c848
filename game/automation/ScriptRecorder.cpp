// ScriptRecorder (see ScriptRecorder.h).
#include "automation/ScriptRecorder.h"

#include <cstdio>

#include "automation/HeadlessSession.h"

namespace automation {

std::string waitLine(long frames) {
    // The runner waits lround(seconds / frame) frames: nine digits read back to the same count.
    char text[64];
    std::snprintf(text, sizeof text, "wait %.9g",
                  static_cast<double>(frames) * static_cast<double>(HeadlessSession::kFrameSeconds));
    return text;
}

void ScriptRecorder::touch(const char* verb, engine::Vec2 point) {
    // %.9g reads back to the same float, so the replayed touch lands on the same point.
    char text[96];
    std::snprintf(text, sizeof text, "%s %.9g %.9g", verb, static_cast<double>(point.x),
                  static_cast<double>(point.y));
    line(text);
}

void ScriptRecorder::back() { line("back"); }

void ScriptRecorder::line(const std::string& text) {
    flushFrames();
    text_ += text;
    text_ += '\n';
    ++lines_;
}

void ScriptRecorder::flushFrames() {
    if (pendingFrames_ == 0) return;
    const long frames = pendingFrames_;
    pendingFrames_ = 0;
    line(waitLine(frames));
}

std::string ScriptRecorder::text() const {
    if (pendingFrames_ == 0) return text_;
    return text_ + waitLine(pendingFrames_) + "\n";
}

}  // namespace automation

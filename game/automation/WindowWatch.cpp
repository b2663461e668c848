// WindowWatch (see WindowWatch.h).
#include "automation/WindowWatch.h"

#include <cmath>

#include "automation/MonkeyInvariants.h"
#include "automation/ScreenLook.h"
#include "automation/TouchTargets.h"
#include "engine/runner.h"
#include "engine/view.h"

namespace automation {

namespace {

// A world design point (origin bottom-left) as a window pixel (origin top-left).
engine::Vec2 toWindow(const engine::Runner& runner, engine::Vec2 design) {
    const engine::View* view = runner.view();
    // With no view there is nothing to map through, so the point comes back in design coordinates.
    if (!view) return design;
    const float height = view->designResolutionSize().height;
    // The flip uses the design height and comes before the scaling to the window: at height 768, y
    // = 700 becomes 68.
    return view->viewToFrame(engine::Vec2(design.x, height - design.y));
}

void appendBox(std::string& line, const engine::Runner& runner, engine::Rect box) {
    // With y pointing up, the top edge is origin.y + height. At one pixel per point and height
    // 768, a 50 x 30 box at (100, 200) gives " 100,538,50,30".
    const engine::Vec2 topLeft = toWindow(runner, engine::Vec2(box.origin.x, box.origin.y + box.size.height));
    const engine::Vec2 bottomRight = toWindow(runner, engine::Vec2(box.origin.x + box.size.width, box.origin.y));
    char text[64];
    // Width and height are rounded from the exact difference, not from rounded corners, so left +
    // width can be a pixel off the rounded right edge.
    std::snprintf(text, sizeof text, " %ld,%ld,%ld,%ld", std::lround(topLeft.x), std::lround(topLeft.y),
                  std::lround(bottomRight.x - topLeft.x), std::lround(bottomRight.y - topLeft.y));
    line += text;
}

}  // namespace

WindowWatch::WindowWatch(engine::Runner& runner, bool checkInvariants, bool tellScreen, std::FILE* out,
                         std::vector<std::string> allowedMissing)
    : runner_(runner), tellScreen_(tellScreen), out_(out) {
    // A null checker_ is how afterFrame knows that invariants are off.
    if (!checkInvariants) return;
    checker_ = std::make_unique<InvariantChecker>(runner);
    checker_->allowMissing(std::move(allowedMissing));
}

// Defined here because unique_ptr needs the complete InvariantChecker to delete it, and the header
// only declares that class.
WindowWatch::~WindowWatch() = default;

std::string WindowWatch::afterFrame(long frame) {
    std::string failure;
    if (checker_) {
        checker_->watchFrame();
        failure = checker_->check();
    }
    // Told even when a check has failed, so the driver still gets the line of the failing frame.
    if (tellScreen_) tell(frame);
    return failure;
}

void WindowWatch::tell(long frame) {
    const ScreenLook look = ScreenLook::of(runner_);
    // The "-" keeps the field count steady for a reader that splits at blanks.
    std::fprintf(out_, "frame %ld %.3f %s %d\n", frame, runner_.totalTime(),
                 look.layerClass.empty() ? "-" : look.layerClass.c_str(), look.progress);
    // Frames 0, 4, 8 and so on carry targets, taken from the same look as the frame line.
    if (frame % kTargetsEvery == 0) {
        const TouchTargets targets = TouchTargets::of(runner_, look);
        std::string line = "targets hints";
        for (const engine::Vec2& point : targets.hints) {
            const engine::Vec2 pixel = toWindow(runner_, point);
            char text[48];
            std::snprintf(text, sizeof text, " %ld,%ld", std::lround(pixel.x), std::lround(pixel.y));
            line += text;
        }
        // The section words are written even when their lists are empty, so they can serve as
        // separators.
        line += " buttons";
        for (const engine::Rect& box : targets.buttons) appendBox(line, runner_, box);
        line += " things";
        for (const engine::Rect& box : targets.things) appendBox(line, runner_, box);
        std::fprintf(out_, "%s\n", line.c_str());
    }
    std::fflush(out_);
}

}  // namespace automation

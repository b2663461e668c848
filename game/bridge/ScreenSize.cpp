// The screen size source (see ScreenSize.h).
#include "bridge/ScreenSize.h"

#include <utility>

namespace bridge {

namespace {
std::function<ScreenSize()>& sourceSlot() {
    static std::function<ScreenSize()> source;
    return source;
}
}  // namespace

void setScreenSizeSource(std::function<ScreenSize()> source) { sourceSlot() = std::move(source); }

ScreenSize currentScreenSize() { return sourceSlot() ? sourceSlot()() : kDesignSize; }

}  // namespace bridge

// AppDelegateHolder: the static holder of the application delegate.
#include "app/AppDelegateHolder.h"

#include <utility>

#include "app/AppDelegate.h"

namespace app {

namespace {

std::unique_ptr<engine::Application>& holder() {
    static std::unique_ptr<engine::Application> held;
    return held;
}

}  // namespace

engine::Application* holdAppDelegate(std::unique_ptr<engine::Application> delegate) {
    // Swapped in before the old one goes, so the holder never points at a destroyed object
    // while the old delegate's destructor runs.
    std::unique_ptr<engine::Application> previous = std::exchange(holder(), std::move(delegate));
    previous.reset();
    return holder().get();
}

engine::Application* startAppDelegate() { return holdAppDelegate(std::make_unique<AppDelegate>()); }

engine::Application* heldAppDelegate() { return holder().get(); }

void releaseAppDelegate() { holder().reset(); }

}  // namespace app

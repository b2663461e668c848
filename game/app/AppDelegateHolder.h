// AppDelegateHolder: the one static place where the phone's start hook keeps the application
// delegate for the life of the process. A second start replaces the held delegate: the new one
// is made and held first, then the previous one is destroyed.
// Main thread only (the platform calls its start hook there). Knows nothing of the platform:
// the hook itself lives in app/android/.
#pragma once

#include <memory>

#include "engine/application.h"

namespace app {

/// Holds `delegate` from now on and destroys the one held before (if any). Returns the held
/// one (null when `delegate` is null: then nothing is held any more).
engine::Application* holdAppDelegate(std::unique_ptr<engine::Application> delegate);
/// Creates a new AppDelegate and holds it (holdAppDelegate). Returns it.
engine::Application* startAppDelegate();
/// The held delegate, or null.
engine::Application* heldAppDelegate();
/// Destroys the held delegate (if any). For tests and an orderly process end.
void releaseAppDelegate();

}  // namespace app

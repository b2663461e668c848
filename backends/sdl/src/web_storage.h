// WebStorage (web build only): the settings folder in the browser's lasting storage. Mounts
// IndexedDB (Emscripten's IDBFS) over the folder of the in-memory file system, loads what the
// browser kept there (asynchronously: the loop waits for it without blocking), and saves the
// folder after each settings write, one save at a time. The engine still writes its file
// atomically (temporary file, rename) in memory; a save copies the folder into IndexedDB in one
// transaction, so the browser holds the previous folder or the new one, never a mix. A save
// that fails keeps the values in memory, says so, and is tried again at the next write or when
// the page is hidden. When the stored folder cannot be read, nothing is saved over it.
// Does not know what the files hold.
#pragma once

#include <string>

namespace sdl {

enum class WebStorageState {
    Loading,      ///< the stored folder is being read
    Ready,        ///< loaded (or empty: a first visit); writes are saved
    Unavailable,  ///< no lasting storage (or it could not be read): values last for this visit
};

/// Mounts the browser's storage at `folder` (made when missing) and starts loading it.
/// Call once, before anything reads the folder.
void beginWebStorage(const std::string& folder);
/// Where loading has got to.
WebStorageState webStorageState();
/// Saves the folder holding `filePath` to the browser's storage now, or right after the save
/// in progress. Does nothing unless the state is Ready.
void saveWebStorage(const std::string& filePath);

}  // namespace sdl

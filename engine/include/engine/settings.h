// Settings: the game's persistent bool and integer values by key, kept in "settings.txt" in the
// user's configuration folder. Every set rewrites the file atomically (temporary file, fsync,
// rename, then the folder synced), so the file on disk is always a whole old or a whole new one,
// and once a set has returned its value survives a kill of the process or a power cut. A damaged file is kept
// aside (settings.txt.bad, or .bad.2, ... when an earlier one is there), its readable values are
// kept, and one line on stderr says so. A write that fails (full disk, read-only folder) leaves
// the old file as it was, says so once, and keeps this run's values in memory.
// A platform whose files are not lasting by themselves (the web page's in-memory files, saved
// to the browser's storage) hears of each successful write through the written hook.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/file_system.h"

namespace engine {

/// Persistent key-value store.
class Settings {
public:
    /// The folder used when none is given: $NESTSWEEP_SETTINGS_DIR, else $XDG_CONFIG_HOME or
    /// ~/.config, then "nestsweep" ("" when none of these is known).
    static std::string defaultFolder();

    /// Opens the store in `folder` ("" = defaultFolder()) and reads its file.
    explicit Settings(const std::string& folder = "");
    /// The same, writing through `fileSystem` (which must outlive the store): for tests that
    /// make a write step fail.
    Settings(const std::string& folder, FileSystem& fileSystem);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// The stored bool, or `fallback` when the key is absent.
    bool getBool(const std::string& key, bool fallback = false) const;
    /// Stores a bool and rewrites the file.
    void setBool(const std::string& key, bool value);
    /// The stored integer, or `fallback` when the key is absent.
    int getInt(const std::string& key, int fallback = 0) const;
    /// Stores an integer and rewrites the file.
    void setInt(const std::string& key, int value);
    /// Whether the key has a value.
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// The folder in use ("" = memory only).
    const std::string& folder() const { return folder_; }
    /// Full path of the settings file ("" = memory only).
    std::string filePath() const;
    /// Whether values are written to disk (false after a write failed, or with no folder).
    bool isPersistent() const { return persistent_; }
    /// Every stored value by key, as text ("true", "false" or a decimal integer).
    const std::map<std::string, std::string>& entries() const { return values_; }

    /// Called with the file's full path after each write whose rename went through, so the
    /// file holds every value. Not called when a write failed (the values stay in memory).
    using WrittenHook = void (*)(const std::string& filePath);
    /// Sets the process-wide written hook (null = none). Main thread only, like every setter;
    /// set it before the first Settings is made (loading may rewrite a damaged file).
    static void setWrittenHook(WrittenHook hook);

    /// The header line of the file, with the format version.
    static constexpr const char* kHeader = "nestsweep-settings 1";
    /// The last line of a complete file.
    static constexpr const char* kEndMarker = "end";

private:
    void load();
    // Takes the good lines of `text` into values_; the first bad line's number, 0 if none.
    int readLines(const std::string& text);
    // The first of settings.txt.bad, settings.txt.bad.2, ... that does not exist ("" if all do).
    std::string freeAsideName() const;
    void set(const std::string& key, const std::string& text);
    // Writes the file atomically: 0, or the errno of the step that failed (nothing logged).
    int save();
    // save(), and on failure: memory only from now on, with one line on stderr.
    bool write();
    static bool isValidKey(const std::string& key);

    std::string folder_;
    FileSystem* fileSystem_;
    std::map<std::string, std::string> values_;  // key -> "true" / "false" / decimal
    bool persistent_ = true;
};

}  // namespace engine
